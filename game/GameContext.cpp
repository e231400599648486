/*
 * Keeps the one current GameContext that Game() hands out, and merges the autopilot's keys with
 * the real input, so a key counts when either source reports it.
 */
#include "game/GameContext.h"

#include <cassert>

#include "app/PluginInterfaces.h"
#include "game/KeySource.h"

namespace stackraid {

namespace {
GameContext* current = nullptr;
}

GameContext& Game() {
  // Calling Game() before SetGame, or after the destructor reset it to null, fails here in debug
  // builds.
  assert(current && "a game state runs without the application");
  return *current;
}

void SetGame(GameContext* context) { current = context; }

// The other player is asked first, so that it hears every question.
bool KeyHeld(int key) {
  KeySource* player = Game().Player();
  corvane::IInputPlugin* input = Game().Input();
  return (player && player->Held(key)) || (input && input->IsKeyDown(key));
}

bool KeyPressed(int key) {
  KeySource* player = Game().Player();
  corvane::IInputPlugin* input = Game().Input();
  return (player && player->Pressed(key)) || (input && input->WasKeyPressed(key));
}

}  // namespace stackraid
