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

// How dangerous making for `goal` is: every moment within the next 1.5
// seconds that a body is within ramming distance of the ship on its way
// counts, the more the sooner it is. Zero when nothing meets the ship.
float RamDanger(Vec2 ship, float speed, float goal, const std::vector<MovingBody>& bodies);

// The ship's steering: the most speed it reaches and how fast it gets
// there (1000 px/s^2 against the damping of inertia).
constexpr float ShipTopSpeed = 285, ShipThrust = 1000;

// The speed the autopilot steers at from `x` to make for `goal`, and the
// foresight assumes it does.
float WantedSpeed(float x, float goal);

}  // namespace stackraid
