/*
 * Sets up a static text window that drops its bevel edges and keyboard focus, then draws the
 * caption aligned inside the content area inset by textOffset_.
 */
#include "gui/Label.h"

namespace corvane {

Label::Label(int x, int y, int width, int height, const std::string& caption, uint32_t alignment, int32_t id)
    : GuiWindow(x, y, width, height, caption, id) {
  className_ = "Label";
  SetEdge(0, gui_edge::Inset | gui_edge::Raised);
  flags_ = (flags_ | gui_flags::NoFocusOnClick) & ~gui_flags::TabStop;
  textAlignment_ = alignment;
}

Component* Label::Clone() const {
  auto* copy = new Label(*this);
  copy->className_ = "Label";
  return copy;
}

void Label::DrawContent(IRenderer2d* renderer) {
  const Rect client = ContentRect();
  // textOffset_ insets both sides equally: an offset of (3, 1) makes the text area 6 narrower and
  // 2 shorter.
  const Rect inner{client.left + textOffset_.x, client.top + textOffset_.y, client.right - textOffset_.x,
                   client.bottom - textOffset_.y};
  DrawText(renderer, caption_, inner, textAlignment_, GetUserData(theme_color::WindowText));
}

}  // namespace corvane
