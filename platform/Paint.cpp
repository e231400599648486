#include "platform/Paint.h"

#include <SDL.h>

#include <algorithm>

#include "platform/BuiltinFont.h"
#include "platform/WindowInternals.h"

namespace platform {
namespace {

constexpr uint32_t Opaque = 0xFF000000;

// An ARGB8888 surface over pixels the caller keeps, copied without blending.
SDL_Surface* WrapPixels(uint32_t* pixels, int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface) SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  return surface;
}

// A picture of another size than the window (a maximised or fullscreen
// window showing a 640 x 480 page): placed as the window's scaling says,
// on black. Whole factors repeat pixels; any other size is filtered
// linearly into the window's scratch picture first.
void ShowScaled(Window* window, SDL_Surface* surface) {
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  const Rect place = PlacePicture(surface->w, surface->h, window->pictureWidth, window->pictureHeight,
                                  window->pictureScaling);
  if (place.Width() <= 0 || place.Height() <= 0) return;
  SDL_Surface* picture = WrapPixels(window->picture.data(), window->pictureWidth, window->pictureHeight);
  if (!picture) return;
  SDL_Rect target{place.left, place.top, place.Width(), place.Height()};
  const bool wholeFactor = window->pictureScaling == PictureScaling::Sharp && target.w >= window->pictureWidth &&
                           target.h >= window->pictureHeight;
  if (wholeFactor) {
    SDL_BlitScaled(picture, nullptr, surface, &target);
  } else {
    window->smoothed.resize(static_cast<size_t>(target.w) * static_cast<size_t>(target.h));
    SDL_Surface* smoothed = WrapPixels(window->smoothed.data(), target.w, target.h);
    if (smoothed && SDL_SoftStretchLinear(picture, nullptr, smoothed, nullptr) == 0) {
      SDL_BlitSurface(smoothed, nullptr, surface, &target);
    }
    SDL_FreeSurface(smoothed);
  }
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
