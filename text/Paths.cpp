/*
 * Provides path string helpers and a directory lister built on POSIX calls. The path functions
 * treat "\" and "/" alike through PathSeparators, and only NativePath rewrites backslashes for the
 * system. ListFiles splits a pattern at its last separator, opens the directory part and filters
 * the entries with fnmatch.
 */
#include "text/Paths.h"

#include <dirent.h>
#include <fnmatch.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

namespace corvane {
namespace {

constexpr std::string_view PathSeparators = "\\/";

bool IsPathSeparator(char c) { return PathSeparators.find(c) != std::string_view::npos; }

// The last separator in path; "\" and "/" count alike when separator is one
// of them.
size_t FindLastSeparator(const std::string& path, char separator) {
  return IsPathSeparator(separator) ? path.find_last_of(PathSeparators) : path.rfind(separator);
}

std::string CurrentDirectory() {
  char buffer[PATH_MAX];
  // A working directory that cannot be read gives an empty text, and ListFiles then lists nothing.
  return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

bool IsDirectory(DIR* directory, const dirent& entry) {
  // The type from readdir is used when it is known; links and unknown entries go to fstatat, which
  // follows links, so a link to a directory counts as a directory.
  if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return entry.d_type == DT_DIR;
  // The entry type is not known without asking (or is a link to follow).
  struct stat status {};
  return ::fstatat(::dirfd(directory), entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

std::string NativePath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

void ListFiles(const std::string& pattern, std::vector<std::string>& list,
               bool includeDirectories, bool clearFirst) {
  if (clearFirst) list.clear();
  // Either separator splits the pattern: "data\*.txt" gives the prefix "data\" and the wildcard
  // "*.txt".
  const size_t split = pattern.find_last_of(PathSeparators);
  std::string prefix;
  if (split == std::string::npos) {
    prefix = CurrentDirectory();
    // The list was already cleared above, so clearFirst still empties it here.
    if (prefix.empty()) return;
    if (prefix.back() != '/') prefix += '/';
  } else {
    prefix = pattern.substr(0, split + 1);
  }
  const std::string wildcard = split == std::string::npos ? pattern : pattern.substr(split + 1);

  // The prefix keeps the separators as written for the returned paths; only the path given to
  // opendir is converted.
  DIR* directory = ::opendir(NativePath(prefix).c_str());
  if (directory == nullptr) return;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    // FNM_NOESCAPE makes a backslash in the wildcard match itself. Without FNM_PERIOD, "*" also
    // matches names that begin with a dot.
    if (::fnmatch(wildcard.c_str(), entry->d_name, FNM_NOESCAPE) != 0) continue;
    // The check, with its possible fstatat, runs only when directories are to be left out.
    if (!includeDirectories && IsDirectory(directory, *entry)) continue;
    list.push_back(prefix + entry->d_name);
  }
  ::closedir(directory);
}

std::string PathBefore(const std::string& path, char separator) {
  const size_t split = FindLastSeparator(path, separator);
  return split == std::string::npos ? path : path.substr(0, split);
}

std::string PathAfter(const std::string& path, char separator) {
  const size_t split = FindLastSeparator(path, separator);
  return split == std::string::npos ? path : path.substr(split + 1);
}

std::string PathJoin(const std::string& first, const std::string& second, char separator) {
  const bool endsWithSeparator =
      !first.empty() && FindLastSeparator(first, separator) == first.size() - 1;
  if (first.empty() || endsWithSeparator) return first + second;
  return first + separator + second;
}

std::string StripExtension(const std::string& path) {
  // Only a dot in the last part starts an extension: "my.game/ship" has none.
  const size_t dot = path.rfind('.');
  const size_t split = path.find_last_of(PathSeparators);
  if (dot == std::string::npos || (split != std::string::npos && dot < split)) return path;
  return path.substr(0, dot);
}

std::string ReplaceExtension(const std::string& path, const std::string& extension) {
  // A path without an extension just gains one: "ship" and "shp" give "ship.shp".
  return StripExtension(path) + '.' + extension;
}

std::string FileTitle(const std::string& path, char separator) {
  return PathAfter(StripExtension(path), separator);
}

bool IsValidFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  constexpr std::string_view Refused = "\\/\":*?";
  return std::none_of(name.begin(), name.end(), [&](char c) {
    // The unsigned cast keeps bytes above 127, such as accented letters, allowed, while bytes 0 to
    // 31 are refused.
    return static_cast<unsigned char>(c) < 32 || Refused.find(c) != std::string_view::npos;
  });
}

}  // namespace corvane
