// Draws the GUI's pictures and saves them into the media directory:
//   make-gui-art content/media
// writes gui_font.bmp (the grid font "GUI") and gui.igf (the scroll bar's
// arrow buttons). Run it again after changing the drawing in GuiArt.cpp.
#include <cstdio>

#include "tools/GuiArt.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <media directory>\n", argv[0]);
    return 2;
  }
  if (!stackraid::gui_art::SaveGuiArt(argv[1])) {
    std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
