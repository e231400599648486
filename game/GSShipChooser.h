#pragma once
// The ship chooser: the saved custom ships one at a time, turning and
// firing, chosen with the arrow keys (wrapping round) and flown with Enter,
// which starts the play state with "GSGame( CustomShip=<name>)". Esc goes
// back to the menu. With no ships saved it says how to build one and
// ignores Enter and the arrows.
#include <string>
#include <vector>

#include "app/StateStack.h"
#include "game/ShipShowcase.h"

namespace stackraid {

class GSShipChooser : public corvane::GameState {
 public:
  static constexpr uint32_t TitleColour = 0xFFFFFFFF;
  static constexpr uint32_t NameColour = 0xFFC0C0C0;

  GSShipChooser();

  corvane::GameState* Clone() override;
  // Lists the ships, "default" first, and shows the first.
  void Init() override;
  void Render(corvane::IRenderer2d* renderer) override;
  void Update(float dt) override;

  const std::vector<std::string>& Names() const { return names_; }
  int Selected() const { return selected_; }
  const ShipShowcase& Showcase() const { return showcase_; }

 private:
  // Shows the selected ship, read from its file.
  void LoadPreview();
  // Moves the selection by one, wrapping round.
  void Select(int step);

  std::vector<std::string> names_;
  int selected_ = 0;
  ShipShowcase showcase_;
};

}  // namespace stackraid
