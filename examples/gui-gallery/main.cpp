// The GUI gallery's entry point: run from the game's data directory
// (content/), with the game's plug-ins and configuration beside the program.
// Without a window, when there is no display to show it on, the program says
// why on standard error and fails; so it does without a renderer, which
// Create logs with the libraries it tried.
#include <cstdio>

#include "examples/gui-gallery/GalleryApplication.h"
#include "platform/Window.h"

namespace {
gallery::GalleryApplication application;
}

int main() {
  if (!application.Create(0x100c0000, 640, 480, 16, "Corvane GUI gallery", 0, 106, 0)) {
    if (!application.GetWindow()) std::fprintf(stderr, "gui-gallery: %s\n", platform::LastError().c_str());
    return 1;
  }
  application.Run();
  return 0;
}
