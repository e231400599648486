/*
 * Turns display modes into one sorted list without duplicates and picks a mode from it for a
 * request. ChooseMode returns the first mode that serves the request, so the order
 * SortedUniqueModes gives decides which mode wins when several fit.
 */
#include "render/gl/GLModes.h"

#include <algorithm>
#include <tuple>

namespace corvane::gl {

int DeviceFormatCode(ImageFormat format) {
  switch (format) {
    case IF_R8G8B8: return 20;
    case IF_A8R8G8B8: return 21;
    case IF_X8R8G8B8: return 22;
    case IF_R5G6B5: return 23;
    case IF_X1R5G5B5: return 24;
    case IF_A1R5G5B5: return 25;
    case IF_A4R4G4B4: return 26;
    case IF_A8: return 28;
    case IF_P8: return 41;
    default: return 0;
  }
}

std::vector<DisplayMode> SortedUniqueModes(std::vector<DisplayMode> modes) {
  const auto key = [](const DisplayMode& mode) {
    // Negating the code puts higher codes first: IF_A1R5G5B5 (key -25) sorts before IF_R5G6B5
    // (-23), which sorts before IF_X8R8G8B8 (-22).
    return std::make_tuple(-DeviceFormatCode(mode.format), mode.width, mode.height);
  };
  std::sort(modes.begin(), modes.end(), [&](const DisplayMode& a, const DisplayMode& b) { return key(a) < key(b); });
  // std::unique drops only equal neighbours, and the sort on format, width and height puts equal
  // modes side by side.
  modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
  return modes;
}

namespace {

bool FormatServes(ImageFormat format, int depth) {
  switch (format) {
    case IF_X8R8G8B8:
    case IF_A8R8G8B8:
    case IF_X1R5G5B5:
    case IF_A1R5G5B5: return true;
    case IF_R8G8B8: return depth == 24 || depth == 32;
    case IF_R5G6B5: return depth == 16;
    default: return false;
  }
}

}  // namespace

std::optional<DisplayMode> ChooseMode(const std::vector<DisplayMode>& modes, int width, int height, int depth,
                                      bool windowed) {
  for (const DisplayMode& mode : modes) {
    if (!windowed && (mode.width < width || mode.height < height)) continue;
    // Windowed requests check the mode's own bit count, so a windowed R5G6B5 mode counts as 16
    // bits and fits.
    if (FormatServes(mode.format, windowed ? GetBitsPerPixel(mode.format) : depth)) return mode;
  }
  return std::nullopt;
}

}  // namespace corvane::gl
