// The controller mapping through a real SDL device: a virtual game
// controller plugged in while the plug-in runs, its buttons and stick set
// as a player would press them.
#include <SDL.h>

#include <gtest/gtest.h>

#include "base/KeyCodes.h"
#include "plugins/input/ControllerMapping.h"
#include "plugins/input/InputPlugin.h"
#include "plugins/input/InputTestSupport.h"

namespace corvane::input {
namespace {

using namespace test_support;

// Each test runs with one virtual game controller attached and opened, and the plug-in already
// told of it.
class VirtualControllerTest : public InputTest {
 protected:
  void SetUp() override {
    // The offscreen window never has the keyboard focus, and without it
    // SDL drops controller events as meant for another program.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    InputTest::SetUp();
    // Attaches a device with every game-controller axis and button and no hats, so each
    // SDL_GameControllerButton and SDL_GameControllerAxis value can be set on it by index.
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index_, 0) << SDL_GetError();
    // This handle is what lets the test set the device's buttons and axes.
    joystick_ = SDL_JoystickOpen(index_);
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    Frame();  // the plug-in opens the controller it hears of
  }
  void TearDown() override {
    // Closes before detaching, each step guarded, since KeysHeldByAControllerThatGoesAreLetGo does
    // both itself and clears the fields.
    if (joystick_) SDL_JoystickClose(joystick_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    InputTest::TearDown();
    // The hint is reset after the plug-in is torn down, so other tests get SDL's default.
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
  }

  // Each change is followed by a frame, so the plug-in has handled it before the test checks key
  // state.
  void SetButton(SDL_GameControllerButton button, bool down) {
    ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0), 0) << SDL_GetError();
    Frame();
  }
  void SetAxis(SDL_GameControllerAxis axis, int16_t value) {
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(joystick_, axis, value), 0) << SDL_GetError();
    Frame();
  }

  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(VirtualControllerTest, ButtonsPressTheirKeys) {
  struct Case {
    SDL_GameControllerButton button;
    int key;
    const char* role;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, key::Up, "menu up"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, key::Down, "menu down"},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, key::Left, "steer left"},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, key::Right, "steer right"},
      {SDL_CONTROLLER_BUTTON_A, key::Space, "fire"},
      {SDL_CONTROLLER_BUTTON_START, key::Enter, "choose"},
      {SDL_CONTROLLER_BUTTON_BACK, key::Escape, "back"},
  };
  for (const Case& c : cases) {
    SetButton(c.button, true);
    EXPECT_TRUE(plugin.IsKeyDown(c.key)) << c.role;
    EXPECT_TRUE(plugin.WasKeyPressed(c.key)) << c.role;
    SetButton(c.button, false);
    EXPECT_FALSE(plugin.IsKeyDown(c.key)) << c.role;
  }
  // B maps to no key: while it is held, every key code from 1 to KeyCodeCount - 1 stays up.
  SetButton(SDL_CONTROLLER_BUTTON_B, true);
  for (int key = 1; key < KeyCodeCount; ++key) EXPECT_FALSE(plugin.IsKeyDown(key)) << "B holds " << key;
}

TEST_F(VirtualControllerTest, TheLeftStickSteersBeyondItsDeadZone) {
  // Full left presses Left; full right then releases Left and presses Right.
  SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  EXPECT_TRUE(plugin.IsKeyDown(key::Left));
  SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  EXPECT_FALSE(plugin.IsKeyDown(key::Left));
  EXPECT_TRUE(plugin.IsKeyDown(key::Right));
  // Half the dead zone counts as centred, which releases Right.
  SetAxis(SDL_CONTROLLER_AXIS_LEFTX, StickDeadZone / 2);
  EXPECT_FALSE(plugin.IsKeyDown(key::Right)) << "back inside the dead zone";
  // In SDL the Y axis grows downward, so full positive presses Down.
  SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
  EXPECT_TRUE(plugin.IsKeyDown(key::Down));
}

TEST_F(VirtualControllerTest, KeysHeldByAControllerThatGoesAreLetGo) {
  SetButton(SDL_CONTROLLER_BUTTON_A, true);
  SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  ASSERT_TRUE(plugin.IsKeyDown(key::Space));
  ASSERT_TRUE(plugin.IsKeyDown(key::Left));
  // The fields are cleared so that TearDown does not close or detach the device a second time.
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  ASSERT_EQ(SDL_JoystickDetachVirtual(index_), 0);
  index_ = -1;
  // One frame after the device goes, every key it held is up.
  Frame();
  EXPECT_FALSE(plugin.IsKeyDown(key::Space));
  EXPECT_FALSE(plugin.IsKeyDown(key::Left));
}

}  // namespace
}  // namespace corvane::input
