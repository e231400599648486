/*
 * Turns SDL game controller buttons and left-stick axes into key codes. ArrowKeyForAxis picks one
 * of the pair ArrowKeysOfAxis gives, so an axis without arrow keys gives 0 at any value.
 */
#include "plugins/input/ControllerMapping.h"

#include <SDL_gamecontroller.h>

#include "app/PluginInterfaces.h"
#include "base/KeyCodes.h"

namespace corvane::input {

int DikForControllerButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return key::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return key::Down;
    case SDL_CONTROLLER_BUTTON_A: return key::Space;
    case SDL_CONTROLLER_BUTTON_START: return key::Enter;
    case SDL_CONTROLLER_BUTTON_BACK: return key::Escape;
    default: return 0;
  }
}

AxisKeys ArrowKeysOfAxis(int axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return {key::Left, key::Right};
    case SDL_CONTROLLER_AXIS_LEFTY: return {key::Up, key::Down};
    default: return {};
  }
}

int ArrowKeyForAxis(int axis, int value) {
  const AxisKeys keys = ArrowKeysOfAxis(axis);
  // The comparisons are strict. With a dead zone of 8000, -8000 gives 0 and -8001 gives the
  // negative key: Left on the X axis, Up on the Y axis.
  if (value < -StickDeadZone) return keys.negative;
  if (value > StickDeadZone) return keys.positive;
  return 0;
}

}  // namespace corvane::input
