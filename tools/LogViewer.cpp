// tracewell-viewer: shows the game's log lines. It binds the viewer socket
// the game sends to (one datagram per line) and prints each line as it comes.
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Latin1.h"
#include "platform/System.h"

namespace {

const char Usage[] =
    "Usage: tracewell-viewer [--socket PATH]\n"
    "Prints the log lines of Stackraid as they arrive.\n"
    "\n"
    "  --socket PATH  listen at PATH instead of the game's viewer socket\n"
    "                 ($TRACEWELL_SOCKET when set, else\n"
    "                 $XDG_RUNTIME_DIR/tracewell-v2.sock, or\n"
    "                 /tmp/tracewell-v2-<uid>.sock without that variable);\n"
    "                 the game sends to $TRACEWELL_SOCKET when set\n"
    "  --help         show this text\n"
    "\n"
    "Warnings and errors are coloured on a terminal and marked \"**\" and\n"
    "\"!!\" otherwise; control characters in a line are shown as \\xHH.\n"
    "Stop with Ctrl+C.\n";

enum class Level { Info, Warning, Error };

Level LevelOf(const std::string& line) {
  if (line.rfind("[Warning]", 0) == 0) return Level::Warning;
  if (line.rfind("[Error]", 0) == 0) return Level::Error;
  return Level::Info;
}

// One datagram as a printable line: up to its terminating zero (if any),
// without its line break, in UTF-8. The game writes ISO-8859-1, but a line
// that is well-formed UTF-8 (a path, say) is taken as that. Control
// characters (C0, DEL and C1) are shown as \xHH: a line is text to read,
// and never moves the cursor, clears the screen or retitles the terminal.
std::string LineOf(const std::string& datagram) {
  std::string line = datagram.substr(0, datagram.find('\0'));
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  const std::string utf8 = platform::IsUtf8(line) ? line : platform::Latin1ToUtf8(line);
  std::string shown;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    // In UTF-8 the C1 controls are C2 followed by 80 to 9F.
    const bool c1 = byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0;
    const unsigned code = c1 ? static_cast<unsigned char>(utf8[++i]) : byte;
    if (c1 || code < 0x20 || code == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", code);
      shown += escaped;
    } else {
      shown += utf8[i];
    }
  }
  return shown;
}

void Print(const std::string& line, bool terminal) {
  Level level = LevelOf(line);
  if (terminal) {
    const char* colour = level == Level::Error ? "\033[1;31m" : level == Level::Warning ? "\033[33m" : nullptr;
    if (colour) {
      std::printf("%s%s\033[0m\n", colour, line.c_str());
    } else {
      std::printf("%s\n", line.c_str());
    }
  } else {
    const char* marker = level == Level::Error ? "!! " : level == Level::Warning ? "** " : "   ";
    std::printf("%s%s\n", marker, line.c_str());
  }
  std::fflush(stdout);
}

// Whether a socket at path has someone listening: a datagram socket can
// connect only to a bound one.
bool SomeoneListens(const sockaddr_un& address) {
  const int probe = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return false;
  const bool listening = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return listening;
}

// Makes room at path for a new socket: a stale socket of ours is removed,
// anything else, and a socket another viewer listens on, is left alone.
// Returns false (with a message) when refused.
bool ClearPath(const std::string& path, const sockaddr_un& address) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0 && errno == ENOENT) return true;
  if (!platform::IsOwnSocket(path)) {
    std::fprintf(stderr,
                 "tracewell-viewer: %s is in the way: it is not a socket of yours, and the viewer removes "
                 "nothing else.\n"
                 "Remove it yourself if nothing needs it, or listen elsewhere: start the viewer with "
                 "--socket PATH and the game with TRACEWELL_SOCKET=PATH (or set TRACEWELL_SOCKET for both).\n",
                 path.c_str());
    return false;
  }
  if (SomeoneListens(address)) {
    std::fprintf(stderr, "tracewell-viewer: another viewer is listening at %s; it keeps the game's lines\n",
                 path.c_str());
    return false;
  }
  if (unlink(path.c_str()) == 0) return true;
  std::fprintf(stderr, "tracewell-viewer: cannot remove the old socket %s: %s\n", path.c_str(), std::strerror(errno));
  return false;
}

int Bind(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) {
    std::fprintf(stderr, "tracewell-viewer: socket path too long: %s\n", path.c_str());
    return -1;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  if (!ClearPath(path, address)) return -1;
  int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  mode_t previousMask = umask(0177);  // the socket is created with mode 0600
  int bound = fd < 0 ? -1 : bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  umask(previousMask);
  if (bound != 0) {
    std::fprintf(stderr, "tracewell-viewer: cannot listen at %s: %s\n", path.c_str(), std::strerror(errno));
    if (fd >= 0) close(fd);
    return -1;
  }
  return fd;
}

// Receives one datagram whatever its size.
std::string Receive(int fd) {
  char probe;
  ssize_t size = recv(fd, &probe, 0, MSG_PEEK | MSG_TRUNC);
  if (size < 0) return {};
  std::string datagram(static_cast<size_t>(size), '\0');
  ssize_t got = recv(fd, datagram.data(), datagram.size(), 0);
  datagram.resize(got < 0 ? 0 : static_cast<size_t>(got));
  return datagram;
}

// Prints what arrives until one of the stop signals comes in on signals.
void Listen(int fd, int signals) {
  bool terminal = isatty(STDOUT_FILENO);
  pollfd waiting[2] = {{fd, POLLIN, 0}, {signals, POLLIN, 0}};
  for (;;) {
    if (poll(waiting, 2, -1) < 0 && errno != EINTR) break;
    if (waiting[1].revents) break;
    if (waiting[0].revents & POLLIN) Print(LineOf(Receive(fd)), terminal);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string path = platform::ViewerSocketPath();
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      std::fputs(Usage, stdout);
      return 0;
    }
    if (option == "--socket" && i + 1 < argc) {
      path = argv[++i];
    } else {
      std::fprintf(stderr, "tracewell-viewer: unknown option %s\n\n%s", option.c_str(), Usage);
      return 2;
    }
  }
  // SIGINT and SIGTERM are taken as events from here on, so the socket is
  // always removed on the way out.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigprocmask(SIG_BLOCK, &stopSignals, nullptr);
  int signals = signalfd(-1, &stopSignals, SFD_CLOEXEC);
  if (signals < 0) {
    std::fprintf(stderr, "tracewell-viewer: signalfd: %s\n", std::strerror(errno));
    return 1;
  }
  int fd = Bind(path);
  if (fd < 0) return 1;
  std::fprintf(stderr, "tracewell-viewer: listening at %s\n", path.c_str());
  Listen(fd, signals);
  close(fd);
  close(signals);
  unlink(path.c_str());
  return 0;
}
