#include "plugins/input/ControllerMapping.h"

#include <SDL_gamecontroller.h>

#include "app/PluginInterfaces.h"

namespace corvane::input {

int DikForControllerButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return dik::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return dik::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return dik::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return dik::Down;
    case SDL_CONTROLLER_BUTTON_A: return dik::Space;
    case SDL_CONTROLLER_BUTTON_START: return dik::Enter;
    case SDL_CONTROLLER_BUTTON_BACK: return dik::Escape;
    default: return 0;
  }
}

AxisKeys ArrowKeysOfAxis(int axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return {dik::Left, dik::Right};
    case SDL_CONTROLLER_AXIS_LEFTY: return {dik::Up, dik::Down};
    default: return {};
  }
}

int ArrowKeyForAxis(int axis, int value) {
  const AxisKeys keys = ArrowKeysOfAxis(axis);
  if (value < -StickDeadZone) return keys.negative;
  if (value > StickDeadZone) return keys.positive;
  return 0;
}

}  // namespace corvane::input
