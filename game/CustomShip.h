#pragma once
// A ship the player painted on the 9 by 7 builder grid, and its file
// customships/<name>.shp: signed 32-bit little-endian integers, the cell
// count, the grid width and height, then per painted cell its kind, colour
// (0xFFRRGGBB), column and row, in column-major order.
#include <cstdint>
#include <string>
#include <vector>

#include "game/Blocks.h"
#include "text/ByteStream.h"

namespace stackraid {

constexpr int ShipGridWidth = 9;
constexpr int ShipGridHeight = 7;
constexpr int ShipGridCells = ShipGridWidth * ShipGridHeight;

struct ShipCell {
  BlockKind kind = BlockKind::Normal;  // Normal or Cannon1
  uint32_t colour = 0;
  int column = 0, row = 0;
  bool operator==(const ShipCell&) const = default;
};

struct CustomShip {
  std::vector<ShipCell> cells;  // the painted cells, column-major
  bool operator==(const CustomShip&) const = default;
};

// Reads the records the stream holds, at most as many as the grid has cells
// whatever the count says; records of cells outside the grid or of other
// kinds than Normal and Cannon1 are skipped.
CustomShip ReadCustomShip(corvane::ByteStream& stream);
// Writes the whole file; false when a write came up short.
bool WriteCustomShip(corvane::ByteStream& stream, const CustomShip& ship);

}  // namespace stackraid
