#pragma once
// Whole-pixel positions, sizes and rectangles, as the renderers, the input
// and the GUI exchange them.
#include <cstdint>

namespace corvane {

struct Point {
  int32_t x = 0, y = 0;
};

struct Size {
  int32_t width = 0, height = 0;
};

// Left and top inside, right and bottom just outside.
struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;

  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
};

}  // namespace corvane
