#pragma once
// Helpers of the input plug-in tests: a shown window with an initialised
// input object, SDL events pushed as a device would send them, and a
// listener that records what it hears.
#include <SDL.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/WindowTestSupport.h"
#include "plugins/input/InputPlugin.h"

namespace corvane {

inline bool operator==(const InputEvent& x, const InputEvent& y) {
  return x.type == y.type && x.a == y.a && x.b == y.b && x.c == y.c;
}

inline void PrintTo(const InputEvent& e, std::ostream* out) {
  *out << "{type " << e.type << ", a " << e.a << ", b " << e.b << ", c " << e.c << "}";
}

}  // namespace corvane

namespace corvane::input::test_support {

class RecordingListener : public IInputListener {
 public:
  bool OnInput(const InputEvent* event) override {
    heard.push_back(*event);
    if (onInput) onInput();
    return true;
  }
  std::vector<InputEvent> heard;
  std::function<void()> onInput;  // runs after each recorded event
};

// The plug-in initialised on a shown 640 x 480 window.
class InputTest : public platform::test_support::ShownWindow {
 protected:
  void SetUp() override {
    ShownWindow::SetUp();
    ASSERT_TRUE(plugin.Init(nullptr, window));
  }
  void TearDown() override {
    plugin.Release();
    ShownWindow::TearDown();
  }

  // One turn of the main loop as far as input goes: pump, then update.
  void Frame() {
    platform::test_support::TakeMessages();
    plugin.Update(0.02f);
  }

  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  void PushKey(SDL_Scancode scancode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SdlId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    Push(event);
  }

  void PushText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SdlId();
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    Push(event);
  }

  void PushMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SdlId();
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
  }

  void PushButton(uint8_t button, bool down, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SdlId();
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    Push(event);
  }

  void PushWheel(int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = SdlId();
    event.wheel.y = y;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(event);
  }

  InputPlugin plugin;
};

}  // namespace corvane::input::test_support
