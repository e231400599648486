#include "platform/PagePresenter.h"

#include <SDL.h>

#include <cstddef>
#include <cstring>

#include "platform/SdlWindow.h"
#include "platform/WindowInternals.h"

namespace platform {
namespace {

constexpr uint32_t Opaque = 0xFF000000;

// 5-6-5 widened as c x 255 / 31 and c x 255 / 63, as the screenshots do.
uint32_t Widen565(uint16_t word) {
  const uint32_t red = ((word >> 11) & 0x1Fu) * 255 / 31;
  const uint32_t green = ((word >> 5) & 0x3Fu) * 255 / 63;
  const uint32_t blue = (word & 0x1Fu) * 255 / 31;
  return Opaque | red << 16 | green << 8 | blue;
}

void CopyRow(const uint8_t* source, int width, PixelLayout layout, uint32_t* target) {
  for (int x = 0; x < width; ++x) {
    if (layout == PixelLayout::R5G6B5) {
      uint16_t word;
      std::memcpy(&word, source + 2 * x, sizeof word);
      target[x] = Widen565(word);
    } else {
      uint32_t value;
      std::memcpy(&value, source + 4 * x, sizeof value);
      target[x] = Opaque | value;
    }
  }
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
    CopyRow(rows + static_cast<ptrdiff_t>(y) * pitch, width, layout,
            window->picture.data() + static_cast<size_t>(y) * width);
  }
  return ShowPicture(window);
}

}  // namespace platform
