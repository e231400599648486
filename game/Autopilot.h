#pragma once
// A player for demonstrations and tests: switched on by STACKRAID_AUTOPLAY,
// it steers under the nearest enemy, fires, dodges enemy shots that fall
// toward the ship and skips the waves it is told to. AutopilotKeys presses
// the keys it decides on, and starts and ends the game from the menu.
//   STACKRAID_AUTOPLAY=1           play every wave
//   STACKRAID_AUTOPLAY=skip=5,9    press N on waves 5 and 9
//   STACKRAID_AUTOPLAY=still       stand where the ship starts, firing
//                                  (the idle player a wave must defeat)
#include <optional>
#include <set>
#include <string>

namespace stackraid {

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
  // "1", "still", or "skip=" and wave numbers separated by ",".
  static Autopilot FromSetting(const std::string& setting);

  // The keys for this frame of the play state.
  PilotKeys Decide(const World& world, int wave, bool bannerShowing) const;
  bool Skips(int wave) const { return skipped_.count(wave) != 0; }

 private:
  std::set<int> skipped_;
  bool standsStill_ = false;
};

}  // namespace stackraid
