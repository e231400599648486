/*
 * Drives the message queue from both ends: SDL events pushed for the test window are checked
 * against the messages they turn into, and posted messages against how GetMessage, PeekMessage,
 * TranslateMessage, DispatchMessage and the Paint rules order and deliver them. Each test runs on
 * the shown window of the ShownWindow fixture, which SDL knows by SdlId.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/WindowTestSupport.h"

namespace platform {
namespace {

using namespace test_support;
using MessageQueueTest = ShownWindow;

TEST_F(MessageQueueTest, PushedKeyEventsBecomeKeyMessages) {
  struct Case {
    Uint32 type;
    SDL_Keycode sym;
    Uint16 mod;
    uint32_t message;
    uintptr_t virtualKey;
    intptr_t lParam;
  };
  // Letters come out as upper-case virtual keys whatever Shift says, keypad Enter shares Return's
  // key, and Alt on either side turns a key into its Sys message with AltHeldFlag in lParam.
  const Case cases[] = {
      {SDL_KEYDOWN, SDLK_a, KMOD_NONE, msg::KeyDown, 'A', 0},
      {SDL_KEYDOWN, SDLK_z, KMOD_LSHIFT, msg::KeyDown, 'Z', 0},
      {SDL_KEYDOWN, SDLK_7, KMOD_NONE, msg::KeyDown, '7', 0},
      {SDL_KEYDOWN, SDLK_F11, KMOD_NONE, msg::KeyDown, key::F11, 0},
      {SDL_KEYDOWN, SDLK_F12, KMOD_NONE, msg::KeyDown, key::F12, 0},
      {SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_NONE, msg::KeyDown, key::Return, 0},
      {SDL_KEYDOWN, SDLK_PAGEDOWN, KMOD_NONE, msg::KeyDown, key::PageDown, 0},
      {SDL_KEYDOWN, SDLK_RCTRL, KMOD_RCTRL, msg::KeyDown, key::Control, 0},
      {SDL_KEYUP, SDLK_ESCAPE, KMOD_NONE, msg::KeyUp, key::Escape, 0},
      {SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, msg::SysKeyDown, key::Return, AltHeldFlag},
      {SDL_KEYDOWN, SDLK_LEFT, KMOD_RALT, msg::SysKeyDown, key::Left, AltHeldFlag},
      {SDL_KEYUP, SDLK_LEFT, KMOD_LALT, msg::SysKeyUp, key::Left, AltHeldFlag},
  };
  for (const Case& c : cases) {
    SDL_Event event{};
    event.type = c.type;
    event.key.windowID = SdlId();
    event.key.state = c.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = c.sym;
    event.key.keysym.mod = c.mod;
    // SDL_PushEvent returns 1 once the event is queued; the messages it gives are checked before
    // the next case is pushed, so cases cannot mix.
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    EXPECT_EQ(TakeMessages(), (std::vector<Message>{{window, c.message, c.virtualKey, c.lParam}})) << "key " << c.sym;
  }
}

TEST_F(MessageQueueTest, KeysWithoutUseGiveNoMessage) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = SdlId();
  event.key.keysym.sym = SDLK_VOLUMEUP;
  SDL_PushEvent(&event);
  // A key with no virtual key of its own gives no message at all.
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(MessageQueueTest, TranslateAddsCharactersOfControlKeysRightAfterTheKey) {
  struct Case {
    uint32_t message;
    uintptr_t virtualKey;
    bool givesChar;
  };
  // Only a KeyDown of Return, Back, Tab or Escape gets a Char; letters get theirs from SDL text
  // input instead, and KeyUp and SysKeyDown get none.
  const Case cases[] = {
      {msg::KeyDown, key::Return, true}, {msg::KeyDown, key::Back, true},     {msg::KeyDown, key::Tab, true},
      {msg::KeyDown, key::Escape, true}, {msg::KeyDown, 'A', false},          {msg::KeyDown, key::F11, false},
      {msg::KeyUp, key::Return, false},  {msg::SysKeyDown, key::Return, false},
  };
  for (const Case& c : cases) {
    PostMessage(window, c.message, c.virtualKey, 0);
    PostMessage(window, 0x0400, 0, 0);  // a later message stays behind the character
    Message key;
    ASSERT_EQ(GetMessage(&key), 1);
    // TranslateMessage pushes the Char to the front of the queue, so it comes before the 0x0400
    // message posted earlier.
    TranslateMessage(&key);
    std::vector<Message> expected;
    if (c.givesChar) expected.push_back(Message{window, msg::Char, c.virtualKey, 0});
    expected.push_back(Message{window, 0x0400, 0, 0});
    EXPECT_EQ(TakeMessages(), expected) << "message " << c.message << " key " << c.virtualKey;
  }
}

TEST_F(MessageQueueTest, TextInputBecomesLatin1Characters) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  event.text.windowID = SdlId();
  std::strcpy(event.text.text, "a\xC3\xA4\xE2\x82\xAC");  // a, a umlaut, euro sign
  SDL_PushEvent(&event);
  // Each character becomes one Char holding its Latin-1 code; the third, above 255, gives none.
  EXPECT_EQ(TakeMessages(), (std::vector<Message>{{window, msg::Char, 'a', 0}, {window, msg::Char, 0xE4, 0}}));
}

TEST_F(MessageQueueTest, WindowEventsBecomeMessages) {
  // Size messages pack the width in the low 16 bits and the height in the high ones: 640 | 480 <<
  // 16 is 31457920.
  const intptr_t size = 640 | (480 << 16);
  struct Case {
    Uint8 event;
    std::vector<Message> expected;
  };
  // Cases run in order and build on each other: a second FOCUS_LOST changes nothing, since
  // PostActivation skips an unchanged state, while minimizing deactivates and restoring
  // reactivates, each after its Size message.
  const Case cases[] = {
      {SDL_WINDOWEVENT_FOCUS_GAINED, {}},  // already active since it was shown
      {SDL_WINDOWEVENT_FOCUS_LOST, {{window, msg::Activate, ActivateInactive, 0}}},
      {SDL_WINDOWEVENT_FOCUS_LOST, {}},
      {SDL_WINDOWEVENT_FOCUS_GAINED, {{window, msg::Activate, ActivateActive, 0}}},
      {SDL_WINDOWEVENT_MINIMIZED,
       {{window, msg::Size, SizeMinimized, 0}, {window, msg::Activate, ActivateInactive, 0}}},
      {SDL_WINDOWEVENT_RESTORED,
       {{window, msg::Size, SizeRestored, size}, {window, msg::Activate, ActivateActive, 0}}},
      {SDL_WINDOWEVENT_SIZE_CHANGED, {{window, msg::Size, SizeRestored, size}}},
      {SDL_WINDOWEVENT_CLOSE, {{window, msg::Close, 0, 0}}},
      {SDL_WINDOWEVENT_EXPOSED, {{window, msg::Paint, 0, 0}}},
  };
  for (const Case& c : cases) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SdlId();
    event.window.event = c.event;
    SDL_PushEvent(&event);
    EXPECT_EQ(TakeMessages(), c.expected) << "window event " << int{c.event};
  }
}

// SDL's quit (Ctrl+C, SIGTERM) asks the open window to close, as its close
// button does, so the program ends through its own shutdown.
TEST_F(MessageQueueTest, SdlQuitAsksTheWindowToClose) {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  Message message;
  // GetMessage returns 1, not 0: the quit arrives as an ordinary Close, so the loop keeps running
  // until the window handles it.
  ASSERT_EQ(GetMessage(&message), 1);
  EXPECT_EQ(message.message, msg::Close);
  EXPECT_EQ(message.window, window);
}

TEST_F(MessageQueueTest, PostQuitMessageEndsGetMessage) {
  Message message;
  // The exit code rides in wParam; GetMessage returns 0 only for Quit, and a Quit has no window,
  // so dispatching it returns 0.
  PostQuitMessage(5);
  EXPECT_EQ(GetMessage(&message), 0);
  EXPECT_EQ(message.message, msg::Quit);
  EXPECT_EQ(message.wParam, 5u);
  EXPECT_EQ(DispatchMessage(&message), 0);
}

TEST_F(MessageQueueTest, PeekLeavesTheMessageForGet) {
  PostMessage(window, 0x0400, 7, 8);
  Message first, second, got;
  // PeekMessage never removes, so both peeks see the same message; only GetMessage takes it, after
  // which nothing waits.
  ASSERT_TRUE(PeekMessage(&first));
  ASSERT_TRUE(PeekMessage(&second));
  ASSERT_EQ(GetMessage(&got), 1);
  EXPECT_EQ(first, (Message{window, 0x0400, 7, 8}));
  EXPECT_EQ(second, first);
  EXPECT_EQ(got, first);
  EXPECT_FALSE(PeekMessage(&got));
}

TEST_F(MessageQueueTest, DispatchCallsTheWindowProcedure) {
  PostMessage(window, 0x0400, 7, 8);
  // The posted message reaches the window procedure through dispatch with its parameters
  // unchanged.
  PumpMessages();
  EXPECT_EQ(Recorded(), (std::vector<Message>{{window, 0x0400, 7, 8}}));
}

TEST_F(MessageQueueTest, PaintWaitsUntilNothingElseWaits) {
  // A Paint is made only when no posted message waits, so it comes after the 0x0400 message
  // although the window was invalidated first.
  InvalidateWindow(window);
  PostMessage(window, 0x0400, 0, 0);
  EXPECT_EQ(TakeMessages(), (std::vector<Message>{{window, 0x0400, 0, 0}, {window, msg::Paint, 0, 0}}));
}

TEST_F(MessageQueueTest, PaintComesOncePerInvalidation) {
  InvalidateWindow(window);
  // Paint is made from the window's invalid flag, not queued, so two invalidations before delivery
  // still give one Paint.
  InvalidateWindow(window);
  EXPECT_EQ(NumbersAmong(TakeMessages(), {msg::Paint}), std::vector<uint32_t>{msg::Paint});
  // Not validated, but already delivered: no second Paint until invalidated again.
  EXPECT_TRUE(TakeMessages().empty());
  InvalidateWindow(window);
  EXPECT_EQ(NumbersAmong(TakeMessages(), {msg::Paint}), std::vector<uint32_t>{msg::Paint});
}

TEST_F(MessageQueueTest, ValidatingCancelsThePaint) {
  InvalidateWindow(window);
  // Validating clears the flag, so no Paint is made; DefWindowProc validates on Paint the same
  // way.
  ValidateWindow(window);
  EXPECT_TRUE(TakeMessages().empty());
  InvalidateWindow(window);
  DefWindowProc(window, msg::Paint, 0, 0);
  EXPECT_TRUE(TakeMessages().empty());
}

}  // namespace
}  // namespace platform
