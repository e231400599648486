#include "plugins/input/ControllerMapping.h"

#include <SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include "app/PluginInterfaces.h"

namespace corvane::input {
namespace {

TEST(ControllerMappingTest, ButtonsStandForKeys) {
  struct Case {
    int button;
    int dik;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, dik::Left},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, dik::Right},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, dik::Up},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, dik::Down},
      {SDL_CONTROLLER_BUTTON_A, dik::Space},
      {SDL_CONTROLLER_BUTTON_START, dik::Enter},
      {SDL_CONTROLLER_BUTTON_BACK, dik::Escape},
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
  const Case cases[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, -32768, dik::Left},
      {SDL_CONTROLLER_AXIS_LEFTX, -StickDeadZone - 1, dik::Left},
      {SDL_CONTROLLER_AXIS_LEFTX, -StickDeadZone, 0},
      {SDL_CONTROLLER_AXIS_LEFTX, 0, 0},
      {SDL_CONTROLLER_AXIS_LEFTX, StickDeadZone, 0},
      {SDL_CONTROLLER_AXIS_LEFTX, StickDeadZone + 1, dik::Right},
      {SDL_CONTROLLER_AXIS_LEFTY, -20000, dik::Up},
      {SDL_CONTROLLER_AXIS_LEFTY, 32767, dik::Down},
      {SDL_CONTROLLER_AXIS_LEFTY, 100, 0},
      {SDL_CONTROLLER_AXIS_RIGHTX, 32767, 0},
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ArrowKeyForAxis(c.axis, c.value), c.dik) << c.axis << " " << c.value;
}

}  // namespace
}  // namespace corvane::input
