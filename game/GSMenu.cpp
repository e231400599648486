#include "game/GSMenu.h"

#include "app/EventQueue.h"
#include "game/GameContext.h"
#include "game/ObjectTypes.h"
#include "text/Strings.h"

namespace stackraid {

namespace {
constexpr uint32_t TitleColour = 0xFFC0C0C0;
constexpr const char* Title = "stackraid";
}  // namespace

GSMenu::GSMenu() : world_(Game().Types()) {}

corvane::GameState* GSMenu::Clone() {
  auto* clone = new GSMenu;
  clone->name = "GSMenu";
  return clone;
}

void GSMenu::Init() {
  eagle_ = Game().Types().SpawnObject("eagle1", UnsetColour, 0);
  eagle_->MoveTo(320, 240);
  for (PixelBlock& block : eagle_->blocks) {
    if (block.kind == BlockKind::Cannon1 || block.kind == BlockKind::Cannon2) eagle_->cannons.push_back(&block);
  }
  world_.AddObject(eagle_);
}

void GSMenu::Update(float dt) {
  if (KeyHeld(key::Left)) eagle_->angle -= TurnDegreesPerSecond * dt;
  if (KeyHeld(key::Right)) eagle_->angle += TurnDegreesPerSecond * dt;
  if (KeyPressed(key::Space)) {
    eagle_->fireDirectionOffset = 180;  // shots leave upwards at angle 0
    world_.Fire(*eagle_, "enemyshot1", 120, eagle_->angle, 1);
  }
  // Only the first state key pressed in a frame counts.
  struct StateKey {
    int key;
    const char* state;
  };
  corvane::CEventQueue& events = corvane::CEventQueue::Instance();
  bool switched = false;
  for (const StateKey& entry : {StateKey{key::P, "GSShipChooser"}, StateKey{key::E, "GSEdit"},
                                StateKey{key::S, "GSShipBuilder"}, StateKey{key::C, "GSGame"}}) {
    if (!switched && KeyPressed(entry.key)) {
      events.PostEvent("App.ChangeState", entry.state);
      switched = true;
    }
  }
  if (!switched && KeyPressed(key::Escape)) events.PostEvent("App.ShutDown", 0, 0, 0, 0);
  world_.Drift(dt);
}

void GSMenu::Render(corvane::IRenderer2d* renderer) {
  world_.DrawWorld(*renderer, Game());
  for (int i = 0; Title[i] != '\0'; ++i) {
    if (Title[i] == ' ') continue;
    GameObject* letter = Game().Types().SpawnObject(corvane::Format("letter%c", Title[i]), TitleColour, 0);
    letter->angle = 90.0f * static_cast<float>(i);
    letter->MoveTo(155 + 25 * static_cast<float>(i), 90);
    DrawObject(*renderer, Game(), *letter);
    delete letter;
  }
}

}  // namespace stackraid
