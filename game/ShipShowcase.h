#pragma once
// A custom ship shown turning slowly and firing a volley every second, in a
// world of its own where nothing but moving happens: the preview of the
// ship builder and of the ship chooser.
#include "game/CustomShip.h"
#include "game/World.h"

namespace stackraid {

class ShipShowcase {
 public:
  static constexpr float TurnDegreesPerSecond = 25;
  static constexpr float VolleySeconds = 1;
  static constexpr float ShotSpeed = 120;

  // An empty preview (an object of kind None) at (x, y).
  ShipShowcase(const ObjectTypeRegistry& types, float x, float y);

  // The preview takes the ship's blocks in place of its own: white where
  // unset, 10 hit points each, its Cannon1 blocks as its cannons.
  void Show(const CustomShip& ship);
  // Turns the preview, fires "playershot" from its cannons once a second
  // (backwards of its angle, as the player's ship fires), and lets every
  // object drift by its velocity.
  void Update(float dt);
  void Draw(corvane::IRenderer2d& renderer, const SectionSource& sections) const;

  const GameObject& Preview() const { return *preview_; }
  const World& GetWorld() const { return world_; }

 private:
  World world_;
  GameObject* preview_;  // owned by the world
  float fireTimer_ = 0;
};

}  // namespace stackraid
