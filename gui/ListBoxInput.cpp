// How the list box answers the keys, the wheel and the mouse.
#include <algorithm>

#include "base/KeyCodes.h"
#include "gui/ListBox.h"
#include "gui/Scrollbar.h"

namespace corvane {
namespace {

// The bit of a mouse move's param that is set while the left button is down.
constexpr uint32_t LeftButton = 0x1;

}  // namespace

bool ListBox::HandleMessage(const GuiMessage& message) {
  // A closed list answers nothing, not even through the default handling.
  if (IsClosed()) return false;
  const bool working = IsEnabled() && IsVisible();
  switch (message.type) {
    case gui_message::MouseLeft:
      // Cleared whatever the list's state, so no item stays marked once the pointer has gone.
      hoverItem_ = -1;
      break;
    case gui_message::MouseMoved:
      if (working) HandleMouseMove(message);
      break;
    case gui_message::Wheel:
      if (working && IsMouseOver()) {
        // Passed to the bar, whose position scrolls the rows; returning true keeps the wheel from
        // the default handling.
        scrollbar_->HandleMessage(message);
        return true;
      }
      break;
    case gui_message::KeyDown:
      if (working && !items_.empty() && HandleKey(message.key)) return true;
      break;
    case gui_message::Character:
      // Up and Down come as characters too; taking them keeps the root from
      // moving the focus away with them.
      if (working && !items_.empty() && (message.key == key::Up || message.key == key::Down)) return true;
      break;
    case gui_message::Enable:
      // A disabled list must not be scrolled through its bar either.
      scrollbar_->HandleMessage(message);
      break;
    default:
      break;
  }
  return GuiWindow::HandleMessage(message);
}

bool ListBox::HandleKey(int code) {
  const int last = GetCount() - 1;
  // The page step in items: with 2 columns and 6 rows shown it is 12, and a list showing no whole
  // row still pages by one row.
  const int page = columns_ * std::max(1, visibleRows_);
  switch (code) {
    case key::Home:
    case key::KeypadHome:
      SetSelection(0);
      return true;
    case key::Up:
    case key::KeypadUp:
      if (selection_ < 0) {
        SetSelection(0);
      } else if (selection_ >= columns_) {
        SetSelection(selection_ - columns_);
      }
      return true;
    case key::PageUp:
    case key::KeypadPageUp:
      SetSelection(std::max(0, selection_ - page));
      return true;
    case key::End:
    case key::KeypadEnd:
      // Already on the last item, End sends nothing, while Home always notifies.
      if (selection_ != last) SetSelection(last);
      return true;
    case key::Down:
    case key::KeypadDown:
      if (selection_ < 0) {
        SetSelection(0);
      } else if (selection_ + columns_ <= last) {
        SetSelection(selection_ + columns_);
      }
      return true;
    case key::PageDown:
    case key::KeypadPageDown:
      // No selection counts as item 0: with a page of 3, Page Down from -1 selects 3, clamped to
      // the last item.
      SetSelection(std::min(std::max(selection_, 0) + page, last));
      return true;
    default:
      return false;
  }
}

int ListBox::ItemAt(Point own, bool& inside) const {
  const Point at{own.x - clientRect_.left, own.y - clientRect_.top};
  inside = GetItemsRect().Contains(at);
  if (!inside) return -1;
  const int row = (at.y + topOffset_) / itemHeight_;
  // A point past the last column but still over the items belongs to that column: with columns of
  // 80 in 176 pixels, x 170 gives 2, clamped to 1.
  const int column = std::min(at.x / columnWidth_, columns_ - 1);
  const int64_t index = int64_t{row} * columns_ + column;
  return index < GetCount() ? static_cast<int>(index) : -1;
}

void ListBox::HandleMouseMove(const GuiMessage& message) {
  const bool leftDown = (message.param & LeftButton) != 0;
  // Any move with the button up arms the next press, and a press disarms it, so moving with the
  // button held never selects again.
  if (!leftDown) clickArmed_ = true;
  bool inside = false;
  const int item = ItemAt({message.x, message.y}, inside);
  if (!inside) {
    hoverItem_ = -1;
    return;
  }
  if (item < 0) hasClick_ = false;
  hoverItem_ = item;
  // A press arrives as a press followed by a move with the button down.
  if ((style_ & list_style::MouseSelect) == 0 || !leftDown || !clickArmed_) return;
  clickArmed_ = false;
  const uint32_t now = clock_();
  // Unsigned subtraction keeps the gap right across a clock wrap; hasClick_ stays set after a
  // double click, so a third quick press on the item is another double click.
  const bool doubleClick = item >= 0 && item == selection_ && hasClick_ && now - lastClickMs_ <= DoubleClickMs;
  hasClick_ = item >= 0;
  lastClickMs_ = now;
  SetSelection(item);
  if (doubleClick) SendNotification(list_notify::DoubleClicked, item);
}

}  // namespace corvane
