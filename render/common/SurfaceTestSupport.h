#pragma once
// Small surfaces for the pixel tests: filled from a list of stored values,
// row by row, and read back the same way.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "render/common/ContextDescriptor.h"

namespace corvane::test {

using Pixels = std::vector<uint32_t>;

// A surface of `width` x `height` in `format` holding `values` (row major);
// all zero when `values` is empty.
inline void MakeSurface(ContextDescriptor& surface, int width, int height, ImageFormat format,
                        const Pixels& values = {}) {
  ASSERT_TRUE(surface.CreateData(width, height, format));
  for (size_t i = 0; i < values.size(); ++i) {
    surface.PutDirectPixel(int(i % size_t(width)), int(i / size_t(width)), values[i]);
  }
}

// Every stored value, row major.
inline Pixels ReadSurface(const ContextDescriptor& surface) {
  Pixels values;
  for (int y = 0; y < surface.GetHeight(); ++y) {
    for (int x = 0; x < surface.GetWidth(); ++x) values.push_back(surface.GetDirectPixel(x, y));
  }
  return values;
}

}  // namespace corvane::test
