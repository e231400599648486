// Explosions and sparks: short-lived debris objects with falling, damped
// and fading behaviours.
#include <cmath>
#include <cstdlib>

#include "base/Angles.h"
#include "game/Random.h"
#include "game/World.h"

namespace stackraid {

namespace {

// A debris object carrying one block at its own origin, placed at `at`; the caller adds it to the
// world.
GameObject* DebrisWithBlock(Vec2 at, uint32_t colour, BlockSize size) {
  auto* debris = new GameObject(ObjectKind::Debris);
  debris->MoveTo(at);
  debris->blocks.emplace_back(0.0f, 0.0f, colour, size);
  return debris;
}
}  // namespace

void World::Explode(const GameObject& object) {
  for (const PixelBlock& block : object.blocks) {
    // Once the world has no room, the remaining blocks make no debris.
    if (!HasRoom()) return;
    const Vec2 at = object.BlockScreenPosition(block);
    const Vec2 offset = object.RotatedOffset(block);
    GameObject* debris = DebrisWithBlock(at, block.colour, block.size);
    debris->angle = block.rotation + object.angle;
    // Spin grows with the block's distance from the object's centre: an offset of (3, 4) gives 2 ×
    // 5 = 10.
    debris->blocks.front().spin = 2 * std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Flung outward at 8 times the block's displacement from the object's position, plus Random()
    // % 50 − 25 of scatter on each axis.
    debris->velocity.x = (at.x - object.position.x) * 8 + static_cast<float>(Random() % 50) - 25;
    debris->velocity.y = (at.y - object.position.y) * 8 + static_cast<float>(Random() % 50) - 25;
    // Explosion debris falls and is damped but, unlike a spark, gets no FadeOut.
    debris->behaviours.emplace_back(BehaviourType::Gravity);
    debris->behaviours.emplace_back(BehaviourType::DampX);
    AddObject(debris);
  }
}

void World::Spark(Vec2 position, Vec2 velocity, uint32_t colour, BlockSize size, float angle) {
  if (!HasRoom()) return;
  GameObject* spark = DebrisWithBlock(position, colour, size);
  // Turns velocity by angle degrees: (100, 0) at 90° becomes about (0, 100).
  const double a = angle * corvane::RadiansPerDegree;
  spark->velocity = {static_cast<float>(velocity.x * std::cos(a) - velocity.y * std::sin(a)),
                     static_cast<float>(velocity.x * std::sin(a) + velocity.y * std::cos(a))};
  spark->behaviours.emplace_back(BehaviourType::Gravity);
  spark->behaviours.emplace_back(BehaviourType::DampX);
  spark->behaviours.emplace_back(BehaviourType::FadeOut);
  AddObject(spark);
}

void World::BlockSparks(Vec2 position, const PixelBlock& block, float extraAngle) {
  // Block sizes without a section name give no sparks.
  if (!SectionNameOf(block.size)) return;
  // The four Tiny sparks below fly at speed 100 in a cross, turned by the block's rotation plus
  // extraAngle.
  const float angle = block.rotation + extraAngle;
  for (Vec2 velocity : {Vec2{-100, 0}, Vec2{100, 0}, Vec2{0, -100}, Vec2{0, 100}})
    Spark(position, velocity, block.colour, BlockSize::Tiny, angle);
}

}  // namespace stackraid
