/*
 * A push button's behaviour and drawing: HandleMessage feeds each message to HandleButtonMessage
 * unless the button is closed, then always to GuiWindow's default handling, so the button's own
 * notifications go out before the default ones. HandleButtonMessage keeps the state in three style
 * bits: Pressed, Hot and Armed, where Armed marks a mouse press that holds the capture.
 * DrawContent reads the Pressed bit to choose the picture and where the caption goes.
 */
#include "gui/Button.h"

#include "base/KeyCodes.h"
#include "gui/GuiManager.h"

namespace corvane {
namespace {

// Bit of a MouseEntered message's param that is set while the left mouse button is held.
constexpr uint32_t LeftButton = 0x1;

}  // namespace

Button::Button(int x, int y, int width, int height, const std::string& caption, uint32_t style, int32_t id)
    : GuiWindow(x, y, width, height, caption, id) {
  className_ = "Button";
  style_ = style;
  flags_ |= gui_flags::TabStop;
  textAlignment_ = gui_align::Center;
  SetUserData(1, GuiManager::Instance().GetThemeColor(theme_color::ButtonFace));
}

// The copy is made through the protected copy constructor, so its style and pictures stay with it;
// the tests check that a Normal picture's colour key does.
Component* Button::Clone() const {
  auto* copy = new Button(*this);
  copy->className_ = "Button";
  return copy;
}

bool Button::HandleMessage(const GuiMessage& message) {
  // The base class's result is returned whether or not the button handled the message.
  if (!IsClosed()) HandleButtonMessage(message);
  return GuiWindow::HandleMessage(message);
}

void Button::HandleButtonMessage(const GuiMessage& message) {
  constexpr uint32_t PressedAndArmed = button_style::Pressed | button_style::Armed;
  switch (message.type) {
    case gui_message::MouseEntered:
      // Hot is raised only when the pointer comes in with the left button up.
      SetStyle((message.param & LeftButton) ? 0 : button_style::Hot, button_style::Hot);
      // Coming back over the button while Armed, after a press that moved off, presses it again;
      // in the tests this gives Pressed, Released, Pressed, Clicked.
      if ((style_ & button_style::Armed) && IsActive() && !IsPressed()) {
        SetStyle(~0u, PressedAndArmed | button_style::Hot);
        SendNotification(button_notify::Pressed);
      }
      break;
    case gui_message::MouseLeft:
      if (IsPressed()) {
        // Only Pressed is cleared, so Armed and the capture stay for a return or a release.
        SetStyle(0, button_style::Pressed);
        SendNotification(button_notify::Released);
      }
      break;
    case gui_message::LeftDown:
    case gui_message::LeftDownOutside:
      if (IsActive() && !IsPressed()) {
        SetStyle(~0u, PressedAndArmed);
        SendNotification(button_notify::Pressed);
        // The capture lets the release reach this button even when it happens off the button.
        SetCapture(this);
      }
      break;
    case gui_message::LeftUp:
    case gui_message::LeftUpOutside:
      if (IsActive()) {
        // Pressed is read before it is cleared: if the pointer left, MouseLeft has already sent
        // Released, and no second notification follows here.
        const bool pressed = IsPressed();
        // Only a mouse press sets Armed and takes the capture; a Space press has none to release.
        if (style_ & button_style::Armed) ReleaseCapture();
        SetStyle(0, PressedAndArmed);
        if (pressed) SendNotification(IsMouseOver() ? button_notify::Clicked : button_notify::Released);
      }
      break;
    case gui_message::KeyDown:
      if (!IsActive()) break;
      if (message.key == key::Space && !IsPressed()) {
        SetStyle(~0u, button_style::Pressed);
        SendNotification(button_notify::Pressed);
      } else if (message.key == key::Enter) {
        SendNotification(button_notify::Clicked);
      }
      break;
    case gui_message::KeyUp:
      if (message.key == key::Space && IsPressed() && IsActive()) {
        SetStyle(0, PressedAndArmed);
        SendNotification(button_notify::Clicked);
      }
      break;
    default:
      break;
  }
}

void Button::DrawContent(IRenderer2d* renderer) {
  const GuiImage whole = FindImage(button_image::Whole);
  if (whole.Exists()) {
    // The whole picture moves one pixel down and right while pressed.
    const int shift = IsPressed() ? 1 : 0;
    whole.Draw(renderer, shift, shift);
  } else if (FindImage(button_image::Normal).Exists()) {
    const int face = IsPressed() ? button_image::Pressed : IsMouseOver() ? button_image::MouseOver : button_image::Normal;
    DrawImage(renderer, 0, 0, face);
  }
  // With the default offset (1, 1), a content rectangle of (10, 10, 70, 40) becomes (11, 11, 71,
  // 41) while pressed.
  Rect text = ContentRect();
  if (IsPressed()) {
    text = {text.left + pressedTextOffset_.x, text.top + pressedTextOffset_.y, text.right + pressedTextOffset_.x,
            text.bottom + pressedTextOffset_.y};
  }
  DrawText(renderer, caption_, text, gui_align::Center, GetUserData(theme_color::WindowText));
  if (flags_ & gui_flags::Focused) {
    const Rect client = ContentRect();
    // The focus rectangle is inset one pixel and is not moved while pressed.
    DrawFocusRect(renderer, {client.left + 1, client.top + 1, client.right - 1, client.bottom - 1});
  }
}

}  // namespace corvane
