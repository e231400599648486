#pragma once
// The autopilot at the keys: it looks at the state on top of the stack at
// the first key question of a frame and answers the whole frame from what
// it decided then. In the play state it holds Left, Right and Space and
// presses N as the autopilot decides, and Enter once the game has ended;
// on each menu it presses one key, C the first time (start the game) and
// Escape afterwards (the game is over: quit).
#include <set>

#include "game/Autopilot.h"
#include "game/KeySource.h"

namespace corvane {
class CStateStack;
}

namespace stackraid {

class AutopilotKeys final : public KeySource {
 public:
  AutopilotKeys(Autopilot pilot, const corvane::CStateStack& states);

  bool Held(int key) override;
  bool Pressed(int key) override;
  // Called when every state has run its frame: the next question decides
  // afresh.
  void EndFrame() { decided_ = false; }

 private:
  void DecideFrame();

  Autopilot pilot_;
  const corvane::CStateStack& states_;
  bool decided_ = false;
  std::set<int> held_, pressed_;
  bool answeredMenu_ = false;  // the menu on top has had its key
  bool gameStarted_ = false;
};

}  // namespace stackraid
