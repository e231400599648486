// Windows destroyed by another X client, on an X server of the test's own
// (Xvfb, picking a free display number); skipped where none can be started.
// GoogleTest before Xlib, whose None macro would break it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/PagePresenter.h"
#include "platform/System.h"
#include "platform/WindowTestSupport.h"

extern char** environ;

namespace platform {
namespace {

using namespace test_support;

// An Xvfb of our own for the test's lifetime; Display() is empty when none
// could be started.
class XServer {
 public:
  XServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "800x600x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    // The server writes its display number, then a newline, once it accepts
    // connections; it gives up if the pipe closes between the two.
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c = 0;
    while (pid_ && poll(&ready, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    if (c == '\n' && !number.empty()) display_ = ":" + number;
    close(fds[0]);
  }
  ~XServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

SDL_SysWMinfo SystemInfo(Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  EXPECT_TRUE(SDL_GetWindowWMInfo(SdlWindowOf(window), &info)) << SDL_GetError();
  return info;
}

// The errors the X error handler in place before the window opened received.
std::vector<XErrorEvent>& EarlierHandlerSaw() {
  static std::vector<XErrorEvent> errors;
  return errors;
}

int EarlierHandler(Display*, XErrorEvent* error) {
  EarlierHandlerSaw().push_back(*error);
  return 0;
}

// A shown window on the X11 driver of the test's own server.
class X11WindowTest : public ShownWindow {
 protected:
  void SetUp() override {
    if (server.Display().empty()) GTEST_SKIP() << "no Xvfb could be started";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", server.Display().c_str(), 1);
    EarlierHandlerSaw().clear();
    XSetErrorHandler(EarlierHandler);
    ShownWindow::SetUp();
  }
  void TearDown() override {
    ShownWindow::TearDown();
    XSetErrorHandler(nullptr);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }

  XServer server;
};

// Another client destroys the window, as `xdotool windowclose` does, while
// the program goes on drawing into it (true) or only waits for messages.
class LostWindowTest : public X11WindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LostWindowTest, IsClosedAsByTheUser) {
  const bool drawing = GetParam();
  const XID id = SystemInfo(window).info.x11.window;
  ::Display* other = XOpenDisplay(server.Display().c_str());
  ASSERT_NE(other, nullptr);
  XDestroyWindow(other, id);
  XCloseDisplay(other);

  // The default procedure destroys the window on Close.
  const auto destroyed = [] { return !NumbersAmong(Recorded(), {msg::Destroy}).empty(); };
  const uint32_t pixel = 0x00FF0000;
  const uint32_t deadline = TickCount() + 5000;
  while (!destroyed() && TickCount() < deadline) {
    if (drawing) PresentPixels(window, &pixel, 1, 1, 4, PixelLayout::X8R8G8B8);
    PumpMessages();
  }
  ASSERT_TRUE(destroyed());
  window = nullptr;
  EXPECT_EQ(NumbersAmong(Recorded(), {msg::Close, msg::Destroy}), (std::vector<uint32_t>{msg::Close, msg::Destroy}));
  EXPECT_TRUE(EarlierHandlerSaw().empty()) << "an error about the lost window got through";
}

INSTANTIATE_TEST_SUITE_P(Cases, LostWindowTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Drawing" : "Waiting");
                         });

TEST_F(X11WindowTest, ErrorsAboutOtherResourcesReachTheHandlerBefore) {
  ::Display* display = SystemInfo(window).info.x11.display;
  const XID stranger = SystemInfo(window).info.x11.window + 0x1000;
  XDestroyWindow(display, stranger);
  XSync(display, False);
  ASSERT_EQ(EarlierHandlerSaw().size(), 1u);
  EXPECT_EQ(EarlierHandlerSaw()[0].error_code, BadWindow);
  EXPECT_EQ(EarlierHandlerSaw()[0].resourceid, stranger);
  EXPECT_TRUE(Recorded().empty());
}

}  // namespace
}  // namespace platform
