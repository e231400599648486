#include "game/Random.h"

#include <cstdint>

namespace stackraid {
namespace {
uint32_t state = 1;
}  // namespace

void SeedRandom(unsigned seed) { state = seed; }

int Random() {
  // A linear congruential step; the high bits are the well-mixed ones.
  state = state * 1103515245u + 12345u;
  return static_cast<int>((state >> 16) & RandomMax);
}

}  // namespace stackraid
