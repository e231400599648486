#pragma once
// Stands in for the log viewer in tests: binds the viewer socket in a fresh
// temporary directory of its own (pointing XDG_RUNTIME_DIR there, with
// TRACEWELL_SOCKET unset, so tests running in parallel never share a
// socket) and collects the lines that arrive. The previous variables come
// back on destruction; child processes started meanwhile send to this
// listener.
#include <string>
#include <vector>

#include "tests/support/ScopedVariable.h"

namespace corvane::test {

class ViewerListener {
 public:
  ViewerListener();
  ~ViewerListener();
  ViewerListener(const ViewerListener&) = delete;
  ViewerListener& operator=(const ViewerListener&) = delete;

  bool IsListening() const { return fd_ >= 0; }
  const std::string& SocketPath() const { return socketPath_; }
  const std::string& Directory() const { return directory_; }

  // The lines that arrived since the last call, each as received without the
  // terminating zero. Never waits.
  std::vector<std::string> Lines();
  // Every line received so far, after taking in what has arrived.
  const std::vector<std::string>& Received();
  // Waits up to timeoutSeconds until some line received so far contains
  // substring (for lines sent by other processes).
  bool WaitForLine(const std::string& substring, double timeoutSeconds);

 private:
  void ReceivePending();
  bool AnyLineContains(const std::string& substring) const;

  ScopedVariable chosenSocket_{"TRACEWELL_SOCKET", nullptr};
  int fd_ = -1;
  std::string directory_;
  std::string socketPath_;
  bool hadRuntimeDir_ = false;
  std::string previousRuntimeDir_;
  std::vector<std::string> received_;
  size_t handedOut_ = 0;  // lines already returned by Lines()
};

}  // namespace corvane::test
