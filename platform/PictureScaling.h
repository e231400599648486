#pragma once
// How a window shows a picture of another size than its client area (the
// renderer's 640 x 480 page in a maximised or fullscreen window): always
// whole, with its proportions kept, centred on black.
#include "platform/Window.h"

namespace platform {

enum class PictureScaling {
  // By the largest whole factor that fits, each pixel repeated into a
  // square; a window too small for the picture at 1x gets it as Smooth does.
  Sharp,
  // As large as fits, filtered linearly.
  Smooth,
};

// A window starts Sharp.
void SetPictureScaling(Window* window, PictureScaling scaling);
PictureScaling GetPictureScaling(Window* window);

// Where a picture of pictureWidth x pictureHeight lands in an area of
// areaWidth x areaHeight; empty when either size is not positive.
Rect PlacePicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight, PictureScaling scaling);

// Where the window shows a picture of that size now, in client coordinates.
Rect PictureArea(Window* window, int pictureWidth, int pictureHeight);

}  // namespace platform
