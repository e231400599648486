/*
 * Tests the viewer link against a ViewerListener, which the tests expect to receive at
 * ViewerSocketPath(): how that path is chosen, that each line arrives as one whole datagram, that
 * sends are refused with no listener, to a foreign file, through a link or to another user's
 * socket, and that an unread queue drops lines instead of blocking.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/System.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/ViewerListener.h"

namespace platform {
namespace {

using corvane::test::ViewerListener;

TEST(ViewerLinkTest, SocketPathFollowsTheRuntimeDirectory) {
  ViewerListener listener;  // restores XDG_RUNTIME_DIR afterwards
  setenv("XDG_RUNTIME_DIR", "/run/user/1234", 1);
  EXPECT_EQ(ViewerSocketPath(), "/run/user/1234/tracewell-v2.sock");
  unsetenv("XDG_RUNTIME_DIR");
  // Unset and empty XDG_RUNTIME_DIR both fall back to a /tmp name that holds the user's uid.
  EXPECT_EQ(ViewerSocketPath(), "/tmp/tracewell-v2-" + std::to_string(getuid()) + ".sock");
  setenv("XDG_RUNTIME_DIR", "", 1);
  EXPECT_EQ(ViewerSocketPath(), "/tmp/tracewell-v2-" + std::to_string(getuid()) + ".sock");
  // A path chosen for the game and the viewer together comes first; empty,
  // it chooses nothing.
  setenv("XDG_RUNTIME_DIR", "/run/user/1234", 1);
  corvane::test::ScopedVariable chosen("TRACEWELL_SOCKET", "/home/me/viewer.sock");
  EXPECT_EQ(ViewerSocketPath(), "/home/me/viewer.sock");
  setenv("TRACEWELL_SOCKET", "", 1);
  EXPECT_EQ(ViewerSocketPath(), "/run/user/1234/tracewell-v2.sock");
}

TEST(ViewerLinkTest, EachLineIsOneDatagramWithItsTerminatingZero) {
  ViewerListener listener;
  ASSERT_TRUE(listener.IsListening());
  // Each send passes strlen + 1 bytes, so even the empty line goes out as a one-byte datagram that
  // the listener reports as a line.
  EXPECT_TRUE(SendToViewer("[Warning]first\n"));
  EXPECT_TRUE(SendToViewer("Gr\xFC\xDF" "e\n"));
  EXPECT_TRUE(SendToViewer(""));
  EXPECT_EQ(listener.Lines(), (std::vector<std::string>{"[Warning]first\n", "Gr\xFC\xDF" "e\n", ""}));
  // The test expects Lines() to hand each line out only once, while Received() keeps all three
  // datagrams.
  EXPECT_TRUE(listener.Lines().empty());
  EXPECT_EQ(listener.Received().size(), 3u);
}

TEST(ViewerLinkTest, WithoutAViewerLinesAreDropped) {
  ViewerListener listener;
  // The socket path built under this folder does not exist, so IsOwnSocket's lstat fails and
  // nothing is sent.
  setenv("XDG_RUNTIME_DIR", (listener.Directory() + "/nobody-listens-here").c_str(), 1);
  EXPECT_FALSE(SendToViewer("lost\n"));
  // A null line is refused before any path is built.
  EXPECT_FALSE(SendToViewer(nullptr));
  EXPECT_TRUE(listener.Lines().empty());
}

// Something else than the user's own viewer socket at the viewer's path.
class ForeignFileAtViewerPath : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(listener.IsListening());
    path = ViewerSocketPath();
  }
  void TearDown() override { unlink(path.c_str()); }

  // Rebinds the path with a socket of this type; returns its descriptor.
  int BindSocket(int type) {
    // bind fails when the name already exists, so the old entry is removed first.
    unlink(path.c_str());
    int fd = socket(AF_UNIX, type, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return fd;
  }

  ViewerListener listener;
  std::string path;
};

// The file and the directory fail the S_ISSOCK check; the stream socket passes it and is refused
// by sendto instead, because a datagram cannot reach a stream socket.
TEST_F(ForeignFileAtViewerPath, RegularFileDirectoryAndStreamSocketAreRefused) {
  unlink(path.c_str());
  std::FILE* file = std::fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  EXPECT_FALSE(SendToViewer("to a file\n"));
  unlink(path.c_str());

  ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
  EXPECT_FALSE(SendToViewer("to a directory\n"));
  rmdir(path.c_str());

  int stream = BindSocket(SOCK_STREAM);
  listen(stream, 1);
  EXPECT_FALSE(SendToViewer("to a stream socket\n"));
  close(stream);
}

TEST_F(ForeignFileAtViewerPath, LinkToAViewerSocketIsRefused) {
  std::string target = path + ".real";
  ASSERT_EQ(rename(path.c_str(), target.c_str()), 0);  // the listener now listens at target
  // lstat looks at the link itself, not its target, so S_ISSOCK is false and the line is refused
  // although a listening socket sits behind the link.
  ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
  EXPECT_FALSE(SendToViewer("through a link\n"));
  EXPECT_TRUE(listener.Lines().empty());
  ASSERT_EQ(unlink(path.c_str()), 0);
  ASSERT_EQ(rename(target.c_str(), path.c_str()), 0);
}

TEST_F(ForeignFileAtViewerPath, SocketOfAnotherUserIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a socket to another user";
  int fd = BindSocket(SOCK_DGRAM);
  ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);  // nobody
  EXPECT_FALSE(SendToViewer("to a stranger\n"));
  char buffer[64];
  // The failing non-blocking recv shows that nothing reached the socket, beyond SendToViewer
  // returning false.
  EXPECT_LT(recv(fd, buffer, sizeof buffer, MSG_DONTWAIT), 0);
  close(fd);
}

TEST(ViewerLinkTest, ViewerThatNeverReadsNeverBlocksTheSender) {
  ViewerListener listener;
  ASSERT_TRUE(listener.IsListening());
  constexpr int Count = 10000;
  int accepted = 0;
  bool droppedSome = false, acceptedAfterDrop = false;
  for (int i = 0; i < Count; ++i) {
    bool sent = SendToViewer(("line " + std::to_string(i) + "\n").c_str());
    if (!sent) droppedSome = true;
    if (sent && droppedSome) acceptedAfterDrop = true;
    if (sent) ++accepted;
  }
  EXPECT_TRUE(droppedSome);
  EXPECT_FALSE(acceptedAfterDrop);  // nothing was read, so the queue stayed full
  // The lines that fit are the first ones, whole and in order.
  std::vector<std::string> lines = listener.Lines();
  // Each true return stands for exactly one queued datagram, so the two counts must match.
  ASSERT_EQ(static_cast<int>(lines.size()), accepted);
  ASSERT_GT(accepted, 0);
  for (int i = 0; i < accepted; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)], "line " + std::to_string(i) + "\n");
  // Once the viewer reads again, lines get through again.
  EXPECT_TRUE(SendToViewer("after\n"));
  EXPECT_TRUE(listener.WaitForLine("after", 5.0));
}

}  // namespace
}  // namespace platform
