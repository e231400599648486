// The edit field's caret: blinking, where it is drawn, scrolling to keep it
// in view, and placing it with the mouse.
#include <gtest/gtest.h>

#include "base/KeyCodes.h"
#include "gui/Edit.h"
#include "gui/EditTestSupport.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"
#include "render/common/BasicFont.h"

namespace corvane {
namespace {

using test::Ctrl;
using test::KeyDown;
using test::Typed;

// Letters 8 pixels apart and 10 high; "W" is 6 wide.
class EditCaretTest : public ::testing::Test {
 protected:
  test::FixedFont font;
};

TEST_F(EditCaretTest, TheCaretShowsInTheFirstHalfOfEverySecondWhileFocused) {
  Edit edit(0, 0, 200, 30, 0, 1);  // client area 198 x 28
  edit.SetFont(&font);
  edit.SetCaption(std::string("abc"));
  edit.SetFlags(gui_flags::Focused, gui_flags::Focused);
  Rect caret;
  const auto shown = [&](float seconds) {
    edit.Update(seconds);
    return edit.GetCaretRect(caret);
  };
  EXPECT_TRUE(shown(0.3f));
  // Inserting "abc" leaves the caret after three letters of 8 pixels: x 24, and 2 pixels wide.
  EXPECT_EQ(caret.left, 24);
  EXPECT_EQ(caret.right, 26);
  // (28 - 10) / 2 = 9.
  EXPECT_EQ(caret.top, 9) << "centred in the client area";
  EXPECT_EQ(caret.bottom, 19);
  // The phase reaches 0.6, past half the second.
  EXPECT_FALSE(shown(0.3f));
  EXPECT_TRUE(caret.IsEmpty());
  // 0.6 + 0.5 wraps to 0.1.
  EXPECT_TRUE(shown(0.5f));
  // 0.1 + 5.25 wraps to 0.35, then 0.65 hides the caret and 1.05 wraps to 0.05.
  EXPECT_TRUE(shown(5.25f)) << "a long frame goes on with the same rhythm";
  EXPECT_FALSE(shown(0.3f));
  EXPECT_TRUE(shown(0.4f));

  edit.SetFlags(0, gui_flags::Focused);
  EXPECT_FALSE(edit.GetCaretRect(caret));
  edit.SetFlags(gui_flags::Focused | gui_flags::Disabled, gui_flags::Focused | gui_flags::Disabled);
  EXPECT_FALSE(edit.GetCaretRect(caret));
}

TEST_F(EditCaretTest, KeysScrollAMultiLineFieldToTheCaretsLine) {
  Edit edit(0, 0, 200, 52, edit_style::MultiLine, 1);  // three rows of 10 above the horizontal bar
  edit.SetFont(&font);
  edit.SetFlags(gui_flags::Focused, gui_flags::Focused);
  edit.SetCaption(std::string("0\n1\n2\n3\n4\n5"));
  EXPECT_EQ(edit.VisibleRows(), 3);
  EXPECT_EQ(edit.GetTopLine(), 0) << "only AutoScroll follows inserted text";

  struct Step {
    test::Key key;
    int caretLine, topLine;
  };
  const Step steps[] = {
      {{key::Home, Ctrl}, 0, 0}, {{key::Down}, 1, 0}, {{key::Down}, 2, 0}, {{key::Down}, 3, 1},
      {{key::End, Ctrl}, 5, 3},  {{key::Up}, 4, 3},   {{key::Up}, 3, 3},  {{key::Up}, 2, 2},
      {{key::Down}, 3, 2},
  };
  for (const Step& step : steps) {
    edit.HandleMessage(KeyDown(step.key));
    EXPECT_EQ(edit.GetCaret().line, step.caretLine) << step.key.code;
    EXPECT_EQ(edit.GetTopLine(), step.topLine) << step.key.code;
  }
  Rect caret;
  ASSERT_TRUE(edit.GetCaretRect(caret));
  EXPECT_EQ(caret.top, 10) << "the second row";

  edit.SetTopLine(9);
  // Six lines minus three rows clamp the top line to 3.
  EXPECT_EQ(edit.GetTopLine(), 3);
  edit.SetTopLine(-1);
  EXPECT_EQ(edit.GetTopLine(), 0);

  edit.SetStyle(edit_style::AutoScroll, edit_style::AutoScroll);
  edit.SetCaption(std::string("0\n1\n2\n3\n4\n5"));
  // With AutoScroll, the caret after the inserted text pulls the view to its last page.
  EXPECT_EQ(edit.GetTopLine(), 3);
}

TEST_F(EditCaretTest, AutoScrollKeepsTheCaretInViewSideways) {
  // 100 wide: the caret may stand up to 100 - 2 x 6 = 88 pixels in.
  Edit edit(0, 0, 100, 20, edit_style::AutoScroll, 1);
  edit.SetFont(&font);
  for (int i = 0; i < 20; ++i) edit.HandleMessage(Typed('a'));
  // Twenty letters end at column 20. firstColumn_ rises by 3 until the caret is below 88 pixels:
  // at 9 it stands at 88, at 12 it stands at (20 - 12) x 8 = 64.
  EXPECT_EQ(edit.GetFirstColumn(), 12);
  EXPECT_EQ(edit.GetCaretX(), 64);

  edit.HandleMessage(KeyDown({key::Home}));
  EXPECT_EQ(edit.GetFirstColumn(), 0);
  EXPECT_EQ(edit.GetCaretX(), 0);
  edit.HandleMessage(KeyDown({key::End}));
  EXPECT_EQ(edit.GetFirstColumn(), 12);
  for (int i = 0; i < 9; ++i) edit.HandleMessage(KeyDown({key::Left}));
  EXPECT_EQ(edit.GetFirstColumn(), 9) << "three back once the caret passes the first column shown";
  // Caret column 11 with first column 9: 2 x 8 = 16.
  EXPECT_EQ(edit.GetCaretX(), 16);

  // Without AutoScroll the view stays where it is put.
  edit.SetStyle(0, edit_style::AutoScroll);
  edit.SetFirstColumn(2);
  edit.HandleMessage(KeyDown({key::End}));
  EXPECT_EQ(edit.GetFirstColumn(), 2);
  // (20 - 2) x 8 = 144, past the right edge, because nothing scrolls.
  EXPECT_EQ(edit.GetCaretX(), 144);
}

TEST_F(EditCaretTest, AFieldNarrowerThanTwoLettersStillScrolls) {
  // The limit is 10 - 12 = -2, so only reaching the caret's column ends the scrolling.
  Edit edit(0, 0, 10, 20, edit_style::AutoScroll, 1);
  edit.SetFont(&font);
  for (const char c : std::string("abcde")) edit.HandleMessage(Typed(static_cast<unsigned char>(c)));
  EXPECT_EQ(test::Text(edit), "abcde");
  EXPECT_GE(edit.GetFirstColumn(), edit.GetCaret().column);
}

TEST_F(EditCaretTest, AFontWithoutLettersGivesRowsOfTwentyPixels) {
  CBasicFont empty(nullptr, nullptr);
  Edit edit(0, 0, 200, 62, edit_style::MultiLine, 1);  // 40 pixels above the horizontal bar
  edit.SetFont(&empty);
  edit.SetCaption(std::string("0\n1\n2\n3"));
  edit.HandleMessage(KeyDown({key::Up}));
  EXPECT_EQ(edit.VisibleRows(), 2);
  EXPECT_EQ(edit.GetTopLine(), 1);
}

TEST_F(EditCaretTest, TheMouseSetsTheCaretAndDragsASelection) {
  GuiManager root;
  root.SetSize(640, 480);
  auto* edit = new Edit(100, 100, 200, 30, 0, 1);  // client area from 101, 101; the row from 110
  edit->SetFont(&font);
  edit->SetCaption(std::string("abcdef"));
  root.AddChild(edit);
  const auto mouse = [&](int x, uint32_t buttons) {
    root.HandleMessage(GuiMessage{.type = gui_message::MouseMoved, .param = buttons, .x = x, .y = 112});
  };
  // Letter 2 spans 16-23 of the client area: its left half puts the caret before it.
  mouse(101 + 19, 1);
  EXPECT_EQ(edit->GetCaret(), (TextPosition{0, 2}));
  EXPECT_EQ(root.GetKeyboardFocus(), edit);
  EXPECT_EQ(root.GetCapture(), edit);
  // Pixel 20 is in the right half of letter 2, so the caret goes after it.
  mouse(101 + 20, 1);
  EXPECT_EQ(edit->GetCaret(), (TextPosition{0, 3}));
  // Letter 4 spans 32-39, and 35 is in its left half: caret at column 4, with the anchor at 2.
  mouse(101 + 35, 1);
  EXPECT_EQ(edit->GetSelectedText(), "cd");
  // x 400 lies past the text, so the caret goes to the end of the line, column 6.
  mouse(400, 1);
  EXPECT_EQ(edit->GetSelectedText(), "cdef") << "captured beyond the field";
  mouse(400, 0);
  EXPECT_EQ(root.GetCapture(), nullptr);
  EXPECT_EQ(edit->GetSelectedText(), "cdef");

  mouse(101 + 3, 1);
  // Pressing and releasing at the same point only places the caret.
  mouse(101 + 3, 0);
  EXPECT_EQ(edit->GetCaret(), (TextPosition{0, 0}));
  EXPECT_FALSE(edit->HasSelection());
  EXPECT_EQ(edit->GetAnchor(), test::NoPosition) << "a click leaves no anchor behind";
}

TEST_F(EditCaretTest, AClickPicksTheLineInAMultiLineField) {
  GuiManager root;
  root.SetSize(640, 480);
  // Three rows and part of a fourth above the horizontal bar at y 38.
  auto* edit = new Edit(100, 100, 200, 60, edit_style::MultiLine, 1);
  edit->SetFont(&font);
  edit->SetCaption(std::string("ab\ncd\nef\ngh\nij"));
  edit->SetTopLine(1);
  root.AddChild(edit);
  for (const auto& [y, line] : {std::pair{101 + 5, 1}, {101 + 15, 2}, {101 + 35, 4}, {101 + 37, 4}}) {
    root.HandleMessage(GuiMessage{.type = gui_message::MouseMoved, .param = 1, .x = 101 + 9, .y = y});
    root.HandleMessage(GuiMessage{.type = gui_message::MouseMoved, .param = 0, .x = 101 + 9, .y = y});
    EXPECT_EQ(edit->GetCaret(), (TextPosition{line, 1})) << y;
  }
}

}  // namespace
}  // namespace corvane
