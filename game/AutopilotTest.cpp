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
  PilotKeys Decide(int wave = 1, bool banner = false) { return pilot.Decide(world, wave, banner); }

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
  near->MoveTo(322, 200);
  keys = Decide();
  EXPECT_FALSE(keys.left || keys.right);
  ship->velocity.x = 200;
  EXPECT_TRUE(Decide().left);
}

TEST_F(AutopilotTest, TheStillPilotOnlyFiresWhateverComes) {
  Add(ObjectKind::Enemy, 100, 100);
  GameObject* shot = Add(ObjectKind::EnemyShot, 322, 330);
  shot->velocity = {0, 300};
  Autopilot still = Autopilot::FromSetting("still");
  EXPECT_EQ(still.Decide(world, 1, false), (PilotKeys{false, false, true, false}));
  EXPECT_EQ(still.Decide(world, 1, true), PilotKeys{}) << "nothing while the banner shows";
  Autopilot idleFromThree = Autopilot::FromSetting("still skip=1,2");
  EXPECT_TRUE(idleFromThree.Decide(world, 2, false).skip);
  EXPECT_EQ(idleFromThree.Decide(world, 3, false), (PilotKeys{false, false, true, false}));
}

TEST_F(AutopilotTest, DodgesAFallingShotWithoutCrossingIt) {
  Add(ObjectKind::Enemy, 500, 100);  // would pull to the right
  GameObject* shot = Add(ObjectKind::EnemyShot, 330, 330);
  shot->velocity = {0, 300};
  EXPECT_TRUE(Decide().left) << "the shot comes down just right of the ship, too soon to pass it";
  // Near the left edge the way out is to the right.
  ship->MoveTo(60, 410);
  shot->MoveTo(55, 330);
  EXPECT_TRUE(Decide().right);
  // A shot already below the ship is no danger: back to the enemy.
  shot->MoveTo(60, 430);
  EXPECT_TRUE(Decide().right);
  ship->velocity.x = 280;  // at full speed toward it: no more right
  EXPECT_FALSE(Decide().right);
}

TEST_F(AutopilotTest, DodgesAnEnemyDivingAtTheShip) {
  Add(ObjectKind::Enemy, 300, 330);  // just left of the ship, coming down
  EXPECT_TRUE(Decide().right);
}

TEST_F(AutopilotTest, SeesARockThatItsBehaviourMovesFallingAtTheShip) {
  // Moved by a behaviour, not by its velocity: the pilot sees it fall from
  // one frame to the next.
  GameObject* rock = Add(ObjectKind::Enemy, 330, 250);
  rock->radius = 30;
  Add(ObjectKind::Enemy, 340, 100);  // above it, pulling the ship to stay
  EXPECT_FALSE(Decide().left) << "a rock standing still that high is only a target";
  rock->MoveBy(0, 2);  // 100 pixels a second: here in 1.3 seconds
  EXPECT_TRUE(Decide().left);
}

TEST_F(AutopilotTest, MovesAwayFromARockAlreadyFallingPastBeside) {
  // The rock is within ramming distance already, whatever spot the ship
  // makes for; the target above it pulls the ship to stay.
  GameObject* rock = Add(ObjectKind::Enemy, 360, 360);
  rock->radius = 35;
  Add(ObjectKind::Enemy, 370, 100);
  Decide();
  rock->MoveBy(0, 1.2f);  // 60 pixels a second, past the ship's side
  EXPECT_TRUE(Decide().left);
}

TEST_F(AutopilotTest, ExpectsADivingBirdToTurnBackEachSecond) {
  Add(ObjectKind::Enemy, 320, 250);  // the nearest target, holding the ship there
  // Half way through its second diving left, a second from the ship's row:
  // straight on it would come down on the ship, but it turns back first.
  GameObject* bird = Add(ObjectKind::Enemy, 442.4f, 257.6f);
  bird->radius = 10;
  Behaviour swoop(BehaviourType::EagleSwoopLeft);
  swoop.phase = 0.5f;
  bird->behaviours.push_back(swoop);
  Decide();
  bird->MoveBy(-2.4f, 2.4f);  // 120 pixels a second down and left
  PilotKeys keys = Decide();
  EXPECT_FALSE(keys.left || keys.right) << "it crosses the row 120 pixels to the right";
  // Just turned: it keeps coming left for a whole second, onto the ship.
  bird->behaviours.back().phase = 0;
  bird->MoveBy(-2.4f, 2.4f);
  keys = Decide();
  EXPECT_TRUE(keys.left || keys.right);
}

TEST_F(AutopilotTest, KeepsOutOfTheWayOfABodyComingBackUpFromBelow) {
  Add(ObjectKind::Enemy, 320, 100);  // above the ship, holding it there
  GameObject* mine = Add(ObjectKind::Enemy, 337, 466);
  mine->radius = 10;
  Decide();
  mine->MoveBy(-1, -1);  // bounced off the bottom, rising toward the ship
  const PilotKeys keys = Decide();
  EXPECT_TRUE(keys.left || keys.right);
}

TEST_F(AutopilotTest, DoesNotMakeForAnEnemyLevelWithTheShip) {
  Add(ObjectKind::Enemy, 100, 100);
  GameObject* beside = Add(ObjectKind::Enemy, 420, 415);
  beside->radius = 25;
  EXPECT_TRUE(Decide().left) << "the one above, not the one beside";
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
