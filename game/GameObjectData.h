#pragma once
// Everything a game object holds that a copy takes as it is: the picture
// of blocks, the movement, the behaviours and the links to other objects.
// Its default copy copies every field, so none can be left out.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "game/Behaviour.h"
#include "game/Blocks.h"

namespace stackraid {

class GameObject;

// The members of one group in world order. One list is shared by all of
// them, so a group of n objects holds n pointers, not n for each member.
using GroupList = std::vector<GameObject*>;

struct GameObjectData {
  using BlockList = std::list<PixelBlock>;  // a list: cannons point into it

  bool operator==(const GameObjectData&) const = default;

  Vec2 position;
  ObjectKind kind = ObjectKind::None;
  BlockList blocks;                        // the live blocks, in creation order
  std::vector<PixelBlock> removedBlocks;   // destroyed blocks, for regrowing
  int initialBlockCount = 0;
  int frame = 0;  // animation frame: index into every block's positions
  int heartCount = 0;
  int killPercentage = 0;
  Vec2 startPosition;
  Vec2 acceleration;
  Vec2 velocity;  // pixels per second
  float angle = 0;  // degrees
  float fireDirectionOffset = 0;
  float alpha = 255;
  bool inertia = false;
  bool removedWhenOffScreen = true;
  bool dead = false;
  std::string name;
  std::vector<Behaviour> behaviours;
  std::shared_ptr<GroupList> group;       // null: in no group; see GameObject::GroupMembers
  std::vector<GameObject*> attached;      // objects that move with this one
  GameObject* parent = nullptr;
  int groupId = -1;  // -1: no group
  std::vector<std::string> extras;         // object types destroyed blocks may drop
  bool sleeping = false;
  float radius = 1;
};

}  // namespace stackraid
