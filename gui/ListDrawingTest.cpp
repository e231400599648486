// List and combo boxes drawn by the root through the software renderer, read back
// from its page.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "gui/GuiDrawingTestSupport.h"
#include "gui/GuiTestSupport.h"
#include "gui/ComboBox.h"
#include "gui/ListBox.h"
#include "render/common/BasicFont.h"

namespace corvane {
namespace {

// The colours the tests look for on the page; Frame is the open combo list's one-pixel frame.
constexpr uint32_t White = 0xFFFFFF, Black = 0x000000, Highlight = 0x0A246A, HotLight = 0x000080;
constexpr uint32_t Frame = 0x404040;  // a flat frame

bool Same(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A list at (100, 100), 200 x 100: its items from (102, 102), 176 wide and
// 16 high, its scroll bar at x 278-298.
class ListDrawingTest : public test::GuiDrawingFixture {
 protected:
  void SetUp() override {
    GuiDrawingFixture::SetUp();
    font = renderer.CreateDefaultFont();
    list = new ListBox(100, 100, 200, 100, list_style::MouseSelect, 1);
    list->SetFont(font);
    root.AddChild(list);
  }
  void Fill(int count) {
    for (int i = 0; i < count; ++i) list->AddItem("Item " + std::to_string(i));
  }
  void Move(int x, int y) {
    const InputEvent event = test::MouseEvent(x, y, 0);
    root.OnInput(&event);
  }
  // The screen rectangle of a shown row over the items.
  static Rect Row(int row) { return {102, 102 + 16 * row, 278, 118 + 16 * row}; }
  // BoxOf reports a colour found nowhere in the area with right set to INT_MIN.
  static bool IsEmpty(const Rect& box) { return box.right == INT_MIN; }

  CBasicFont* font = nullptr;
  ListBox* list = nullptr;
};

TEST_F(ListDrawingTest, TheSelectedRowIsABarWithItsTextInTheHighlightTextColour) {
  Fill(4);
  list->SetSelection(1);
  Draw();
  // The selection bar is exactly the row: no wider than the items and clear of the bevel and the
  // scroll bar.
  EXPECT_TRUE(Same(BoxOf(Highlight, {100, 100, 300, 200}), Row(1)));
  EXPECT_FALSE(IsEmpty(BoxOf(White, Row(1)))) << "the selected text";
  // The selected item's text is all white, none of it black.
  EXPECT_TRUE(IsEmpty(BoxOf(Black, Row(1))));
  const Rect text = BoxOf(Black, Row(0));
  EXPECT_FALSE(IsEmpty(text)) << "an item's text";
  // Left-aligned text starts within a few pixels of the row's left edge at 102.
  EXPECT_LT(text.left, 106) << "left-aligned";
  EXPECT_GE(text.top, Row(0).top);
  EXPECT_LE(text.bottom, Row(0).bottom);
  EXPECT_TRUE(IsEmpty(BoxOf(HotLight, {100, 100, 300, 200}))) << "the mouse is elsewhere";
}

TEST_F(ListDrawingTest, TheRowUnderTheMouseIsMarkedUnlessTheStyleSaysNot) {
  Fill(4);
  list->SetSelection(0);
  // The middle of shown row 2.
  Move(150, 102 + 16 * 2 + 8);
  Draw();
  // Both bars show at once, each on its own row, and the text under the mouse is white too.
  EXPECT_TRUE(Same(BoxOf(HotLight, {100, 100, 300, 200}), Row(2)));
  EXPECT_FALSE(IsEmpty(BoxOf(White, Row(2))));
  EXPECT_TRUE(Same(BoxOf(Highlight, {100, 100, 300, 200}), Row(0)));

  list->SetStyle(list_style::NoHoverHighlight, list_style::NoHoverHighlight);
  Draw();
  EXPECT_TRUE(IsEmpty(BoxOf(HotLight, {100, 100, 300, 200})));
  // Without the hover bar the text under the mouse goes back to black.
  EXPECT_FALSE(IsEmpty(BoxOf(Black, Row(2)))) << "drawn as any other item";
}

TEST_F(ListDrawingTest, AScrolledListDrawsItsItemsFromTheTopRow) {
  Fill(10);
  list->SetSelection(9);  // rows 4-9 shown
  Draw();
  // With rows 4 to 9 shown, item 9 stands on shown row 5.
  EXPECT_TRUE(Same(BoxOf(Highlight, {100, 100, 300, 200}), Row(5)));
  // Every shown row above the selection holds black text.
  for (int row = 0; row < 5; ++row) EXPECT_FALSE(IsEmpty(BoxOf(Black, Row(row)))) << row;
  EXPECT_EQ(Rgb(288, 150), 0x606060u) << "the scroll bar's track";
}

// A combo box at (100, 100), 150 x 20: its text to x 230, its button to
// 250; open, its list at (100, 120) with a one-pixel frame, rows of 16 from
// (101, 121), 148 wide.
TEST_F(ListDrawingTest, AClosedComboBoxShowsTheChosenTextAndAnOpenOneItsListBelow) {
  // Only the combo box is left to draw.
  root.RemoveChild(list);
  delete list;
  auto* combo = new ComboBox(100, 100, 150, 20, nullptr, 2);
  combo->SetFont(font);
  for (int i = 0; i < 3; ++i) combo->AddItem("Choice " + std::to_string(i));
  combo->SetSelection(1);
  root.AddChild(combo);
  Draw();
  EXPECT_FALSE(IsEmpty(BoxOf(Black, {100, 100, 230, 120}))) << "the chosen text";
  const Rect v = BoxOf(Black, {230, 100, 250, 120});
  EXPECT_FALSE(IsEmpty(v)) << "the button's V";
  // A point in the field near its top is white.
  EXPECT_EQ(Rgb(200, 110 - 8), White);
  EXPECT_TRUE(IsEmpty(BoxOf(Highlight, {0, 0, 640, 480})));
  for (const uint32_t colour : {White, Black, Frame}) {
    EXPECT_TRUE(IsEmpty(BoxOf(colour, {90, 120, 260, 200}))) << "nothing below the closed combo box";
  }

  combo->Open();
  Draw();
  // The frame's left and right columns lie at x 100 and 249, the combo box's own 150-pixel width.
  EXPECT_EQ(Rgb(100, 150), Frame) << "the list's frame";
  EXPECT_EQ(Rgb(249, 150), Frame);
  // Three rows of 16 and a pixel of frame above and below: y 120 to 169.
  EXPECT_EQ(Rgb(150, 120 + 49), Frame) << "three rows and the frame: 50 high";
  EXPECT_EQ(Rgb(150, 120 + 50), test::Untouched);
  // The chosen item 1 is the second row, from 121 + 16 = 137.
  EXPECT_TRUE(Same(BoxOf(Highlight, {0, 0, 640, 480}), (Rect{101, 137, 249, 153}))) << "the chosen row";
  for (int row : {0, 2}) EXPECT_FALSE(IsEmpty(BoxOf(Black, {101, 121 + 16 * row, 249, 137 + 16 * row}))) << row;
  EXPECT_FALSE(IsEmpty(BoxOf(White, {101, 137, 249, 153})));
}

}  // namespace
}  // namespace corvane
