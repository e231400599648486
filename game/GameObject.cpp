/*
 * Implements the game object's links, movement, block bookkeeping and block geometry. A group is
 * one shared member list that FormGroup gives to every member and Unlink removes the member from.
 * An attachment is a parent's `attached` list plus a back pointer in each child, and Detach or the
 * destructor clears both sides. A copy takes GameObjectData whole, then rebuilds its cannon
 * pointers against its own block list. RemoveBlock and RegrowBlock move blocks between the live
 * list and the removed store, keeping the cannons in step.
 */
#include "game/GameObject.h"
#include "game/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "base/Angles.h"

namespace stackraid {

namespace {

void Erase(std::vector<GameObject*>& list, const GameObject* object) {
  list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

// Looks from the back: a world deletes its objects last first, so a
// member leaving a large group is found at once and nothing moves.
void LeaveGroup(GroupList& members, const GameObject* object) {
  // std::next(found).base() turns the reverse iterator into a forward one that names the same
  // element; only the last copy of the pointer is removed.
  const auto found = std::find(members.rbegin(), members.rend(), object);
  if (found != members.rend()) members.erase(std::next(found).base());
}

bool IsCannon(BlockKind kind) { return kind == BlockKind::Cannon1 || kind == BlockKind::Cannon2; }
}  // namespace

GameObject::GameObject(ObjectKind objectKind) { kind = objectKind; }

// The base copy brings along pointers into the original's blocks; PointCannonsLike replaces them
// with pointers into this object's own blocks.
GameObject::GameObject(const GameObject& other) : GameObjectData(other) { PointCannonsLike(other); }

GameObject& GameObject::operator=(const GameObject& other) {
  // Needed because when this == &other, PointCannonsLike would clear the very cannon list it is
  // about to read, leaving none.
  if (this == &other) return *this;
  GameObjectData::operator=(other);
  PointCannonsLike(other);
  return *this;
}

// Matches cannons by place, not by value. For each of other's cannons, the two lists are walked in
// step and the block at the same index is taken, so other's second block maps to this object's
// second block. After a base copy the two lists have the same length.
void GameObject::PointCannonsLike(const GameObject& other) {
  cannons.clear();
  for (const PixelBlock* cannon : other.cannons) {
    auto mine = blocks.begin();
    for (auto theirs = other.blocks.begin(); theirs != other.blocks.end(); ++theirs, ++mine) {
      if (&*theirs == cannon) cannons.push_back(&*mine);
    }
  }
}

GameObject::~GameObject() { Unlink(); }

// A static empty list lets a reference be returned when there is no group.
const GroupList& GameObject::GroupMembers() const {
  static const GroupList none;
  return group ? *group : none;
}

void GameObject::FormGroup(const GroupList& members) {
  // One list is built and shared; each member replaces its own earlier list pointer with it.
  const auto shared = std::make_shared<GroupList>(members);
  for (GameObject* member : members) member->group = shared;
}

// Order: leave the group list, clear the back pointers of children that still name this object,
// leave the parent's list, then drop its own links.
void GameObject::Unlink() {
  if (group) LeaveGroup(*group, this);
  for (GameObject* child : attached) {
    if (child->parent == this) child->parent = nullptr;
  }
  if (parent) Erase(parent->attached, this);
  group.reset();
  attached.clear();
  parent = nullptr;
}

void GameObject::MoveBy(float dx, float dy) {
  position.x += dx;
  position.y += dy;
  // Only direct children move; their own attachments stay behind.
  for (GameObject* child : attached) {
    child->position.x += dx;
    child->position.y += dy;
  }
}

void GameObject::MoveGroupBy(float dx, float dy) {
  if (GroupMembers().empty()) {
    position.x += dx;
    position.y += dy;
    return;
  }
  // The list includes this object, so it moves once. Attachments do not move, because positions
  // are changed directly and not through MoveBy.
  for (GameObject* member : GroupMembers()) {
    member->position.x += dx;
    member->position.y += dy;
  }
}

void GameObject::ChangeBehaviourType(World& world, BehaviourType from, BehaviourType to) {
  auto change = [&](GameObject& object) {
    for (Behaviour& behaviour : object.behaviours) {
      if (behaviour.type != from) continue;
      behaviour.type = to;
      InitBehaviour(behaviour, world, object);
    }
  };
  if (GroupMembers().empty()) {
    change(*this);
    return;
  }
  // A copy: nothing here changes the group, but the list must not be read
  // while a member's rule could.
  const GroupList members = GroupMembers();
  for (GameObject* member : members) change(*member);
}

void GameObject::SetBehaviourSleeping(BehaviourType type, bool asleep) {
  for (Behaviour& behaviour : behaviours) {
    if (behaviour.type == type) behaviour.sleeping = asleep;
  }
}

GameObject::BlockList::iterator GameObject::RemoveBlock(BlockList::iterator block) {
  // Lowered with no floor: a heart removed while the count is 0 leaves -1.
  if (block->kind == BlockKind::Heart) --heartCount;
  removedBlocks.push_back(*block);
  // The cannon pointer is removed before the block is erased, so it never points at an erased
  // block.
  cannons.erase(std::remove(cannons.begin(), cannons.end(), &*block), cannons.end());
  return blocks.erase(block);
}

void GameObject::RegrowBlock() {
  if (removedBlocks.empty()) return;
  // Cast to size_t first, so the index is always in range: with three removed blocks it is
  // Random() % 3, from 0 to 2.
  const size_t index = static_cast<size_t>(Random()) % removedBlocks.size();
  blocks.push_back(removedBlocks[index]);
  // A std::list element keeps its address, so the pointer added to cannons stays valid as other
  // blocks come and go.
  PixelBlock& regrown = blocks.back();
  // Whatever its size, a regrown block has 1 hit point; the heart count is not raised.
  regrown.hitPoints = 1;
  if (IsCannon(regrown.kind)) cannons.push_back(&regrown);
  removedBlocks.erase(removedBlocks.begin() + static_cast<std::ptrdiff_t>(index));
}

void GameObject::ClearBlocks() {
  // removedBlocks is kept, so blocks can still regrow afterwards.
  blocks.clear();
  cannons.clear();
}

void GameObject::Detach() {
  // Children are marked dead and let go before Unlink, whose own child loop then finds nothing.
  for (GameObject* child : attached) {
    child->dead = true;
    child->parent = nullptr;
  }
  attached.clear();
  Unlink();
}

Vec2 GameObject::FramePosition(const PixelBlock& block) const {
  if (block.positions.empty()) return {};
  // A frame outside the block's positions falls back to 0: frame 1 on a one-position block uses
  // position 0. A block with no positions gives (0, 0).
  const size_t index = frame >= 0 && static_cast<size_t>(frame) < block.positions.size() ? size_t(frame) : 0;
  return block.positions[index];
}

Vec2 GameObject::RotatedOffset(const PixelBlock& block) const {
  const Vec2 offset = FramePosition(block);
  const double a = angle * corvane::RadiansPerDegree;
  const double c = std::cos(a), s = std::sin(a);
  // Rotates by angle degrees with y pointing down the screen: at 90 degrees, (6, 0) becomes (0,
  // 6), one block lower.
  return {static_cast<float>(offset.x * c - offset.y * s), static_cast<float>(offset.y * c + offset.x * s)};
}

Vec2 GameObject::BlockScreenPosition(const PixelBlock& block) const {
  const Vec2 offset = RotatedOffset(block);
  return {position.x + offset.x, position.y + offset.y};
}

float GameObject::BlockDrawAngle(const PixelBlock& block) const {
  const float w = block.wobble;
  // With wobble 0 the shake is 0 and the result is rotation minus angle, e.g. 50 - 20 = 30; the
  // shake's amplitude grows as w * 0.2 * 60.
  return std::sin(w * 4.712389f) * (w * 0.2f) * 60 + block.rotation - angle;
}

uint32_t GameObject::BlockColour(const PixelBlock& block) const {
  // The block's own alpha byte is dropped; the int cast truncates the object's alpha, so 127.5
  // gives 0x7F.
  return (block.colour & 0x00FFFFFFu) | (static_cast<uint32_t>(static_cast<int>(alpha)) << 24);
}

}  // namespace stackraid
