// Runs the viewer program and talks to it like the game does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/System.h"

namespace {

// Each test gets its own temporary directory and socket path. TearDown kills a viewer that is
// still running and removes both the socket and the directory, so a failing test leaves no
// listener behind.
class LogViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six Xs in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/corvane-viewer-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory = pattern;
    path = directory + "/viewer.sock";
  }
  void TearDown() override {
    // Stop and the tests that reap the viewer themselves set viewer back to 0, so only a child
    // that is still running gets killed here.
    if (viewer > 0) {
      kill(viewer, SIGKILL);
      waitpid(viewer, nullptr, 0);
    }
    if (output >= 0) close(output);
    if (errors >= 0) close(errors);
    unlink(path.c_str());
    rmdir(directory.c_str());
  }

  // Starts the viewer on path with its stdout and stderr going into pipes.
  void Start() { Launch(path, &viewer, &output, &errors); }
  static void Launch(const std::string& socket, pid_t* pid, int* output, int* errors) {
    int out[2], err[2];
    // O_CLOEXEC keeps the pipe ends out of exec'd programs. dup2 clears that flag on the new
    // descriptors 1 and 2, so only those two pass into the viewer.
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(err, O_CLOEXEC), 0);
    *pid = fork();
    ASSERT_GE(*pid, 0);
    if (*pid == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(err[1], STDERR_FILENO);
      execl(CORVANE_VIEWER_PROGRAM, CORVANE_VIEWER_PROGRAM, "--socket", socket.c_str(), static_cast<char*>(nullptr));
      // _exit skips the duplicated test process's atexit handlers and buffer flushes; status 127
      // marks a failed exec.
      _exit(127);
    }
    // The parent closes its write ends, so a read returns end of file once the viewer has exited.
    close(out[1]);
    close(err[1]);
    *output = out[0];
    *errors = err[0];
  }

  // Reads from fd until the text read contains `until` or 10 s pass.
  static std::string ReadUntil(int fd, const std::string& until) {
    std::string text;
    double deadline = platform::MonotonicSeconds() + 10;
    while (text.find(until) == std::string::npos && platform::MonotonicSeconds() < deadline) {
      pollfd waiting{fd, POLLIN, 0};
      // A 100 ms poll lets the loop check the deadline again; a timeout just continues.
      if (poll(&waiting, 1, 100) <= 0) continue;
      char buffer[512];
      ssize_t got = read(fd, buffer, sizeof buffer);
      // Zero means every writer has closed the pipe, so nothing more can come.
      if (got <= 0) break;
      text.append(buffer, static_cast<size_t>(got));
    }
    return text;
  }

  // The viewer writes "listening at" to stderr only after bind has succeeded, so datagrams sent
  // after this reach its socket.
  bool WaitUntilListening() { return ReadUntil(errors, "listening at").find("listening at") != std::string::npos; }

  void Send(const std::string& datagram) {
    int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed and strncpy copies at most one byte less than the array, so sun_path
    // always stays terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&address),
                     sizeof address),
              static_cast<ssize_t>(datagram.size()));
    close(fd);
  }

  // Sends the signal, reaps the child and returns the raw wait status. viewer is zeroed so that
  // TearDown never kills a reaped pid.
  int Stop(int signal) {
    kill(viewer, signal);
    int status = 0;
    waitpid(viewer, &status, 0);
    viewer = 0;
    return status;
  }

  std::string directory, path;
  pid_t viewer = 0;
  int output = -1, errors = -1;
};

TEST_F(LogViewerTest, PrintsEachLineMarkedAndInUtf8) {
  Start();
  ASSERT_TRUE(WaitUntilListening());
  struct stat info;
  ASSERT_EQ(lstat(path.c_str(), &info), 0);
  // The viewer binds under umask 0177, so the socket gets mode 0600.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // Each length counts the terminating zero, here 11 characters plus 1 makes 12, so the viewer
  // cuts the datagram at that zero and then drops the line break.
  Send(std::string("plain line\n", 12));
  Send(std::string("[Warning]careful\n", 18));
  Send(std::string("[Error]broken\n", 15));
  // Sent without a zero or a line break. The bytes FC DF are not well-formed UTF-8, so they are
  // converted from ISO-8859-1, as the expected text shows.
  Send("Gr\xFC\xDF" "e without zero");
  // Twelve bytes with a zero inside; everything after the zero is dropped.
  Send(std::string("kept\0dropped", 12));
  // Three spaces, "** " and "!! " are the markers for output that is not a terminal, as it is
  // through this pipe.
  EXPECT_EQ(ReadUntil(output, "kept\n"),
            "   plain line\n"
            "** [Warning]careful\n"
            "!! [Error]broken\n"
            "   Gr\xC3\xBC\xC3\x9F" "e without zero\n"
            "   kept\n");

  EXPECT_EQ(WEXITSTATUS(Stop(SIGTERM)), 0);
  EXPECT_FALSE(platform::IsOwnSocket(path));
  struct stat gone;
  EXPECT_NE(lstat(path.c_str(), &gone), 0);
}

