#include "game/PilotForesight.h"

#include <algorithm>
#include <cmath>

#include "game/Behaviour.h"
#include "game/GameObject.h"

namespace stackraid {

namespace {
constexpr float Horizon = 1.5f, Step = 0.05f;
// Each step within reach adds its share: a quarter of a second within reach
// counts one.
constexpr float ContactWeight = Step / 0.25f;
// The ship's half size, and room to spare: a body this close counts as a hit.
constexpr float ShipHalfWidth = 20, ShipHalfHeight = 14, Margin = 14;
// Where bouncing movers turn back.
constexpr float PongLeft = 40, PongRight = 600, PongTop = 40, PongBottom = 440;

const Behaviour* AwakeBehaviour(const GameObject& object, BehaviourType type) {
  for (const Behaviour& behaviour : object.behaviours)
    if (behaviour.type == type && !behaviour.sleeping) return &behaviour;
  return nullptr;
}

// One step of the ship toward `goal`: full thrust toward the speed that
// brings it there.
void SteerStep(float goal, float& x, float& speed) {
  speed += std::clamp(WantedSpeed(x, goal) - speed, -ShipThrust * Step, ShipThrust * Step);
  x += speed * Step;
}

// A coordinate moving at `speed` between walls at `low` and `high`.
float Bounced(float at, float speed, float seconds, float low, float high) {
  float x = at + speed * seconds;
  if (x > high) x = 2 * high - x;
  if (x < low) x = 2 * low - x;
  return x;
}
}  // namespace

float WantedSpeed(float x, float goal) { return std::clamp((goal - x) * 4, -ShipTopSpeed, ShipTopSpeed); }

Vec2 PredictedPosition(const MovingBody& body, float seconds) {
  const GameObject& object = *body.object;
  const Vec2 at = object.position;
  const Behaviour* swoop = AwakeBehaviour(object, BehaviourType::EagleSwoopLeft);
  if (!swoop) swoop = AwakeBehaviour(object, BehaviourType::EagleSwoopRight);
  if (swoop) {
    // The dive turns back each time the swoop's second runs out.
    float x = at.x, speedX = body.motion.x, left = seconds, untilTurn = std::max(0.0f, 1 - swoop->phase);
    while (left > 0) {
      const float leg = std::min(left, untilTurn);
      x += speedX * leg;
      left -= leg;
      speedX = -speedX;
      untilTurn = 1;
    }
    return {x, at.y + body.motion.y * seconds};
  }
  if (AwakeBehaviour(object, BehaviourType::Pong))
    return {Bounced(at.x, body.motion.x, seconds, PongLeft, PongRight),
            Bounced(at.y, body.motion.y, seconds, PongTop, PongBottom)};
  return {at.x + body.motion.x * seconds, at.y + body.motion.y * seconds};
}

float RamDanger(Vec2 ship, float speed, float goal, const std::vector<MovingBody>& bodies) {
  float danger = 0;
  for (const MovingBody& body : bodies) {
    const float reachX = body.object->radius + ShipHalfWidth + Margin;
    const float reachY = body.object->radius + ShipHalfHeight + Margin;
    float x = ship.x, v = speed;
    // Every moment within reach counts, not only the first: a body already
    // close is within reach at once whatever the spot, and then only how
    // long the way keeps the ship near it tells the spots apart.
    for (float t = 0; t <= Horizon; t += Step) {
      const Vec2 at = PredictedPosition(body, t);
      if (std::fabs(at.x - x) < reachX && std::fabs(at.y - ship.y) < reachY) danger += ContactWeight / (t + 0.1f);
      SteerStep(goal, x, v);
    }
  }
  return danger;
}

}  // namespace stackraid
