/*
 * Keeps one preview object in a private world that owns it. Show swaps the preview's blocks for a
 * ship's. Each Update turns the preview, fires on a one-second timer and drifts every object, with
 * no physics or collisions.
 */
#include "game/ShipShowcase.h"

#include "game/CustomShipBlocks.h"

namespace stackraid {

ShipShowcase::ShipShowcase(const ObjectTypeRegistry& types, float x, float y)
    : world_(types), preview_(new GameObject(ObjectKind::None)) {
  world_.AddObject(preview_);
  preview_->MoveTo(x, y);
}

void ShipShowcase::Show(const CustomShip& ship) {
  preview_->ClearBlocks();
  AppendShipBlocks(ship, *preview_);
  world_.ApplySpawnSettings(*preview_, 0xFFFFFFFF, 2);
}

void ShipShowcase::Update(float dt) {
  preview_->angle += TurnDegreesPerSecond * dt;
  fireTimer_ += dt;
  if (fireTimer_ >= VolleySeconds) {
    // Subtracting instead of zeroing keeps the leftover time, so volleys stay a second apart on
    // average whatever the frame length.
    fireTimer_ -= VolleySeconds;
    world_.Fire(*preview_, "playershot", ShotSpeed, preview_->angle + 180, 1);
  }
  world_.Drift(dt);
}

void ShipShowcase::Draw(corvane::IRenderer2d& renderer, const SectionSource& sections) const {
  world_.DrawWorld(renderer, sections);
}

}  // namespace stackraid
