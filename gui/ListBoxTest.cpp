// List boxes worked through the root with the keys, the mouse and the
// wheel, and their items, selection and scrolling.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/KeyCodes.h"
#include "gui/Button.h"
#include "gui/ComponentFactory.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"
#include "gui/ListBox.h"
#include "gui/Scrollbar.h"

namespace corvane {
namespace {

using test::Heard;
using test::KeyEvent;
using test::MouseEvent;

// The time the lists read for double clicks; tests set it by hand.
uint32_t fakeNow = 0;
uint32_t FakeClock() { return fakeNow; }

// The indices (p1) of the selection changes heard, and of the double clicks.
std::vector<intptr_t> Reported(const Heard& heard, uint32_t code) {
  std::vector<intptr_t> indices;
  for (const GuiEvent& event : heard.Events()) {
    if (event.code == code) indices.push_back(event.p1);
  }
  return indices;
}

// A list at (100, 100), 200 x 100 with the inset bevel: the client area
// from (102, 102), 196 x 96, holds 6 rows of 16; the scroll bar covers
// x 278-298 on the screen, the items x 102-278.
class ListBoxTest : public ::testing::Test {
 protected:
  // The list takes presses as selections and reads the fake clock, which starts at 1000.
  void SetUp() override {
    root.SetSize(640, 480);
    list = new ListBox(100, 100, 200, 100, list_style::MouseSelect, 7);
    list->SetClock(FakeClock);
    root.AddChild(list);
    fakeNow = 1000;
  }
  void Fill(int count) {
    // Item i has the value 100 + i, so a reported p2 names the item.
    for (int i = 0; i < count; ++i) list->AddItem("item " + std::to_string(i), 100 + static_cast<uint32_t>(i));
  }
  void Input(const InputEvent& event) { root.OnInput(&event); }
  void Move(int x, int y) { Input(MouseEvent(x, y, 0)); }
  // The move with the button up arms the press, the press selects, and the release arms the next
  // one.
  void Click(int x, int y) {
    Input(MouseEvent(x, y, 0));
    Input(MouseEvent(x, y, 1));
    Input(MouseEvent(x, y, 0));
  }
  // The middle of a shown row on the screen.
  static int RowY(int row) { return 102 + 16 * row + 8; }
  // Both the key and its character are sent, since the list takes Up and Down as characters too.
  void Key(int key) {
    Input(KeyEvent(input_event::KeyDown, key));
    Input(InputEvent{input_event::Character, 0, 0, static_cast<uint32_t>(key)});
  }
  void Wheel(int x, int y, int16_t type) {
    // The list takes the wheel only while the mouse is over it, so the pointer is put there first.
    Move(x, y);
    Input(InputEvent{type, static_cast<int16_t>(y), static_cast<int16_t>(x), 0});
  }

