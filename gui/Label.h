#pragma once
// Static text: the caption in the text colour (user value 8) over the
// background (user value 5), placed by the label's alignment. A label has
// no bevel and never takes the keyboard focus.
#include "gui/GuiWindow.h"

namespace corvane {

class Label : public GuiWindow {
 public:
  Label() : Label(0, 0, 0, 0, "", gui_align::Center, 0) {}
  Label(int x, int y, int width, int height, const std::string& caption, uint32_t alignment, int32_t id);

  Component* Clone() const override;
  // The caption in the client area less the text offsets, in user value 8.
  void DrawContent(IRenderer2d* renderer) override;

 protected:
  Label(const Label&) = default;
};

}  // namespace corvane
