#pragma once
// What a game controller stands for on the keyboard: the d-pad and the left
// stick are the arrow keys, A is Space, Start is Enter and Back is Escape.
// Buttons and axes are SDL game controller numbers.

namespace corvane::input {

// The stick counts as pushed beyond this much of its travel (of 32767).
constexpr int StickDeadZone = 8000;

// The DirectInput code of a controller button; 0 for buttons without one.
int DikForControllerButton(int button);

// The two arrow keys a stick axis can hold, and the one it holds at this
// value (0 inside the dead zone). Axes other than the left stick's hold none.
struct AxisKeys {
  int negative = 0;  // Left or Up
  int positive = 0;  // Right or Down
};
AxisKeys ArrowKeysOfAxis(int axis);
int ArrowKeyForAxis(int axis, int value);

}  // namespace corvane::input
