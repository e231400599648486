/*
 * Keeps a fixed grid of optional cells together with a budget for each block kind. Painting a cell
 * spends one unit of its kind, and clearing it returns that unit. Ship collects the painted cells,
 * each of which carries its own column and row.
 */
#include "game/ShipDesign.h"

namespace stackraid {

bool ShipDesign::InGrid(int column, int row) {
  return column >= 0 && column < ShipGridWidth && row >= 0 && row < ShipGridHeight;
}

bool ShipDesign::Paint(int column, int row, BlockKind kind, uint32_t colour) {
  // Only Normal and Cannon1 can be painted; anything else, or a position outside the grid, is
  // refused with false.
  if (!InGrid(column, row) || (kind != BlockKind::Normal && kind != BlockKind::Cannon1)) return false;
  if (BudgetOf(kind) <= 0) return false;
  // Refunds the replaced cell's kind before spending a unit for the new one.
  Clear(column, row);
  cells_[IndexOf(column, row)] = ShipCell{kind, colour, column, row};
  --BudgetOf(kind);
  return true;
}

void ShipDesign::Clear(int column, int row) {
  if (!InGrid(column, row)) return;
  std::optional<ShipCell>& cell = cells_[IndexOf(column, row)];
  // An empty cell refunds nothing.
  if (!cell) return;
  ++BudgetOf(cell->kind);
  cell.reset();
}

std::optional<ShipCell> ShipDesign::CellAt(int column, int row) const {
  if (!InGrid(column, row)) return std::nullopt;
  return cells_[IndexOf(column, row)];
}

CustomShip ShipDesign::Ship() const {
  CustomShip ship;
  for (const std::optional<ShipCell>& cell : cells_)
    if (cell) ship.cells.push_back(*cell);
  return ship;
}

}  // namespace stackraid
