#pragma once
// Small helpers the game's tests share: a world host that records the
// sounds asked for, and a stay in another working directory.
#include <string>
#include <utility>
#include <vector>

#include "game/World.h"
#include "tests/support/WorkingDirectory.h"

namespace stackraid::test {

// Records what the world asks to be heard.
class SoundRecorder final : public WorldHost {
 public:
  void PlaySound(const std::string& name, int priority) override { sounds.emplace_back(name, priority); }
  void PlaySoundDirect(const std::string& name) override { direct.push_back(name); }

  std::vector<std::pair<std::string, int>> sounds;  // on the prioritised channels
  std::vector<std::string> direct;
};

using corvane::test::WorkingDirectory;

}  // namespace stackraid::test
