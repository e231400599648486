#pragma once
// The ship builder's grid: which of the 9 by 7 cells are painted with what,
// and the budgets of 14 plain blocks and 3 cannons that painting spends
// and clearing refunds.
#include <array>
#include <cstdint>
#include <optional>

#include "game/CustomShip.h"

namespace stackraid {

class ShipDesign {
 public:
  static constexpr int BlockBudget = 14;
  static constexpr int CannonBudget = 3;

  // Paints the cell with a Normal or Cannon1 block of the colour, when the
  // budget of that kind has one left; a block the cell held before is
  // refunded. The budget is looked at before the refund, so with a spent
  // budget not even a cell of the same kind can be repainted. False (and
  // nothing changes) for a spent budget, another kind or a cell outside
  // the grid.
  bool Paint(int column, int row, BlockKind kind, uint32_t colour);
  // Empties the cell and refunds its block; nothing for an empty cell or
  // one outside the grid.
  void Clear(int column, int row);

  // The painted cell, or nothing for an empty one or one outside the grid.
  std::optional<ShipCell> CellAt(int column, int row) const;
  int BlocksLeft() const { return blocksLeft_; }
  int CannonsLeft() const { return cannonsLeft_; }
  // The painted cells in column-major order, as the ship file keeps them.
  CustomShip Ship() const;

 private:
  static bool InGrid(int column, int row);
  static int IndexOf(int column, int row) { return column * ShipGridHeight + row; }
  int& BudgetOf(BlockKind kind) { return kind == BlockKind::Cannon1 ? cannonsLeft_ : blocksLeft_; }

  std::array<std::optional<ShipCell>, ShipGridCells> cells_;  // column-major
  int blocksLeft_ = BlockBudget;
  int cannonsLeft_ = CannonBudget;
};

}  // namespace stackraid
