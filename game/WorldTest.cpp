// The world and its simulation step, with the effects and the
// firing that add objects to it, and its drawing.
#include "game/GameTestSupport.h"
#include "game/Random.h"
#include "game/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "base/Angles.h"
#include "game/BlockDrawing.h"
#include "game/DrawnBlocksTestSupport.h"
#include "game/ObjectTypes.h"
#include "tests/support/RecordingRenderer.h"

namespace stackraid {
namespace {


using test::SoundRecorder;
using Sound = std::pair<std::string, int>;

// Tells through x which section a block was drawn from: 1, 2 and 3 for the three block section
// names, 99 for any other, so drawn records show the size each block used.
class FakeSections final : public SectionSource {
 public:
  corvane::TextureSection Section(const std::string& name) const override {
    corvane::TextureSection section;
    section.x = name == "Block" ? 1 : name == "Block.Small" ? 2 : name == "Block.Tiny" ? 3 : 99;
    return section;
  }
};

// The hex text of a level line, for spawnparam.
std::string Hex(const std::string& text, bool upper = false) {
  std::string hex;
  char digits[3];
  // The unsigned char keeps every byte to two digits; the three-char buffer holds the two digits
  // and the terminator.
  for (unsigned char c : text) {
    std::snprintf(digits, sizeof digits, upper ? "%02X" : "%02x", c);
    hex += digits;
  }
  return hex;
}

using test::DrawnBlock;
using test::DrawnBlocks;

// Objects made by Add belong to the world, which deletes them; the recorder host collects each
// sound the world plays as a name and priority pair.
class WorldFixture : public testing::Test {
 protected:
  GameObject* Add(ObjectKind kind, Vec2 at = {320, 240}) {
    auto* object = new GameObject(kind);
    object->MoveTo(at);
    world.AddObject(object);
    return object;
  }
  bool Contains(const GameObject* object) const {
    return std::find(world.Objects().begin(), world.Objects().end(), object) != world.Objects().end();
  }
  size_t CountKind(ObjectKind kind) const {
    return static_cast<size_t>(std::count_if(world.Objects().begin(), world.Objects().end(),
                                             [kind](const GameObject* object) { return object->kind == kind; }));
  }

