#pragma once
// A container for a screen's controls that draws nothing itself and never
// takes the keyboard focus.
#include "gui/GuiWindow.h"

namespace corvane {

class Screen : public GuiWindow {
 public:
  Screen() : Screen(0, 0, 0, 0, 0) {}
  Screen(int x, int y, int width, int height, int32_t id);

  Component* Clone() const override;
  void DrawContent(IRenderer2d* renderer) override { (void)renderer; }

 protected:
  Screen(const Screen&) = default;
};

}  // namespace corvane
