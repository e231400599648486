#pragma once
// The fixture the game's state tests share: a directory of their own as the
// working directory, the fake context installed, the posted events
// collected, and frames run with keys pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/FakeGameContext.h"
#include "game/GameTestSupport.h"
#include "text/Strings.h"
#include "text/TestDirectory.h"

namespace stackraid::test {

using Keys = std::set<int>;

inline std::vector<GameObject*> OfKind(const World& world, ObjectKind kind) {
  std::vector<GameObject*> found;
  for (GameObject* object : world.Objects())
    if (object->kind == kind) found.push_back(object);
  return found;
}

// The place of the object in the world's list, or -1.
inline long IndexOf(const World& world, const GameObject* object) {
  const auto& objects = world.Objects();
  const auto at = std::find(objects.begin(), objects.end(), object);
  return at == objects.end() ? -1 : at - objects.begin();
}

// Every state test runs in a directory of its own (the level files are
// read from its data/ folder) with the fake context installed.
class StateTest : public testing::Test {
 protected:
  void Define(const std::string& name, const std::string& text) { game.types.AddDefinition(name, text); }
  void Level(int number, const std::string& text) const {
    directory.MakeFile(corvane::Format("data/level%d.txt", number), text);
  }
  // One frame with the keys pressed in it (held keys stay held).
  void Frame(corvane::GameState& state, float dt, const Keys& pressed = {}) {
    game.input.pressed = pressed;
    state.Update(dt);
    game.input.pressed.clear();
  }

  corvane::test::TestDirectory directory;
  WorkingDirectory workingDirectory{directory.Path()};
  FakeGameContext game;
  PostedEvents events;
};

}  // namespace stackraid::test
