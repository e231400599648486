#include "platform/Paint.h"

#include <SDL.h>

#include <algorithm>

#include "platform/BuiltinFont.h"
#include "platform/WindowInternals.h"

namespace platform {
namespace {

constexpr uint32_t Opaque = 0xFF000000;

}  // namespace

bool ShowPicture(Window* window) {
  if (!HasSdlWindow(window)) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window->sdl);
  if (!surface) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  // Only the part both share: the surface may be smaller than the picture.
  const int width = std::min(window->pictureWidth, surface->w);
  const int height = std::min(window->pictureHeight, surface->h);
  if (width > 0 && height > 0) {
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, window->picture.data(), window->pictureWidth * 4,
                      surface->format->format, surface->pixels, surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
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
