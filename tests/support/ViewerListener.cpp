/*
 * Stands in for the log viewer during a test. The constructor makes a private temporary directory,
 * points XDG_RUNTIME_DIR at it and binds a non-blocking datagram socket at the viewer socket path;
 * the destructor undoes all three. Datagrams are taken in only when Lines, Received or WaitForLine
 * call ReceivePending.
 */
#include "tests/support/ViewerListener.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/System.h"

namespace corvane::test {

ViewerListener::ViewerListener() {
  if (const char* previous = std::getenv("XDG_RUNTIME_DIR")) {
    hadRuntimeDir_ = true;
    previousRuntimeDir_ = previous;
  }
  char pattern[] = "/tmp/corvane-viewer-XXXXXX";
  // mkdtemp fills in the XXXXXX in place, so every listener, even in parallel test processes, gets
  // a directory of its own.
  if (!mkdtemp(pattern)) {
    ADD_FAILURE() << "ViewerListener: mkdtemp failed: " << std::strerror(errno);
    return;
  }
  directory_ = pattern;
  // Set before asking for the socket path, so the path is taken with the new directory in place.
  setenv("XDG_RUNTIME_DIR", directory_.c_str(), 1);
  socketPath_ = platform::ViewerSocketPath();

  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // address starts zeroed, and copying at most one byte less than sun_path keeps the path
  // terminated.
  std::strncpy(address.sun_path, socketPath_.c_str(), sizeof address.sun_path - 1);
  fd_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd_ < 0 || bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    ADD_FAILURE() << "ViewerListener: cannot bind " << socketPath_ << ": " << std::strerror(errno);
    if (fd_ >= 0) close(fd_);
    // With fd_ at -1, IsListening is false and the destructor does not unlink a path this listener
    // never bound.
    fd_ = -1;
  }
}

ViewerListener::~ViewerListener() {
  if (fd_ >= 0) {
    close(fd_);
    unlink(socketPath_.c_str());
  }
  if (!directory_.empty()) rmdir(directory_.c_str());
  if (hadRuntimeDir_) {
    setenv("XDG_RUNTIME_DIR", previousRuntimeDir_.c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
}

void ViewerListener::ReceivePending() {
  if (fd_ < 0) return;
  for (;;) {
    // MSG_TRUNC with MSG_PEEK tells the size of the next datagram.
    char probe;
    ssize_t size = recv(fd_, &probe, 0, MSG_PEEK | MSG_TRUNC);
    if (size < 0) return;  // nothing more (EAGAIN)
    std::string datagram(static_cast<size_t>(size), '\0');
    ssize_t got = recv(fd_, datagram.data(), datagram.size(), 0);
    if (got < 0) return;
    datagram.resize(static_cast<size_t>(got));
    // Only the text before a first zero byte is kept, so "abc\0" is stored as "abc".
    size_t zero = datagram.find('\0');
    if (zero != std::string::npos) datagram.resize(zero);
    received_.push_back(std::move(datagram));
  }
}

std::vector<std::string> ViewerListener::Lines() {
  ReceivePending();
  // With five lines received and three handed out before, this copies the last two; Received never
  // moves handedOut_.
  std::vector<std::string> lines(received_.begin() + static_cast<std::ptrdiff_t>(handedOut_), received_.end());
  handedOut_ = received_.size();
  return lines;
}

const std::vector<std::string>& ViewerListener::Received() {
  ReceivePending();
  return received_;
}

bool ViewerListener::AnyLineContains(const std::string& substring) const {
  return std::any_of(received_.begin(), received_.end(),
                     [&](const std::string& line) { return line.find(substring) != std::string::npos; });
}

bool ViewerListener::WaitForLine(const std::string& substring, double timeoutSeconds) {
  double deadline = platform::MonotonicSeconds() + timeoutSeconds;
  for (;;) {
    ReceivePending();
    if (AnyLineContains(substring)) return true;
    double left = deadline - platform::MonotonicSeconds();
    if (left <= 0 || fd_ < 0) return false;
    pollfd waiting{fd_, POLLIN, 0};
    // The +1 keeps a fraction of a millisecond from becoming a zero timeout (0.0004 s waits 1 ms);
    // whatever poll returns, the loop reads again and rechecks the deadline.
    poll(&waiting, 1, static_cast<int>(left * 1000) + 1);
  }
}

}  // namespace corvane::test
