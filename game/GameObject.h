#pragma once
// Anything that moves or is drawn in the game: a picture of blocks around a
// centre, with its movement, its behaviours and its links to a group, to
// objects attached to it and to a parent.
#include <vector>

#include "game/Blocks.h"
#include "game/GameObjectData.h"

namespace stackraid {

class World;

// Every field but the cannons belongs in GameObjectData, which a copy
// takes whole.
class GameObject : public GameObjectData {
 public:
  explicit GameObject(ObjectKind kind = ObjectKind::None);
  // A copy has every field, the links to other objects included; its
  // cannons point to its own blocks.
  GameObject(const GameObject& other);
  GameObject& operator=(const GameObject& other);
  // Leaves every group, attachment and parent link that points to it, so
  // no other object keeps a pointer to a deleted one.
  ~GameObject();

  float GetX() const { return position.x; }
  float GetY() const { return position.y; }
  // Moves the object and, one level deep, the objects attached to it.
  void MoveBy(float dx, float dy);
  void SetX(float x) { MoveBy(x - position.x, 0); }
  void SetY(float y) { MoveBy(0, y - position.y); }
  void MoveTo(float x, float y) { MoveBy(x - position.x, y - position.y); }
  void MoveTo(Vec2 point) { MoveTo(point.x, point.y); }
  // The whole group, this object included; empty when it is in none.
  const GroupList& GroupMembers() const;
  // Makes the objects one group, in this order, sharing one member list;
  // the list replaces any group each of them had.
  static void FormGroup(const GroupList& members);

  // Moves every group member (itself included; attachments stay), or only
  // this object when it has no group.
  void MoveGroupBy(float dx, float dy);

  // Every behaviour of type `from` (of every group member when there is a
  // group) becomes `to` and is initialised again for its own object.
  void ChangeBehaviourType(World& world, BehaviourType from, BehaviourType to);
  void SetBehaviourSleeping(BehaviourType type, bool sleeping);

  // Destroys a block: hearts lower the heart count, a copy is kept for
  // regrowing, it leaves the cannons. Returns the block after it.
  BlockList::iterator RemoveBlock(BlockList::iterator block);
  // Brings back a random destroyed block with 1 hit point.
  void RegrowBlock();
  void ClearBlocks();
  // Taken out of the world: leaves the group and the parent; attached
  // objects are marked dead and let go.
  void Detach();

  // A block in the current frame, turned by the object's angle: its offset
  // from the centre, its screen position, its draw angle (with the shake of
  // a hit) and its colour with the object's alpha.
  Vec2 RotatedOffset(const PixelBlock& block) const;
  Vec2 BlockScreenPosition(const PixelBlock& block) const;
  float BlockDrawAngle(const PixelBlock& block) const;
  uint32_t BlockColour(const PixelBlock& block) const;
  // The block's position in the current frame (frame 0 when the block has
  // fewer positions).
  Vec2 FramePosition(const PixelBlock& block) const;

  // Blocks of this object shots start from. Not part of GameObjectData: a
  // copy points them to its own blocks.
  std::vector<PixelBlock*> cannons;

 private:
  // The cannons of `other`, as the blocks at the same places in this copy.
  void PointCannonsLike(const GameObject& other);
  void Unlink();
};

}  // namespace stackraid
