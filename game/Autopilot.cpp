#include "game/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "game/World.h"
#include "text/Strings.h"

namespace stackraid {

namespace {
// The ship's steering: the most speed it reaches (1000 px/s^2 against the
// damping of inertia), and how close counts as under the target.
constexpr float TopSpeed = 285;
constexpr float CloseEnough = 6;
// A falling shot is dangerous when it is this close above the ship and
// this near to its column.
constexpr float DangerAbove = 140, DangerBeside = 22;
constexpr float LeftEdge = 40, RightEdge = 600;

// Holds the key that brings the ship's speed toward `wanted`.
void SteerToward(float wanted, float speed, PilotKeys& keys) {
  constexpr float Slack = 25;
  if (wanted > speed + Slack) keys.right = true;
  else if (wanted < speed - Slack) keys.left = true;
}
}  // namespace

std::optional<Autopilot> Autopilot::FromEnvironment() {
  const char* setting = std::getenv(AutoplayVariable);
  if (!setting || !*setting) return std::nullopt;
  return FromSetting(setting);
}

Autopilot Autopilot::FromSetting(const std::string& setting) {
  Autopilot pilot;
  const std::string prefix = "skip=";
  if (setting.compare(0, prefix.size(), prefix) == 0) {
    for (const std::string& wave : corvane::Split(setting.substr(prefix.size()), ','))
      pilot.skipped_.insert(static_cast<int>(corvane::StringToInt(wave, 10)));
  }
  return pilot;
}

bool Autopilot::StartsGameFromMenu() {
  static bool started = false;
  const bool first = !started;
  started = true;
  return first;
}

PilotKeys Autopilot::Decide(const World& world, int wave, bool bannerShowing) const {
  PilotKeys keys;
  const GameObject* ship = world.player;
  if (!ship || bannerShowing) return keys;
  if (Skips(wave)) {
    keys.skip = true;
    return keys;
  }
  const Vec2 at = ship->position;
  // The nearest falling shot in the ship's column is dodged first, toward
  // the side with more room.
  const GameObject* danger = nullptr;
  for (const GameObject* object : world.Objects()) {
    if (object->kind != ObjectKind::EnemyShot || object->dead) continue;
    const float above = at.y - object->position.y;
    if (above < 0 || above > DangerAbove || std::fabs(object->position.x - at.x) > DangerBeside) continue;
    if (!danger || object->position.y > danger->position.y) danger = object;
  }
  if (danger) {
    const bool goLeft = danger->position.x > at.x ? at.x - LeftEdge > 2 * DangerBeside
                                                  : RightEdge - at.x < 2 * DangerBeside;
    SteerToward(goLeft ? -TopSpeed : TopSpeed, ship->velocity.x, keys);
    keys.fire = true;
    return keys;
  }
  // Otherwise under the nearest enemy, firing all the while.
  const GameObject* target = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (const GameObject* object : world.Objects()) {
    if (object->kind != ObjectKind::Enemy || object->dead || object->blocks.empty()) continue;
    const float dx = object->position.x - at.x, dy = object->position.y - at.y;
    const float distance = dx * dx + dy * dy;
    if (distance < nearest) {
      nearest = distance;
      target = object;
    }
  }
  keys.fire = true;
  if (!target) return keys;
  const float dx = target->position.x - at.x;
  const float wanted = std::fabs(dx) < CloseEnough ? 0 : std::clamp(dx * 4, -TopSpeed, TopSpeed);
  SteerToward(wanted, ship->velocity.x, keys);
  return keys;
}

}  // namespace stackraid
