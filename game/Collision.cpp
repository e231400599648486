// Damage, block by block: the collision pass tests every pair of
// awake, live objects whose kinds interact, first by their bounding circles
// and then block against block, and resolves each touching block pair by the
// fixed table of rules of ResolveHit.
#include "game/Collision.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/GameObject.h"
#include "game/ObjectTypes.h"
#include "game/Random.h"
#include "game/World.h"

namespace stackraid {

namespace {

// The kinds that take the active part of a pair ("t").
bool TakesActivePart(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Enemy:
    case ObjectKind::Shot:
    case ObjectKind::EnemyShot:
    case ObjectKind::Extra:
    case ObjectKind::Shield: return true;
    default: return false;
  }
}

// The pair table: active kind t against passive kind v.
bool IsTestedPair(ObjectKind t, ObjectKind v) {
  switch (t) {
    case ObjectKind::Shot: return v == ObjectKind::Enemy || v == ObjectKind::Shield;
    case ObjectKind::Enemy: return v == ObjectKind::Shield || v == ObjectKind::Player;
    case ObjectKind::EnemyShot: return v == ObjectKind::Shield || v == ObjectKind::Player;
    case ObjectKind::Extra: return v == ObjectKind::Player;
    case ObjectKind::Shield: return v == ObjectKind::Player;
    default: return false;
  }
}

float Distance(Vec2 a, Vec2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

// The kill rule: no heart left and no more blocks than the kill percentage
// of the definition's block count (unsigned integer arithmetic, so a
// negative product wraps to a large limit).
bool MeetsKillRule(const GameObject& object) {
  if (object.heartCount != 0) return false;
  const unsigned limit =
      static_cast<unsigned>(object.killPercentage) * static_cast<unsigned>(object.initialBlockCount) / 100u;
  return object.blocks.size() <= limit;
}

// An object that lost enough blocks dies: its sound (and the enemy bonus),
// its debris, and no blocks left. Marking it dead is the caller's step 5.
void Kill(World& world, int& score, GameObject& object) {
  if (object.kind == ObjectKind::Enemy) {
    world.PlaySound("Explosion.Enemy", 3);
    score += 10;
  } else {
    world.PlaySound("Explosion", 3);
  }
  world.Explode(object);
  object.ClearBlocks();
}

// Steps 7 and 8 of ResolveHit for one side: a block with hit points left
// wobbles; one with exactly 0 counts as destroyed, throws sparks and may
// drop one of the object's extras. Returns whether it was destroyed.
bool SettleBlock(World& world, GameObject& object, PixelBlock& block, Vec2 at) {
  if (block.hitPoints != 0) {
    block.wobble += 3;
    return false;
  }
  world.BlockSparks(at, block, 0);
  if (!object.extras.empty() && Random() % 10 == 0) {
    const size_t index = static_cast<size_t>(Random()) % object.extras.size();
    const std::string name = object.extras[index];
    object.extras.erase(object.extras.begin() + static_cast<std::ptrdiff_t>(index));
    GameObject* extra = world.Types().SpawnObject(name, UnsetColour, 0);
    extra->MoveTo(at);
    extra->sleeping = false;
    world.AddObject(extra);
  }
  return true;
}

}  // namespace

int ResolveHit(World& world, int& score, GameObject& t, PixelBlock& tBlock, Vec2 tAt, GameObject& v,
               PixelBlock& vBlock, Vec2 vAt) {
  const ObjectKind tk = t.kind, vk = v.kind;
  // 1. An enemy rams the player: both burst at once.
  if (tk == ObjectKind::Enemy && vk == ObjectKind::Player) {
    score += 10;
    world.Explode(t);
    world.Explode(v);
    return hit::ActiveDies | hit::PassiveDies | hit::ActiveBlockDestroyed | hit::PassiveBlockDestroyed;
  }
  const bool shieldBlock = vBlock.kind == BlockKind::Shield;
  if (tk == ObjectKind::Shot && vk == ObjectKind::Enemy) {
    // 2. A player shot hits an enemy.
    world.BlockSparks(tAt, tBlock, 45);
    tBlock.hitPoints -= 1;
    score += 1;
    if (shieldBlock) {
      world.PlaySound("Hit.Shield", 2);
    } else {
      vBlock.hitPoints -= 1;
    }
    world.PlaySound("Explosion", 3);
  } else if ((tk == ObjectKind::Enemy || tk == ObjectKind::EnemyShot || tk == ObjectKind::Shot) &&
             vk == ObjectKind::Shield) {
    // 3. Something hits a shield object: its shield blocks stop shots.
    if (shieldBlock && tk != ObjectKind::Enemy) {
      world.PlaySound("Hit.Shield", 2);
      tBlock.hitPoints -= 1;
    } else {
      tBlock.hitPoints -= 1;
      vBlock.hitPoints -= 1;
    }
  } else if (tk == ObjectKind::EnemyShot && vk == ObjectKind::Player) {
    // 4. An enemy shot hits the player.
    tBlock.hitPoints -= 1;
    vBlock.hitPoints -= 1;
    world.PlaySound("Explosion.Enemy", 2);
  } else if (tk == ObjectKind::Shield && vk == ObjectKind::Player) {
    // 5. A shield touches the player.
    world.PlaySound("Explosion", 3);
    vBlock.hitPoints -= 1;
  }
  // 6. An extra touching the player has no rule: both blocks only wobble.

  int result = 0;
  // 7. and 8.: v's block, then t's block.
  if (SettleBlock(world, v, vBlock, vAt)) result |= hit::PassiveBlockDestroyed;
  if (SettleBlock(world, t, tBlock, tAt)) result |= hit::ActiveBlockDestroyed;
  // 9.
  if ((result & hit::ActiveBlockDestroyed) && tk == ObjectKind::Enemy && vk == ObjectKind::Shield)
    world.PlaySound("Explosion", 3);
  return result;
}

void CollisionPass(World& world, int& score) {
  // By index with the size read anew: explosions, sparks and dropped extras
  // append to the list (and may move its storage) while the pass runs;
  // objects appended are visited in their turn. Nothing is erased here.
  const std::vector<GameObject*>& objects = world.Objects();
  for (size_t ti = 0; ti < objects.size(); ++ti) {
    GameObject& t = *objects[ti];
    if (t.dead || t.sleeping || !TakesActivePart(t.kind)) continue;
    bool nextT = false;
    for (size_t vi = 0; vi < objects.size() && !nextT; ++vi) {
      GameObject& v = *objects[vi];
      if (v.dead || v.sleeping || !IsTestedPair(t.kind, v.kind)) continue;
      // 1. Bounding circles.
      if (Distance(t.position, v.position) >= t.radius + v.radius) continue;
      // 2. Block against block.
      bool nextV = false;
      auto bt = t.blocks.begin();
      while (bt != t.blocks.end()) {
        const Vec2 pt = t.BlockScreenPosition(*bt);
        const float rt = HitRadiusOf(bt->size);
        bool tBlockTaken = false;  // bt already stands on the next t block
        auto bv = v.blocks.begin();
        while (bv != v.blocks.end()) {
          const Vec2 pv = v.BlockScreenPosition(*bv);
          if (!(Distance(pt, pv) < rt + HitRadiusOf(bv->size))) {
            ++bv;
            continue;
          }
          int f = ResolveHit(world, score, t, *bt, pt, v, *bv, pv);
          // 3. t's block destroyed: the t-block iteration goes on at the
          // block after it.
          if ((f & hit::ActiveBlockDestroyed) && !(f & hit::ActiveDies)) {
            bt = t.RemoveBlock(bt);
            tBlockTaken = true;
            if (MeetsKillRule(t)) {
              // ClearBlocks empties the list bt points into: bt is not
              // used again, the pass goes on with the next t (step 5).
              Kill(world, score, t);
              f |= hit::ActiveDies;
            }
          }
          // 4. The same for v's block.
          if ((f & hit::PassiveBlockDestroyed) && !(f & hit::PassiveDies)) {
            bv = v.RemoveBlock(bv);
            if (MeetsKillRule(v)) {
              // Likewise bv is not used again: the next v follows.
              Kill(world, score, v);
              f |= hit::PassiveDies;
            }
          }
          // 5.
          if (f & hit::PassiveDies) v.dead = true;
          if (f & hit::ActiveDies) t.dead = true;
          if (f & hit::ActiveDies) {
            nextT = true;
            break;
          }
          if (f & hit::PassiveDies) {
            nextV = true;
            break;
          }
          if (f & hit::ActiveBlockDestroyed) break;  // the next t block, from v's first block
          if (f & hit::PassiveBlockDestroyed) continue;  // bv stands on the block after the removed one
          ++bv;
        }
        if (nextT || nextV) break;
        if (!tBlockTaken) ++bt;
      }
    }
  }
}

}  // namespace stackraid
