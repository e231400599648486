#pragma once
// A push button, worked with the left mouse button or, while it has the
// keyboard focus, with Space (press and release) and Return (click).
//
// Pictures by image identifier: 10 normal, 11 mouse over, 12 pressed, or
// 10000 one picture for every state (drawn one pixel down and right while
// pressed). Without pictures the button shows its background and bevel.
#include "gui/GuiWindow.h"

namespace corvane {

namespace button_style {
constexpr uint32_t Pressed = 0x1;
constexpr uint32_t Hot = 0x2;    // the mouse entered without the left button held
constexpr uint32_t Armed = 0x4;  // pressed with the mouse, which is captured
}  // namespace button_style

namespace button_notify {
constexpr uint32_t Clicked = 0x3000;
constexpr uint32_t Pressed = 0x3001;
constexpr uint32_t Released = 0x3002;  // released without a click
}  // namespace button_notify

namespace button_image {
constexpr int Normal = 10;
constexpr int MouseOver = 11;
constexpr int Pressed = 12;
constexpr int Whole = 10000;
}  // namespace button_image

class Button : public GuiWindow {
 public:
  Button() : Button(0, 0, 0, 0, "", 0, 0) {}
  Button(int x, int y, int width, int height, const std::string& caption, uint32_t style, int32_t id);

  Component* Clone() const override;
  // The button's own handling, then the default handling.
  bool HandleMessage(const GuiMessage& message) override;
  // Picture, caption centred (moved by the pressed-text offset while
  // pressed) in user value 8, and the focus rectangle while focused.
  void DrawContent(IRenderer2d* renderer) override;

  bool IsPressed() const { return (style_ & button_style::Pressed) != 0; }
  // How far the caption moves while the button is pressed; (1, 1) at first.
  void SetPressedTextOffset(Point offset) { pressedTextOffset_ = offset; }

 protected:
  Button(const Button&) = default;

 private:
  void HandleButtonMessage(const GuiMessage& message);
  bool IsActive() const { return IsEnabled() && IsVisible(); }

  Point pressedTextOffset_{1, 1};
};

}  // namespace corvane
