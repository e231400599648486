#pragma once
// Damage, block by block: the collision pass over a world and the rules of
// one block-pair hit.
#include "game/Blocks.h"

namespace stackraid {

class GameObject;
class World;

// Result flags of one block-pair hit.
namespace hit {
constexpr int ActiveDies = 1;
constexpr int PassiveDies = 2;
constexpr int ActiveBlockDestroyed = 4;
constexpr int PassiveBlockDestroyed = 8;
}  // namespace hit

// Tests every interacting pair of awake, live objects and resolves their
// touching blocks; score counts the points.
void CollisionPass(World& world, int& score);
// The rules for the active object t's block hitting the passive object v's
// block; returns the hit flags.
int ResolveHit(World& world, int& score, GameObject& t, PixelBlock& tBlock, Vec2 tAt, GameObject& v,
               PixelBlock& vBlock, Vec2 vAt);

}  // namespace stackraid
