// SDL events turned into key and pointer state and listener events.
#include <SDL.h>

#include <cstdint>

#include "base/KeyCodes.h"
#include "platform/Latin1.h"
#include "platform/PictureScaling.h"
#include "platform/SdlWindow.h"
#include "plugins/input/ControllerMapping.h"
#include "plugins/input/InputPlugin.h"

namespace corvane::input {
namespace {

// At most this many listener events wait for the next update, the oldest
// going first; the queue only grows while no frames run (an inactive window).
constexpr size_t MaxQueuedEvents = 1024;

int DikForMouseButton(uint8_t button) {
  if (button == SDL_BUTTON_LEFT) return key::MouseLeft;
  if (button == SDL_BUTTON_RIGHT) return key::MouseRight;
  return 0;
}

// A coordinate at the same place of a span [toStart, toStart + toLength) as
// it has in [fromStart, fromStart + fromLength), rounded down: places before
// `from` stay before `to`.
int MapAlong(int value, int fromStart, int fromLength, int toStart, int toLength) {
  const int64_t scaled = int64_t{value - fromStart} * toLength;
  const int64_t quotient = scaled >= 0 ? scaled / fromLength : -((-scaled + fromLength - 1) / fromLength);
  return toStart + static_cast<int>(quotient);
}

// A position in one rectangle carried over to the same place in another;
// unchanged while either is empty.
Point Rescale(Point position, const platform::Rect& from, const platform::Rect& to) {
  if (from.Width() <= 0 || from.Height() <= 0 || to.Width() <= 0 || to.Height() <= 0) return position;
  return Point{MapAlong(position.x, from.left, from.Width(), to.left, to.Width()),
               MapAlong(position.y, from.top, from.Height(), to.top, to.Height())};
}

}  // namespace

void InputPlugin::OnEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Held keys do not repeat: one key event per press and per release.
      if (!event.key.repeat)
        ChangeKey(DikForScancode(event.key.keysym.scancode), key_source::Keyboard, event.type == SDL_KEYDOWN);
      break;
    case SDL_TEXTINPUT:
      for (char c : platform::Utf8ToLatin1(event.text.text))
        Queue(InputEvent{input_event::Character, 0, 0, static_cast<uint8_t>(c)});
      break;
    case SDL_MOUSEMOTION:
      pointerX_ = event.motion.x;
      pointerY_ = event.motion.y;
      QueueMouseEvent(input_event::MouseState);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      pointerX_ = event.button.x;
      pointerY_ = event.button.y;
      ChangeMouseButton(DikForMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL: {
      const int up = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      if (up != 0) QueueMouseEvent(up > 0 ? input_event::WheelUp : input_event::WheelDown);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      ChangeKey(DikForControllerButton(event.cbutton.button), key_source::ControllerButton,
                event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      const AxisKeys keys = ArrowKeysOfAxis(event.caxis.axis);
      const int held = ArrowKeyForAxis(event.caxis.axis, event.caxis.value);
      for (int key : {keys.negative, keys.positive}) {
        if (key != 0) ChangeKey(key, key_source::ControllerStick, key == held);
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: controllersChanged_ = true; break;
    default: break;
  }
}

void InputPlugin::ChangeKey(int key, uint8_t source, bool down) {
  if (!keys_.Set(key, source, down)) return;
  Queue(InputEvent{down ? input_event::KeyDown : input_event::KeyUp, static_cast<int16_t>(key), 0, keys_.Modifiers()});
}

void InputPlugin::ChangeMouseButton(int key, bool down) {
  // Other buttons only move the pointer; the state event reports left and right.
  if (key != 0) keys_.Set(key, key_source::Mouse, down);
  QueueMouseEvent(input_event::MouseState);
}

void InputPlugin::QueueMouseEvent(int32_t type) {
  const Point client = ToClient(pointerX_, pointerY_);
  Queue(InputEvent{type, static_cast<int16_t>(client.y), static_cast<int16_t>(client.x), MouseButtons()});
}

void InputPlugin::Queue(const InputEvent& event) {
  if (queued_.size() >= MaxQueuedEvents) queued_.pop_front();
  queued_.push_back(event);
}

uint32_t InputPlugin::MouseButtons() const {
  return (keys_.IsDown(key::MouseLeft) ? 1u : 0u) | (keys_.IsDown(key::MouseRight) ? 2u : 0u);
}

Point InputPlugin::ToClient(int windowX, int windowY) const {
  return Rescale(Point{windowX, windowY}, PageInWindow(), platform::Rect{0, 0, clientWidth_, clientHeight_});
}

Point InputPlugin::ToWindow(int clientX, int clientY) const {
  return Rescale(Point{clientX, clientY}, platform::Rect{0, 0, clientWidth_, clientHeight_}, PageInWindow());
}

platform::Rect InputPlugin::PageInWindow() const {
  return platform::PictureArea(window_, clientWidth_, clientHeight_);
}

uint32_t InputPlugin::SdlWindowId() const {
  SDL_Window* sdl = platform::SdlWindowOf(window_);
  return sdl ? SDL_GetWindowID(sdl) : 0;
}

}  // namespace corvane::input
