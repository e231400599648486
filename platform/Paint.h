#pragma once
// Painting into a window while no renderer owns it: the loading screen and
// the console use filled rectangles and the built-in bitmap font.
#include <cstdint>
#include <vector>

namespace platform {

class Window;

// Draws into the window's picture from construction until destruction, when
// the picture is shown. Colours are 0xAARRGGBB; alpha is ignored (opaque).
class WindowPainter {
 public:
  explicit WindowPainter(Window* window);
  ~WindowPainter();
  WindowPainter(const WindowPainter&) = delete;
  WindowPainter& operator=(const WindowPainter&) = delete;

  bool IsValid() const { return pixels_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  void FillRect(int x, int y, int width, int height, uint32_t colour);
  // Text in the built-in font; y is the top of the line. Pixels outside the
  // window are clipped. Bytes are ISO-8859-1 characters.
  void DrawText(int x, int y, const char* text, uint32_t colour);

 private:
  Window* window_;
  uint32_t* pixels_ = nullptr;
  int width_ = 0, height_ = 0, pitch_ = 0;  // pitch in pixels
};

// A copy of what the window shows now, as 0xFFRRGGBB pixels, row by row.
// Returns false when the window has never been painted.
bool ReadWindowPixels(Window* window, std::vector<uint32_t>* pixels, int* width, int* height);

}  // namespace platform
