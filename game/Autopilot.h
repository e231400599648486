#pragma once
// A player for demonstrations and tests: switched on by STACKRAID_AUTOPLAY,
// it steers under the nearest enemy, fires, dodges enemy shots that fall
// toward the ship and skips the waves it is told to. AutopilotKeys presses
// the keys it decides on, and starts and ends the game from the menu.
//   STACKRAID_AUTOPLAY=1           play every wave
//   STACKRAID_AUTOPLAY=skip=5,9    press N on waves 5 and 9
//   STACKRAID_AUTOPLAY=still       stand where the ship starts, firing
//                                  (the idle player a wave must defeat)
//   STACKRAID_AUTOPLAY=still skip=1,2   both: idle from wave 3 on
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/Blocks.h"
#include "game/PilotForesight.h"

namespace stackraid {

class GameObject;
class World;

constexpr const char* AutoplayVariable = "STACKRAID_AUTOPLAY";

// The keys the autopilot holds (left, right, fire) or presses (skip) in a
// frame.
struct PilotKeys {
  bool left = false, right = false, fire = false, skip = false;
  bool operator==(const PilotKeys&) const = default;
};

class Autopilot {
 public:
  // The autopilot the variable asks for; none when it is unset or empty.
  static std::optional<Autopilot> FromEnvironment();
  // Words separated by spaces: "1", "still", or "skip=" and wave numbers
  // separated by ",".
  static Autopilot FromSetting(const std::string& setting);

  // The keys for this frame of the play state, decided once a frame: the
  // pilot remembers where everything was, to see how what its behaviours
  // move (rocks, diving birds) is going.
  PilotKeys Decide(const World& world, int wave, bool bannerShowing);
  bool Skips(int wave) const { return skipped_.count(wave) != 0; }

  // Something that will cross the ship's row: where, how wide, how soon,
  // and how much meeting it costs (a shot chips a block, a body may ram the
  // whole ship).
  struct Threat {
    float x, width, seconds, weight = 1;
  };

 private:
  // A frame's time as the pilot counts it: a scripted run's.
  static constexpr float FrameSeconds = 0.02f;

  PilotKeys Choose(const World& world, int wave, bool bannerShowing) const;
  // Pixels a second: the object's velocity, or how far it moved since the
  // last frame.
  Vec2 MotionOf(const GameObject& object) const;
  // Enemy shots on their way down, enemies standing low over the ship.
  std::vector<Threat> ThreatsTo(const World& world, Vec2 ship) const;
  // Enemies on the move, any of which may ram the ship.
  std::vector<MovingBody> MovingBodies(const World& world) const;

  std::set<int> skipped_;
  std::unordered_map<const GameObject*, Vec2> lastSeen_;
  bool standsStill_ = false;
};

}  // namespace stackraid
