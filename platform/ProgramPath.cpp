#include <unistd.h>

#include <climits>

#include "platform/System.h"

namespace platform {

// Both never destroyed: static destructors may still need them.
const std::string& ProgramPath() {
  static const auto* path = new std::string([] {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
  }());
  return *path;
}

const std::string& ProgramDirectory() {
  static const auto* directory = new std::string([] {
    const std::string& path = ProgramPath();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
  }());
  return *directory;
}

}  // namespace platform
