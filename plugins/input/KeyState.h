#pragma once
// Which keys are held and which were pressed in the last frame. A key can be
// held by several sources at once (the keyboard's Left and the game
// controller's d-pad left): it is down while any source holds it.
#include <array>
#include <bitset>
#include <cstdint>

#include "plugins/input/KeyTable.h"

namespace corvane::input {

namespace key_source {
constexpr uint8_t Keyboard = 1;
constexpr uint8_t Mouse = 2;
constexpr uint8_t ControllerButton = 4;
constexpr uint8_t ControllerStick = 8;
}  // namespace key_source

class KeyState {
 public:
  // Sets or clears one source of a key; true when the key as a whole went
  // down or up. Several sources can be cleared at once. Codes outside the
  // table are ignored.
  bool Set(int key, uint8_t sources, bool down);

  bool IsDown(int key) const;
  // True when the key went down during the frame closed by the last Latch.
  bool WasPressed(int key) const;
  // Ends a frame: the presses seen since the previous Latch become the
  // frame's presses (a press released again before the Latch still counts).
  void Latch();
  void Clear();

  // Modifier bits of the key events: bit 0 a Ctrl key, bit 1 a Shift key held.
  uint32_t Modifiers() const;

 private:
  static bool Valid(int key) { return key > 0 && key < KeyCodeCount; }

  std::array<uint8_t, KeyCodeCount> sources_{};
  std::bitset<KeyCodeCount> pressedSinceLatch_;
  std::bitset<KeyCodeCount> pressedInFrame_;
};

}  // namespace corvane::input
