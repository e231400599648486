// Draws the game's block sprites, the one picture every object is built
// from, and saves it as a TGA:
//   make-block-sprites content/media/blocks.tga
// Three sizes side by side on one row: 32 x 32 at x 0, 16 x 16 at x 32 and
// 8 x 8 at x 48. The blocks are light grey, so colouring them shows the
// object's colours nearly as given, with a bright top-left and a shaded
// bottom-right edge that make the bevel of a block.
#include <algorithm>
#include <cstdio>

#include "imaging/FormatTGA.h"
#include "imaging/ImageData.h"

namespace {

struct Sprite {
  int x, side;
};
constexpr Sprite Sprites[] = {{0, 32}, {32, 16}, {48, 8}};

// The grey level of a pixel of a block of `side` pixels.
int GreyAt(int x, int y, int side) {
  const int edge = std::max(1, side / 8);  // bevel width
  if (x < edge || y < edge) return 255;
  if (x >= side - edge || y >= side - edge) return 150;
  // A soft light from the top-left across the face.
  return 235 - 25 * (x + y) / (2 * side);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.tga>\n", argv[0]);
    return 2;
  }
  corvane::ImageData picture;
  if (!picture.CreateData(56, 32, corvane::IF_X8R8G8B8)) return 1;
  for (const Sprite& sprite : Sprites) {
    for (int y = 0; y < sprite.side; ++y) {
      for (int x = 0; x < sprite.side; ++x) {
        const uint32_t grey = static_cast<uint32_t>(GreyAt(x, y, sprite.side));
        *reinterpret_cast<uint32_t*>(picture.GetPixelAddress(sprite.x + x, y)) = grey * 0x010101u;
      }
    }
  }
  picture.ConvertSelfTo(corvane::IF_R8G8B8);
  if (!corvane::CFormatTGA().Save(argv[1], &picture, nullptr)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
