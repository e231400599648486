// The edit field drawn through the software renderer: background, caret,
// selection and the rows shown.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "gui/Edit.h"
#include "gui/GuiDrawingTestSupport.h"
#include "render/common/BasicFont.h"

namespace corvane {
namespace {

// The pixel colours the tests look for: White shows as the background, Black as the text and
// caret, Highlight as the selection and Face as a disabled field's background.
constexpr uint32_t White = 0xFFFFFF, Black = 0x000000, Highlight = 0x0A246A, Face = 0xD4D0C8;

class EditDrawingTest : public test::GuiDrawingFixture {
 protected:
  void SetUp() override {
    GuiDrawingFixture::SetUp();
    font = renderer.CreateDefaultFont();
    lineHeight = font->TextHeight("W");
    // Later expectations compute row boxes and centring from lineHeight, so a zero height would
    // make them meaningless.
    ASSERT_GT(lineHeight, 0);
  }
  // Where a column of the text starts, from the client area's left edge:
  // each letter is followed by the font's spacing.
  int ColumnX(const std::string& text, int column) const {
    // Mirrors the field's column positions. For example, ColumnX("abc", 1) is the width of "a"
    // plus one letter spacing.
    return column == 0 ? 0
                       : font->TextWidth(text.substr(0, static_cast<size_t>(column)).c_str()) + font->LetterSpacing();
  }
  Edit* AddEdit(int height, uint32_t style, const std::string& text) {
    auto* edit = new Edit(100, 100, 200, height, style, 1);  // client area from 101, 101
    edit->SetFont(font);
    edit->SetCaption(text);
    root.AddChild(edit);
    return edit;
  }

  CBasicFont* font = nullptr;
  int lineHeight = 0;
};

TEST_F(EditDrawingTest, TheCaretStandsAfterTheSelectionWhileFocused) {
  const std::string text = "ab   ";
  Edit* edit = AddEdit(30, 0, text);
  edit->SetSelection(0, 0, 2, 0);
  root.SetKeyboardFocus(edit);
  Draw();
  // The field is 30 high and its 1-pixel border leaves a client height of 28. The single row is
  // centred in it: a lineHeight of 12 gives 101 + 8 = 109.
  const int top = 101 + (28 - lineHeight) / 2;
  // A right edge of INT_MIN is how these tests read "that colour was not found in the box".
  const Rect selection = BoxOf(Highlight, {101, 101, 299, 129});
  EXPECT_EQ(selection.left, 101);
  EXPECT_EQ(selection.right, 101 + ColumnX(text, 2));
  EXPECT_EQ(selection.top, top);
  EXPECT_EQ(selection.bottom, top + lineHeight);
  EXPECT_EQ(BoxOf(Black, selection).right, INT_MIN) << "the selected letters are in the highlight's text colour";
  EXPECT_NE(BoxOf(White, selection).right, INT_MIN);

  // The caret stands right of the highlight at the selection's second position. It is 2 pixels
  // wide and one line high, with background on either side.
  const int caretX = selection.right;
  for (int y = top; y < top + lineHeight; ++y) {
    EXPECT_EQ(Rgb(caretX, y), Black) << y;
    EXPECT_EQ(Rgb(caretX + 1, y), Black) << y;
  }
  EXPECT_EQ(Rgb(caretX + 2, top), White);
  EXPECT_EQ(Rgb(caretX, top - 1), White);
  EXPECT_EQ(Rgb(200, 102), White) << "the background";

  // Each frame updates the field twice: in UpdateAll and while drawing.
  root.UpdateAll(0.3f);
  Draw();
  // After 0.3 seconds plus the update made while drawing, the caret is in the off phase. Another
  // 0.2 seconds brings it back, and losing focus hides it.
  EXPECT_EQ(Rgb(caretX, top), White) << "the hidden half of the blink";
  root.UpdateAll(0.2f);
  Draw();
  EXPECT_EQ(Rgb(caretX, top), Black);
  root.SetKeyboardFocus(nullptr);
  Draw();
  EXPECT_EQ(Rgb(caretX, top), White);
}

TEST_F(EditDrawingTest, ADisabledFieldShowsTheButtonFaceAndNoCaret) {
  Edit* edit = AddEdit(30, 0, "");
  root.SetKeyboardFocus(edit);
  // An Enable message whose data is 0 disables the field.
  edit->HandleMessage(GuiMessage{.type = gui_message::Enable, .data = 0});
  Draw();
  // The face colour starts at the client's left edge (101), not on the border at 100, and no caret
  // is drawn even though the field has focus.
  EXPECT_EQ(BoxOf(Face, {100, 100, 300, 130}).left, 101);
  EXPECT_EQ(BoxOf(Black, {101, 101, 299, 129}).right, INT_MIN);

  edit->SetEdge(gui_edge::NoBackground, gui_edge::NoBackground);
  Draw();
  // With NoBackground, a point inside the client area keeps whatever was there before drawing.
  EXPECT_EQ(Rgb(150, 115), test::Untouched);
}

TEST_F(EditDrawingTest, ASelectionAcrossRowsCoversTheLinesBetweenWhole) {
  // Two rows show above the horizontal scroll bar; the first line is
  // scrolled away.
  Edit* edit = AddEdit(2 * lineHeight + 2 + lineHeight / 2 + 20, edit_style::MultiLine, "zzz\nabc\ndefg\nhi");
  edit->SetTopLine(1);
  edit->SetSelection(1, 1, 1, 3);  // from "abc" column 1 to "hi" column 1
  Draw();
  const auto highlightOfRow = [&](int row) {
    // Returns the highlight's left and right edges on one row, as offsets from the client's left
    // edge.
    const Rect box = BoxOf(Highlight, {101, 101 + row * lineHeight, 299, 101 + (row + 1) * lineHeight});
    return std::pair{box.left - 101, box.right - 101};
  };
  EXPECT_EQ(highlightOfRow(0), std::pair(ColumnX("abc", 1), ColumnX("abc", 3)));
  EXPECT_EQ(highlightOfRow(1), std::pair(0, ColumnX("defg", 4)));
  EXPECT_EQ(BoxOf(Highlight, {101, 101 + 2 * lineHeight, 299, 200}).right, INT_MIN) << "the third line is not shown";
}

TEST_F(EditDrawingTest, RowsStartAtTheFirstColumnShown) {
  const std::string text = "abcd";
  Edit* edit = AddEdit(30, 0, text);
  Draw();
  const Rect whole = BoxOf(Black, {101, 101, 299, 129});
  ASSERT_NE(whole.right, INT_MIN);
  edit->SetFirstColumn(2);
  Draw();
  // Starting at column 2 moves the text left by exactly the x of column 2. Starting at column 4,
  // the line's length, draws no text at all.
  EXPECT_EQ(BoxOf(Black, {101, 101, 299, 129}).right, whole.right - ColumnX(text, 2));
  edit->SetFirstColumn(4);
  Draw();
  EXPECT_EQ(BoxOf(Black, {101, 101, 299, 129}).right, INT_MIN);
}

}  // namespace
}  // namespace corvane
