/*
 * Checks the controller mappings against tables of cases, and each failure prints the button, or
 * the axis and value. Buttons and axes without a key must give 0.
 */
#include "plugins/input/ControllerMapping.h"

#include <SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include "app/PluginInterfaces.h"
#include "base/KeyCodes.h"

namespace corvane::input {
namespace {

TEST(ControllerMappingTest, ButtonsStandForKeys) {
  struct Case {
    int button;
    int dik;
  };
  // B, Guide and the invalid button stand for no key, so each of them must give 0.
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, key::Left},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, key::Right},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, key::Up},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, key::Down},
      {SDL_CONTROLLER_BUTTON_A, key::Space},
      {SDL_CONTROLLER_BUTTON_START, key::Enter},
      {SDL_CONTROLLER_BUTTON_BACK, key::Escape},
      {SDL_CONTROLLER_BUTTON_B, 0},
      {SDL_CONTROLLER_BUTTON_GUIDE, 0},
      {SDL_CONTROLLER_BUTTON_INVALID, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DikForControllerButton(c.button), c.dik) << c.button;
}

TEST(ControllerMappingTest, LeftStickHoldsArrowsBeyondTheDeadZone) {
  struct Case {
    int axis;
    int value;
    int dik;
  };
  // The cases straddle the dead zone on both sides. Exactly plus or minus StickDeadZone still
  // gives 0, and one beyond gives the arrow. The right stick and a trigger give no key even when
  // fully pushed.
  const Case cases[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, -32768, key::Left},
      {SDL_CONTROLLER_AXIS_LEFTX, -StickDeadZone - 1, key::Left},
      {SDL_CONTROLLER_AXIS_LEFTX, -StickDeadZone, 0},
      {SDL_CONTROLLER_AXIS_LEFTX, 0, 0},
      {SDL_CONTROLLER_AXIS_LEFTX, StickDeadZone, 0},
      {SDL_CONTROLLER_AXIS_LEFTX, StickDeadZone + 1, key::Right},
      {SDL_CONTROLLER_AXIS_LEFTY, -20000, key::Up},
      {SDL_CONTROLLER_AXIS_LEFTY, 32767, key::Down},
      {SDL_CONTROLLER_AXIS_LEFTY, 100, 0},
      {SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0},
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ArrowKeyForAxis(c.axis, c.value), c.dik) << c.axis << " " << c.value;
}

}  // namespace
}  // namespace corvane::input
