// The log viewer link: one Unix datagram per line. Sends never block, so a
// viewer that stops reading loses lines instead of stalling the game.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/System.h"

namespace platform {
namespace {

int SenderSocket() {
  static const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  return fd;
}

}  // namespace

std::string ViewerSocketPath() {
  const char* chosen = std::getenv("TRACEWELL_SOCKET");
  if (chosen && *chosen) return chosen;
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  if (runtimeDir && *runtimeDir) return std::string(runtimeDir) + "/tracewell-v2.sock";
  return "/tmp/tracewell-v2-" + std::to_string(getuid()) + ".sock";
}

bool IsOwnSocket(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == geteuid();
}

bool SendToViewer(const char* line) {
  if (!line) return false;
  std::string path = ViewerSocketPath();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path || !IsOwnSocket(path) || SenderSocket() < 0) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  size_t length = std::strlen(line) + 1;  // the terminating zero travels too
  ssize_t sent = sendto(SenderSocket(), line, length, MSG_DONTWAIT | MSG_NOSIGNAL,
                        reinterpret_cast<const sockaddr*>(&address), sizeof address);
  // A full queue (EAGAIN), a socket nobody reads from or a line too long for
  // one datagram all count as "no viewer got it".
  return sent == static_cast<ssize_t>(length);
}

}  // namespace platform