// A line is shown as text: terminal escapes, bells, carriage returns and
// every other control character (C0, DEL, C1 in either encoding) come out
// as \xHH; ISO-8859-1 and well-formed UTF-8 text is shown as it reads.
TEST_F(LogViewerTest, ControlCharactersAreShownEscaped) {
  const std::pair<std::string, std::string> cases[] = {
      {"\x1b]0;owned\x07\x1b[2J\x1b[HUnknown Object: x\n", "   \\x1b]0;owned\\x07\\x1b[2J\\x1b[HUnknown Object: x"},
      {"over\rwritten\bX\ttab\x7f\x01\x1f", "   over\\x0dwritten\\x08X\\x09tab\\x7f\\x01\\x1f"},
      {"one\ntwo\r\n", "   one\\x0atwo"},
      {"[Error]\x1b[31mred", "!! [Error]\\x1b[31mred"},
      {"csi \x9b" "2J in ISO-8859-1, Gr\xFC\xDF" "e", "   csi \\x9b2J in ISO-8859-1, Gr\xC3\xBC\xC3\x9F" "e"},
      {"csi \xC2\x9B" "2J in UTF-8, Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC",
       "   csi \\x9b2J in UTF-8, Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC"},
      {"plain text, 100% sure \\ back", "   plain text, 100% sure \\ back"},
  };
  Start();
  ASSERT_TRUE(WaitUntilListening());
  std::string expected;
  for (const auto& [sent, shown] : cases) {
    // A zero is appended, so the viewer stops there. Line breaks inside a line, as in "one\ntwo",
    // come out escaped, and only trailing breaks are stripped.
    Send(sent + '\0');
    expected += shown + "\n";
  }
  Send(std::string("end\n", 5));
  expected += "   end\n";
  EXPECT_EQ(ReadUntil(output, "end\n"), expected);
}

TEST_F(LogViewerTest, ReplacesAStaleSocketAndStopsOnInterrupt) {
  int stale = socket(AF_UNIX, SOCK_DGRAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  // Binding leaves a socket file that has no listener once closed. The viewer's probe connect then
  // fails, so the viewer removes the file and binds anew.
  ASSERT_EQ(bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(stale);  // the socket file stays behind, as after a crash

  Start();
  ASSERT_TRUE(WaitUntilListening());
  Send(std::string("hello\n", 7));
  EXPECT_EQ(ReadUntil(output, "\n"), "   hello\n");
  // SIGINT arrives through the viewer's signalfd, so the viewer ends its loop, removes the socket
  // and exits with 0.
  int status = Stop(SIGINT);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  struct stat gone;
  EXPECT_NE(lstat(path.c_str(), &gone), 0);
}

TEST_F(LogViewerTest, RefusesToReplaceAnythingButItsOwnSocket) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs("precious", file);
  std::fclose(file);

  Start();
  // The message names the file and both ways round it.
  const std::string said = ReadUntil(errors, "for both).\n");
  const std::string parts[] = {path + " is in the way: it is not a socket of yours", "Remove it yourself",
                               "--socket PATH", "TRACEWELL_SOCKET=PATH"};
  for (const std::string& part : parts) {
    EXPECT_NE(said.find(part), std::string::npos) << part << " in " << said;
  }
  // The refusing viewer exits on its own; it is reaped here, and viewer is zeroed for TearDown.
  int status = 0;
  waitpid(viewer, &status, 0);
  viewer = 0;
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  struct stat info;
  ASSERT_EQ(lstat(path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  std::FILE* kept = std::fopen(path.c_str(), "r");
  ASSERT_NE(kept, nullptr);
  char text[16] = {};
  // The planted file still holds its 8 bytes unchanged.
  EXPECT_EQ(std::fread(text, 1, sizeof text - 1, kept), 8u);
  std::fclose(kept);
  EXPECT_STREQ(text, "precious");

  // The way round works: a viewer listening elsewhere hears a game sent
  // there by TRACEWELL_SOCKET.
  const std::string planted = path;
  // Changing path redirects Start, Send and TearDown to the new socket. TearDown unlinks only
  // path, so the planted file is removed by hand at the end.
  const std::string elsewhere = directory + "/elsewhere.sock";
  path = elsewhere;
  // The first viewer's pipes are closed before Start overwrites their descriptors.
  close(output);
  close(errors);
  Start();
  ASSERT_TRUE(WaitUntilListening());
  // SendToViewer, the game's own sender, reads TRACEWELL_SOCKET, so this proves the way round the
  // message suggests.
  setenv("TRACEWELL_SOCKET", elsewhere.c_str(), 1);
  EXPECT_TRUE(platform::SendToViewer("heard elsewhere\n"));
  unsetenv("TRACEWELL_SOCKET");
  EXPECT_EQ(ReadUntil(output, "\n"), "   heard elsewhere\n");
  unlink(planted.c_str());
}

// A second viewer on the same socket says so and ends; the first keeps its
// socket and goes on hearing the game.
TEST_F(LogViewerTest, SecondViewerLeavesTheFirstAlone) {
  Start();
  ASSERT_TRUE(WaitUntilListening());
  pid_t second = 0;
  int secondOutput = -1, secondErrors = -1;
  // Separate variables keep the fixture's viewer tracked, so TearDown still kills the first one.
  Launch(path, &second, &secondOutput, &secondErrors);
  EXPECT_NE(ReadUntil(secondErrors, "\n").find("another viewer is listening"), std::string::npos);
  int status = 0;
  waitpid(second, &status, 0);
  close(secondOutput);
  close(secondErrors);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  // The first viewer still holds its socket and prints what arrives.
  Send(std::string("still here\n", 12));
  EXPECT_EQ(ReadUntil(output, "\n"), "   still here\n");
}

}  // namespace
