#pragma once
// The ship builder: a 9 by 7 grid painted with the mouse in the brush's
// colour and kind within the budgets of plain blocks and cannons, the ship
// shown turning and firing beside it, and saved under a typed name as
// customships/<name>.shp. Esc goes back to the menu.
#include <memory>

#include "app/StateStack.h"
#include "base/Geometry.h"
#include "game/ShipDesign.h"
#include "game/ShipShowcase.h"

namespace stackraid {

class ShipBuilderScreen;

class GSShipBuilder : public corvane::GameState {
 public:
  static constexpr corvane::Point GridOrigin{100, 176};
  static constexpr int CellPixels = 16;
  static constexpr uint32_t GridColour = 0xFF00FF00;
  static constexpr uint32_t CannonMarkColour = 0xFFFFFFFF;

  GSShipBuilder();
  ~GSShipBuilder() override;

  corvane::GameState* Clone() override;
  // Puts the controls on the GUI root.
  void Init() override;
  // Takes them off again.
  void Exit() override;
  void Render(corvane::IRenderer2d* renderer) override;
  void Update(float dt) override;

  // Saves the design under the typed name and shows whether that worked.
  void SaveShip();

  const ShipDesign& Design() const { return design_; }
  const ShipShowcase& Showcase() const { return showcase_; }
  ShipBuilderScreen* Screen() const { return screen_; }

 private:
  // The grid cell under the mouse pointer, or false outside the grid or
  // without input.
  bool CellUnderPointer(int& column, int& row) const;
  // The preview and the budget labels after the design changed.
  void RebuildPreview();

  ShipDesign design_;
  ShipShowcase showcase_;
  ShipBuilderScreen* screen_ = nullptr;  // owned by the GUI root while shown
};

}  // namespace stackraid
