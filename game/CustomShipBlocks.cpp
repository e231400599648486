/*
 * Lays a custom ship's cells out as Tiny blocks around a game object's centre and measures how far
 * the farthest block reaches.
 */
#include "game/CustomShipBlocks.h"

#include <algorithm>
#include <cmath>

namespace stackraid {

void AppendShipBlocks(const CustomShip& ship, GameObject& target) {
  for (const ShipCell& cell : ship.cells) {
    const float x = static_cast<float>((cell.column - ShipGridWidth / 2) * ShipCellSpacing);
    const float y = static_cast<float>((cell.row - ShipGridHeight / 2) * ShipCellSpacing);
    PixelBlock& block = target.blocks.emplace_back(x, y, cell.colour, BlockSize::Tiny);
    block.kind = cell.kind;
  }
}

float ShipRadius(const GameObject& object) {
  float largest = 0;
  for (const PixelBlock& block : object.blocks) {
    const Vec2 at = block.positions.front();
    largest = std::max(largest, std::sqrt(at.x * at.x + at.y * at.y));
  }
  // Blocks at (-24, 0), (0, -18) and (24, 0) give 24 + 3 = 27.
  return largest + 3;
}

}  // namespace stackraid
