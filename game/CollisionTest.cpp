// Collision and damage: encounters of hand-made objects run
// through the collision pass, with a host that records the sounds asked for.
#include "game/GameTestSupport.h"
#include "game/Collision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/GameObject.h"
#include "game/ObjectTypes.h"
#include "game/Random.h"
#include "game/World.h"

namespace stackraid {
namespace {

using test::SoundRecorder;
using Sound = std::pair<std::string, int>;

// One block of a hand-made object: offset, size, kind and hit points.
struct BlockSpec {
  float x = 0, y = 0;
  BlockSize size = BlockSize::Tiny;
  BlockKind kind = BlockKind::Normal;
  int hitPoints = 1;
};

PixelBlock MakeBlock(const BlockSpec& spec) {
  PixelBlock block(spec.x, spec.y, 0xFF336699, spec.size);
  block.kind = spec.kind;
  block.hitPoints = spec.hitPoints;
  return block;
}

class CollisionFixture : public testing::Test {
 protected:
  // A live, awake object with the given blocks; its initial block count is
  // the number of blocks, and a heart count follows its Heart blocks.
  GameObject* Add(ObjectKind kind, Vec2 at, std::initializer_list<BlockSpec> blocks, int killPercentage = 100,
                  float radius = 30) {
    auto* object = new GameObject(kind);
    object->MoveTo(at);
    for (const BlockSpec& spec : blocks) {
      object->blocks.push_back(MakeBlock(spec));
      if (spec.kind == BlockKind::Heart) ++object->heartCount;
    }
    object->initialBlockCount = static_cast<int>(object->blocks.size());
    object->killPercentage = killPercentage;
    object->radius = radius;
    world.AddObject(object);
    return object;
  }

  size_t CountKind(ObjectKind kind) const {
    size_t count = 0;
    for (const GameObject* object : world.Objects()) count += object->kind == kind;
    return count;
  }
  // The Debris objects (sparks and explosion debris) at a position.
  size_t DebrisAt(Vec2 at) const {
    size_t count = 0;
    for (const GameObject* object : world.Objects()) {
      if (object->kind == ObjectKind::Debris && std::fabs(object->GetX() - at.x) < 1e-3f &&
          std::fabs(object->GetY() - at.y) < 1e-3f)
        ++count;
    }
    return count;
  }

