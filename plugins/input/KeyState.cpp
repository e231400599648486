/*
 * Keeps one byte of source bits per key code, non-zero while any source holds the key, plus two
 * bit sets of presses. Set marks a press on each change from no source to some, and Latch moves
 * the presses gathered since the previous call into the set that WasPressed reads.
 */
#include "plugins/input/KeyState.h"

#include "app/PluginInterfaces.h"
#include "base/KeyCodes.h"

namespace corvane::input {

// Example: Keyboard down takes the byte from 0 to 1 and returns true; ControllerButton down makes
// it 5 and returns false; Keyboard up leaves 4; clearing ControllerButton | ControllerStick gives
// 0 and returns true.
bool KeyState::Set(int key, uint8_t sources, bool down) {
  if (!Valid(key)) return false;
  uint8_t& held = sources_[static_cast<size_t>(key)];
  const bool wasDown = held != 0;
  held = down ? static_cast<uint8_t>(held | sources) : static_cast<uint8_t>(held & ~sources);
  const bool isDown = held != 0;
  if (isDown && !wasDown) pressedSinceLatch_.set(static_cast<size_t>(key));
  return isDown != wasDown;
}

bool KeyState::IsDown(int key) const { return Valid(key) && sources_[static_cast<size_t>(key)] != 0; }

bool KeyState::WasPressed(int key) const { return Valid(key) && pressedInFrame_.test(static_cast<size_t>(key)); }

void KeyState::Latch() {
  pressedInFrame_ = pressedSinceLatch_;
  pressedSinceLatch_.reset();
}

// Replaces the object with a fresh one, clearing held keys and both press sets.
void KeyState::Clear() { *this = KeyState(); }

uint32_t KeyState::Modifiers() const {
  uint32_t modifiers = 0;
  if (IsDown(modifier_key::LeftControl) || IsDown(modifier_key::RightControl)) modifiers |= 1;
  if (IsDown(key::LeftShift) || IsDown(key::RightShift)) modifiers |= 2;
  return modifiers;
}

}  // namespace corvane::input
