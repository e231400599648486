/*
 * Keeps a window's scaling mode and computes where a picture lands in an area: Sharp uses the
 * largest whole factor that fits, and otherwise the picture is fitted with its proportions kept;
 * either way it is centred. PictureArea applies this to the window's current client size.
 */
#include "platform/PictureScaling.h"

#include <algorithm>
#include <cstdint>

#include "platform/WindowInternals.h"

namespace platform {

void SetPictureScaling(Window* window, PictureScaling scaling) {
  if (window) window->pictureScaling = scaling;
}

// A null window reads as Sharp, the default.
PictureScaling GetPictureScaling(Window* window) { return window ? window->pictureScaling : PictureScaling::Sharp; }

Rect PlacePicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight, PictureScaling scaling) {
  if (areaWidth <= 0 || areaHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return Rect{};
  int64_t width = areaWidth, height = areaHeight;
  // For a 1920 x 1080 area and a 640 x 480 picture, factor = min(3, 2) = 2, giving 1280 x 960 at
  // left 320, top 60.
  const int factor = std::min(areaWidth / pictureWidth, areaHeight / pictureHeight);
  if (scaling == PictureScaling::Sharp && factor >= 1) {
    width = int64_t{pictureWidth} * factor;
    height = int64_t{pictureHeight} * factor;
  } else if (int64_t{areaWidth} * pictureHeight > int64_t{areaHeight} * pictureWidth) {
    width = int64_t{areaHeight} * pictureWidth / pictureHeight;  // the area is wider than the picture
  } else {
    height = int64_t{areaWidth} * pictureHeight / pictureWidth;
  }
  const int left = static_cast<int>((areaWidth - width) / 2), top = static_cast<int>((areaHeight - height) / 2);
  return Rect{left, top, left + static_cast<int>(width), top + static_cast<int>(height)};
}

Rect PictureArea(Window* window, int pictureWidth, int pictureHeight) {
  const Rect client = GetClientRect(window);
  return PlacePicture(client.Width(), client.Height(), pictureWidth, pictureHeight, GetPictureScaling(window));
}

}  // namespace platform
