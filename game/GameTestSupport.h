#pragma once
// Small helpers the game's tests share: a world host that records the
// sounds asked for, and a stay in another working directory.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/World.h"

namespace stackraid::test {

// Records what the world asks to be heard.
class SoundRecorder final : public WorldHost {
 public:
  void PlaySound(const std::string& name, int priority) override { sounds.emplace_back(name, priority); }
  void PlaySoundDirect(const std::string& name) override { direct.push_back(name); }

  std::vector<std::pair<std::string, int>> sounds;  // on the prioritised channels
  std::vector<std::string> direct;
};

// Makes `directory` the working directory until it goes (files named
// relative to it, like data/, are then found there).
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::string& directory) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(directory);
  }
  ~WorkingDirectory() { std::filesystem::current_path(previous_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace stackraid::test
