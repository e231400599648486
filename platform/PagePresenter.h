#pragma once
// Showing a picture drawn in memory (the software renderer's page) in a
// window. The window keeps a copy of what it shows, which ReadWindowPixels
// (Paint.h) returns.
#include <cstdint>

namespace platform {

class Window;

// How the page stores its pixels.
enum class PixelLayout {
  X8R8G8B8,  // 32-bit words 0x??RRGGBB
  R5G6B5,    // 16-bit words, widened as c x 255 / 31 and c x 255 / 63
};

// Copies width x height pixels (rows `pitch` bytes apart) into the window's
// picture and shows it. A window that was presented through OpenGL gets a
// fresh SDL window first. False for a null window or pixels, a size that is
// not positive, or when the window has no surface.
bool PresentPixels(Window* window, const void* pixels, int width, int height, int pitch, PixelLayout layout);

}  // namespace platform
