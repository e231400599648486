#include "game/GameContext.h"

#include <cassert>

#include "app/PluginInterfaces.h"

namespace stackraid {

namespace {
GameContext* current = nullptr;
}

GameContext& Game() {
  assert(current && "a game state runs without the application");
  return *current;
}

void SetGame(GameContext* context) { current = context; }

bool KeyHeld(int key) {
  corvane::IInputPlugin* input = Game().Input();
  return input && input->IsKeyDown(key);
}

bool KeyPressed(int key) {
  corvane::IInputPlugin* input = Game().Input();
  return input && input->WasKeyPressed(key);
}

}  // namespace stackraid
