/*
 * Builds a window that draws no background and is not focused by a click, and clones it under the
 * same class name.
 */
#include "gui/Screen.h"

namespace corvane {

Screen::Screen(int x, int y, int width, int height, int32_t id) : GuiWindow(x, y, width, height, "", id) {
  className_ = "Screen";
  SetEdge(gui_edge::NoBackground, gui_edge::NoBackground);
  flags_ |= gui_flags::NoFocusOnClick;
}

Component* Screen::Clone() const {
  auto* copy = new Screen(*this);
  copy->className_ = "Screen";
  return copy;
}

}  // namespace corvane
