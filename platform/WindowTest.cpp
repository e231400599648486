/*
 * Drives real SDL windows. The tests create them with RecordingProc and read what reached it
 * through Recorded(), run the queue with PumpMessages or TakeMessages, and use the ShownWindow
 * fixture for an open, shown window. Windows are destroyed within each test, and the close test
 * checks that SDL video stops with the last one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/WindowTestSupport.h"

namespace platform {
namespace {

using namespace test_support;

TEST(WindowTest, ClientAreaTitleAndStyleFollowTheCall) {
  struct Case {
    uint32_t style;
    bool shown, resizable;
  };
  // The first style must give a shown, resizable window and Caption alone a hidden, fixed-size
  // one; both keep the exact client size asked for.
  for (Case c : {Case{0x100C0000 | style::Caption, true, true}, Case{style::Caption, false, false}}) {
    Window* window = CreateAppWindow("L\xE4nge", 640, 480, c.style, RecordingProc, nullptr);
    ASSERT_NE(window, nullptr) << LastError();
    Rect client = GetClientRect(window);
    EXPECT_EQ(client.Width(), 640);
    EXPECT_EQ(client.Height(), 480);
    EXPECT_EQ(GetWindowTitle(window), "L\xE4nge");
    // CreateAppWindow converts the Latin-1 title to UTF-8 for SDL, and GetWindowTitle converts it
    // back, so the two reads differ in bytes.
    EXPECT_STREQ(SDL_GetWindowTitle(SdlWindowOf(window)), "L\xC3\xA4nge");
    EXPECT_EQ(IsWindowShown(window), c.shown);
    EXPECT_EQ((SDL_GetWindowFlags(SdlWindowOf(window)) & SDL_WINDOW_RESIZABLE) != 0, c.resizable);
    DestroyAppWindow(window);
  }
  TakeMessages();
}

// Centres the window the way the application's Create handler does.
intptr_t CentringProc(Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (message == msg::Create) {
    int screenWidth = 0, screenHeight = 0;
    GetScreenSize(&screenWidth, &screenHeight);
    Rect frame = GetWindowRect(window);
    // GetWindowRect includes the borders, so the whole frame is centred: for example, a 1920x1080
    // screen and a 644x512 frame give (638, 284).
    SetWindowPosition(window, (screenWidth - frame.Width()) / 2, (screenHeight - frame.Height()) / 2);
  }
  return DefWindowProc(window, message, wParam, lParam);
}

TEST(WindowTest, CreateHandlerCanCentreTheWindow) {
  Window* window = CreateAppWindow("Stackraid", 640, 480, 0x100C0000, CentringProc, nullptr);
  ASSERT_NE(window, nullptr) << LastError();
  int screenWidth = 0, screenHeight = 0;
  GetScreenSize(&screenWidth, &screenHeight);
  ASSERT_GT(screenWidth, 640);
  ASSERT_GT(screenHeight, 480);
  Rect frame = GetWindowRect(window);
  EXPECT_EQ(frame.left, (screenWidth - frame.Width()) / 2);
  EXPECT_EQ(frame.top, (screenHeight - frame.Height()) / 2);
  EXPECT_GE(frame.Width(), 640);
  EXPECT_GE(frame.Height(), 480);
  DestroyAppWindow(window);
  TakeMessages();
}

TEST(WindowTest, ProcedureSeesCreationActivationAndDestructionInOrder) {
  Recorded().clear();
  int creationParameter = 0;
  Window* window = CreateAppWindow("Test", 640, 480, 0x100C0000, RecordingProc, &creationParameter);
  ASSERT_NE(window, nullptr) << LastError();
  // NcCreate and Create are called directly, not posted, so both are recorded before any pump.
  ASSERT_EQ(Recorded().size(), 2u);  // sent before CreateAppWindow returns
  for (const Message& m : Recorded()) EXPECT_EQ(m.lParam, reinterpret_cast<intptr_t>(&creationParameter));
  // The pump delivers the Activate that CreateAppWindow posted for the shown window.
  PumpMessages();
  DestroyAppWindow(window);

  const std::vector<uint32_t> order = {msg::NcCreate, msg::Create, msg::Activate, msg::Destroy};
  // Only these four message numbers are compared, in order; any messages between them are left
  // out.
  EXPECT_EQ(NumbersAmong(Recorded(), order), order);
  for (const Message& m : Recorded()) {
    if (m.message == msg::Activate) {
      EXPECT_EQ(m.wParam & 0xFFFF, ActivateActive);
    }
  }
  EXPECT_EQ(Recorded().back().message, msg::Destroy);
  Recorded().clear();
}

TEST(WindowTest, HiddenWindowIsNeitherActivatedNorPainted) {
  Window* window = CreateAppWindow("Test", 640, 480, style::Caption, RecordingProc, nullptr);
  ASSERT_NE(window, nullptr) << LastError();
  InvalidateWindow(window);
  // Without the Visible style no Activate is posted, and the invalidated hidden window gets no
  // Paint.
  EXPECT_TRUE(TakeMessages().empty());
  DestroyAppWindow(window);
  Recorded().clear();
}

TEST(WindowTest, MessagesOfADestroyedWindowAreDropped) {
  Window* window = CreateAppWindow("Test", 640, 480, 0x100C0000, RecordingProc, nullptr);
  ASSERT_NE(window, nullptr) << LastError();
  PostMessage(window, 0x0400, 1, 2);
  PostQuitMessage(0);
  DestroyAppWindow(window);
  std::vector<Message> left = TakeMessages();
  // DestroyAppWindow dropped the message posted to the window, while the Quit, which was posted
  // without a window, stays.
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].message, msg::Quit);
  Recorded().clear();
}

TEST(WindowTest, FailureToOpenTheDisplayIsReported) {
  const char* previous = std::getenv("SDL_VIDEODRIVER");
  std::string saved = previous ? previous : "";
  // An unknown driver name makes SDL's video start fail inside StartVideo, whose error text
  // becomes LastError. The variable is restored before the checks so that a failed check cannot
  // leave it set.
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  Window* window = CreateAppWindow("Test", 640, 480, 0x100C0000, RecordingProc, nullptr);
  if (previous) {
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  EXPECT_EQ(window, nullptr);
  EXPECT_FALSE(LastError().empty());
  // Null fails DestroyAppWindow's IsOpenWindow check, so this call returns at once.
  DestroyAppWindow(window);
}

TEST(WindowTest, GetMessageWithoutAnyWindowDoesNotBlock) {
  Message message;
  EXPECT_EQ(GetMessage(&message), -1);
}

using WindowCloseTest = ShownWindow;

TEST_F(WindowCloseTest, CloseRequestDestroysTheWindowByDefault) {
  Uint32 id = SdlId();
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = id;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  // The close event from SDL becomes Close, which the default handling answers by destroying the
  // window.
  SDL_PushEvent(&event);
  PumpMessages();
  EXPECT_EQ(NumbersAmong(Recorded(), {msg::Close, msg::Destroy}), (std::vector<uint32_t>{msg::Close, msg::Destroy}));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);  // the last window is gone, and SDL video with it
  // The window is already destroyed and freed, so the fixture's pointer is cleared.
  window = nullptr;
}

using RecreatedWindowTest = ShownWindow;

TEST_F(RecreatedWindowTest, NewSdlWindowKeepsTheWindowsPlaceAndMessages) {
  SetWindowPosition(window, 100, 50);
  Uint32 oldId = SdlId();
  // The checks below expect the record to keep its place, size, title and shown state under the
  // new SDL id, while the old id no longer finds a window.
  SDL_Window* replacement = RecreateSdlWindow(window, SDL_WINDOW_OPENGL);
  ASSERT_NE(replacement, nullptr) << LastError();
  EXPECT_EQ(SdlWindowOf(window), replacement);
  EXPECT_NE(SdlId(), oldId);
  EXPECT_EQ(SDL_GetWindowFromID(oldId), nullptr);
  EXPECT_NE(SDL_GetWindowFlags(replacement) & SDL_WINDOW_OPENGL, 0u);
  EXPECT_TRUE(IsWindowShown(window));
  EXPECT_EQ(GetWindowTitle(window), "Test");
  Rect client = GetClientRect(window), frame = GetWindowRect(window);
  EXPECT_EQ(client.Width(), 640);
  EXPECT_EQ(client.Height(), 480);
  EXPECT_EQ(frame.left, 100);
  EXPECT_EQ(frame.top, 50);

  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = SdlId();
  event.key.keysym.sym = SDLK_F3;
  SDL_PushEvent(&event);
  std::vector<Message> messages = TakeMessages();
  EXPECT_EQ(NumbersAmong(messages, {msg::KeyDown, msg::Paint}), (std::vector<uint32_t>{msg::KeyDown, msg::Paint}));
  // The key event is routed by the new SDL id to the same record; lParam is 0 because Alt was not
  // held.
  EXPECT_EQ(messages.front(), (Message{window, msg::KeyDown, key::F3, 0}));
}

}  // namespace
}  // namespace platform