  ObjectTypeRegistry types;
  SoundRecorder host;
  World world{types, &host};
};

// ---------------------------------------------------------------------------
// The fixed step.

TEST_F(WorldFixture, InertiaDampsTheVelocity) {
  // Of two equal objects only the inertial one loses 5 percent in the step: 100 becomes 95.
  GameObject* damped = Add(ObjectKind::Enemy);
  damped->inertia = true;
  damped->velocity = {100, -100};
  GameObject* free = Add(ObjectKind::Enemy);
  free->velocity = {100, -100};

  world.StepPhysics();
  EXPECT_FLOAT_EQ(damped->velocity.x, 95);
  EXPECT_FLOAT_EQ(damped->velocity.y, -95);
  EXPECT_FLOAT_EQ(free->velocity.x, 100);
  EXPECT_FLOAT_EQ(free->velocity.y, -100);
  // The step changes no position: the frame stage moves.
  EXPECT_EQ(damped->position, (Vec2{320, 240}));
}

TEST_F(WorldFixture, TheAccelerationIsAddedAndDampedWithInertia) {
  GameObject* free = Add(ObjectKind::Enemy);
  free->acceleration = {200, 0};
  GameObject* damped = Add(ObjectKind::Enemy);
  damped->inertia = true;
  damped->acceleration = {200, 0};

  world.StepPhysics();
  EXPECT_FLOAT_EQ(free->velocity.x, 3);  // 200 * 0.015
  EXPECT_FLOAT_EQ(free->acceleration.x, 200);
  // Inertia decays the acceleration before it is used: 200 * 0.95 = 190.
  EXPECT_FLOAT_EQ(damped->acceleration.x, 190);
  EXPECT_FLOAT_EQ(damped->velocity.x, 190 * 0.015f * 0.95f);
}

// Shots start with off-screen removal on, so the four placed half a pixel outside go, while the
// four exactly on a limit stay because the checks are strict. The kept enemy has removal switched
// off and lies well inside the far limit.
TEST_F(WorldFixture, ObjectsBeyondTheOffScreenLimitsAreRemovedAtTheStep) {
  GameObject* right = Add(ObjectKind::Shot, {740, 100});
  GameObject* left = Add(ObjectKind::Shot, {-100, 100});
  GameObject* top = Add(ObjectKind::Shot, {100, -100});
  GameObject* bottom = Add(ObjectKind::Shot, {100, 580});
  Add(ObjectKind::Shot, {740.5f, 100});
  Add(ObjectKind::Shot, {-100.5f, 100});
  Add(ObjectKind::Shot, {100, -100.5f});
  Add(ObjectKind::Shot, {100, 580.5f});
  GameObject* kept = Add(ObjectKind::Enemy, {800, 600});
  kept->removedWhenOffScreen = false;

  world.StepPhysics();
  EXPECT_EQ(world.Objects(), (std::vector<GameObject*>{right, left, top, bottom, kept}));
  EXPECT_TRUE(host.sounds.empty());
}

TEST_F(WorldFixture, ThePlayersRemovalClearsThePlayerPointerWithAnExplosion) {
  GameObject* other = Add(ObjectKind::Enemy);
  GameObject* player = Add(ObjectKind::Player);
  world.player = player;
  player->dead = true;

  // The dead player is removed in the step, with the pointer cleared and one explosion at priority
  // 3.
  world.StepPhysics();
  EXPECT_EQ(world.player, nullptr);
  EXPECT_EQ(world.Objects(), std::vector<GameObject*>{other});
  EXPECT_EQ(host.sounds, (std::vector<Sound>{{"Explosion.Player", 3}}));
}

// Being the player gives no protection: at y = 600, beyond 580, it goes as any object with
// off-screen removal does, with the same explosion.
TEST_F(WorldFixture, APlayerWithOffScreenRemovalIsRemovedOffScreenLikeAnyOther) {
  GameObject* player = Add(ObjectKind::Player, {320, 600});
  world.player = player;
  world.StepPhysics();
  EXPECT_EQ(world.player, nullptr);
  EXPECT_TRUE(world.Objects().empty());
  EXPECT_EQ(host.sounds, (std::vector<Sound>{{"Explosion.Player", 3}}));
}

// Only the player's death is heard; a dead enemy just disappears.
TEST_F(WorldFixture, AnotherDeadObjectMakesNoSound) {
  world.player = Add(ObjectKind::Player);
  Add(ObjectKind::Enemy)->dead = true;
  world.StepPhysics();
  EXPECT_EQ(world.Objects().size(), 1u);
  EXPECT_TRUE(host.sounds.empty());
}

TEST_F(WorldFixture, ThePlayerTiltsWithItsVelocity) {
  GameObject* player = Add(ObjectKind::Player);
  GameObject* enemy = Add(ObjectKind::Enemy);
  enemy->velocity.x = 100;
  // -100 and 100 clamp to -30 and 30; 40 * 0.375 = 15; -80 is not below -80, so it takes the
  // product, -30, which meets the clamp.
  for (auto [vx, angle] : {std::pair{-100.0f, -30.0f}, {100.0f, 30.0f}, {40.0f, 15.0f}, {-80.0f, -30.0f}}) {
    player->velocity.x = vx;
    world.StepPhysics();
    EXPECT_FLOAT_EQ(player->angle, angle) << vx;
  }
  // Only the Player kind tilts; the enemy's velocity leaves its angle at 0.
  EXPECT_FLOAT_EQ(enemy->angle, 0);
}

// Death is only a flag until the next fixed step: the frame stage and drawing still treat the
// object as live.
TEST_F(WorldFixture, ADeadObjectStaysUntilTheNextStep) {
  corvane::test::RecordingRenderer renderer;
  const FakeSections sections;
  GameObject* object = Add(ObjectKind::Enemy);
  object->blocks.emplace_back(0.0f, 0.0f, 0xFFFFFFFF, BlockSize::Tiny);
  object->dead = true;

  world.UpdateFrame(0.02f);
  EXPECT_TRUE(Contains(object));
  world.DrawWorld(renderer, sections);
  EXPECT_EQ(DrawnBlocks(renderer).size(), 1u);

  world.StepPhysics();
  EXPECT_TRUE(world.Objects().empty());
}

TEST_F(WorldFixture, RemovingAnObjectMarksItsAttachedObjectsDeadAndTheyGoInListOrder) {
  GameObject* before = Add(ObjectKind::Enemy);
  GameObject* parent = Add(ObjectKind::Enemy);
  GameObject* after = Add(ObjectKind::Enemy);
  for (GameObject* child : {before, after}) {
    child->parent = parent;
    parent->attached.push_back(child);
  }
  parent->dead = true;

  // Removing the parent marks both children dead. The loop reaches after later in this step and
  // removes it; before sits at an index already passed, so it waits until the next step, its
  // parent link already cleared.
  world.StepPhysics();
  // The child after the parent went in the same step, the one before waits.
  EXPECT_EQ(world.Objects(), std::vector<GameObject*>{before});
  EXPECT_TRUE(before->dead);
  EXPECT_EQ(before->parent, nullptr);

  world.StepPhysics();
  EXPECT_TRUE(world.Objects().empty());
}

TEST_F(WorldFixture, TheGroupListsAreLeftCleanWhenAMemberIsRemoved) {
  GameObject* a = Add(ObjectKind::Enemy);
  GameObject* b = Add(ObjectKind::Enemy);
  GameObject* c = Add(ObjectKind::Enemy);
  GameObject::FormGroup({a, b, c});
  for (GameObject* member : {a, b, c}) member->groupId = 1;
  b->dead = true;
  // After b goes, both remaining members list only a and c.
  world.StepPhysics();
  EXPECT_EQ(a->GroupMembers(), (std::vector<GameObject*>{a, c}));
  EXPECT_EQ(c->GroupMembers(), (std::vector<GameObject*>{a, c}));
  // The group moves without touching the removed member.
  a->MoveGroupBy(5, 0);
  // MoveGroupBy(5, 0) moves c from 320 to 325 without touching the deleted b.
  EXPECT_FLOAT_EQ(c->GetX(), 325);
}

// The group and the parent link make ClearWorld unlink objects as it deletes them; the player was
// never added to the list, so the world leaves it and the test deletes it.
TEST_F(WorldFixture, ClearWorldDeletesEverythingAndLeavesThePlayerPointer) {
  GameObject* a = Add(ObjectKind::Enemy);
  GameObject* b = Add(ObjectKind::Enemy);
  GameObject::FormGroup({a, b});
  GameObject* child = Add(ObjectKind::Enemy);
  child->parent = b;
  b->attached.push_back(child);
  auto* player = new GameObject(ObjectKind::Player);
  world.player = player;

  world.ClearWorld();
  EXPECT_TRUE(world.Objects().empty());
  EXPECT_EQ(world.player, player);
  delete player;
}

TEST_F(WorldFixture, RemoveObjectTakesEveryEntryWithoutDeleting) {
  GameObject* a = Add(ObjectKind::Enemy);
  GameObject* b = Add(ObjectKind::Enemy);
  // a now appears twice in the list.
  world.AddObject(a);
  // Both entries go, and the world no longer owns a, so the test deletes it.
  world.RemoveObject(a);
  EXPECT_EQ(world.Objects(), std::vector<GameObject*>{b});
  EXPECT_EQ(a->kind, ObjectKind::Enemy);  // still alive
  delete a;
}

TEST_F(WorldFixture, WaveClearedWhenNoEnemyEnemyShotOrExtraIsLeft) {
  EXPECT_TRUE(world.WaveCleared());
  for (ObjectKind kind :
       {ObjectKind::Player, ObjectKind::Shield, ObjectKind::Shot, ObjectKind::Debris, ObjectKind::None})
    Add(kind);
  EXPECT_TRUE(world.WaveCleared());
  // Each of the three kinds is added alone, checked, then taken out and deleted, so each is shown
  // to stop the clear by itself.
  for (ObjectKind kind : {ObjectKind::Enemy, ObjectKind::EnemyShot, ObjectKind::Extra}) {
    GameObject* object = Add(kind);
    EXPECT_FALSE(world.WaveCleared()) << static_cast<int>(kind);
    world.RemoveObject(object);
    delete object;
  }
  EXPECT_TRUE(world.WaveCleared());
}

// ---------------------------------------------------------------------------
// Spawn on kill.

class SpawnOnKillTest : public WorldFixture {
 protected:
  // Registers a type named gem, of kind Extra as the first spawn test checks; the spawned lines
  // name it.
  void SetUp() override { types.AddDefinition("gem", "extra\n#G\n"); }

