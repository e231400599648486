/*
 * Decides whether a path taken from a data file may be read. realpath resolves links, and the
 * result must lie strictly below the resolved data directory of the program path or the current
 * directory. It must also be a regular file. ResolveAgainst builds such paths before they are
 * checked.
 */
#include "text/DataFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/System.h"
#include "text/Paths.h"
#include "text/Strings.h"

namespace corvane {
namespace {

// The directory's real path without a trailing "/" ("" for the root), or
// nothing when it cannot be found.
bool RealDirectory(const std::string& directory, std::string& real) {
  char buffer[PATH_MAX];
  if (directory.empty() || ::realpath(directory.c_str(), buffer) == nullptr) return false;
  real = buffer;
  // The root becomes "" so that LiesInside's test for a "/" right after the prefix also holds for
  // it: "/etc/x" with root "" has '/' at index 0.
  if (real == "/") real.clear();
  return true;
}

// The directory itself is not inside, and a sibling sharing the prefix is not either: "/data2/x"
// fails against "/data" because index 5 holds '2', not '/'.
bool LiesInside(const std::string& realPath, const std::string& directory) {
  std::string root;
  return RealDirectory(directory, root) && realPath.size() > root.size() && realPath.compare(0, root.size(), root) == 0 &&
         realPath[root.size()] == '/';
}

}  // namespace

std::string ResolveAgainst(const std::string& base, const std::string& name) {
  // A leading backslash counts as absolute too, since both separators end up as "/".
  const bool absolute = !name.empty() && (name.front() == '/' || name.front() == '\\');
  return NativePath(absolute ? name : PathJoin(base, name, '/'));
}

std::string RefusedDataFile(const std::string& path) {
  char buffer[PATH_MAX];
  if (::realpath(NativePath(path).c_str(), buffer) == nullptr) return {};  // not there: its reader says so
  const std::string real = buffer;
  // The program's data directory is tried first, then ".", which realpath resolves against the
  // current directory.
  if (!LiesInside(real, DataDirectoryFor(platform::ProgramPath())) && !LiesInside(real, ".")) {
    return "it lies outside the program and data directories";
  }
  struct stat status {};
  // stat follows the resolved path, so the file type checked is that of the link's target.
  if (::stat(buffer, &status) != 0 || !S_ISREG(status.st_mode)) return "it is no regular file";
  return {};
}

}  // namespace corvane
