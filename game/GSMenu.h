#pragma once
// The main menu: the title in letters, a small eagle to turn and fire, the
// keys that lead to the other states, and the best scores.
#include "app/StateStack.h"
#include "game/HighScores.h"
#include "game/World.h"

namespace stackraid {

class GSMenu : public corvane::GameState {
 public:
  static constexpr float TurnDegreesPerSecond = 145;

  GSMenu();
  corvane::GameState* Clone() override;
  void Init() override;
  void Render(corvane::IRenderer2d* renderer) override;
  void Update(float dt) override;

  World& GetWorld() { return world_; }
  GameObject* Eagle() const { return eagle_; }
  const HighScores& Scores() const { return highScores_; }

 private:
  void DrawKeys(corvane::IRenderer2d& renderer) const;
  void DrawHighScores(corvane::IRenderer2d& renderer) const;

  World world_;
  GameObject* eagle_ = nullptr;  // owned by the world
  HighScores highScores_;
};

}  // namespace stackraid
