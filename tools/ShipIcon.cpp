/*
 * Draws a ship's cells into a square icon: it takes the cells' bounding box, picks the largest
 * whole-pixel cell side that fits the box's longer side, centres the box, and fills each cell with
 * the grey sprite scaled to that side and tinted by Shaded.
 */
#include "tools/ShipIcon.h"

#include <algorithm>
#include <climits>

namespace stackraid::tools {

namespace {

// The block colour shaded by the sprite's grey, as the renderers colourise.
uint32_t Shaded(uint32_t colour, uint32_t grey) {
  uint32_t shaded = 0xFF000000u;
  // Each colour channel is multiplied by grey/255 and alpha is set to opaque: 0xFFFF0000 with grey
  // 128 gives red 255*128/255 = 128, so 0xFF800000.
  for (int shift = 0; shift < 24; shift += 8) shaded |= ((colour >> shift & 0xFF) * grey / 255) << shift;
  return shaded;
}

}  // namespace

bool DrawShipIcon(const CustomShip& ship, const corvane::ImageData& blocks, int blockSide, int size,
                  corvane::ImageData& icon) {
  if (ship.cells.empty() || size < 1 || blockSide < 1 || blocks.GetWidth() < blockSide ||
      blocks.GetHeight() < blockSide || !icon.CreateData(size, size, corvane::IF_A8R8G8B8)) {
    return false;
  }
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const ShipCell& cell : ship.cells) {
    left = std::min(left, cell.column);
    right = std::max(right, cell.column);
    top = std::min(top, cell.row);
    bottom = std::max(bottom, cell.row);
  }
  const int columns = right - left + 1, rows = bottom - top + 1;
  // Example: columns 2 and 3 of one row in a 16-pixel icon give side 8, x0 0 and y0 4. A ship more
  // than size cells wide keeps side 1 and gets a negative offset, and the bounds check below drops
  // what falls outside.
  const int side = std::max(1, size / std::max(columns, rows));
  const int x0 = (size - columns * side) / 2, y0 = (size - rows * side) / 2;
  for (const ShipCell& cell : ship.cells) {
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const int px = x0 + (cell.column - left) * side + x, py = y0 + (cell.row - top) * side + y;
        if (px < 0 || py < 0 || px >= size || py >= size) continue;
        // Because x < side, x * blockSide / side stays under blockSide, so the sprite is sampled
        // nearest-neighbour inside its top-left square. The grey is read from bits 16 to 23 of the
        // pixel.
        const uint32_t grey = blocks.GetPixel(x * blockSide / side, y * blockSide / side) >> 16 & 0xFF;
        *reinterpret_cast<uint32_t*>(icon.GetPixelAddress(px, py)) = Shaded(cell.colour, grey);
      }
    }
  }
  return true;
}

}  // namespace stackraid::tools
