/*
 * Checks how KeyState combines sources, how presses are latched, and that codes outside the table
 * are ignored.
 */
#include "plugins/input/KeyState.h"

#include <gtest/gtest.h>

#include "app/PluginInterfaces.h"
#include "base/KeyCodes.h"

namespace corvane::input {
namespace {

TEST(KeyStateTest, AKeyHeldByTwoSourcesIsDownUntilBothLetGo) {
  KeyState keys;
  EXPECT_TRUE(keys.Set(key::Left, key_source::Keyboard, true));
  EXPECT_FALSE(keys.Set(key::Left, key_source::ControllerButton, true)) << "already down";
  keys.Latch();
  EXPECT_TRUE(keys.WasPressed(key::Left));
  EXPECT_FALSE(keys.Set(key::Left, key_source::Keyboard, false));
  EXPECT_TRUE(keys.IsDown(key::Left));
  EXPECT_TRUE(keys.Set(key::Left, key_source::ControllerButton | key_source::ControllerStick, false));
  EXPECT_FALSE(keys.IsDown(key::Left));
  keys.Latch();
  EXPECT_FALSE(keys.WasPressed(key::Left));
}

// 0 and KeyCodeCount lie just outside the valid range, so Set returns false and stores nothing,
// and even after a Latch no press is reported.
TEST(KeyStateTest, CodesOutsideTheTableAreNeverDown) {
  KeyState keys;
  for (int key : {-1, 0, KeyCodeCount, 100000}) {
    EXPECT_FALSE(keys.Set(key, key_source::Keyboard, true)) << key;
    keys.Latch();
    EXPECT_FALSE(keys.IsDown(key)) << key;
    EXPECT_FALSE(keys.WasPressed(key)) << key;
  }
}

}  // namespace
}  // namespace corvane::input
