#include <unistd.h>

#include <climits>

#include "platform/System.h"

namespace platform {

// Plain statics, not heap objects kept for ever: this code is also built
// into the plug-in libraries, and a pointer that dies with an unloaded
// library would leave its string behind unreachable at every load. Destroyed
// with the program or the library; nothing calls these while that happens.
const std::string& ProgramPath() {
  static const std::string path = [] {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
  }();
  return path;
}

const std::string& ProgramDirectory() {
  static const std::string directory = [] {
    const std::string& path = ProgramPath();
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
  }();
  return directory;
}

}  // namespace platform
