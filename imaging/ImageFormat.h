#pragma once
// Pixel format codes. The numbers cross the plug-in boundary (renderers map
// them to their device formats), so they are fixed.
#include <cstdint>

namespace corvane {

enum ImageFormat : int32_t {
  IF_NONE = 0,
  IF_P8 = 1,
  IF_A1R5G5B5 = 2,
  IF_X1R5G5B5 = 3,
  IF_R5G6B5 = 4,
  IF_R8G8B8 = 5,
  IF_X8R8G8B8 = 6,
  IF_A8R8G8B8 = 7,
  IF_A8 = 8,
  IF_A4R4G4B4 = 9,
  IF_P4 = 11,
  IF_P1 = 12,
  IF_P2 = 13,
};

}  // namespace corvane
