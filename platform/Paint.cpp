#include "platform/Paint.h"

#include <SDL.h>

#include <algorithm>

#include "platform/BuiltinFont.h"
#include "platform/WindowInternals.h"

namespace platform {
namespace {

constexpr uint32_t Opaque = 0xFF000000;

// A picture of another size than the window (a fullscreen window showing a
// 640 x 480 page): scaled to fit, keeping its proportions, centred on black.
void ShowScaled(Window* window, SDL_Surface* surface) {
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  if (window->pictureWidth <= 0 || window->pictureHeight <= 0) return;
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(window->picture.data(), window->pictureWidth,
                                                            window->pictureHeight, 32, window->pictureWidth * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
  if (!picture) return;
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  // The largest size of the picture's proportions that fits.
  const int64_t widthFitsBy = int64_t{surface->w} * window->pictureHeight;
  const int64_t heightFitsBy = int64_t{surface->h} * window->pictureWidth;
  SDL_Rect target{0, 0, surface->w, surface->h};
  if (widthFitsBy > heightFitsBy) {
    target.w = static_cast<int>(heightFitsBy / window->pictureHeight);
  } else {
    target.h = static_cast<int>(widthFitsBy / window->pictureWidth);
  }
  target.x = (surface->w - target.w) / 2;
  target.y = (surface->h - target.h) / 2;
  SDL_BlitScaled(picture, nullptr, surface, &target);
  SDL_FreeSurface(picture);
}

}  // namespace

bool ShowPicture(Window* window) {
  if (!HasSdlWindow(window)) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window->sdl);
  if (!surface) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  const bool sameSize = window->pictureWidth == surface->w && window->pictureHeight == surface->h;
  if (sameSize) {
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, window->picture.data(),
                      window->pictureWidth * 4, surface->format->format, surface->pixels, surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!sameSize) ShowScaled(window, surface);
  SDL_UpdateWindowSurface(window->sdl);
  window->presented = true;
  return true;
}

WindowPainter::WindowPainter(Window* window) : window_(window) {
  if (!HasSdlWindow(window)) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window->sdl);
  if (!surface) return;
  // The picture lives on between painters, like the contents of a window;
  // a new size starts over in black.
  if (window->pictureWidth != surface->w || window->pictureHeight != surface->h) {
    window->picture.assign(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h), Opaque);
    window->pictureWidth = surface->w;
    window->pictureHeight = surface->h;
  }
  pixels_ = window->picture.data();
  width_ = pitch_ = surface->w;
  height_ = surface->h;
}

WindowPainter::~WindowPainter() {
  if (pixels_) ShowPicture(window_);
}

void WindowPainter::FillRect(int x, int y, int width, int height, uint32_t colour) {
  if (!pixels_) return;
  // 64-bit edges: huge sizes must not wrap around.
  int64_t left = std::max<int64_t>(x, 0), top = std::max<int64_t>(y, 0);
  int64_t right = std::min<int64_t>(int64_t{x} + width, width_);
  int64_t bottom = std::min<int64_t>(int64_t{y} + height, height_);
  for (int64_t row = top; row < bottom; ++row) {
    std::fill(pixels_ + row * pitch_ + left, pixels_ + row * pitch_ + std::max(left, right), colour | Opaque);
  }
}

void WindowPainter::DrawText(int x, int y, const char* text, uint32_t colour) {
  if (!pixels_ || !text) return;
  int64_t penX = x;  // 64-bit: a pen far to the right must not wrap around
  for (; *text && penX < width_; ++text) {
    const builtin_font::Glyph& glyph = builtin_font::GlyphFor(static_cast<uint8_t>(*text));
    for (int row = 0; row < builtin_font::CellHeight; ++row) {
      int64_t py = int64_t{y} + row;
      if (py < 0 || py >= height_) continue;
      for (int column = 0; column < builtin_font::MaxGlyphWidth; ++column) {
        int64_t px = penX + column;
        if ((glyph.rows[row] & (0x80 >> column)) && px >= 0 && px < width_) pixels_[py * pitch_ + px] = colour | Opaque;
      }
    }
    penX += glyph.advance;
  }
}

bool ReadWindowPixels(Window* window, std::vector<uint32_t>* pixels, int* width, int* height) {
  if (!HasSdlWindow(window) || !window->presented) return false;
  if (pixels) *pixels = window->picture;
  if (width) *width = window->pictureWidth;
  if (height) *height = window->pictureHeight;
  return true;
}

}  // namespace platform
