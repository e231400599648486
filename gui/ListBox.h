#pragma once
// A scrollable list of text items, each with a 32-bit value, and a
// selection. Items stand in rows of `itemHeight` pixels, in one column or,
// with list_style::Columns, in as many columns of the column width as fit;
// a vertical scroll bar along the right edge scrolls whole rows.
//
// Worked with the keys while focused (Home, End, Up, Down, Page Up, Page
// Down and their keypad twins), with the wheel over the items, and, with
// list_style::MouseSelect, by pressing the left button on an item; a
// second press on the selected item within the double-click time also
// reports a double click.
//
// Indices that lie outside the items are never used: reads give an empty
// text or 0, writes and selections of them are ignored.
//
// Colours: the GUI root's theme values 13 (selection bar), 25 (the item
// under the mouse), 8 (text) and 14 (text on either bar).
#include <cstdint>
#include <string>
#include <vector>

#include "gui/GuiWindow.h"

namespace corvane {

class Scrollbar;

namespace list_style {
constexpr uint32_t MouseSelect = 0x1;     // a press selects the item under the pointer
constexpr uint32_t Columns = 0x2;         // several columns of the column width
constexpr uint32_t AutoHideScrollbar = 0x4;  // no scroll bar while every item is shown
constexpr uint32_t NoHoverHighlight = 0x8;   // the item under the mouse is not marked
}  // namespace list_style

namespace list_notify {
constexpr uint32_t SelectionChanged = 0x7000;  // p1 index or -1, p2 the item's value
constexpr uint32_t DoubleClicked = 0x7001;     // p1 index
}  // namespace list_notify

class ListBox : public GuiWindow {
 public:
  static constexpr int ItemHeight = 16;
  static constexpr int ScrollbarWidth = 20;
  // Two presses on one item at most this far apart are a double click.
  static constexpr uint32_t DoubleClickMs = 500;
  // Milliseconds from a steady clock.
  using Clock = uint32_t (*)();

  ListBox() : ListBox(0, 0, 0, 0, 0, 0) {}
  // With the inset bevel, no items and no selection; the scroll bar has the
  // list's identifier.
  ListBox(int x, int y, int width, int height, uint32_t style, int32_t id);

  // A copy with the same items and a scroll bar of its own.
  Component* Clone() const override;
  // Keys, wheel and mouse as described above; the rest by the default
  // handling.
  bool HandleMessage(const GuiMessage& message) override;
  // The scroll bar's position scrolls the rows.
  void Notify(Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3,
              intptr_t p4) override;
  // The client area, the columns, the scroll bar along the right edge and
  // its range, for the new size or style.
  void Layout() override;
  void SetStyle(uint32_t value, uint32_t mask) override;
  // The bars under the selected item and the item under the mouse, then the
  // items' texts.
  void DrawContent(IRenderer2d* renderer) override;

  // The new item's index.
  int AddItem(const std::string& text, uint32_t data = 0);
  // No items, no selection, scrolled to the top.
  void Clear();
  int GetCount() const { return static_cast<int>(items_.size()); }
  std::string GetItemText(int index) const;
  void SetItemText(int index, const std::string& text);
  uint32_t GetItemData(int index) const;
  void SetItemData(int index, uint32_t data);
  // The first item with that text, or -1.
  int FindItem(const std::string& text) const;
  // -1 clears the selection; an item's index selects it and scrolls it into
  // view. Either is notified as list_notify::SelectionChanged, also when the
  // selection stays the same. Other indices are ignored.
  void SetSelection(int index);
  int GetSelection() const { return selection_; }
  int GetHoverItem() const { return hoverItem_; }
  // The item's rectangle in client coordinates as it is scrolled now (it
  // may lie outside the client area); empty for an index outside the items.
  Rect GetItemRect(int index) const;
  // The part of the client area the items are shown in: all of it but the
  // scroll bar.
  Rect GetItemsRect() const;

  // With list_style::Columns, as many columns of this width as fit side by
  // side (at least one); the whole items width otherwise.
  void SetColumnWidth(int pixels);
  int GetColumns() const { return columns_; }
  int GetVisibleRows() const { return visibleRows_; }
  int GetTopRow() const { return topOffset_ / itemHeight_; }
  int GetItemHeight() const { return itemHeight_; }
  Scrollbar* GetScrollbar() const { return scrollbar_; }
  // Where the double click's time comes from.
  void SetClock(Clock clock) { clock_ = clock; }

 protected:
  ListBox(const ListBox& other);

 private:
  struct Item {
    std::string text;
    uint32_t data = 0;
  };

  // The scroll bar made for this list, or the copy of another list's.
  void AdoptScrollbar(Scrollbar* scrollbar);
  bool IsIndex(int index) const { return index >= 0 && index < GetCount(); }
  int RowCount() const;
  // Rows that fit in the client area whole, at least 1.
  int RowsThatFit() const;
  // Scrolls as little as takes to show the item's row.
  void ScrollTo(int index);
  // The item under a point in own coordinates, -1 for none; `inside` tells
  // whether the point lies over the items at all.
  int ItemAt(Point own, bool& inside) const;
  // True when the key moved (or kept) the selection.
  bool HandleKey(int code);
  void HandleMouseMove(const GuiMessage& message);

  std::vector<Item> items_;
  int selection_ = -1;
  int hoverItem_ = -1;
  int topOffset_ = 0;  // pixels scrolled: whole rows
  int itemHeight_ = ItemHeight;
  int columnWidth_ = 0;
  int wantedColumnWidth_ = 0;  // 0: the whole items width
  int columns_ = 1;
  int visibleRows_ = 0;
  Scrollbar* scrollbar_ = nullptr;
  bool clickArmed_ = false;
  bool hasClick_ = false;  // lastClickMs_ holds a selecting click
  uint32_t lastClickMs_ = 0;
  Clock clock_;
};

}  // namespace corvane