  // A dead enemy at (200, 300) with one SpawnOnKill behaviour carrying the hex text; the next
  // StepPhysics removes it and runs the spawn.
  GameObject* DyingWith(const std::string& spawnparam, bool behaviourSleeping = false) {
    GameObject* object = Add(ObjectKind::Enemy, {200, 300});
    object->behaviours.emplace_back(BehaviourType::SpawnOnKill);
    object->behaviours.back().spawnparam = spawnparam;
    object->behaviours.back().sleeping = behaviourSleeping;
    object->dead = true;
    return object;
  }
};

TEST_F(SpawnOnKillTest, TheDecodedLevelLineIsSpawnedAwakeAtTheDeadObject) {
  // x=5 and y=6 are overridden by the move to (200, 300); speedx=7 survives as the velocity.
  DyingWith(Hex("gem x=5,y=6,speedx=7,name=drop"));
  world.StepPhysics();
  ASSERT_EQ(world.Objects().size(), 1u);
  const GameObject* drop = world.Objects()[0];
  EXPECT_EQ(drop->kind, ObjectKind::Extra);
  EXPECT_EQ(drop->name, "drop");
  EXPECT_FALSE(drop->sleeping);
  EXPECT_EQ(drop->position, (Vec2{200, 300}));
  EXPECT_FLOAT_EQ(drop->velocity.x, 7);
}

TEST_F(SpawnOnKillTest, UpperCaseDigitsAndSleepingBehavioursSpawnToo) {
  // Upper-case hex decodes the same, and the behaviour's sleeping flag does not stop the spawn.
  DyingWith(Hex("gem name=one", true), true);
  world.StepPhysics();
  ASSERT_EQ(world.Objects().size(), 1u);
  EXPECT_EQ(world.Objects()[0]->name, "one");
}

TEST_F(SpawnOnKillTest, EveryBehaviourOfTheTypeSpawns) {
  GameObject* object = DyingWith(Hex("gem name=one"));
  // The Shoot behaviour in between is skipped; the two spawns appear in behaviour order.
  object->behaviours.emplace_back(BehaviourType::Shoot);
  object->behaviours.emplace_back(BehaviourType::SpawnOnKill);
  object->behaviours.back().spawnparam = Hex("gem name=two");
  world.StepPhysics();
  ASSERT_EQ(world.Objects().size(), 2u);
  EXPECT_EQ(world.Objects()[0]->name, "one");
  EXPECT_EQ(world.Objects()[1]->name, "two");
}

TEST_F(SpawnOnKillTest, AnOddLengthSpawnparamSpawnsNothing) {
  // One extra digit makes the length odd, so the whole text decodes to nothing, not just its last
  // digit.
  DyingWith(Hex("gem name=one") + "6");
  world.StepPhysics();
  EXPECT_TRUE(world.Objects().empty());
}

TEST_F(SpawnOnKillTest, DecodingStopsAtTheFirstCharacterThatIsNotAHexDigit) {
  // zz keeps the length even but ends the decoding, so only gem speedx=5 is parsed and speedy
  // stays 0.
  DyingWith(Hex("gem speedx=5") + "zz" + Hex(",speedy=6"));
  world.StepPhysics();
  ASSERT_EQ(world.Objects().size(), 1u);
  EXPECT_FLOAT_EQ(world.Objects()[0]->velocity.x, 5);
  EXPECT_FLOAT_EQ(world.Objects()[0]->velocity.y, 0);
}

TEST_F(SpawnOnKillTest, AnUnknownTypeSpawnsNothing) {
  // An unknown type name yields no object, and the dead enemy still goes.
  DyingWith(Hex("nothing x=5"));
  world.StepPhysics();
  EXPECT_TRUE(world.Objects().empty());
}

// ---------------------------------------------------------------------------
// The frame stage.

TEST_F(WorldFixture, UpdateFrameMovesByTheVelocityWithTheAttachedObjects) {
  GameObject* object = Add(ObjectKind::Enemy, {100, 100});
  GameObject* child = Add(ObjectKind::Enemy, {110, 100});
  child->parent = object;
  object->attached.push_back(child);
  object->velocity = {50, -100};
  // 0.1 s at (50, -100) moves by (5, -10); the child has no velocity of its own but moves with its
  // parent.
  world.UpdateFrame(0.1f);
  EXPECT_FLOAT_EQ(object->GetX(), 105);
  EXPECT_FLOAT_EQ(object->GetY(), 90);
  EXPECT_FLOAT_EQ(child->GetX(), 115);
  EXPECT_FLOAT_EQ(child->GetY(), 90);
}

TEST_F(WorldFixture, UpdateFrameSpinsAndCalmsTheBlocksOfAwakeObjectsOnly) {
  GameObject* awake = Add(ObjectKind::Debris);
  GameObject* asleep = Add(ObjectKind::Debris);
  asleep->sleeping = true;
  asleep->velocity = {10, 0};
  for (GameObject* object : {awake, asleep}) {
    object->blocks.emplace_back(0.0f, 0.0f, 0xFFFFFFFF, BlockSize::Tiny);
    object->blocks.back().spin = 90;
    object->blocks.back().wobble = 0.25f;
  }
  // Spin 90 for 0.1 s turns the block 9 degrees and wobble falls from 0.25 to 0.15; the sleeping
  // object's blocks stay as they were, though it moves 10 * 0.1 = 1 pixel.
  world.UpdateFrame(0.1f);
  EXPECT_FLOAT_EQ(awake->blocks.front().rotation, 9);
  EXPECT_FLOAT_EQ(awake->blocks.front().wobble, 0.15f);
  EXPECT_FLOAT_EQ(asleep->blocks.front().rotation, 0);
  EXPECT_FLOAT_EQ(asleep->blocks.front().wobble, 0.25f);
  EXPECT_FLOAT_EQ(asleep->GetX(), 321);  // sleeping objects still move
  // 0.2 s more: rotation 9 + 18 = 27, and wobble 0.15 - 0.2 stops at 0.
  world.UpdateFrame(0.2f);
  EXPECT_FLOAT_EQ(awake->blocks.front().wobble, 0);  // not below 0
  EXPECT_FLOAT_EQ(awake->blocks.front().rotation, 27);
}

// ---------------------------------------------------------------------------
// Effects.

TEST_F(WorldFixture, ExplodeAddsOneDebrisPerBlockAndLeavesTheObjectUnchanged) {
  GameObject* object = Add(ObjectKind::Enemy, {100, 200});
  object->angle = 90;
  for (int i = 0; i < 10; ++i) {
    object->blocks.emplace_back(6.0f * i, 0.0f, 0xFF000000u + static_cast<uint32_t>(i), BlockSize::Small);
    object->blocks.back().rotation = 5;
  }

  // At angle 90 the blocks at (6i, 0) sit at (0, 6i), so debris i lies at (100, 200 + 6i), angled
  // 90 plus the block's rotation of 5.
  world.Explode(*object);
  EXPECT_EQ(object->blocks.size(), 10u);
  EXPECT_FALSE(object->dead);
  ASSERT_EQ(world.Objects().size(), 11u);
  EXPECT_EQ(CountKind(ObjectKind::Debris), 10u);
  for (int i = 0; i < 10; ++i) {
    const GameObject* debris = world.Objects()[static_cast<size_t>(i) + 1];
    SCOPED_TRACE(i);
    // At the block's screen position: (6i, 0) turned by 90 degrees.
    EXPECT_NEAR(debris->GetX(), 100, 1e-3);
    EXPECT_NEAR(debris->GetY(), 200 + 6 * i, 1e-3);
    EXPECT_FLOAT_EQ(debris->angle, 95);
    ASSERT_EQ(debris->blocks.size(), 1u);
    const PixelBlock& block = debris->blocks.front();
    EXPECT_EQ(block.positions[0], (Vec2{0, 0}));
    EXPECT_EQ(block.colour, 0xFF000000u + static_cast<uint32_t>(i));
    EXPECT_EQ(block.size, BlockSize::Small);
    EXPECT_EQ(block.hitPoints, 3);
    EXPECT_NEAR(block.spin, 12 * i, 1e-3);
    // The bounds are the turned offset times 8, (0, 48i), plus a random part of -25 to 24 on each
    // axis, with a little float slack.
    EXPECT_GE(debris->velocity.x, -25);
    EXPECT_LE(debris->velocity.x, 24.01f);
    EXPECT_GE(debris->velocity.y, 48 * i - 25.01f);
    EXPECT_LE(debris->velocity.y, 48 * i + 24.01f);
    ASSERT_EQ(debris->behaviours.size(), 2u);
    EXPECT_EQ(debris->behaviours[0].type, BehaviourType::Gravity);
    EXPECT_EQ(debris->behaviours[1].type, BehaviourType::DampX);
    EXPECT_FALSE(debris->inertia);
    EXPECT_TRUE(debris->removedWhenOffScreen);
  }
}

TEST_F(WorldFixture, TheDebrisVelocityTakesTwoRandomNumbersPerBlock) {
  GameObject* object = Add(ObjectKind::Enemy, {100, 200});
  object->blocks.emplace_back(1.0f, 2.0f, 0xFFFFFFFF, BlockSize::Tiny);
  SeedRandom(11);
  // The same seed replays the two numbers Explode draws, x first: the block at (1, 2) gives 8 * 1
  // and 8 * 2, each plus its random part less 25.
  const int rx = Random() % 50, ry = Random() % 50;
  SeedRandom(11);
  world.Explode(*object);
  const GameObject* debris = world.Objects().back();
  EXPECT_FLOAT_EQ(debris->velocity.x, 8 + rx - 25);
  EXPECT_FLOAT_EQ(debris->velocity.y, 16 + ry - 25);
}

TEST_F(WorldFixture, BlockSparksThrowFourTinySparksTurnedByTheBlocksRotation) {
  PixelBlock block(0, 0, 0xFF00FF00, BlockSize::Large);
  block.rotation = 45;
  // The block's rotation of 45 plus the extra 45 turn the four sparks by 90 degrees in all.
  world.BlockSparks({50, 60}, block, 45);
  ASSERT_EQ(world.Objects().size(), 4u);
  const Vec2 expected[] = {{0, -100}, {0, 100}, {100, 0}, {-100, 0}};  // turned by 90 degrees
  for (size_t i = 0; i < 4; ++i) {
    const GameObject* spark = world.Objects()[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(spark->kind, ObjectKind::Debris);
    EXPECT_EQ(spark->position, (Vec2{50, 60}));
    EXPECT_NEAR(spark->velocity.x, expected[i].x, 1e-3);
    EXPECT_NEAR(spark->velocity.y, expected[i].y, 1e-3);
    ASSERT_EQ(spark->blocks.size(), 1u);
    EXPECT_EQ(spark->blocks.front().size, BlockSize::Tiny);
    EXPECT_EQ(spark->blocks.front().colour, 0xFF00FF00u);
    ASSERT_EQ(spark->behaviours.size(), 3u);
    EXPECT_EQ(spark->behaviours[0].type, BehaviourType::Gravity);
    EXPECT_EQ(spark->behaviours[1].type, BehaviourType::DampX);
    EXPECT_EQ(spark->behaviours[2].type, BehaviourType::FadeOut);
  }
}

TEST_F(WorldFixture, BlockSparksOfABlockOfAnotherSizeThrowNothing) {
  // A block of this other size adds no sparks.
  const PixelBlock block(0, 0, 0xFF00FF00, static_cast<BlockSize>(3));
  world.BlockSparks({50, 60}, block, 0);
  EXPECT_TRUE(world.Objects().empty());
}

// ---------------------------------------------------------------------------
// Firing.

class FireTest : public WorldFixture {
 protected:
  // Two Cannon1 blocks at (-6, 0) and (6, -6) with a plain block between; cannons points at the
  // first and last blocks, and Fire reads them in that order.
  void SetUp() override {
    types.AddDefinition("playershot", "shot\n#U\n");
    shooter = Add(ObjectKind::Player, {320, 400});
    shooter->blocks.emplace_back(-6.0f, 0.0f, 0xFFFFFFFF, BlockSize::Tiny);
    shooter->blocks.back().kind = BlockKind::Cannon1;
    shooter->blocks.emplace_back(0.0f, 0.0f, 0xFFFFFFFF, BlockSize::Tiny);
    shooter->blocks.emplace_back(6.0f, -6.0f, 0xFFFFFFFF, BlockSize::Tiny);
    shooter->blocks.back().kind = BlockKind::Cannon1;
    shooter->cannons = {&shooter->blocks.front(), &shooter->blocks.back()};
  }
  std::vector<GameObject*> Shots() const {
    std::vector<GameObject*> shots;
    for (GameObject* object : world.Objects())
      if (object != shooter) shots.push_back(object);
    return shots;
  }

  GameObject* shooter = nullptr;
};

TEST_F(FireTest, TwoCannonsFireTwoShotsDownwardsForDirectionZero) {
  // Direction 0 gives t = 90 degrees and a velocity of (0, 200); the shots start at the cannons'
  // screen positions, (320 - 6, 400) and (320 + 6, 400 - 6).
  ASSERT_TRUE(world.Fire(*shooter, "playershot", 200, 0, 3));
  const std::vector<GameObject*> shots = Shots();
  ASSERT_EQ(shots.size(), 2u);
  const Vec2 at[] = {{314, 400}, {326, 394}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shots[i]->kind, ObjectKind::Shot);
    EXPECT_EQ(shots[i]->position, at[i]);
    EXPECT_NEAR(shots[i]->velocity.x, 0, 1e-3);
    EXPECT_NEAR(shots[i]->velocity.y, 200, 1e-3);
    EXPECT_FLOAT_EQ(shots[i]->angle, 0);
    EXPECT_FALSE(shots[i]->inertia);
    EXPECT_TRUE(shots[i]->removedWhenOffScreen);
    ASSERT_EQ(shots[i]->blocks.size(), 1u);
    EXPECT_EQ(shots[i]->blocks.front().hitPoints, 3);
    EXPECT_EQ(shots[i]->blocks.front().colour, 0xFFFFFF00u);  // unset colour becomes yellow
  }
}

TEST_F(FireTest, DirectionOneEightyFiresUpwardsAndTheFireDirectionOffsetTurns) {
  // 180 gives t = 270 degrees and a velocity of (0, -200).
  ASSERT_TRUE(world.Fire(*shooter, "playershot", 200, 180, 1));
  std::vector<GameObject*> shots = Shots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NEAR(shots[0]->velocity.x, 0, 1e-3);
  EXPECT_NEAR(shots[0]->velocity.y, -200, 1e-3);
  EXPECT_FLOAT_EQ(shots[0]->angle, 180);

  shooter->fireDirectionOffset = 90;  // t = 90 + 0 + 90: to the left
  // The first volley is removed, so Shots() holds only the second.
  for (GameObject* shot : shots) {
    world.RemoveObject(shot);
    delete shot;
  }
  // Course 0 + 90 gives t = 180 degrees and a velocity of (-100, 0), and each shot's angle is the
  // course, 90.
  ASSERT_TRUE(world.Fire(*shooter, "playershot", 100, 0, 1));
  shots = Shots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NEAR(shots[0]->velocity.x, -100, 1e-3);
  EXPECT_NEAR(shots[0]->velocity.y, 0, 1e-3);
  EXPECT_FLOAT_EQ(shots[0]->angle, 90);
}

TEST_F(FireTest, TheCannonsPositionFollowsTheShootersAngle) {
  // At angle 90 the cannon at (-6, 0) sits at (0, -6) from the centre, so its shot starts at (320,
  // 394).
  shooter->angle = 90;
  ASSERT_TRUE(world.Fire(*shooter, "playershot", 200, 0, 1));
  const std::vector<GameObject*> shots = Shots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NEAR(shots[0]->GetX(), 320, 1e-3);  // (-6, 0) turned: (0, -6)
  EXPECT_NEAR(shots[0]->GetY(), 394, 1e-3);
}

TEST_F(FireTest, AnUnknownTypeOrAShooterWithoutCannonsFiresNothing) {
  EXPECT_FALSE(world.Fire(*shooter, "nosuchshot", 200, 0, 1));
  EXPECT_TRUE(Shots().empty());
  shooter->cannons.clear();
  EXPECT_FALSE(world.Fire(*shooter, "playershot", 200, 0, 1));
  EXPECT_TRUE(Shots().empty());
}

TEST_F(FireTest, ARegrownCannonFiresAgain) {
  // Removing both cannon blocks empties cannons, so Fire refuses; regrowing the blocks puts both
  // back.
  shooter->RemoveBlock(shooter->blocks.begin());
  shooter->RemoveBlock(std::prev(shooter->blocks.end()));
  ASSERT_TRUE(shooter->cannons.empty());
  EXPECT_FALSE(world.Fire(*shooter, "playershot", 200, 0, 1));

  shooter->RegrowBlock();
  shooter->RegrowBlock();
  ASSERT_EQ(shooter->cannons.size(), 2u);
  ASSERT_TRUE(world.Fire(*shooter, "playershot", 200, 0, 1));
  EXPECT_EQ(Shots().size(), 2u);
}

// ---------------------------------------------------------------------------
// Drawing.

TEST_F(WorldFixture, DrawWorldDrawsEveryBlockOfEveryObjectInListOrder) {
  corvane::test::RecordingRenderer renderer;
  const FakeSections sections;
  // Positions are truncated before half a block is added: 100.7 gives 100 + 16 for the Large
  // block, and the Small block at offset 6 gives 100 + 6 + 8.
  GameObject* first = Add(ObjectKind::Enemy, {100.7f, 200.2f});
  first->blocks.emplace_back(0.0f, 0.0f, 0xFF123456, BlockSize::Large);
  first->blocks.emplace_back(6.0f, 0.0f, 0xFF123456, BlockSize::Small);
  // alpha 127.5 ends up as 0x7F in the top byte of the drawn colour.
  first->alpha = 127.5f;
  GameObject* second = Add(ObjectKind::Shot, {10, 20});
  second->blocks.emplace_back(0.0f, 0.0f, 0xFFABCDEF, BlockSize::Tiny);
  second->blocks.emplace_back(0.0f, 0.0f, 0xFFABCDEF, static_cast<BlockSize>(9));  // skipped
  // The object angle of 30 is drawn as -30: blocks are drawn at minus the object's angle.
  second->angle = 30;
  second->sleeping = true;  // the intro timer is 5, but only 2 or less ...
  world.introTimer = 2;     // ... draws sleeping objects in place

  world.DrawWorld(renderer, sections);
  // Three calls, because the block of the unknown size draws nothing.
  EXPECT_EQ(renderer.callLog.size(), 3u);
  EXPECT_EQ(DrawnBlocks(renderer), (std::vector<DrawnBlock>{
                                       {116, 216, 1, 0, 0x7F123456, 0},
                                       {114, 208, 2, 0, 0x7F123456, 0},
                                       {14, 24, 3, 0, 0xFFABCDEF, -30},
                                   }));
}

TEST_F(WorldFixture, SleepingObjectsFlyInWhileTheIntroTimerIsAboveTwo) {
  corvane::test::RecordingRenderer renderer;
  const FakeSections sections;
  GameObject* object = Add(ObjectKind::Enemy, {320, 240});
  object->angle = 30;
  object->blocks.emplace_back(6.0f, -12.0f, 0xFF00FF00, BlockSize::Small);
  object->blocks.front().rotation = 10;
  object->sleeping = true;
  GameObject* awake = Add(ObjectKind::Enemy, {100, 100});
  awake->blocks.emplace_back(0.0f, 0.0f, 0xFF00FF00, BlockSize::Small);
  // b = 1.5, so the spiral pushes the flying block 160 * 1.5 = 240 pixels out.
  world.introTimer = 3.5f;

  world.DrawWorld(renderer, sections);
  const std::vector<DrawnBlock> drawn = DrawnBlocks(renderer);
  ASSERT_EQ(drawn.size(), 2u);

  // The expected fly-in placement, worked out in doubles.
  const double b = 3.5 - 2;
  const double a = object->angle * corvane::RadiansPerDegree;
  // The block offset (6, -12) turned by 30 degrees, as RotatedOffset gives it.
  const double rx = 6 * std::cos(a) + 12 * std::sin(a), ry = -12 * std::cos(a) + 6 * std::sin(a);
  // The block's rotation of 10 minus the object's angle of 30.
  const double drawAngle = 10 - 30;
  const double d = b * std::sqrt(rx * rx + ry * ry) + b * 70;
  const double turn = (d + 30) * corvane::RadiansPerDegree, spiral = (d + drawAngle) * corvane::RadiansPerDegree;
  const double x = 320 + 6 * std::cos(turn) + 12 * std::sin(turn) + 160 * b * std::cos(spiral);
  const double y = 240 - 12 * std::cos(turn) + 6 * std::sin(turn) + 160 * b * std::sin(spiral);

  const DrawnBlock& flying = drawn[0];
  // A Small block adds 8 to the truncated position.
  EXPECT_EQ(flying.x, static_cast<int>(x) + 8);
  EXPECT_EQ(flying.y, static_cast<int>(y) + 8);
  EXPECT_NEAR(flying.angle, d + drawAngle, 1e-3);
  EXPECT_EQ(flying.colour, 0xFF00FF00u);
  EXPECT_EQ(flying.sectionX, 2);
  // Far from the picture: 160 * 1.5 pixels out.
  EXPECT_GT(std::hypot(flying.x - 8 - 320, flying.y - 8 - 240), 200);

  // Awake objects are drawn in place.
  const DrawnBlock& inPlace = drawn[1];
  EXPECT_EQ(inPlace.x, 108);
  EXPECT_EQ(inPlace.y, 108);
  EXPECT_FLOAT_EQ(inPlace.angle, 0);

  // At a timer of 2 the sleeping object sits in its picture.
  renderer.ClearCalls();
  // Exactly 2 is not above 2, so the same sleeping object is drawn at its screen position with
  // angle -20.
  world.introTimer = 2;
  world.DrawWorld(renderer, sections);
  const std::vector<DrawnBlock> settled = DrawnBlocks(renderer);
  ASSERT_EQ(settled.size(), 2u);
  const Vec2 at = object->BlockScreenPosition(object->blocks.front());
  EXPECT_EQ(settled[0].x, static_cast<int>(at.x) + 8);
  EXPECT_EQ(settled[0].y, static_cast<int>(at.y) + 8);
  EXPECT_NEAR(settled[0].angle, -20, 1e-4);
}

TEST_F(WorldFixture, TheFlyInSettlesIntoThePictureAsTheTimerFallsToTwo) {
  corvane::test::RecordingRenderer renderer;
  const FakeSections sections;
  GameObject* object = Add(ObjectKind::Enemy, {320, 240});
  object->blocks.emplace_back(12.0f, 6.0f, 0xFF00FF00, BlockSize::Tiny);
  object->sleeping = true;
  // b = 0.0001: the spiral is 0.016 pixels out and d is nearly 0, so the Tiny block lands within a
  // pixel of 320 + 12 + 4.
  world.introTimer = 2.0001f;
  world.DrawWorld(renderer, sections);
  const std::vector<DrawnBlock> drawn = DrawnBlocks(renderer);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].x, 320 + 12 + 4, 1);
  EXPECT_NEAR(drawn[0].y, 240 + 6 + 4, 1);
}

}  // namespace
}  // namespace stackraid
