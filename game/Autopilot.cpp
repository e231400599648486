#include "game/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "game/PilotForesight.h"
#include "game/World.h"
#include "text/Strings.h"

namespace stackraid {

namespace {
// How close counts as under the target.
constexpr float CloseEnough = 6;
constexpr float LeftEdge = 40, RightEdge = 600;
// What the ship fears: enemy shots that reach its row within this time,
// enemies standing this close above it; how wide each one's path is.
constexpr float ShotHorizon = 0.9f, EnemyReach = 150;
constexpr float ShotWidth = 24, EnemyWidth = 46, ShipHalfWidth = 20;
// Being rammed ends the game: a body counts for several shots.
constexpr float BodyWeight = 6;
// Holds the key that brings the ship's speed toward `wanted`.
void SteerToward(float wanted, float speed, PilotKeys& keys) {
  constexpr float Slack = 25;
  if (wanted > speed + Slack) keys.right = true;
  else if (wanted < speed - Slack) keys.left = true;
}

// How dangerous making for x from `from` is: a threat counts when it
// arrives while the ship is in its path, on the way or at the end; near and
// soon threats count most. From rest the ship needs time to get going:
// count on half its top speed.
float DangerOfGoing(float from, float x, const std::vector<Autopilot::Threat>& threats) {
  constexpr float Speed = ShipTopSpeed / 2;
  const float low = std::min(from, x), high = std::max(from, x);
  float danger = 0;
  for (const Autopilot::Threat& threat : threats) {
    const bool atEnd = std::fabs(threat.x - x) < threat.width;
    const float enter = std::max(low, threat.x - threat.width), leave = std::min(high, threat.x + threat.width);
    bool onTheWay = false;
    if (enter <= leave) {
      const float near = from <= x ? enter : leave, far = from <= x ? leave : enter;
      const float entering = std::fabs(near - from) / Speed, leaving = std::fabs(far - from) / Speed;
      onTheWay = threat.seconds >= entering - 0.05f && threat.seconds <= leaving + 0.1f;
    }
    if (atEnd || onTheWay) danger += threat.weight / (threat.seconds + 0.1f);
  }
  return danger;
}

}  // namespace

Vec2 Autopilot::MotionOf(const GameObject& object) const {
  if (std::fabs(object.velocity.x) > 1 || std::fabs(object.velocity.y) > 1) return object.velocity;
  const auto last = lastSeen_.find(&object);
  if (last == lastSeen_.end()) return {};
  return {(object.position.x - last->second.x) / FrameSeconds, (object.position.y - last->second.y) / FrameSeconds};
}

std::vector<MovingBody> Autopilot::MovingBodies(const World& world) const {
  std::vector<MovingBody> bodies;
  for (const GameObject* object : world.Objects()) {
    if (object->kind != ObjectKind::Enemy || object->dead || object->blocks.empty()) continue;
    const Vec2 motion = MotionOf(*object);
    if (std::fabs(motion.x) > 1 || std::fabs(motion.y) > 1) bodies.push_back({object, motion});
  }
  return bodies;
}

std::vector<Autopilot::Threat> Autopilot::ThreatsTo(const World& world, Vec2 ship) const {
  std::vector<Threat> threats;
  for (const GameObject* object : world.Objects()) {
    if (object->dead || object->blocks.empty()) continue;
    const float above = ship.y - object->position.y;
    const Vec2 motion = MotionOf(*object);
    if (object->kind == ObjectKind::EnemyShot && motion.y > 1 && above > -10) {
      const float seconds = std::max(0.0f, above) / motion.y;
      if (seconds < ShotHorizon) threats.push_back({object->position.x + motion.x * seconds, ShotWidth, seconds});
    } else if (object->kind == ObjectKind::Enemy && std::fabs(motion.x) <= 1 && std::fabs(motion.y) <= 1 && above > 0 &&
               above < EnemyReach) {
      // Standing low over the ship: it may step down onto it.
      threats.push_back({object->position.x, EnemyWidth, above / EnemyReach, BodyWeight});
    }
  }
  return threats;
}

std::optional<Autopilot> Autopilot::FromEnvironment() {
  const char* setting = std::getenv(AutoplayVariable);
  if (!setting || !*setting) return std::nullopt;
  return FromSetting(setting);
}

Autopilot Autopilot::FromSetting(const std::string& setting) {
  Autopilot pilot;
  const std::string prefix = "skip=";
  for (const std::string& word : corvane::Split(setting, ' ')) {
    if (word == "still") {
      pilot.standsStill_ = true;
    } else if (word.compare(0, prefix.size(), prefix) == 0) {
      for (const std::string& wave : corvane::Split(word.substr(prefix.size()), ','))
        pilot.skipped_.insert(static_cast<int>(corvane::StringToInt(wave, 10)));
    }
  }
  return pilot;
}

PilotKeys Autopilot::Decide(const World& world, int wave, bool bannerShowing) {
  PilotKeys keys = Choose(world, wave, bannerShowing);
  lastSeen_.clear();
  for (const GameObject* object : world.Objects()) lastSeen_[object] = object->position;
  return keys;
}

PilotKeys Autopilot::Choose(const World& world, int wave, bool bannerShowing) const {
  PilotKeys keys;
  const GameObject* ship = world.player;
  if (!ship || bannerShowing) return keys;
  if (Skips(wave)) {
    keys.skip = true;
    return keys;
  }
  if (standsStill_) {
    keys.fire = true;
    return keys;
  }
  const Vec2 at = ship->position;
  // The nearest enemy is the one to stand under, firing all the while.
  const GameObject* target = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (const GameObject* object : world.Objects()) {
    if (object->kind != ObjectKind::Enemy || object->dead || object->blocks.empty()) continue;
    // What is level with the ship or below it cannot be shot, only met.
    if (at.y - object->position.y < object->radius + ShipHalfWidth) continue;
    const float dx = object->position.x - at.x, dy = object->position.y - at.y;
    const float distance = dx * dx + dy * dy;
    if (distance < nearest) {
      nearest = distance;
      target = object;
    }
  }
  keys.fire = true;
  const float wanted = target ? std::clamp(target->position.x, LeftEdge, RightEdge) : at.x;
  // The spot to make for: safe first, then near the wanted place, then near
  // where the ship is.
  const std::vector<Threat> threats = ThreatsTo(world, at);
  const std::vector<MovingBody> bodies = MovingBodies(world);
  float best = at.x, bestCost = std::numeric_limits<float>::max();
  for (float x = LeftEdge; x <= RightEdge; x += 8) {
    const float danger = DangerOfGoing(at.x, x, threats) + BodyWeight * RamDanger(at, ship->velocity.x, x, bodies);
    const float cost = danger * 1000 + std::fabs(x - wanted) + 0.5f * std::fabs(x - at.x);
    if (cost < bestCost) {
      bestCost = cost;
      best = x;
    }
  }
  const float dx = best - at.x;
  SteerToward(std::fabs(dx) < CloseEnough ? 0 : WantedSpeed(at.x, best), ship->velocity.x, keys);
  return keys;
}

}  // namespace stackraid
