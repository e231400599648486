#include "platform/PagePresenter.h"

#include <SDL.h>

#include <cstddef>
#include <cstring>

#include "platform/SdlWindow.h"
#include "platform/WindowInternals.h"

namespace platform {
namespace {

constexpr uint32_t Opaque = 0xFF000000;

// 5-6-5 widened as c x 255 / 31 and c x 255 / 63, as the screenshots do
// (v x 1053 >> 7 and v x 4145 >> 10 are those quotients, without dividing).
void CopyRow565(const uint8_t* source, int width, uint32_t* target) {
  for (int x = 0; x < width; ++x) {
    uint16_t word;
    std::memcpy(&word, source + 2 * x, sizeof word);
    const uint32_t red = (word >> 11) * 1053u >> 7;
    const uint32_t green = ((word >> 5) & 0x3Fu) * 4145u >> 10;
    const uint32_t blue = (word & 0x1Fu) * 1053u >> 7;
    target[x] = Opaque | red << 16 | green << 8 | blue;
  }
}

void CopyRow8888(const uint8_t* source, int width, uint32_t* target) {
  std::memcpy(target, source, static_cast<size_t>(width) * 4);
  for (int x = 0; x < width; ++x) target[x] |= Opaque;
}

}  // namespace

bool PresentPixels(Window* window, const void* pixels, int width, int height, int pitch, PixelLayout layout) {
  if (!HasSdlWindow(window) || !pixels || width <= 0 || height <= 0) return false;
  // SDL 2.26 cannot give a window surface to a window made for OpenGL.
  if ((SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_OPENGL) && !RecreateSdlWindow(window, 0)) return false;
  window->picture.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  window->pictureWidth = width;
  window->pictureHeight = height;
  const auto* rows = static_cast<const uint8_t*>(pixels);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = rows + static_cast<ptrdiff_t>(y) * pitch;
    uint32_t* target = window->picture.data() + static_cast<size_t>(y) * width;
    if (layout == PixelLayout::R5G6B5) CopyRow565(row, width, target);
    else CopyRow8888(row, width, target);
  }
  return ShowPicture(window);
}

}  // namespace platform
