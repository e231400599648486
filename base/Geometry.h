#pragma once
// Whole-pixel positions and sizes, as the renderers, the input and the GUI
// exchange them.
#include <cstdint>

namespace corvane {

struct Point {
  int32_t x = 0, y = 0;
};

struct Size {
  int32_t width = 0, height = 0;
};

}  // namespace corvane
