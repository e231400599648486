#pragma once
// What the autopilot foresees about bodies that may ram the ship: where a
// moving enemy will be in a moment (diving birds turn back every second,
// bouncing mines turn at the sides and the bottom), where the ship will be
// on its way to a spot (it has inertia, and steers as the autopilot does),
// and how soon the two meet.
#include <vector>

#include "game/Blocks.h"

namespace stackraid {

class GameObject;

// An enemy as the pilot sees it: the object and how fast it is moving.
struct MovingBody {
  const GameObject* object;
  Vec2 motion;  // pixels a second
};

// The body's centre `seconds` from now.
Vec2 PredictedPosition(const MovingBody& body, float seconds);

// How dangerous making for `goal` is: every body that comes within ramming
// distance of the ship on its way, within the next 1.5 seconds, counts the
// more the sooner it does. Zero when nothing meets the ship.
float RamDanger(Vec2 ship, float speed, float goal, const std::vector<MovingBody>& bodies);

// The steering the autopilot uses and the foresight assumes.
constexpr float ShipTopSpeed = 285, ShipThrust = 1000;

}  // namespace stackraid
