#pragma once
// The pixels of a one-pixel line, both end points included, as every
// renderer draws them (so that lines match between renderers): Bresenham's
// walk, in 64 bits so that far-away points never overflow, with only the
// pixels inside the clip rectangle (edges inclusive) handed to `plot`.
#include <cstdint>
#include <cstdlib>

namespace corvane {

template <class Plot>
void WalkLine(int64_t x, int64_t y, int64_t endX, int64_t endY, int64_t left, int64_t top, int64_t right,
              int64_t bottom, Plot plot) {
  // Both ends beyond the same edge: nothing to draw.
  if ((x < left && endX < left) || (x > right && endX > right) || (y < top && endY < top) ||
      (y > bottom && endY > bottom)) {
    return;
  }
  const int64_t dx = std::abs(endX - x), dy = -std::abs(endY - y);
  const int stepX = x < endX ? 1 : -1, stepY = y < endY ? 1 : -1;
  int64_t error = dx + dy;
  for (;;) {
    if (x >= left && x <= right && y >= top && y <= bottom) plot(static_cast<int>(x), static_cast<int>(y));
    if (x == endX && y == endY) break;
    const int64_t doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

}  // namespace corvane