  GuiManager root;
  ListBox* list = nullptr;
};

TEST_F(ListBoxTest, TheScrollBarStandsAtTheRightEdgeAndCoversTheRowsThatDoNotFit) {
  EXPECT_EQ(list->GetClassName(), "ListBox");
  EXPECT_TRUE(list->GetFlags() & gui_flags::TabStop);
  EXPECT_EQ(list->GetEdge(), gui_edge::Inset);
  Scrollbar* bar = list->GetScrollbar();
  EXPECT_EQ(bar->GetId(), 7);
  EXPECT_EQ(bar->GetFlags() & (gui_flags::TabStop | gui_flags::NoFocusOnClick), gui_flags::NoFocusOnClick);
  // 176 is the items' width, the client width 196 less the bar's 20; the bar fills the client
  // height of 96.
  EXPECT_EQ(bar->GetX(), 176);
  EXPECT_EQ(bar->GetHeight(), 96);

  struct Case {
    int count;
    uint32_t style;
    int visibleRows, maximum;
    bool barShown;
    int itemsWidth;
  };
  // The bar's maximum is the rows that do not fit: 10 items in 6 rows give 4; with
  // AutoHideScrollbar 6 items all fit, so the bar is hidden and the items take the whole 196.
  const Case cases[] = {
      {3, 0, 3, 0, true, 176},
      {10, 0, 6, 4, true, 176},
      {6, list_style::AutoHideScrollbar, 6, 0, false, 196},
      {7, list_style::AutoHideScrollbar, 6, 1, true, 176},
  };
  for (const Case& c : cases) {
    list->Clear();
    list->SetStyle(c.style, ~0u);
    Fill(c.count);
    EXPECT_EQ(list->GetVisibleRows(), c.visibleRows) << c.count;
    EXPECT_EQ(bar->GetMaximum(), c.maximum) << c.count;
    EXPECT_EQ(bar->IsVisible(), c.barShown) << c.count;
    EXPECT_EQ(list->GetItemsRect().right, c.itemsWidth) << c.count;
  }

  // 52 high leaves a client height of 48, three rows; the last case's 7 items give a maximum of 4.
  list->HandleMessage(GuiMessage{.type = gui_message::SetSize, .x = 300, .y = 52});  // 3 rows
  EXPECT_EQ(bar->GetX(), 276);
  EXPECT_EQ(bar->GetHeight(), 48);
  EXPECT_EQ(bar->GetMaximum(), 4);
  EXPECT_EQ(list->GetVisibleRows(), 3);
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndScrollItIntoView) {
  // A client height of 48 holds three rows, so a page is 3 items.
  list->HandleMessage(GuiMessage{.type = gui_message::SetSize, .x = 200, .y = 52});  // 3 rows
  Fill(5);
  // A focusable neighbour below the list, where Up and Down could otherwise move the focus.
  auto* below = new Button(175, 170, 50, 20, "", 0, 2);  // straight below the list
  root.AddChild(below);
  root.SetKeyboardFocus(list);
  struct Case {
    int from, key, to;
    bool notified;
    int topRow;
  };
  // The scroll goes back to row 0 before each case, so the top row shows the least scroll that
  // reveals the new item: End on 4 gives 4 - 3 + 1 = 2, and Page Down from 0 selects 3 and gives
  // 1.
  const Case cases[] = {
      {3, key::Home, 0, true, 0},         {3, key::KeypadHome, 0, true, 0},
      {-1, key::Up, 0, true, 0},          {2, key::KeypadUp, 1, true, 0},
      {0, key::Up, 0, false, 0},          {4, key::PageUp, 1, true, 1},
      {1, key::KeypadPageUp, 0, true, 0}, {1, key::End, 4, true, 2},
      {4, key::KeypadEnd, 4, false, 2},   {-1, key::Down, 0, true, 0},
      {3, key::KeypadDown, 4, true, 2},   {4, key::Down, 4, false, 2},
      {3, key::PageDown, 4, true, 2},     {0, key::KeypadPageDown, 3, true, 1},
      {2, key::Left, 2, false, 0},
  };
  for (const Case& c : cases) {
    list->GetScrollbar()->SetPosition(0);
    list->SetSelection(c.from);
    // Listening starts after the setup selection, so only the key's notifications are counted.
    Heard heard(*list);
    Key(c.key);
    EXPECT_EQ(list->GetSelection(), c.to) << c.key << " from " << c.from;
    EXPECT_EQ(Reported(heard, list_notify::SelectionChanged),
              c.notified ? std::vector<intptr_t>{c.to} : std::vector<intptr_t>{})
        << c.key << " from " << c.from;
    EXPECT_EQ(list->GetTopRow(), c.topRow) << c.key << " from " << c.from;
    EXPECT_EQ(root.GetKeyboardFocus(), list) << "the arrows stay with the list";
  }
}

TEST_F(ListBoxTest, KeysStepByWholeRowsInSeveralColumns) {
  list->SetStyle(list_style::Columns | list_style::MouseSelect, ~0u);
  // 176 / 80 gives two columns; 15 items make 8 rows, 6 of them shown.
  list->SetColumnWidth(80);  // two columns of 80 in 176 pixels
  Fill(15);
  EXPECT_EQ(list->GetColumns(), 2);
  EXPECT_EQ(list->GetVisibleRows(), 6);
  root.SetKeyboardFocus(list);
  list->SetSelection(1);
  Key(key::Down);
  EXPECT_EQ(list->GetSelection(), 3);
  Key(key::PageDown);
  EXPECT_EQ(list->GetSelection(), 14) << "3 + 2 x 6 is beyond the last item";
  Key(key::Up);
  EXPECT_EQ(list->GetSelection(), 12);
  // Item 12 is on row 6, already shown since Page Down scrolled row 7 to the bottom: 7 - 6 + 1 =
  // 2.
  EXPECT_EQ(list->GetTopRow(), 2);
  const Rect rect = list->GetItemRect(13);
  EXPECT_EQ(rect.left, 80);
  EXPECT_EQ(rect.top, 64);
  // x 85 in the items is the second column, and shown row 1 under top row 2 is row 3, so 3 x 2 + 1
  // = 7.
  Click(102 + 85, RowY(1));
  EXPECT_EQ(list->GetSelection(), 7) << "row 3, second column";
}

TEST_F(ListBoxTest, APressSelectsTheItemUnderThePointerAndASecondPressSoonAfterIsADoubleClick) {
  Fill(4);
  struct Press {
    int row;
    uint32_t atMs;
  };
  struct Case {
    const char* name;
    std::vector<Press> presses;
    std::vector<intptr_t> selections, doubleClicks;
  };
  // With another item between, the third press is on an item that is not selected; below the four
  // items each press clears the selection and notifies -1.
  const Case cases[] = {
      {"twice within the time", {{2, 0}, {2, 400}}, {2, 2}, {2}},
      {"twice, too slowly", {{2, 0}, {2, 600}}, {2, 2}, {}},
      {"another item between", {{2, 0}, {1, 100}, {2, 200}}, {2, 1, 2}, {}},
      {"below the items", {{5, 0}, {5, 100}}, {-1, -1}, {}},
      {"three times", {{0, 0}, {0, 100}, {0, 200}}, {0, 0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    list->SetSelection(-1);
    // Each case starts 10 seconds after the last, far past the double-click time.
    fakeNow += 10000;
    const uint32_t start = fakeNow;
    Heard heard(*list);
    for (const Press& press : c.presses) {
      fakeNow = start + press.atMs;
      Click(150, RowY(press.row));
    }
    EXPECT_EQ(Reported(heard, list_notify::SelectionChanged), c.selections) << c.name;
    EXPECT_EQ(Reported(heard, list_notify::DoubleClicked), c.doubleClicks) << c.name;
  }
  EXPECT_EQ(root.GetKeyboardFocus(), list);
  Heard heard(*list);
  Click(150, RowY(3));
  const auto& events = heard.Events();
  const auto change = std::find_if(events.begin(), events.end(),
                                   [](const GuiEvent& e) { return e.code == list_notify::SelectionChanged; });
  ASSERT_NE(change, events.end());
  // Row 3 holds item 3, whose value is 103.
  EXPECT_EQ(change->p2, 103) << "the item's value comes along";
}

TEST_F(ListBoxTest, ThePointerMarksTheItemUnderItAndOnlyPressesSelectWithMouseSelect) {
  Fill(4);
  Move(150, RowY(1));
  EXPECT_EQ(list->GetHoverItem(), 1);
  // The move before armed this press, so it selects item 1.
  Input(MouseEvent(150, RowY(1), 1));
  // The button stays down, so the list is not armed and only the hover follows.
  Input(MouseEvent(150, RowY(3), 1));
  EXPECT_EQ(list->GetSelection(), 1) << "dragging over items does not select them";
  EXPECT_EQ(list->GetHoverItem(), 3);
  // Row 5 lies inside the list but below the four items.
  Move(150, RowY(5));
  EXPECT_EQ(list->GetHoverItem(), -1);
  Move(150, RowY(2));
  Move(400, 300);
  EXPECT_EQ(list->GetHoverItem(), -1) << "left the list";

  // Only MouseSelect is cleared; the pointer still marks item 2, but the press selects nothing.
  list->SetStyle(0, list_style::MouseSelect);
  Click(150, RowY(2));
  EXPECT_EQ(list->GetSelection(), 1);
  EXPECT_EQ(list->GetHoverItem(), 2);
}

TEST_F(ListBoxTest, TheWheelOverTheItemsScrollsThreeRows) {
  Fill(12);  // rows 0-5 of 12 shown: the top row goes from 0 to 6
  Wheel(150, RowY(2), input_event::WheelDown);
  // A wheel step moves three rows, so item 3 now stands at the top of the client area.
  EXPECT_EQ(list->GetTopRow(), 3);
  EXPECT_EQ(list->GetItemRect(3).top, 0);
  Wheel(150, RowY(2), input_event::WheelDown);
  Wheel(150, RowY(2), input_event::WheelDown);
  EXPECT_EQ(list->GetTopRow(), 6);
  // The press finds shown row 0 under top row 6, which is item 6.
  Click(150, RowY(0));
  EXPECT_EQ(list->GetSelection(), 6) << "presses find the scrolled items";
  Wheel(150, RowY(2), input_event::WheelUp);
  EXPECT_EQ(list->GetTopRow(), 3);

  // data 0 disables the list, and the message also reaches the bar.
  list->HandleMessage(GuiMessage{.type = gui_message::Enable, .data = 0});
  Wheel(150, RowY(2), input_event::WheelDown);
  // x 288 lies over the scroll bar.
  Wheel(288, RowY(2), input_event::WheelDown);
  EXPECT_EQ(list->GetTopRow(), 3) << "a disabled list scrolls neither over its items nor over its bar";
}

TEST_F(ListBoxTest, IndicesOutsideTheItemsAreIgnored) {
  Fill(3);
  list->SetSelection(1);
  Heard heard(*list);
  // 7 and 3 lie past the three items and -2 below them: none changes the selection or notifies.
  for (const int index : {7, 3, -2}) list->SetSelection(index);
  EXPECT_EQ(list->GetSelection(), 1);
  EXPECT_TRUE(heard.Codes().empty());
  list->SetSelection(-1);
  EXPECT_EQ(Reported(heard, list_notify::SelectionChanged), (std::vector<intptr_t>{-1}));

  list->SetItemText(3, "x");
  list->SetItemData(-1, 5);
  EXPECT_EQ(list->GetItemText(3), "");
  EXPECT_EQ(list->GetItemData(-1), 0u);
  EXPECT_TRUE(list->GetItemRect(3).IsEmpty());
  list->SetItemText(1, "one");
  list->SetItemData(1, 11);
  EXPECT_EQ(list->GetItemText(1), "one");
  EXPECT_EQ(list->GetItemData(1), 11u);
  EXPECT_EQ(list->FindItem("one"), 1);
  EXPECT_EQ(list->FindItem("none"), -1);
  EXPECT_EQ(list->GetCount(), 3);
}

TEST_F(ListBoxTest, SelectingScrollsAndClearingEmptiesTheList) {
  Fill(10);
  list->SetSelection(9);
  // Item 9 at the bottom of 6 rows puts row 4 on top and shows the item at (9 - 4) x 16 = 80.
  EXPECT_EQ(list->GetTopRow(), 4);
  EXPECT_EQ(list->GetScrollbar()->GetPosition(), 4);
  EXPECT_EQ(list->GetItemRect(9).top, 80);
  list->SetSelection(2);
  // Scrolls up only as far as row 2 takes.
  EXPECT_EQ(list->GetTopRow(), 2);
  list->Clear();
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(list->GetSelection(), -1);
  EXPECT_EQ(list->GetTopRow(), 0);
  root.SetKeyboardFocus(list);
  // With no items the key is not handled at all.
  Key(key::Down);
  EXPECT_EQ(list->GetSelection(), -1) << "no items, nothing to select";
}

TEST_F(ListBoxTest, ListsAreMadeAndClonedByClassName) {
  const std::unique_ptr<Component> made(CreateComponent("ListBox"));
  ASSERT_NE(dynamic_cast<ListBox*>(made.get()), nullptr);
  Fill(8);
  list->SetSelection(7);
  const std::unique_ptr<ListBox> copy(static_cast<ListBox*>(list->Clone()));
  EXPECT_EQ(copy->GetClassName(), "ListBox");
  EXPECT_EQ(copy->GetCount(), 8);
  EXPECT_EQ(copy->GetSelection(), 7);
  ASSERT_EQ(copy->Children().size(), 1u);
  EXPECT_NE(copy->GetScrollbar(), list->GetScrollbar());
  EXPECT_EQ(copy->GetScrollbar()->GetParent(), copy.get());
  copy->GetScrollbar()->SetPosition(0);
  // The copy's bar scrolls only the copy; the list stays at top row 2, where selecting item 7 put
  // it.
  EXPECT_EQ(copy->GetTopRow(), 0);
  EXPECT_EQ(list->GetTopRow(), 2);
}

}  // namespace
}  // namespace corvane
