/*
 * Runs the ship chooser. Init lists the saved ship names and previews the first. The arrows move
 * selected_ and reload the preview from its file, so the preview is read afresh on every move.
 * Enter posts a change to the play state carrying the chosen name.
 */
#include "game/GSShipChooser.h"

#include "app/EventQueue.h"
#include "game/CustomShipFiles.h"
#include "game/GameContext.h"
#include "render/common/IRenderer2d.h"

namespace stackraid {

namespace {
constexpr float PreviewX = 320, PreviewY = 240;
constexpr const char* Title = "Choose a ship and press Enter";
constexpr const char* NoShips = "No ships yet: press S in the menu to build one";

void ChangeState(const std::string& state) { corvane::CEventQueue::Instance().PostEvent("App.ChangeState", state); }
}  // namespace

GSShipChooser::GSShipChooser() : showcase_(Game().Types(), PreviewX, PreviewY) {}

corvane::GameState* GSShipChooser::Clone() {
  auto* clone = new GSShipChooser;
  clone->name = "GSShipChooser";
  return clone;
}

void GSShipChooser::Init() {
  names_ = ListCustomShips();
  selected_ = 0;
  LoadPreview();
}

void GSShipChooser::LoadPreview() {
  CustomShip ship;
  // With no names, an empty default CustomShip is shown.
  if (!names_.empty()) LoadCustomShip(names_[selected_], ship);
  showcase_.Show(ship);
}

void GSShipChooser::Select(int step) {
  const int count = static_cast<int>(names_.size());
  // Adding count before the modulo keeps the result non-negative: with 3 ships, stepping -1 from 0
  // gives (0 + 3 - 1) % 3 = 2. count is never zero here, because Update calls this only when
  // names_ is not empty.
  selected_ = (selected_ + count + step) % count;
  LoadPreview();
}

void GSShipChooser::Update(float dt) {
  if (!names_.empty()) {
    if (KeyPressed(key::Enter) || KeyPressed(key::KeypadEnter)) {
      ChangeState("GSGame( CustomShip=" + names_[selected_] + ")");
      // Returning here leaves the arrows and the showcase alone in the frame the change is posted.
      return;
    }
    if (KeyPressed(key::Left) || KeyPressed(key::Up)) Select(-1);
    if (KeyPressed(key::Right) || KeyPressed(key::Down)) Select(1);
  }
  showcase_.Update(dt);
  if (KeyPressed(key::Escape)) ChangeState("GSMenu");
}

void GSShipChooser::Render(corvane::IRenderer2d* renderer) {
  corvane::CBasicFont* font = Game().Font("GUI");
  renderer->DrawTextCentered(font, 320, 30, Title, TitleColour);
  showcase_.Draw(*renderer, Game());
  renderer->DrawTextCentered(font, 320, 380, names_.empty() ? NoShips : names_[selected_].c_str(), NameColour);
}

}  // namespace stackraid
