// The root's share of the input: input events become messages, keys go to
// the focus or move it, mouse button changes become presses and releases.
#include "base/KeyCodes.h"
#include "gui/FocusSearch.h"
#include "gui/GuiManager.h"

namespace corvane {
namespace {

constexpr uint32_t LeftButton = 0x1;
constexpr uint32_t RightButton = 0x2;

bool IsKeyMessage(uint32_t type) {
  return type == gui_message::KeyDown || type == gui_message::KeyUp || type == gui_message::Character;
}

// The focus and everything above it are shown.
bool IsShown(const Component* component) {
  for (; component; component = component->GetParent()) {
    if (!component->IsVisible()) return false;
  }
  return true;
}

// The direction an arrow key moves the focus in, or -1 for other keys.
int ArrowDirection(int key) {
  switch (key) {
    case key::Right:
      return 0;
    case key::Up:
      return 90;
    case key::Left:
      return 180;
    case key::Down:
      return 270;
    default:
      return -1;
  }
}

}  // namespace

bool GuiManager::OnInput(const InputEvent* event) {
  GuiMessage message;
  switch (event->type) {
    case input_event::MouseState:
    case input_event::WheelUp:
    case input_event::WheelDown:
      message.type = event->type == input_event::MouseState ? gui_message::MouseMoved : gui_message::Wheel;
      message.data = event->type == input_event::WheelUp ? -1 : event->type == input_event::WheelDown ? 1 : 0;
      message.param = event->c;
      message.x = event->b;
      message.y = event->a;
      break;
    case input_event::KeyDown:
    case input_event::KeyUp:
      message.type = event->type == input_event::KeyDown ? gui_message::KeyDown : gui_message::KeyUp;
      message.key = static_cast<uint16_t>(event->a);
      message.data = static_cast<int32_t>(event->c);
      break;
    case input_event::Character:
      message.type = gui_message::Character;
      message.key = static_cast<int32_t>(event->c & 0xFFFF);
      break;
    default:
      return true;
  }
  HandleMessage(message);
  return true;
}

bool GuiManager::HandleMessage(const GuiMessage& message) {
  if (inputDisabled_) return true;
  if (IsKeyMessage(message.type) && keyboardFocus_ && IsShown(keyboardFocus_) && HandleKeyboard(message)) {
    return true;
  }
  if (message.type == gui_message::MouseMoved) SendButtonChanges(message);
  return Component::HandleMessage(message);
}

bool GuiManager::HandleKeyboard(const GuiMessage& message) {
  Component* focus = keyboardFocus_;
  if (!focus->IsEnabled()) return true;
  if (message.type == gui_message::KeyDown && message.key == key::Tab) {
    const bool backwards = input_ && input_->IsTabBackwards();
    Component* next = focus->GetParent() ? FindTabStop(*focus->GetParent(), focus, backwards) : nullptr;
    if (!next) next = FindTabStop(*this, focus, backwards);
    if (next && next != focus) {
      SetKeyboardFocus(next);
      return true;
    }
  }
  if (focus->HandleMessage(message)) return true;
  const int direction = ArrowDirection(message.key);
  // An arrow key arrives as a character carrying its key code or, from an
  // input object whose arrow keys type no character, as a key press only.
  const bool arrow = message.type == gui_message::Character || message.type == gui_message::KeyDown;
  // The focus may have left the tree while it handled the key.
  if (arrow && direction >= 0 && keyboardFocus_) {
    Component* next = FindArrowTarget(*this, keyboardFocus_, direction);
    if (next && next != keyboardFocus_) {
      SetKeyboardFocus(next);
      return true;
    }
  }
  return false;
}

void GuiManager::SendButtonChanges(const GuiMessage& message) {
  const uint32_t changed = buttons_ ^ message.param;
  buttons_ = message.param;
  GuiMessage change = message;
  if (changed & LeftButton) {
    change.type = (message.param & LeftButton) ? gui_message::LeftDown : gui_message::LeftUp;
    Component::HandleMessage(change);
  }
  if (changed & RightButton) {
    change.type = (message.param & RightButton) ? gui_message::RightDown : gui_message::RightUp;
    Component::HandleMessage(change);
  }
}

void GuiManager::SetKeyboardFocus(Component* component) {
  if (component == keyboardFocus_) return;
  if (component && (!Contains(component) || component->IsClosed())) return;
  Component* previous = keyboardFocus_;
  keyboardFocus_ = component;
  if (previous) {
    const int32_t previousId = previous->GetId();
    previous->SetFlags(0, gui_flags::Focused);
    previous->HandleMessage(GuiMessage{.type = gui_message::FocusLost});
    FireEvent(GuiEvent{gui_notify::FocusLost, previous, previousId, reinterpret_cast<intptr_t>(component)});
  }
  // Losing the focus may have moved it on or taken the new focus away.
  if (!component || keyboardFocus_ != component) return;
  component->SetFlags(gui_flags::Focused, gui_flags::Focused);
  component->HandleMessage(GuiMessage{.type = gui_message::FocusGained});
  FireEvent(GuiEvent{gui_notify::FocusGained, component, component->GetId(), reinterpret_cast<intptr_t>(previous)});
}

}  // namespace corvane
