// Key scripts played as SDL events: the script's keys take exactly the road
// of typed keys, so the window procedure sees them too (key and character
// messages, Alt+Enter, F11) and the watch turns them into key state.
#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "base/KeyCodes.h"
#include "base/Log.h"
#include "plugins/input/InputPlugin.h"

namespace corvane::input {
namespace {

// Gives the SDL modifier bit of one of the six modifier keys, and none for every other key.
uint16_t SdlModifierOf(int key) {
  switch (key) {
    case key::LeftShift: return KMOD_LSHIFT;
    case key::RightShift: return KMOD_RSHIFT;
    case modifier_key::LeftControl: return KMOD_LCTRL;
    case modifier_key::RightControl: return KMOD_RCTRL;
    case modifier_key::LeftAlt: return KMOD_LALT;
    case modifier_key::RightAlt: return KMOD_RALT;
    default: return KMOD_NONE;
  }
}

// The character a key types on a plain layout (letters upper case with
// Shift), or 0 for keys that type none.
char CharacterOf(SDL_Keycode code, bool shift) {
  // SDL keycodes of printable keys are their characters, with letters in lower case, so only
  // keycodes from space to tilde type anything. Return (keycode 13) and the keypad keys type
  // nothing. Shift only upper-cases letters: with Shift held, the 7 key still types '7'.
  if (code < ' ' || code > '~') return 0;
  const char c = static_cast<char>(code);
  return shift ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
}

}  // namespace

bool InputPlugin::LoadScriptFromEnvironment() {
  const char* source = std::getenv(ScriptVariable);
  // An unset or empty variable means there is no script, and that is not a failure.
  if (!source || !*source) return true;
  KeyScript script = LoadKeyScript(source);
  if (!script.error.empty()) {
    LogError("InputPlugin::Init key script %s", script.error.c_str());
    std::fprintf(stderr, "%s: %s\n", ScriptVariable, script.error.c_str());
    // A script that fails to load fails Init, and its error goes both to the log and to stderr.
    return false;
  }
  script_ = std::move(script.steps);
  LogInfo("InputPlugin::Init playing a key script of %zu steps", script_.size());
  return true;
}

void InputPlugin::PlayScriptFrame() {
  // Plays every step due by the current frame, including steps from past frames, and stops at the
  // first step still ahead. A step therefore plays only once every step listed before it has
  // played.
  while (nextScriptStep_ < script_.size() && script_[nextScriptStep_].frame <= frame_)
    PlayScriptStep(script_[nextScriptStep_++]);
}

void InputPlugin::PlayScriptStep(const ScriptStep& step) {
  switch (step.action) {
    case ScriptStep::Action::Down:
    case ScriptStep::Action::Up:
      // Keys without a scancode go out as mouse buttons instead of key events. MouseRight becomes
      // the right button, and any other such code the left one.
      if (ScancodeForDik(step.key) != 0) {
        PushScriptKey(step.key, step.action == ScriptStep::Action::Down);
      } else {
        PushScriptMouseButton(step.key, step.action == ScriptStep::Action::Down);
      }
      break;
    case ScriptStep::Action::Move: PushScriptMove(step.x, step.y); break;
    case ScriptStep::Action::Type: PushScriptText(step.text); break;
    case ScriptStep::Action::Quit: PushScriptQuit(); break;
  }
}

void InputPlugin::PushScriptKey(int key, bool down) {
  uint16_t modifiers = KMOD_NONE;
  bool shift = false;
  {
    // The held modifiers are read under mutex_, as the other script pushes read keys_ and the
    // pointer. The lock is dropped before SDL_PushEvent.
    std::lock_guard lock(mutex_);
    for (int held : {key::LeftShift, key::RightShift, modifier_key::LeftControl, modifier_key::RightControl,
                     modifier_key::LeftAlt, modifier_key::RightAlt}) {
      if (keys_.IsDown(held)) modifiers |= SdlModifierOf(held);
    }
    // shift decides the character below. It reflects the state before this event, which matters
    // only for letters, since Shift itself types nothing.
    shift = keys_.Modifiers() & 2;
  }
  // A modifier key's own event already carries its new state, as a typed one does.
  modifiers = down ? (modifiers | SdlModifierOf(key)) : (modifiers & ~SdlModifierOf(key));

  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = SdlWindowId();
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = static_cast<SDL_Scancode>(ScancodeForDik(key));
  // The keycode is derived from the scancode through SDL's current keymap, as it is for typed
  // keys.
  event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
  event.key.keysym.mod = modifiers;
  SDL_PushEvent(&event);

  const char character = CharacterOf(event.key.keysym.sym, shift);
  // Only a key going down that types a character gets a text event, just as typing produces both.
  // For example, "press A" with LeftShift held pushes a key-down and then a text event holding
  // 'A'.
  if (!down || character == 0) return;
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = event.key.windowID;
  // The event was zeroed, so the single character is followed by the terminating null that SDL
  // text expects.
  text.text.text[0] = character;
  SDL_PushEvent(&text);
}

void InputPlugin::PushScriptText(const std::string& text) {
  // Each character becomes its own text event with no key events, so no key goes down in key
  // state.
  for (const char character : text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SdlWindowId();
    event.text.text[0] = character;
    SDL_PushEvent(&event);
  }
}

void InputPlugin::PushScriptMouseButton(int key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = SdlWindowId();
  event.button.button = key == key::MouseRight ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  {
    std::lock_guard lock(mutex_);
    // A button event carries the pointer's last known window position, so a click at a new place
    // needs a move step first.
    event.button.x = pointerX_;
    event.button.y = pointerY_;
  }
  SDL_PushEvent(&event);
}

void InputPlugin::PushScriptMove(int clientX, int clientY) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = SdlWindowId();
  {
    std::lock_guard lock(mutex_);
    const Point to = ToWindow(clientX, clientY);
    event.motion.x = to.x;
    event.motion.y = to.y;
    // Relative motion is measured from the last known pointer position. The held mouse buttons go
    // into state, as they would during a real drag.
    event.motion.xrel = to.x - pointerX_;
    event.motion.yrel = to.y - pointerY_;
    event.motion.state = (keys_.IsDown(key::MouseLeft) ? SDL_BUTTON_LMASK : 0u) |
                         (keys_.IsDown(key::MouseRight) ? SDL_BUTTON_RMASK : 0u);
  }
  SDL_PushEvent(&event);
}

void InputPlugin::PushScriptQuit() {
  // Closing the window shuts the program down in its usual order.
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SdlWindowId();
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&event);
}

}  // namespace corvane::input
