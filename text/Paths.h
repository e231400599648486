#pragma once
// Directory listing and path strings. "\" and "/" are both separators here:
// a function given either of them as separator treats the two alike.
#include <string>
#include <vector>

namespace corvane {

// Appends to list the paths of the directory entries matching a wildcard
// pattern ("data\*.txt"; * and ? match in the last part only). Each path is
// the pattern's directory part as written (up to and including its last
// separator) + the entry's name; without a separator it is the current
// directory + "/". Directories are listed only with includeDirectories, "."
// and ".." never. The order is the directory's own; clearFirst empties the
// list first.
void ListFiles(const std::string& pattern, std::vector<std::string>& list,
               bool includeDirectories, bool clearFirst);

// The text before / after the last separator; the whole path without one.
std::string PathBefore(const std::string& path, char separator);
std::string PathAfter(const std::string& path, char separator);
// first + separator + second; no separator is added after an empty first
// part or one that already ends with a separator.
std::string PathJoin(const std::string& first, const std::string& second, char separator);
// The path without the extension of its last part (from its last '.').
std::string StripExtension(const std::string& path);
std::string ReplaceExtension(const std::string& path, const std::string& extension);
// The last part of the path without its extension ("data\level3.txt" gives
// "level3").
std::string FileTitle(const std::string& path, char separator);

// The path with every "\" turned into "/", as the operating system takes it.
std::string NativePath(std::string path);

// Whether a name typed by the player can be used as one file name inside a
// directory: not empty, not "." or "..", and free of the separators, the
// characters " : * ? and control characters.
bool IsValidFileName(const std::string& name);

}  // namespace corvane
