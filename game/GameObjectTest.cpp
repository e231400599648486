// Game objects and blocks: movement, groups and attachments,
// destroying and regrowing blocks, the geometry of a block in its frame, and
// drawing an object block by block.
#include "game/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/BlockDrawing.h"
#include "game/DrawnBlocksTestSupport.h"
#include "game/Random.h"
#include "tests/support/RecordingRenderer.h"

namespace stackraid {
namespace {

// Kind is set after construction, since the PixelBlock constructor takes only position, colour and
// size.
PixelBlock Block(float x, float y, BlockSize size = BlockSize::Tiny, BlockKind kind = BlockKind::Normal,
                 uint32_t colour = 0xFF112233) {
  PixelBlock block(x, y, colour, size);
  block.kind = kind;
  return block;
}

// Links the objects into one group, as the level loader does.
void Group(std::initializer_list<GameObject*> members) {
  // Any groupId other than -1 marks membership; 7 is just a tag.
  GameObject::FormGroup(members);
  for (GameObject* member : members) member->groupId = 7;
}

void Attach(GameObject& parent, GameObject& child) {
  // Sets both sides of the link, the same pair that Unlink and Detach clear.
  child.parent = &parent;
  parent.attached.push_back(&child);
}

// ---------------------------------------------------------------------------
// Blocks.

TEST(PixelBlockTest, HitPointsAndHitRadiusFollowTheSize) {
  // Hit points by size are 5, 3 and 1, with 1 for a value outside the sizes. Hit radii are 14, 6
  // and 3, with 14 for an out-of-range value. An unknown size has no section name.
  EXPECT_EQ(Block(0, 0, BlockSize::Large).hitPoints, 5);
  EXPECT_EQ(Block(0, 0, BlockSize::Small).hitPoints, 3);
  EXPECT_EQ(Block(0, 0, BlockSize::Tiny).hitPoints, 1);
  EXPECT_EQ(Block(0, 0, static_cast<BlockSize>(3)).hitPoints, 1);
  EXPECT_FLOAT_EQ(HitRadiusOf(BlockSize::Large), 14);
  EXPECT_FLOAT_EQ(HitRadiusOf(BlockSize::Small), 6);
  EXPECT_FLOAT_EQ(HitRadiusOf(BlockSize::Tiny), 3);
  EXPECT_FLOAT_EQ(HitRadiusOf(static_cast<BlockSize>(-1)), 14);
  EXPECT_EQ(SectionNameOf(static_cast<BlockSize>(3)), nullptr);
  EXPECT_STREQ(SectionNameOf(BlockSize::Small), "Block.Small");
}

TEST(PixelBlockTest, ANewBlockHasOnePositionAndNoMotion) {
  // The constructor's x and y become the first and only position; the given colour is stored as it
  // is.
  const PixelBlock block(6, -12, UnsetColour, BlockSize::Small);
  ASSERT_EQ(block.positions.size(), 1u);
  EXPECT_EQ(block.positions[0], (Vec2{6, -12}));
  EXPECT_EQ(block.colour, 0xFFFF00FFu);
  EXPECT_EQ(block.kind, BlockKind::Normal);
  EXPECT_FLOAT_EQ(block.wobble, 0);
  EXPECT_FLOAT_EQ(block.rotation, 0);
  EXPECT_FLOAT_EQ(block.spin, 0);
}

TEST(GameObjectTest, ANewObjectHasTheDefaults) {
  // Each field checked here is compared against GameObjectData's defaults.
  const GameObject object(ObjectKind::Enemy);
  EXPECT_EQ(object.kind, ObjectKind::Enemy);
  EXPECT_FLOAT_EQ(object.alpha, 255);
  EXPECT_FLOAT_EQ(object.radius, 1);
  EXPECT_TRUE(object.removedWhenOffScreen);
  EXPECT_FALSE(object.inertia);
  EXPECT_FALSE(object.dead);
  EXPECT_FALSE(object.sleeping);
  EXPECT_EQ(object.groupId, -1);
  EXPECT_EQ(object.killPercentage, 0);
  EXPECT_EQ(object.parent, nullptr);
}

// ---------------------------------------------------------------------------
// Movement.

TEST(GameObjectTest, MoveByMovesAttachedObjectsOneLevelDeep) {
  // A chain of parent, child and grandchild: MoveBy on the parent moves the child but not the
  // grandchild.
  GameObject parent, child, grandchild;
  Attach(parent, child);
  Attach(child, grandchild);
  parent.MoveBy(10, -5);
  EXPECT_EQ(parent.position, (Vec2{10, -5}));
  EXPECT_EQ(child.position, (Vec2{10, -5}));
  EXPECT_EQ(grandchild.position, (Vec2{0, 0}));
}

TEST(GameObjectTest, SetXSetYAndMoveToTakeTheAttachedObjectsAlong) {
  GameObject parent, child;
  // The child starts at (5, 5) so its offset from the parent can be seen to hold: after SetX(100)
  // and SetY(50) it is at (105, 55), and MoveTo(0, 0) then moves both by (-100, -50).
  child.MoveTo(5, 5);
  Attach(parent, child);
  parent.SetX(100);
  parent.SetY(50);
  EXPECT_EQ(parent.position, (Vec2{100, 50}));
  EXPECT_EQ(child.position, (Vec2{105, 55}));
  parent.MoveTo(Vec2{0, 0});
  EXPECT_EQ(child.position, (Vec2{5, 5}));
  EXPECT_FLOAT_EQ(parent.GetX(), 0);
  EXPECT_FLOAT_EQ(parent.GetY(), 0);
}

TEST(GameObjectTest, MoveGroupByMovesTheMembersButNotTheirAttachments) {
  GameObject a, b, c, attachedToB;
  Group({&a, &b, &c});
  Attach(b, attachedToB);
  // Called on a, yet b and c move too; b's attachment stays at the origin.
  a.MoveGroupBy(3, 4);
  EXPECT_EQ(a.position, (Vec2{3, 4}));
  EXPECT_EQ(b.position, (Vec2{3, 4}));
  EXPECT_EQ(c.position, (Vec2{3, 4}));
  EXPECT_EQ(attachedToB.position, (Vec2{0, 0}));
}

TEST(GameObjectTest, MoveGroupByWithoutAGroupMovesOnlyTheObject) {
  GameObject object, child;
  Attach(object, child);
  // Without a group only the object moves; even its attachment stays put.
  object.MoveGroupBy(-2, 8);
  EXPECT_EQ(object.position, (Vec2{-2, 8}));
  EXPECT_EQ(child.position, (Vec2{0, 0}));
}

// ---------------------------------------------------------------------------
// Behaviour control.

TEST(GameObjectTest, SetBehaviourSleepingTouchesOnlyThatType) {
  GameObject object;
  // Two behaviours of the same type, with another type between them, show that every one of that
  // type changes.
  object.behaviours.emplace_back(BehaviourType::Shoot);
  object.behaviours.emplace_back(BehaviourType::XSwing);
  object.behaviours.emplace_back(BehaviourType::Shoot);
  object.SetBehaviourSleeping(BehaviourType::Shoot, true);
  EXPECT_TRUE(object.behaviours[0].sleeping);
  EXPECT_FALSE(object.behaviours[1].sleeping);
  EXPECT_TRUE(object.behaviours[2].sleeping);
  object.SetBehaviourSleeping(BehaviourType::Shoot, false);
  EXPECT_FALSE(object.behaviours[2].sleeping);
}

// ---------------------------------------------------------------------------
// Destroying and regrowing blocks.

TEST(GameObjectTest, RemoveBlockOfAHeartOnHeartCountZeroGivesMinusOne) {
  GameObject object;
  object.blocks.push_back(Block(0, 0, BlockSize::Tiny, BlockKind::Heart));
  // The count starts at 0 and removing the heart lowers it to -1.
  object.RemoveBlock(object.blocks.begin());
  EXPECT_EQ(object.heartCount, -1);
  EXPECT_TRUE(object.blocks.empty());
  ASSERT_EQ(object.removedBlocks.size(), 1u);
  EXPECT_EQ(object.removedBlocks[0].kind, BlockKind::Heart);
}

TEST(GameObjectTest, RemoveBlockKeepsACopyLeavesTheCannonsAndReturnsTheNextBlock) {
  GameObject object;
  object.heartCount = 2;
  object.blocks.push_back(Block(-6, 0));
  object.blocks.push_back(Block(0, 0, BlockSize::Tiny, BlockKind::Cannon1));
  object.blocks.push_back(Block(6, 0, BlockSize::Tiny, BlockKind::Cannon2));
  // Blocks are pushed directly, so the cannons have to be registered by hand.
  for (PixelBlock& block : object.blocks)
    if (block.kind != BlockKind::Normal) object.cannons.push_back(&block);

  auto middle = std::next(object.blocks.begin());
  // Removing the middle cannon returns the next block; that block's pointer in cannons is still
  // valid, since a std::list erase leaves the other elements in place.
  auto next = object.RemoveBlock(middle);
  ASSERT_NE(next, object.blocks.end());
  EXPECT_EQ(next->positions[0], (Vec2{6, 0}));
  ASSERT_EQ(object.cannons.size(), 1u);
  EXPECT_EQ(object.cannons[0], &*next);
  EXPECT_EQ(object.heartCount, 2);  // not a heart
  ASSERT_EQ(object.removedBlocks.size(), 1u);
  EXPECT_EQ(object.removedBlocks[0].kind, BlockKind::Cannon1);

  // Removing the last block returns end().
  EXPECT_EQ(object.RemoveBlock(next), object.blocks.end());
  EXPECT_TRUE(object.cannons.empty());
  EXPECT_EQ(object.blocks.size(), 1u);
  EXPECT_EQ(object.removedBlocks.size(), 2u);
}

TEST(GameObjectTest, RegrowBlockWithoutRemovedBlocksDoesNothing) {
  GameObject object;
  object.blocks.push_back(Block(0, 0));
  // Nothing has been removed yet, so there is nothing to regrow.
  object.RegrowBlock();
  EXPECT_EQ(object.blocks.size(), 1u);
  EXPECT_TRUE(object.cannons.empty());
}

TEST(GameObjectTest, RegrowBlockBringsBackARandomBlockWithOneHitPoint) {
  GameObject object;
  object.initialBlockCount = 3;
  object.blocks.push_back(Block(-6, 0, BlockSize::Large));
  object.blocks.push_back(Block(0, 0, BlockSize::Large, BlockKind::Heart));
  object.blocks.push_back(Block(6, 0, BlockSize::Large));
  object.heartCount = 1;
  while (!object.blocks.empty()) object.RemoveBlock(object.blocks.begin());
  ASSERT_EQ(object.heartCount, 0);

  // Seeding twice with the same value makes the test's own Random() % 3 equal to the index
  // RegrowBlock will draw.
  SeedRandom(5);
  const size_t index = static_cast<size_t>(Random()) % 3;
  const Vec2 expected = object.removedBlocks[index].positions[0];
  SeedRandom(5);
  object.RegrowBlock();

  ASSERT_EQ(object.blocks.size(), 1u);
  EXPECT_EQ(object.blocks.front().positions[0], expected);
  EXPECT_EQ(object.blocks.front().hitPoints, 1);
  EXPECT_EQ(object.removedBlocks.size(), 2u);
  // The regrown block has left the removed store: its position is no longer among those left.
  for (const PixelBlock& left : object.removedBlocks) EXPECT_NE(left.positions[0], expected);
  EXPECT_EQ(object.heartCount, 0);  // unchanged, even for a heart
  EXPECT_EQ(object.initialBlockCount, 3);
}

TEST(GameObjectTest, ARegrownCannonIsACannonAgain) {
  GameObject object;
  object.blocks.push_back(Block(0, 0, BlockSize::Tiny, BlockKind::Cannon2));
  object.cannons.push_back(&object.blocks.front());
  // The cannon leaves the cannon list on removal and comes back on regrowth, now pointing at the
  // new list element.
  object.RemoveBlock(object.blocks.begin());
  ASSERT_TRUE(object.cannons.empty());
  object.RegrowBlock();
  ASSERT_EQ(object.cannons.size(), 1u);
  EXPECT_EQ(object.cannons[0], &object.blocks.front());
  EXPECT_TRUE(object.removedBlocks.empty());
}

TEST(GameObjectTest, ClearBlocksEmptiesBlocksAndCannonsButKeepsTheRemovedBlocks) {
  GameObject object;
  object.blocks.push_back(Block(0, 0, BlockSize::Tiny, BlockKind::Cannon1));
  object.blocks.push_back(Block(6, 0));
  object.cannons.push_back(&object.blocks.front());
  // The second block, a normal one, is removed, so one block is in the store before ClearBlocks.
  object.RemoveBlock(std::next(object.blocks.begin()));
  object.ClearBlocks();
  EXPECT_TRUE(object.blocks.empty());
  EXPECT_TRUE(object.cannons.empty());
  EXPECT_EQ(object.removedBlocks.size(), 1u);
}

// A copy, constructed or assigned over another object, equals the original
// in every field but the cannons, links included, and its cannons are its
// own blocks at the places of the original's.
TEST(GameObjectTest, ACopyHasEveryFieldAndItsCannonsPointToItsOwnBlocks) {
  GameObject groupMate, parent, child;
  // Every field is moved away from its default, links included, so any field the copy missed would
  // make the comparison fail.
  GameObject original(ObjectKind::Enemy);
  original.blocks.push_back(Block(0, 0));
  original.blocks.push_back(Block(6, 0, BlockSize::Tiny, BlockKind::Cannon1));
  original.cannons.push_back(&original.blocks.back());
  original.blocks.push_back(Block(0, 6, BlockSize::Small, BlockKind::Heart));
  // Removing the heart leaves removedBlocks non-empty.
  original.RemoveBlock(std::prev(original.blocks.end()));
  original.behaviours.emplace_back(BehaviourType::XSwing, 40, 60);
  original.MoveTo(30, 40);
  original.startPosition = {1, 2};
  original.acceleration = {3, 4};
  original.velocity = {5, 6};
  original.initialBlockCount = 3;
  original.frame = 1;
  original.killPercentage = 50;
  original.angle = 33;
  original.fireDirectionOffset = 180;
  original.alpha = 100;
  original.inertia = original.dead = original.sleeping = true;
  original.removedWhenOffScreen = false;
  original.name = "boss";
  original.extras = {"gem"};
  original.radius = 12;
  Group({&original, &groupMate});
  Attach(parent, original);
  Attach(original, child);

  GameObject constructed(original);
  GameObject assigned(ObjectKind::Shot);
  // The target starts with a cannon of its own, to show that assignment replaces it.
  assigned.blocks.push_back(Block(9, 9, BlockSize::Tiny, BlockKind::Cannon2));
  assigned.cannons.push_back(&assigned.blocks.back());
  assigned = original;

  for (const GameObject* copy : {&constructed, &assigned}) {
    // Compared as GameObjectData, whose defaulted == covers every field but the cannons; group,
    // parent and attached are compared as pointers.
    EXPECT_TRUE(static_cast<const GameObjectData&>(*copy) == original) << "a field differs from the original's";
    ASSERT_EQ(copy->cannons.size(), 1u);
    // The original's cannon was its second block, so the copy's cannon must be the copy's own
    // second block.
    EXPECT_EQ(copy->cannons[0], &*std::next(copy->blocks.begin()));
  }
}

TEST(GameObjectTest, AnObjectAssignedToItselfKeepsItsCannons) {
  GameObject object;
  object.blocks.push_back(Block(0, 0, BlockSize::Tiny, BlockKind::Cannon1));
  object.cannons.push_back(&object.blocks.front());
  GameObject& same = object;
  // Assigning an object to itself must keep its one cannon pointer.
  object = same;
  EXPECT_EQ(object.cannons, std::vector<PixelBlock*>{&object.blocks.front()});
}

// ---------------------------------------------------------------------------
// Groups, attachments and the parent: no pointer to a removed or deleted
// object is left behind (the sanitizers would catch a dangling one).

TEST(GameObjectTest, DetachLeavesTheGroupKillsAndReleasesAttachedObjectsAndLeavesTheParent) {
  // b is in a group of three, has a parent, and has two children.
  GameObject a, b, c, parent, child1, child2;
  Group({&a, &b, &c});
  Attach(parent, b);
  Attach(b, child1);
  Attach(b, child2);

  b.Detach();

  // The shared list now holds a and c for both of them.
  EXPECT_EQ(a.GroupMembers(), (std::vector<GameObject*>{&a, &c}));
  EXPECT_EQ(c.GroupMembers(), (std::vector<GameObject*>{&a, &c}));
  EXPECT_TRUE(child1.dead);
  EXPECT_TRUE(child2.dead);
  EXPECT_EQ(child1.parent, nullptr);
  EXPECT_EQ(child2.parent, nullptr);
  EXPECT_TRUE(b.attached.empty());
  EXPECT_TRUE(parent.attached.empty());
  EXPECT_EQ(b.parent, nullptr);
  EXPECT_FALSE(a.dead);
  // Only b's children are killed; the group and the parent live on.
  EXPECT_FALSE(parent.dead);
}

TEST(GameObjectTest, DeletingAnObjectLeavesNoPointerToIt) {
  // The objects are on the heap, so reset runs each destructor at a chosen point.
  auto a = std::make_unique<GameObject>();
  auto b = std::make_unique<GameObject>();
  auto c = std::make_unique<GameObject>();
  auto child = std::make_unique<GameObject>();
  Group({a.get(), b.get(), c.get()});
  Attach(*b, *child);
  // b is attached to a, and child is attached to b.
  Attach(*a, *b);

  b.reset();
  EXPECT_EQ(a->GroupMembers(), (std::vector<GameObject*>{a.get(), c.get()}));
  EXPECT_EQ(c->GroupMembers(), (std::vector<GameObject*>{a.get(), c.get()}));
  EXPECT_TRUE(a->attached.empty());
  EXPECT_EQ(child->parent, nullptr);
  EXPECT_FALSE(child->dead);  // only a removal from the world kills
  // Nothing here may touch the deleted object.
  a->MoveGroupBy(1, 1);
  a->MoveBy(1, 1);
  // c reaches (1, 1) from MoveGroupBy alone; MoveBy on a has no attachments left to move.
  EXPECT_EQ(c->position, (Vec2{1, 1}));

  child.reset();
  // After child and a are deleted, c is alone in the list.
  a.reset();
  EXPECT_EQ(c->GroupMembers(), (std::vector<GameObject*>{c.get()}));
}

// ---------------------------------------------------------------------------
// A block in the object's current frame.

TEST(GameObjectTest, ABlockAtAngleNinetyTurnsDown) {
  GameObject object;
  object.MoveTo(100, 50);
  object.angle = 90;
  object.blocks.push_back(Block(6, 0));
  // At 90 degrees, (6, 0) turns to (0, 6): x = 6 cos 90 = 0 and y = 6 sin 90 = 6, which added to
  // (100, 50) gives (100, 56).
  const Vec2 at = object.BlockScreenPosition(object.blocks.front());
  EXPECT_NEAR(at.x, 100, 1e-4);
  EXPECT_NEAR(at.y, 56, 1e-4);
  const Vec2 offset = object.RotatedOffset(object.blocks.front());
  EXPECT_NEAR(offset.x, 0, 1e-4);
  EXPECT_NEAR(offset.y, 6, 1e-4);
}

TEST(GameObjectTest, TheBlockPositionFollowsTheCurrentFrame) {
  GameObject object;
  object.MoveTo(10, 10);
  object.blocks.push_back(Block(6, 0));
  // A second position makes frame 1 valid: (10, 10) + (6, 12) = (16, 22), while frame 0 gives (16,
  // 10).
  object.blocks.front().positions.push_back({6, 12});
  object.frame = 1;
  EXPECT_EQ(object.BlockScreenPosition(object.blocks.front()), (Vec2{16, 22}));
  object.frame = 0;
  EXPECT_EQ(object.BlockScreenPosition(object.blocks.front()), (Vec2{16, 10}));
}

TEST(GameObjectTest, TheDrawAngleIsRotationLessAngleWithTheShakeOfTheWobble) {
  GameObject object;
  object.angle = 20;
  object.blocks.push_back(Block(0, 0));
  PixelBlock& block = object.blocks.front();
  block.rotation = 50;
  // With no wobble the draw angle is 50 - 20 = 30.
  EXPECT_FLOAT_EQ(object.BlockDrawAngle(block), 30);
  // Wobble 3 gives a shake factor of 3 * 0.2 = 0.6.
  block.wobble = 3;
  const double shake = std::sin(3 * 4.712389) * 0.6 * 60;  // sin(14.137) * 0.6 * 60
  EXPECT_NEAR(object.BlockDrawAngle(block), shake + 30, 1e-3);
  EXPECT_NEAR(shake, 36, 1e-3);  // near the top of the sine
}

TEST(GameObjectTest, TheColourTakesTheObjectsAlphaTruncated) {
  GameObject object;
  object.blocks.push_back(Block(0, 0, BlockSize::Tiny, BlockKind::Normal, 0x80ABCDEF));
  // The block's own alpha of 0x80 is dropped; the object's 255 becomes 0xFF.
  EXPECT_EQ(object.BlockColour(object.blocks.front()), 0xFFABCDEFu);
  object.alpha = 127.5f;
  // 127.5 is truncated to 127, which is 0x7F.
  EXPECT_EQ(object.BlockColour(object.blocks.front()), 0x7FABCDEFu);
  object.alpha = 0;
  EXPECT_EQ(object.BlockColour(object.blocks.front()), 0x00ABCDEFu);
}

// ---------------------------------------------------------------------------
// Drawing.

// The sections of the asset project, by name: x tells which.
class FakeSections final : public SectionSource {
 public:
  corvane::TextureSection Section(const std::string& name) const override {
    requested.push_back(name);
    corvane::TextureSection section;
    // x names the section: 1, 2 and 3 for the three block sections, 99 for any other name.
    section.x = name == "Block" ? 1 : name == "Block.Small" ? 2 : name == "Block.Tiny" ? 3 : 99;
    // Width and height are 32 / x in integer division: 32, 16 and 10, and 0 for any other name.
    section.width = section.height = 32 / section.x;
    return section;
  }
  // Mutable so that the const Section can record each request, in order.
  mutable std::vector<std::string> requested;
};

TEST(DrawObjectTest, EveryBlockIsDrawnAtItsTruncatedPositionPlusTheSizesOffset) {
  corvane::test::RecordingRenderer renderer;
  const FakeSections sections;
  GameObject object;
  // The object sits at (100.9, 50.2). Each block's screen position is truncated toward zero, then
  // offset by 16, 8 or 4 for Large, Small and Tiny.
  object.MoveTo(100.9f, 50.2f);
  object.blocks.push_back(Block(0, 0, BlockSize::Large));
  object.blocks.push_back(Block(-6, 0, BlockSize::Small, BlockKind::Normal, 0x00FF0000));
  object.blocks.push_back(Block(0, -60.5f, BlockSize::Tiny));
  // Size 5 has no section name, so it is also never requested.
  object.blocks.push_back(Block(0, 0, static_cast<BlockSize>(5)));  // not drawn
  object.blocks.push_back(Block(-104, -60, BlockSize::Tiny));       // (-3.1, -9.8): truncated toward 0
  object.blocks.front().rotation = 45;
  // An alpha of 200 shows as 0xC8 in every drawn colour.
  object.alpha = 200;

  DrawObject(renderer, sections, object);

  // Traced: Large at (100, 50) + 16 gives (116, 66); Small at (94.9, 50.2) truncates to (94, 50) +
  // 8 = (102, 58); Tiny at (100.9, -10.3) truncates to (100, -10) + 4 = (104, -6); the last at
  // (-3.1, -9.8) truncates to (-3, -9) + 4 = (1, -5).
  EXPECT_EQ(test::DrawnBlocks(renderer), (std::vector<test::DrawnBlock>{
                                             {116, 66, 1, 32, 0xC8112233, 45},
                                             {102, 58, 2, 16, 0xC8FF0000, 0},
                                             {104, -6, 3, 10, 0xC8112233, 0},
                                             {1, -5, 3, 10, 0xC8112233, 0},
                                         }));
  // Each drawn block asks for its size's section, in block order.
  EXPECT_EQ(sections.requested, (std::vector<std::string>{"Block", "Block.Small", "Block.Tiny", "Block.Tiny"}));
}

TEST(DrawObjectTest, TheDrawAngleCarriesTheObjectsAngleAndTheWobble) {
  corvane::test::RecordingRenderer renderer;
  const FakeSections sections;
  GameObject object;
  object.angle = 90;
  object.blocks.push_back(Block(6, 0, BlockSize::Tiny));
  object.blocks.front().wobble = 3;
  DrawObject(renderer, sections, object);
  const std::vector<test::DrawnBlock> blocks = test::DrawnBlocks(renderer);
  ASSERT_EQ(blocks.size(), 1u);
  // At (0, 6) + 4; angle = shake - 90.
  EXPECT_EQ(blocks[0].x, 4);
  EXPECT_EQ(blocks[0].y, 10);
  // The object's angle of 90 is subtracted from the shake that wobble 3 adds.
  EXPECT_NEAR(blocks[0].angle, std::sin(3 * 4.712389) * 0.6 * 60 - 90, 1e-3);
}

}  // namespace
}  // namespace stackraid
