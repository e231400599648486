/*
 * Opens a data file for reading and, only when that fails, probes the path to tell a missing file
 * from one that is present but unreadable. A missing file stays silent, while an unreadable one is
 * logged with the reason. An open file over MaxDataFileBytes is closed again with a warning.
 */
#include "game/DataFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Log.h"
#include "text/Paths.h"

namespace stackraid {
namespace {

// Why the file at path, which did not open for reading, cannot be read;
// empty when nothing is there.
std::string WhyUnreadable(const std::string& path) {
  const std::string native = corvane::NativePath(path);
  struct stat info {};
  // lstat looks at a link itself, so ENOENT here means nothing is at the path; stat failing after
  // it means a link whose target is gone.
  if (::lstat(native.c_str(), &info) != 0) return errno == ENOENT ? "" : std::strerror(errno);
  if (::stat(native.c_str(), &info) != 0) return errno == ENOENT ? "a link to nowhere" : std::strerror(errno);
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  return ::access(native.c_str(), R_OK) != 0 ? std::strerror(errno) : "it does not open";
}

}  // namespace

bool OpenDataFile(corvane::DiskFile& file, const std::string& path) {
  if (!file.Open(path, corvane::FILE_READ)) {
    const std::string why = WhyUnreadable(path);
    if (!why.empty()) corvane::LogError("%s cannot be read: %s", path.c_str(), why.c_str());
    return false;
  }
  if (file.GetSize() > MaxDataFileBytes) {
    corvane::LogWarning("%s is larger than 1 MiB: not read", path.c_str());
    file.Close();
    return false;
  }
  return true;
}

}  // namespace stackraid
