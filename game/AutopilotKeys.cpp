/*
 * Answers the key questions of a frame from the state on top of the stack, deciding once at the
 * first Held or Pressed call and replaying the stored held and pressed sets until EndFrame clears
 * the decided flag.
 */
#include "game/AutopilotKeys.h"

#include <utility>

#include "app/StateStack.h"
#include "game/GSGame.h"
#include "game/GSMenu.h"
#include "game/GameContext.h"

namespace stackraid {

AutopilotKeys::AutopilotKeys(Autopilot pilot, const corvane::CStateStack& states)
    : pilot_(std::move(pilot)), states_(states) {}

bool AutopilotKeys::Held(int key) {
  DecideFrame();
  return held_.count(key) != 0;
}

bool AutopilotKeys::Pressed(int key) {
  DecideFrame();
  return pressed_.count(key) != 0;
}

void AutopilotKeys::DecideFrame() {
  if (decided_) return;
  decided_ = true;
  held_.clear();
  pressed_.clear();
  corvane::GameState* top = states_.Top();
  const bool menu = dynamic_cast<GSMenu*>(top) != nullptr;
  // answeredMenu_ stays true while a menu stays on top, so each menu visit gets one key;
  // gameStarted_ turns the first visit's C into Escape on later visits.
  if (menu && !answeredMenu_) {
    pressed_.insert(gameStarted_ ? key::Escape : key::C);
    gameStarted_ = true;
  }
  answeredMenu_ = menu;
  if (auto* game = dynamic_cast<GSGame*>(top)) {
    // The game is over: back to the menu, which the autopilot then quits.
    if (game->GetEnding() != GSGame::Ending::None) {
      pressed_.insert(key::Enter);
      // Returning before the pilot decides means an ended game is only left, never steered or
      // fired in.
      return;
    }
    const PilotKeys keys = pilot_.Decide(game->GetWorld(), game->Wave(), game->BannerTimer() > 0);
    if (keys.left) held_.insert(key::Left);
    if (keys.right) held_.insert(key::Right);
    if (keys.fire) held_.insert(key::Space);
    if (keys.skip) pressed_.insert(key::N);
  }
}

}  // namespace stackraid
