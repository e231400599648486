#pragma once
// A picture too large for one texture, cut into tiles of at most 256 x 256
// pixels, each a texture of the renderer with a section covering it.
#include <string>
#include <vector>

#include "render/common/IRenderer2d.h"

namespace corvane {

class TiledImage {
 public:
  static constexpr int TileSize = 256;

  std::string path;
  int columns = 0, rows = 0;
  // Column-major: the tile at (column, row) is sections[column * rows + row].
  std::vector<TextureSection> sections;

  // Where a tile's top-left corner lies relative to the picture's.
  static int TileOffset(int index) { return index * TileSize; }
};

}  // namespace corvane