  ObjectTypeRegistry types;
  SoundRecorder host;
  World world{types, &host};
  int score = 0;
};

// ---------------------------------------------------------------------------
// The table of encounters: one active object t, one passive object v, each
// with one block at its centre, both at the same place; one pass.

struct Encounter {
  const char* name;
  ObjectKind tKind;
  BlockSpec tBlock;
  int tKillPercentage;
  ObjectKind vKind;
  BlockSpec vBlock;
  int vKillPercentage;
  // Expected after one pass:
  std::vector<Sound> sounds;
  int score;
  bool tDead, vDead;
  size_t tBlocks, vBlocks;  // blocks left
  int tHitPoints, vHitPoints;  // of the block when it is left
  float tWobble, vWobble;      // of the block when it is left
  size_t debris;               // sparks and explosion debris
};

std::ostream& operator<<(std::ostream& out, const Encounter& encounter) { return out << encounter.name; }

const BlockSpec TinyShot{0, 0, BlockSize::Tiny, BlockKind::Normal, 1};
const BlockSpec LargeNormal{0, 0, BlockSize::Large, BlockKind::Normal, 5};
const BlockSpec LargeShield{0, 0, BlockSize::Large, BlockKind::Shield, 5};
const BlockSpec SmallThree{0, 0, BlockSize::Small, BlockKind::Normal, 3};
constexpr ObjectKind Shot = ObjectKind::Shot, Enemy = ObjectKind::Enemy, EnemyShot = ObjectKind::EnemyShot,
                     Shield = ObjectKind::Shield, Player = ObjectKind::Player, Extra = ObjectKind::Extra;

// Columns: name; t kind, block, kill percentage; v kind, block, kill
// percentage; then the expected sounds, score, t dead, v dead, blocks left
// of t and v, hit points and wobble of the block left of t and v, debris.
const Encounter Encounters[] = {
    // A player shot on an enemy block of 1 hit point: both blocks go; the
    // shot (kill percentage 0, no block left) dies with "Explosion", the
    // enemy (kill percentage 100) with "Explosion.Enemy" and +10. Sparks:
    // 4 from the rule at the shot, 4 for each destroyed block.
    {"ShotDestroysEnemyBlock", Shot, TinyShot, 0, Enemy, TinyShot, 100,
     {{"Explosion", 3}, {"Explosion", 3}, {"Explosion.Enemy", 3}}, 11, true, true, 0, 0, 0, 0, 0, 0, 12},
    // The enemy block has hit points left: it wobbles, the shot is gone.
    {"ShotDamagesEnemyBlock", Shot, TinyShot, 0, Enemy, LargeNormal, 100,
     {{"Explosion", 3}, {"Explosion", 3}}, 1, true, false, 0, 1, 0, 4, 0, 3, 8},
    // A Shield block of an enemy: unharmed, the shot destroyed.
    {"ShotOnEnemyShieldBlock", Shot, TinyShot, 0, Enemy, LargeShield, 100,
     {{"Hit.Shield", 2}, {"Explosion", 3}, {"Explosion", 3}}, 1, true, false, 0, 1, 0, 5, 0, 3, 8},
    // A player shot on a shield object's Shield block: only the shot loses.
    {"ShotOnShieldObjectShieldBlock", Shot, SmallThree, 0, Shield, LargeShield, 100,
     {{"Hit.Shield", 2}}, 0, false, false, 1, 1, 2, 5, 3, 3, 0},
    // An enemy shot on a shield object's Shield block: only the shot loses.
    {"EnemyShotOnShieldBlock", EnemyShot, TinyShot, 0, Shield, LargeShield, 100,
     {{"Hit.Shield", 2}, {"Explosion", 3}}, 0, true, false, 0, 1, 0, 5, 0, 3, 4},
    // ... and on another block of the shield both lose one.
    {"EnemyShotOnShieldNormalBlock", EnemyShot, SmallThree, 0, Shield, LargeNormal, 100,
     {}, 0, false, false, 1, 1, 2, 4, 3, 3, 0},
    {"EnemyShotDestroysShieldNormalBlock", EnemyShot, TinyShot, 0, Shield, TinyShot, 0,
     {{"Explosion", 3}, {"Explosion", 3}}, 0, true, true, 0, 0, 0, 0, 0, 0, 8},
    // An enemy on a shield object's Shield block: both lose one.
    {"EnemyOnShieldBlock", Enemy, SmallThree, 100, Shield, LargeShield, 100,
     {}, 0, false, false, 1, 1, 2, 4, 3, 3, 0},
    // An enemy block destroyed on a shield: step 9's "Explosion", then the
    // enemy's death (kill percentage 100).
    {"EnemyBlockDestroyedOnShield", Enemy, TinyShot, 100, Shield, LargeNormal, 100,
     {{"Explosion", 3}, {"Explosion.Enemy", 3}}, 10, true, false, 0, 1, 0, 4, 0, 3, 4},
    // An enemy shot on the player: both lose one.
    {"EnemyShotOnPlayer", EnemyShot, SmallThree, 0, Player, LargeNormal, 50,
     {{"Explosion.Enemy", 2}}, 0, false, false, 1, 1, 2, 4, 3, 3, 0},
    // A shield object touching the player: only the player's block loses.
    {"ShieldTouchesPlayer", Shield, LargeShield, 100, Player, LargeNormal, 50,
     {{"Explosion", 3}}, 0, false, false, 1, 1, 5, 4, 3, 3, 0},
    // A pick-up touching the player: both blocks only wobble.
    {"ExtraTouchesPlayer", Extra, TinyShot, 0, Player, LargeNormal, 50,
     {}, 0, false, false, 1, 1, 1, 5, 3, 3, 0},
};

class EncounterTest : public CollisionFixture, public testing::WithParamInterface<Encounter> {};

TEST_P(EncounterTest, OnePassGivesTheRulesResult) {
  const Encounter& e = GetParam();
  GameObject* t = Add(e.tKind, {100, 100}, {e.tBlock}, e.tKillPercentage);
  GameObject* v = Add(e.vKind, {100, 100}, {e.vBlock}, e.vKillPercentage);

  CollisionPass(world, score);

  EXPECT_EQ(host.sounds, e.sounds);
  EXPECT_EQ(score, e.score);
  EXPECT_EQ(t->dead, e.tDead);
  EXPECT_EQ(v->dead, e.vDead);
  ASSERT_EQ(t->blocks.size(), e.tBlocks);
  ASSERT_EQ(v->blocks.size(), e.vBlocks);
  if (e.tBlocks) {
    EXPECT_EQ(t->blocks.front().hitPoints, e.tHitPoints);
    EXPECT_FLOAT_EQ(t->blocks.front().wobble, e.tWobble);
  }
  if (e.vBlocks) {
    EXPECT_EQ(v->blocks.front().hitPoints, e.vHitPoints);
    EXPECT_FLOAT_EQ(v->blocks.front().wobble, e.vWobble);
  }
  EXPECT_EQ(CountKind(ObjectKind::Debris), e.debris);
}

INSTANTIATE_TEST_SUITE_P(Table, EncounterTest, testing::ValuesIn(Encounters),
                         [](const testing::TestParamInfo<Encounter>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// ResolveHit on its own: the flags and the sparks.

TEST_F(CollisionFixture, ShotOnEnemyBlockGivesBothBlockFlagsSparksAndAPoint) {
  GameObject* shot = Add(ObjectKind::Shot, {50, 60}, {TinyShot}, 0);
  GameObject* enemy = Add(ObjectKind::Enemy, {52, 60}, {{0, 0, BlockSize::Tiny, BlockKind::Normal, 1}});
  const Vec2 pt{50, 60}, pv{52, 60};

  const int flags = ResolveHit(world, score, *shot, shot->blocks.front(), pt, *enemy, enemy->blocks.front(), pv);

  EXPECT_EQ(flags, hit::ActiveBlockDestroyed | hit::PassiveBlockDestroyed);
  EXPECT_EQ(score, 1);
  EXPECT_EQ(host.sounds, (std::vector<Sound>{{"Explosion", 3}}));
  // ResolveHit removes nothing: the pass does.
  EXPECT_EQ(shot->blocks.size(), 1u);
  EXPECT_EQ(enemy->blocks.size(), 1u);
  EXPECT_EQ(DebrisAt(pt), 8u);  // 4 of the rule (45 degrees), 4 of the destroyed shot block
  EXPECT_EQ(DebrisAt(pv), 4u);
  // The rule's sparks come first, turned by 45 degrees: (-100, 0) -> (-70.7, -70.7).
  const GameObject* first = world.Objects()[2];
  EXPECT_NEAR(first->velocity.x, -70.7107f, 1e-3f);
  EXPECT_NEAR(first->velocity.y, -70.7107f, 1e-3f);
  ASSERT_EQ(first->blocks.size(), 1u);
  EXPECT_EQ(first->blocks.front().size, BlockSize::Tiny);
}

TEST_F(CollisionFixture, EnemyRammingThePlayerExplodesBothAtOnce) {
  GameObject* enemy = Add(ObjectKind::Enemy, {100, 100}, {{0, 0}, {6, 0}});
  GameObject* player = Add(ObjectKind::Player, {100, 100}, {{0, 0, BlockSize::Tiny}, {-6, 0}, {0, 6}}, 50);
  world.player = player;

  const int flags = ResolveHit(world, score, *enemy, enemy->blocks.front(), {100, 100}, *player,
                               player->blocks.front(), {100, 100});
  EXPECT_EQ(flags, 15);
  EXPECT_EQ(score, 10);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(CountKind(ObjectKind::Debris), 5u);  // 2 + 3 blocks of debris
  EXPECT_EQ(enemy->blocks.size(), 2u);           // Explode leaves the objects as they are
  EXPECT_EQ(player->blocks.size(), 3u);
}

TEST_F(CollisionFixture, EnemyRammingThePlayerInThePassKillsBothWithoutRemovingBlocks) {
  GameObject* enemy = Add(ObjectKind::Enemy, {100, 100}, {{0, 0}, {6, 0}});
  GameObject* player = Add(ObjectKind::Player, {104, 100}, {{0, 0}, {-6, 0}, {0, 6}}, 50);

  CollisionPass(world, score);

  EXPECT_TRUE(enemy->dead);
  EXPECT_TRUE(player->dead);
  EXPECT_EQ(score, 10);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(enemy->blocks.size(), 2u);
  EXPECT_EQ(player->blocks.size(), 3u);
  EXPECT_EQ(CountKind(ObjectKind::Debris), 5u);  // only once: both are dead after the first hit
}

TEST_F(CollisionFixture, ExtraTouchingThePlayerOnlyWobbles) {
  GameObject* extra = Add(ObjectKind::Extra, {100, 100}, {TinyShot}, 0);
  GameObject* player = Add(ObjectKind::Player, {100, 100}, {LargeNormal}, 50);

  EXPECT_EQ(ResolveHit(world, score, *extra, extra->blocks.front(), {100, 100}, *player, player->blocks.front(),
                       {100, 100}),
            0);
  EXPECT_FLOAT_EQ(extra->blocks.front().wobble, 3);
  EXPECT_FLOAT_EQ(player->blocks.front().wobble, 3);
  EXPECT_EQ(extra->blocks.front().hitPoints, 1);
  EXPECT_EQ(player->blocks.front().hitPoints, 5);
  EXPECT_EQ(world.Objects().size(), 2u);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(score, 0);
}

TEST_F(CollisionFixture, ABlockCountsAsDestroyedOnlyAtExactlyZeroHitPoints) {
  GameObject* shot = Add(ObjectKind::Shot, {0, 0}, {{0, 0, BlockSize::Tiny, BlockKind::Normal, 0}}, 0);
  GameObject* enemy = Add(ObjectKind::Enemy, {0, 0}, {{0, 0, BlockSize::Tiny, BlockKind::Normal, 0}});
  // Both fall to -1: not destroyed, they wobble.
  EXPECT_EQ(ResolveHit(world, score, *shot, shot->blocks.front(), {}, *enemy, enemy->blocks.front(), {}), 0);
  EXPECT_EQ(shot->blocks.front().hitPoints, -1);
  EXPECT_FLOAT_EQ(enemy->blocks.front().wobble, 3);
}

TEST_F(CollisionFixture, EnemyBlockDestroyedOnAShieldObjectSoundsAnExplosion) {
  GameObject* enemy = Add(ObjectKind::Enemy, {0, 0}, {TinyShot});
  GameObject* shield = Add(ObjectKind::Shield, {0, 0}, {LargeShield});
  EXPECT_EQ(ResolveHit(world, score, *enemy, enemy->blocks.front(), {}, *shield, shield->blocks.front(), {}),
            hit::ActiveBlockDestroyed);
  EXPECT_EQ(shield->blocks.front().hitPoints, 4);
  EXPECT_EQ(host.sounds, (std::vector<Sound>{{"Explosion", 3}}));
}

// ---------------------------------------------------------------------------
// The kill rule.

TEST_F(CollisionFixture, AnEnemyWithAHeartSurvivesUntilItsHeartIsDestroyed) {
  // Three enemy blocks 40 pixels apart, the heart in the middle; one shot
  // over each block, shot over the heart last in the world order.
  GameObject* enemy = Add(ObjectKind::Enemy, {200, 200},
                          {{-40, 0}, {0, 0, BlockSize::Tiny, BlockKind::Heart}, {40, 0}}, 100, 60);
  ASSERT_EQ(enemy->heartCount, 1);
  GameObject* left = Add(ObjectKind::Shot, {160, 200}, {TinyShot}, 0, 3);
  GameObject* right = Add(ObjectKind::Shot, {240, 200}, {TinyShot}, 0, 3);
  GameObject* middle = Add(ObjectKind::Shot, {200, 200}, {TinyShot}, 0, 3);

  // The middle shot sleeps first: the outer blocks go, the enemy lives.
  middle->sleeping = true;
  CollisionPass(world, score);
  EXPECT_TRUE(left->dead);
  EXPECT_TRUE(right->dead);
  EXPECT_FALSE(enemy->dead);
  ASSERT_EQ(enemy->blocks.size(), 1u);
  EXPECT_EQ(enemy->blocks.front().kind, BlockKind::Heart);
  EXPECT_EQ(score, 2);

  middle->sleeping = false;
  host.sounds.clear();
  CollisionPass(world, score);
  EXPECT_TRUE(enemy->dead);
  EXPECT_EQ(enemy->heartCount, 0);
  EXPECT_TRUE(enemy->blocks.empty());
  EXPECT_EQ(score, 2 + 1 + 10);
  EXPECT_EQ(host.sounds, (std::vector<Sound>{{"Explosion", 3}, {"Explosion", 3}, {"Explosion.Enemy", 3}}));
}

TEST_F(CollisionFixture, KillPercentageFiftyKillsAtHalfTheBlocks) {
  // Four blocks in a row 40 pixels apart, one shot over each, woken one
  // pass at a time.
  GameObject* enemy = Add(ObjectKind::Enemy, {300, 200}, {{-60, 0}, {-20, 0}, {20, 0}, {60, 0}}, 50, 80);
  std::vector<GameObject*> shots;
  for (float x : {240.0f, 280.0f, 320.0f, 360.0f}) {
    shots.push_back(Add(ObjectKind::Shot, {x, 200}, {TinyShot}, 0, 3));
    shots.back()->sleeping = true;
  }
  shots[0]->sleeping = false;
  CollisionPass(world, score);
  EXPECT_FALSE(enemy->dead);  // 3 blocks > 50 * 4 / 100
  EXPECT_EQ(enemy->blocks.size(), 3u);

  shots[1]->sleeping = false;
  CollisionPass(world, score);
  EXPECT_TRUE(enemy->dead);  // 2 <= 2
  EXPECT_TRUE(enemy->blocks.empty());
  EXPECT_EQ(score, 1 + 1 + 10);
  // The remaining two blocks burst into debris (beside the sparks).
  EXPECT_EQ(DebrisAt({320, 200}), 1u);
  EXPECT_EQ(DebrisAt({360, 200}), 1u);

  // Dead: the other shots find nothing.
  shots[2]->sleeping = shots[3]->sleeping = false;
  const int before = score;
  CollisionPass(world, score);
  EXPECT_EQ(score, before);
  EXPECT_FALSE(shots[2]->dead);
}

TEST_F(CollisionFixture, KillLimitIsAnIntegerDivision) {
  // 33 * 4 / 100 = 1: the enemy dies only when one block is left.
  GameObject* enemy = Add(ObjectKind::Enemy, {300, 200}, {{-60, 0}, {-20, 0}, {20, 0}, {60, 0}}, 33, 80);
  for (float x : {240.0f, 280.0f}) Add(ObjectKind::Shot, {x, 200}, {TinyShot}, 0, 3);
  CollisionPass(world, score);
  EXPECT_FALSE(enemy->dead);
  EXPECT_EQ(enemy->blocks.size(), 2u);
  Add(ObjectKind::Shot, {320, 200}, {TinyShot}, 0, 3);
  CollisionPass(world, score);
  EXPECT_TRUE(enemy->dead);
}

TEST_F(CollisionFixture, KillPercentageZeroKillsOnlyWithoutBlocks) {
  GameObject* enemy = Add(ObjectKind::Enemy, {300, 200}, {{-20, 0}, {20, 0}}, 0, 80);
  Add(ObjectKind::Shot, {280, 200}, {TinyShot}, 0, 3);
  CollisionPass(world, score);
  EXPECT_FALSE(enemy->dead);
  Add(ObjectKind::Shot, {320, 200}, {TinyShot}, 0, 3);
  CollisionPass(world, score);
  EXPECT_TRUE(enemy->dead);
}

TEST_F(CollisionFixture, ANegativeKillLimitWrapsAsAnUnsignedNumber) {
  // -1 * 4 as an unsigned number is huge: the first destroyed block kills.
  GameObject* enemy = Add(ObjectKind::Enemy, {300, 200}, {{-60, 0}, {-20, 0}, {20, 0}, {60, 0}}, -1, 80);
  Add(ObjectKind::Shot, {240, 200}, {TinyShot}, 0, 3);
  CollisionPass(world, score);
  EXPECT_TRUE(enemy->dead);
}

// ---------------------------------------------------------------------------
// Which objects are tested, and how the block loops go on.

TEST_F(CollisionFixture, RadiusZeroIsNeverHit) {
  // No picture: radius 0 and no blocks.
  GameObject* invisible = Add(ObjectKind::Enemy, {100, 100}, {}, 100, 0);
  GameObject* shot = Add(ObjectKind::Shot, {100, 100}, {TinyShot}, 0, 3);
  CollisionPass(world, score);
  EXPECT_FALSE(invisible->dead);
  EXPECT_FALSE(shot->dead);

  // The bounding test: a distance not smaller than the radius sum skips the
  // pair, so two objects of radius 0 at the same place never meet.
  GameObject* enemy = Add(ObjectKind::Enemy, {300, 100}, {TinyShot}, 100, 0);
  GameObject* shot2 = Add(ObjectKind::Shot, {300, 100}, {TinyShot}, 0, 0);
  CollisionPass(world, score);
  EXPECT_FALSE(enemy->dead);
  EXPECT_FALSE(shot2->dead);
  EXPECT_EQ(score, 0);
  EXPECT_TRUE(host.sounds.empty());
}

TEST_F(CollisionFixture, BoundingCirclesThatOnlyTouchAreNotTested) {
  // Centres 20 apart, radii 10 + 10: skipped although the blocks overlap.
  GameObject* enemy = Add(ObjectKind::Enemy, {100, 100}, {{10, 0}}, 100, 10);
  GameObject* shot = Add(ObjectKind::Shot, {120, 100}, {{-10, 0}}, 0, 10);
  CollisionPass(world, score);
  EXPECT_FALSE(enemy->dead);
  shot->radius = 10.5f;
  CollisionPass(world, score);
  EXPECT_TRUE(enemy->dead);
}

TEST_F(CollisionFixture, BlocksMeetWhenCloserThanTheirHitRadii) {
  // Tiny 3 + Tiny 3: 6 apart do not meet, 5.9 apart do.
  GameObject* enemy = Add(ObjectKind::Enemy, {100, 100}, {TinyShot});
  GameObject* shot = Add(ObjectKind::Shot, {106, 100}, {TinyShot}, 0);
  CollisionPass(world, score);
  EXPECT_FALSE(enemy->dead);
  shot->MoveTo(105.9f, 100);
  CollisionPass(world, score);
  EXPECT_TRUE(enemy->dead);
}

TEST_F(CollisionFixture, BlockPositionsFollowTheCurrentFrameAndAngle) {
  // The enemy's block is at (20, 0) in frame 0 and at (0, 20) in frame 1;
  // the shot waits at (100, 120).
  GameObject* enemy = Add(ObjectKind::Enemy, {100, 100}, {{20, 0}}, 100, 40);
  enemy->blocks.front().positions.push_back({0, 20});
  GameObject* shot = Add(ObjectKind::Shot, {100, 120}, {TinyShot}, 0);
  CollisionPass(world, score);
  EXPECT_FALSE(enemy->dead);

  enemy->angle = 90;  // (20, 0) turned by 90 degrees is (0, 20)
  CollisionPass(world, score);
  EXPECT_TRUE(enemy->dead);
  EXPECT_TRUE(shot->dead);

  enemy->dead = shot->dead = false;
  enemy->blocks.push_back(MakeBlock({20, 0}));
  enemy->blocks.back().positions.push_back({0, 20});
  enemy->angle = 0;
  enemy->frame = 1;
  shot->blocks.push_back(MakeBlock(TinyShot));
  CollisionPass(world, score);
  EXPECT_TRUE(enemy->dead);
}

TEST_F(CollisionFixture, SleepingAndDeadObjectsAreSkipped) {
  GameObject* enemy = Add(ObjectKind::Enemy, {100, 100}, {TinyShot});
  GameObject* shot = Add(ObjectKind::Shot, {100, 100}, {TinyShot}, 0);
  enemy->sleeping = true;
  CollisionPass(world, score);
  shot->sleeping = true;
  enemy->sleeping = false;
  CollisionPass(world, score);
  shot->sleeping = false;
  shot->dead = true;
  CollisionPass(world, score);
  shot->dead = false;
  enemy->dead = true;
  CollisionPass(world, score);
  EXPECT_EQ(score, 0);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(enemy->blocks.size(), 1u);
  EXPECT_EQ(shot->blocks.size(), 1u);
  EXPECT_FLOAT_EQ(enemy->blocks.front().wobble, 0);
}

TEST_F(CollisionFixture, OnlyThePairsOfTheTableAreTested) {
  // Three crowds of objects whose kinds never meet: a player with a shot,
  // debris and a letter; enemies with an enemy shot, an extra and debris;
  // shields with an extra, debris and a letter.
  for (ObjectKind kind : {ObjectKind::Player, ObjectKind::Shot, ObjectKind::Debris, ObjectKind::None})
    Add(kind, {500, 100}, {LargeNormal});
  for (ObjectKind kind :
       {ObjectKind::Enemy, ObjectKind::Enemy, ObjectKind::EnemyShot, ObjectKind::Extra, ObjectKind::Debris})
    Add(kind, {300, 100}, {LargeNormal});
  for (ObjectKind kind :
       {ObjectKind::Shield, ObjectKind::Shield, ObjectKind::Extra, ObjectKind::Debris, ObjectKind::None})
    Add(kind, {100, 300}, {LargeNormal});

  CollisionPass(world, score);

  EXPECT_EQ(world.Objects().size(), 14u);
  for (const GameObject* object : world.Objects()) {
    EXPECT_FALSE(object->dead) << static_cast<int>(object->kind);
    EXPECT_EQ(object->blocks.front().hitPoints, 5) << static_cast<int>(object->kind);
    EXPECT_FLOAT_EQ(object->blocks.front().wobble, 0) << static_cast<int>(object->kind);
  }
  EXPECT_EQ(score, 0);
  EXPECT_TRUE(host.sounds.empty());
}

TEST_F(CollisionFixture, AnActiveObjectDyingWithBlocksLeftEndsItsBlockLoops) {
  // The enemy loses its first block on the shield and dies (kill percentage
  // 100) with its second block still there: its blocks are cleared, and the
  // pass does not go on with them (nor with the iterator into the emptied
  // list) but with the next t.
  GameObject* enemy = Add(ObjectKind::Enemy, {100, 100}, {TinyShot, {20, 0}});
  GameObject* shield =
      Add(ObjectKind::Shield, {100, 100}, {LargeNormal, {20, 0, BlockSize::Large, BlockKind::Normal, 5}});
  CollisionPass(world, score);
  EXPECT_TRUE(enemy->dead);
  EXPECT_TRUE(enemy->blocks.empty());
  EXPECT_EQ(enemy->removedBlocks.size(), 1u);
  EXPECT_EQ(shield->blocks.front().hitPoints, 4);
  EXPECT_EQ(shield->blocks.back().hitPoints, 5);
  EXPECT_FLOAT_EQ(shield->blocks.back().wobble, 0);
  EXPECT_EQ(host.sounds, (std::vector<Sound>{{"Explosion", 3}, {"Explosion.Enemy", 3}}));
  EXPECT_EQ(score, 10);
  EXPECT_EQ(CountKind(ObjectKind::Debris), 4u + 1u);  // sparks of the destroyed block, debris of the other
}

TEST_F(CollisionFixture, AShotMeetsOnlyTheFirstOfTwoEnemiesWhenItDiesThere) {
  GameObject* player = Add(ObjectKind::Player, {500, 100}, {LargeNormal});
  GameObject* first = Add(ObjectKind::Enemy, {100, 100}, {LargeNormal});
  GameObject* second = Add(ObjectKind::Enemy, {100, 100}, {LargeNormal});
  GameObject* shot = Add(ObjectKind::Shot, {100, 100}, {TinyShot}, 0);
  CollisionPass(world, score);
  EXPECT_TRUE(shot->dead);
  EXPECT_EQ(first->blocks.front().hitPoints, 4);
  EXPECT_FLOAT_EQ(first->blocks.front().wobble, 3);
  EXPECT_EQ(second->blocks.front().hitPoints, 5);
  EXPECT_FALSE(player->dead);
  EXPECT_EQ(score, 1);
}

TEST_F(CollisionFixture, ADestroyedPassiveBlockLetsTheSameActiveBlockGoOnToTheNext) {
  // A shot block of 3 hit points over three enemy blocks of 1 hit point
  // each (all within reach), kill percentage 0: the one shot block takes
  // the first, goes on with the block after it, takes that, and so on.
  GameObject* enemy = Add(ObjectKind::Enemy, {100, 100}, {{-2, 0}, {0, 0}, {2, 0}}, 0);
  GameObject* shot = Add(ObjectKind::Shot, {100, 100}, {{0, 0, BlockSize::Small, BlockKind::Normal, 3}}, 0);

  CollisionPass(world, score);
  // Third hit: the shot block is at 0 and the enemy's last block goes too.
  EXPECT_TRUE(enemy->blocks.empty());
  EXPECT_TRUE(enemy->dead);
  EXPECT_TRUE(shot->blocks.empty());
  EXPECT_TRUE(shot->dead);
  EXPECT_EQ(score, 3 + 10);
  EXPECT_EQ(enemy->removedBlocks.size(), 3u);
}

TEST_F(CollisionFixture, ADestroyedActiveBlockGoesOnWithTheNextActiveBlockFromTheFirstPassiveBlock) {
  // Two shot blocks of 1 hit point; a shield (Shield kind: both lose one on
  // a normal block) with two Large blocks of 5 hit points. Each shot block
  // dies at the first shield block it meets; the second shot block starts
  // again at the shield's first block.
  GameObject* shield =
      Add(ObjectKind::Shield, {100, 100}, {LargeNormal, {4, 0, BlockSize::Large, BlockKind::Normal, 5}}, 0);
  GameObject* shot = Add(ObjectKind::EnemyShot, {100, 100}, {TinyShot, {1, 0}}, 0);

  CollisionPass(world, score);
  EXPECT_TRUE(shot->blocks.empty());
  EXPECT_TRUE(shot->dead);
  ASSERT_EQ(shield->blocks.size(), 2u);
  EXPECT_EQ(shield->blocks.front().hitPoints, 3);  // hit by both shot blocks
  EXPECT_EQ(shield->blocks.back().hitPoints, 5);   // never reached
  EXPECT_EQ(host.sounds, (std::vector<Sound>{{"Explosion", 3}}));
}

TEST_F(CollisionFixture, AnActiveBlockThatSurvivesGoesOnWithTheNextPassiveBlock) {
  // No flag: the next v block. A shot block of 5 over two Large enemy blocks
  // of 5: both wobble and lose one.
  GameObject* enemy =
      Add(ObjectKind::Enemy, {100, 100}, {LargeNormal, {4, 0, BlockSize::Large, BlockKind::Normal, 5}});
  GameObject* shot = Add(ObjectKind::Shot, {100, 100}, {LargeNormal}, 0);
  CollisionPass(world, score);
  EXPECT_EQ(score, 2);
  EXPECT_EQ(enemy->blocks.front().hitPoints, 4);
  EXPECT_EQ(enemy->blocks.back().hitPoints, 4);
  EXPECT_EQ(shot->blocks.front().hitPoints, 3);
  EXPECT_FLOAT_EQ(shot->blocks.front().wobble, 6);
}

TEST_F(CollisionFixture, APassiveObjectThatDiesEndsItsBlockLoopsAndTheNextPassiveObjectFollows) {
  // Two enemies under one shot of many hit points: the first dies at its
  // first destroyed block (kill percentage 100) and the shot goes on to the
  // second enemy.
  GameObject* first = Add(ObjectKind::Enemy, {100, 100}, {TinyShot, {1, 0}});
  GameObject* second = Add(ObjectKind::Enemy, {100, 100}, {TinyShot});
  GameObject* shot = Add(ObjectKind::Shot, {100, 100}, {LargeNormal}, 0);

  CollisionPass(world, score);
  EXPECT_TRUE(first->dead);
  EXPECT_TRUE(first->blocks.empty());
  EXPECT_EQ(first->removedBlocks.size(), 1u);  // the second block went with the explosion
  EXPECT_TRUE(second->dead);
  EXPECT_FALSE(shot->dead);
  EXPECT_EQ(shot->blocks.front().hitPoints, 3);
  EXPECT_EQ(score, 2 + 20);
}

// ---------------------------------------------------------------------------
// Extras.

// A seed whose first rand() % 10 is 0.
unsigned SeedDroppingAnExtra() {
  for (unsigned seed = 1;; ++seed) {
    SeedRandom(seed);
    if (Random() % 10 == 0) return seed;
  }
}
// A seed whose first rand() % 10 is not 0.
unsigned SeedDroppingNothing() {
  for (unsigned seed = 1;; ++seed) {
    SeedRandom(seed);
    if (Random() % 10 != 0) return seed;
  }
}

TEST_F(CollisionFixture, ADestroyedBlockMayDropOneOfItsObjectsExtras) {
  types.AddDefinition("gem", "extra\n#G\n");
  GameObject* enemy = Add(ObjectKind::Enemy, {100, 100}, {{10, 0}, {40, 0}, {70, 0}}, 0, 100);
  enemy->extras = {"gem", "bonus"};
  Add(ObjectKind::Shot, {110, 100}, {TinyShot}, 0, 3);

  const unsigned seed = SeedDroppingAnExtra();
  SeedRandom(seed);
  (void)Random();
  const size_t pick = static_cast<size_t>(Random()) % 2;
  SeedRandom(seed);
  CollisionPass(world, score);

  const std::string dropped = pick == 0 ? "gem" : "bonus";
  EXPECT_EQ(enemy->extras, std::vector<std::string>{pick == 0 ? "bonus" : "gem"});
  // The drop is the only object beside the two and the Debris of sparks.
  GameObject* drop = nullptr;
  for (GameObject* object : world.Objects()) {
    if (object->kind != ObjectKind::Debris && object->kind != ObjectKind::Enemy && object->kind != ObjectKind::Shot) {
      EXPECT_EQ(drop, nullptr);
      drop = object;
    }
  }
  ASSERT_NE(drop, nullptr);
  EXPECT_FLOAT_EQ(drop->GetX(), 110);  // at the destroyed block
  EXPECT_FLOAT_EQ(drop->GetY(), 100);
  EXPECT_FALSE(drop->sleeping);
  if (dropped == "gem") {
    // A registered type: its picture, unset colours becoming 0xFFFF00FF.
    EXPECT_EQ(drop->kind, ObjectKind::Extra);
    EXPECT_EQ(drop->blocks.size(), 1u);
  } else {
    // Unregistered: an empty object of kind None.
    EXPECT_EQ(drop->kind, ObjectKind::None);
    EXPECT_TRUE(drop->blocks.empty());
  }
}

TEST_F(CollisionFixture, TheDroppedExtraIsARegisteredType) {
  types.AddDefinition("gem", "extra\n#G\n");
  GameObject* enemy = Add(ObjectKind::Enemy, {100, 100}, {{10, 0}, {40, 0}}, 0, 100);
  enemy->extras = {"gem"};
  Add(ObjectKind::Shot, {110, 100}, {TinyShot}, 0, 3);
  SeedRandom(SeedDroppingAnExtra());
  CollisionPass(world, score);

  EXPECT_TRUE(enemy->extras.empty());
  ASSERT_EQ(CountKind(ObjectKind::Extra), 1u);
  for (const GameObject* object : world.Objects()) {
    if (object->kind != ObjectKind::Extra) continue;
    EXPECT_FLOAT_EQ(object->GetX(), 110);
    EXPECT_FLOAT_EQ(object->GetY(), 100);
    ASSERT_EQ(object->blocks.size(), 1u);
    EXPECT_EQ(object->blocks.front().colour, 0xFF00FF00u);
    EXPECT_FALSE(object->sleeping);
  }
}

TEST_F(CollisionFixture, NoDropWhenTheDiceSayNo) {
  GameObject* enemy = Add(ObjectKind::Enemy, {100, 100}, {{10, 0}, {40, 0}}, 0, 100);
  enemy->extras = {"gem"};
  Add(ObjectKind::Shot, {110, 100}, {TinyShot}, 0, 3);
  SeedRandom(SeedDroppingNothing());
  CollisionPass(world, score);
  EXPECT_EQ(enemy->extras, std::vector<std::string>{"gem"});
  EXPECT_EQ(world.Objects().size(), 2u + 12u);  // the enemy, the shot, 12 sparks
}

TEST_F(CollisionFixture, ADroppedExtraCanMeetThePlayerInTheSamePass) {
  // The drop is appended to the world while the pass runs and is visited in
  // its turn: it meets the player at the destroyed block at once (the
  // enemy's other block is out of the player's reach).
  types.AddDefinition("gem", "extra\n#G\n");
  GameObject* player = Add(ObjectKind::Player, {110, 100}, {LargeNormal}, 50, 20);
  Add(ObjectKind::Shot, {110, 100}, {TinyShot}, 0, 3);
  GameObject* enemy = Add(ObjectKind::Enemy, {100, 100}, {{10, 0}, {40, 0}}, 0, 100);
  enemy->extras = {"gem"};
  SeedRandom(SeedDroppingAnExtra());
  CollisionPass(world, score);
  ASSERT_EQ(CountKind(ObjectKind::Extra), 1u);
  EXPECT_FLOAT_EQ(player->blocks.front().wobble, 3);
  EXPECT_FALSE(player->dead);
  EXPECT_FALSE(enemy->dead);
}

}  // namespace
}  // namespace stackraid
