/*
 * Holds one fixed row of facts per block size and answers every per-size lookup from it; a value
 * outside the three sizes falls back to a row with no section, so DrawBlock skips it.
 */
#include "game/Blocks.h"

namespace stackraid {

namespace {
struct SizeFacts {
  const char* section;
  int drawOffset;
  float hitRadius;
  int hitPoints;
};
constexpr SizeFacts Large{"Block", 16, 14, 5};
constexpr SizeFacts Small{"Block.Small", 8, 6, 3};
constexpr SizeFacts Tiny{"Block.Tiny", 4, 3, 1};
constexpr SizeFacts Other{nullptr, 0, 14, 1};  // not drawn

const SizeFacts& FactsOf(BlockSize size) {
  switch (size) {
    case BlockSize::Large: return Large;
    case BlockSize::Small: return Small;
    case BlockSize::Tiny: return Tiny;
  }
  return Other;
}
}  // namespace

const char* SectionNameOf(BlockSize size) { return FactsOf(size).section; }
int DrawOffsetOf(BlockSize size) { return FactsOf(size).drawOffset; }
float HitRadiusOf(BlockSize size) { return FactsOf(size).hitRadius; }
int HitPointsOf(BlockSize size) { return FactsOf(size).hitPoints; }

// A new block starts with a single animation frame at (x, y) and its size's hit points, e.g. 5 for
// Large.
PixelBlock::PixelBlock(float x, float y, uint32_t colour, BlockSize size)
    : positions{{x, y}}, colour(colour), size(size), hitPoints(HitPointsOf(size)) {}

}  // namespace stackraid
