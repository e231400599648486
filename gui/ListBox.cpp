// The list box's items, selection, scrolling and layout.
#include "gui/ListBox.h"

#include <algorithm>

#include "gui/Scrollbar.h"
#include "platform/System.h"

namespace corvane {

ListBox::ListBox(int x, int y, int width, int height, uint32_t style, int32_t id)
    : GuiWindow(x, y, width, height, "", id), clock_(platform::TickCount) {
  className_ = "ListBox";
  style_ = style;
  flags_ |= gui_flags::TabStop;
  edge_ = gui_edge::Inset;
  // Null makes AdoptScrollbar create a default bar as tall as the box.
  AdoptScrollbar(nullptr);
}

ListBox::ListBox(const ListBox& other)
    : GuiWindow(other),
      items_(other.items_),
      selection_(other.selection_),
      topOffset_(other.topOffset_),
      itemHeight_(other.itemHeight_),
      wantedColumnWidth_(other.wantedColumnWidth_),
      clock_(other.clock_) {
  // The copy gets its own clone of the bar, which is set up exactly like a new one.
  AdoptScrollbar(static_cast<Scrollbar*>(other.scrollbar_->Clone()));
}

Component* ListBox::Clone() const {
  auto* copy = new ListBox(*this);
  copy->className_ = "ListBox";
  return copy;
}

void ListBox::AdoptScrollbar(Scrollbar* scrollbar) {
  // A bar made here takes the list's own identifier.
  scrollbar_ = scrollbar ? scrollbar : new Scrollbar(0, 0, ScrollbarWidth, height_, 0, id_);
  // Keys work the list itself; its bar is only for the mouse.
  scrollbar_->SetFlags(gui_flags::NoFocusOnClick, gui_flags::NoFocusOnClick | gui_flags::TabStop);
  // Notify below reacts to this bar's PositionChanged notifications.
  scrollbar_->SetOwner(this);
  AddChild(scrollbar_);
  // Recomputes the columns and the bar's range now that the bar exists.
  Layout();
}

void ListBox::SetStyle(uint32_t value, uint32_t mask) {
  GuiWindow::SetStyle(value, mask);
  Layout();
}

void ListBox::SetColumnWidth(int pixels) {
  wantedColumnWidth_ = std::max(0, pixels);
  Layout();
}

// Always at least one row, even when the client area is shorter than one item; for example 100 /
// 18 = 5.
int ListBox::RowsThatFit() const { return std::max(1, clientRect_.Height() / itemHeight_); }

// Rounds up: 7 items in 3 columns make 3 rows.
int ListBox::RowCount() const { return (GetCount() + columns_ - 1) / columns_; }

void ListBox::Layout() {
  GuiWindow::Layout();
  if (!scrollbar_) return;  // still being made
  const int clientWidth = clientRect_.Width(), clientHeight = clientRect_.Height();
  const auto arrange = [this](int itemsWidth) {
    const bool columns = (style_ & list_style::Columns) != 0 && wantedColumnWidth_ > 0;
    // Example: an area 200 wide with the Columns style and a wanted width of 64 gives 3 columns;
    // otherwise there is one column as wide as the area.
    columnWidth_ = std::max(1, columns ? wantedColumnWidth_ : itemsWidth);
    columns_ = columns ? std::max(1, itemsWidth / columnWidth_) : 1;
  };
  // The layout first assumes the bar is shown. Hiding it only widens the area, which never adds
  // rows, so the fit checked here still holds afterwards.
  arrange(clientWidth - ScrollbarWidth);
  const int fit = RowsThatFit();
  const bool hideBar = (style_ & list_style::AutoHideScrollbar) != 0 && RowCount() <= fit;
  if (hideBar) arrange(clientWidth);
  scrollbar_->SetFlags(hideBar ? gui_flags::Hidden : 0, gui_flags::Hidden);
  scrollbar_->HandleMessage(GuiMessage{.type = gui_message::SetPosition, .x = clientWidth - ScrollbarWidth, .y = 0});
  scrollbar_->Resize(ScrollbarWidth, clientHeight);

  const int rows = RowCount();
  visibleRows_ = std::min(clientHeight / itemHeight_, rows);
  // The range ends at the last useful top row: with 12 rows and 5 that fit, the top row runs from
  // 0 to 7.
  scrollbar_->SetRange(0, std::max(0, rows - fit), 0);
  topOffset_ = itemHeight_ * scrollbar_->GetPosition();
  // Keeps the selected item in view after a layout change.
  ScrollTo(selection_);
}

Rect ListBox::GetItemsRect() const {
  // A hidden bar gives the items the full client width.
  const bool bar = scrollbar_ && (scrollbar_->GetFlags() & gui_flags::Hidden) == 0;
  return {0, 0, clientRect_.Width() - (bar ? ScrollbarWidth : 0), clientRect_.Height()};
}

Rect ListBox::GetItemRect(int index) const {
  if (!IsIndex(index)) return {};
  // Items fill row by row: in 3 columns, index 7 is column 1 of row 2. The top subtracts the
  // scroll offset, so rows above the view get negative tops.
  const int left = (index % columns_) * columnWidth_;
  const int top = (index / columns_) * itemHeight_ - topOffset_;
  return {left, top, left + columnWidth_, top + itemHeight_};
}

void ListBox::ScrollTo(int index) {
  if (!IsIndex(index)) return;
  // Scrolls only when the row is out of view, and by the least amount: a row above becomes the
  // top, and a row below becomes the bottom. Example: with 5 rows fitting and top 0, row 7 gives
  // position 3.
  const int row = index / columns_, top = GetTopRow(), fit = RowsThatFit();
  if (row < top) {
    scrollbar_->SetPosition(row);
  } else if (row >= top + fit) {
    scrollbar_->SetPosition(row - fit + 1);
  }
  topOffset_ = itemHeight_ * scrollbar_->GetPosition();
}

void ListBox::Notify(Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3,
                     intptr_t p4) {
  (void)id, (void)p2, (void)p3, (void)p4;
  if (sender == scrollbar_ && code == scrollbar_notify::PositionChanged) {
    // p1 is the bar's position in rows; a negative value is treated as 0.
    topOffset_ = itemHeight_ * std::max<int>(0, static_cast<int>(p1));
  }
}

int ListBox::AddItem(const std::string& text, uint32_t data) {
  items_.push_back(Item{text, data});
  Layout();
  return GetCount() - 1;
}

void ListBox::Clear() {
  items_.clear();
  selection_ = -1;
  hoverItem_ = -1;
  hasClick_ = false;
  // The bar goes back to the top before Layout shrinks its range.
  scrollbar_->SetPosition(0);
  Layout();
}

std::string ListBox::GetItemText(int index) const {
  // An index out of range gives empty text here and data 0 in GetItemData.
  return IsIndex(index) ? items_[static_cast<size_t>(index)].text : std::string();
}

void ListBox::SetItemText(int index, const std::string& text) {
  if (IsIndex(index)) items_[static_cast<size_t>(index)].text = text;
}

uint32_t ListBox::GetItemData(int index) const { return IsIndex(index) ? items_[static_cast<size_t>(index)].data : 0; }

void ListBox::SetItemData(int index, uint32_t data) {
  if (IsIndex(index)) items_[static_cast<size_t>(index)].data = data;
}

int ListBox::FindItem(const std::string& text) const {
  const auto found =
      std::find_if(items_.begin(), items_.end(), [&text](const Item& item) { return item.text == text; });
  // Returns the first exact match, or -1 when there is none.
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ListBox::SetSelection(int index) {
  // -1 clears the selection and still notifies; any other index out of range is ignored without a
  // notification.
  if (index == -1) {
    selection_ = -1;
    SendNotification(list_notify::SelectionChanged, -1, 0);
    return;
  }
  if (!IsIndex(index)) return;
  selection_ = index;
  ScrollTo(index);
  // Notifies even when the index equals the current selection.
  SendNotification(list_notify::SelectionChanged, index, GetItemData(index));
}

}  // namespace corvane
