#include "game/Autopilot.h"

#include <gtest/gtest.h>

#include "game/ObjectTypes.h"
#include "game/World.h"

namespace stackraid {
namespace {

class AutopilotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ship = Add(ObjectKind::Player, 320, 410);
    world.player = ship;
  }
  GameObject* Add(ObjectKind kind, float x, float y) {
    auto* object = new GameObject(kind);
    object->blocks.emplace_back(0.0f, 0.0f, 0xFFFFFFFF, BlockSize::Tiny);
    object->MoveTo(x, y);
    world.AddObject(object);
    return object;
  }
  PilotKeys Decide(int wave = 1, bool banner = false) const { return pilot.Decide(world, wave, banner); }

  ObjectTypeRegistry types;
  World world{types};
  GameObject* ship = nullptr;
  Autopilot pilot = Autopilot::FromSetting("skip=3,7");
};

TEST_F(AutopilotTest, SteersUnderTheNearestEnemyAndFires) {
  Add(ObjectKind::Enemy, 100, 100);
  GameObject* near = Add(ObjectKind::Enemy, 450, 300);
  PilotKeys keys = Decide();
  EXPECT_TRUE(keys.right);
  EXPECT_FALSE(keys.left);
  EXPECT_TRUE(keys.fire);
  // Right under it: no steering at rest, braking while still moving.
  near->MoveTo(322, 300);
  keys = Decide();
  EXPECT_FALSE(keys.left || keys.right);
  ship->velocity.x = 200;
  EXPECT_TRUE(Decide().left);
}

TEST_F(AutopilotTest, DodgesAFallingShotTowardTheRoomierSide) {
  Add(ObjectKind::Enemy, 500, 100);  // would pull to the right
  Add(ObjectKind::EnemyShot, 330, 330);
  PilotKeys keys = Decide();
  EXPECT_TRUE(keys.left) << "the shot comes down just right of the ship";
  // Near the left edge the way out is to the right.
  ship->MoveTo(60, 410);
  world.Objects().back()->MoveTo(55, 330);
  keys = Decide();
  EXPECT_TRUE(keys.right);
  // A shot already below the ship or far beside it is no danger.
  world.Objects().back()->MoveTo(60, 430);
  EXPECT_TRUE(Decide().right) << "back to the enemy on the right";
}

TEST_F(AutopilotTest, WaitsForTheBannerAndSkipsTheWavesItIsTold) {
  Add(ObjectKind::Enemy, 500, 100);
  EXPECT_EQ(Decide(1, true), PilotKeys{});
  EXPECT_TRUE(Decide(3).skip);
  EXPECT_TRUE(Decide(7).skip);
  EXPECT_FALSE(Decide(4).skip);
  EXPECT_FALSE(Autopilot::FromSetting("1").Skips(3));
}

TEST_F(AutopilotTest, WithoutAShipNothingIsPressed) {
  world.player = nullptr;
  EXPECT_EQ(Decide(3), PilotKeys{});
}

}  // namespace
}  // namespace stackraid
