// The edit field's text: typed characters through the filters, the maximum
// length, inserting with line breaks and word wrap, setting the text, and
// the selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/KeyCodes.h"
#include "gui/Edit.h"
#include "gui/EditTestSupport.h"
#include "gui/GuiTestSupport.h"

namespace corvane {
namespace {

using test::Heard;
using test::Key;
using test::KeyDown;
using test::Shift;
using test::Text;
using test::Typed;

// Each case builds a fresh field with its style, allowed characters and maximum, types the
// characters one at a time and compares the joined text.
TEST(EditTextTest, TypedCharactersPassTheFilters) {
  struct Case {
    const char* name;
    uint32_t style;
    const char* allowed;
    int maxLength;
    const char* typed;
    const char* text;
  };
  constexpr int None = Edit::NoLimit;
  // Integer keeps the digits of "-1a2.-3" and one leading minus, giving "-123"; Decimal keeps only
  // the first dot of "-1.2.3x"; with both case styles Upper wins.
  const Case cases[] = {
      {"anything", 0, "", None, "a b-1.", "a b-1."},
      {"whole number", edit_style::Integer, "", None, "-1a2.-3", "-123"},
      {"one minus sign only", edit_style::Integer, "", None, "--5", "-5"},
      {"no minus sign", edit_style::Integer | edit_style::NoMinus, "", None, "-5", "5"},
      {"decimal number", edit_style::Decimal, "", None, "-1.2.3x", "-1.23"},
      {"upper case", edit_style::Upper, "", None, "ab\xE4\xDF" "1", "AB\xC4\xDF" "1"},
      {"lower case", edit_style::Lower, "", None, "AB\xC4", "ab\xE4"},
      {"upper case wins", edit_style::Upper | edit_style::Lower, "", None, "aB", "AB"},
      {"allowed characters", 0, "abc", None, "abcdcba", "abccba"},
      {"maximum length", 0, "", 3, "abcd", "abc"},
      {"read-only", edit_style::ReadOnly, "", None, "abc", ""},
  };
  for (const Case& c : cases) {
    Edit edit(0, 0, 200, 20, c.style, 1);
    edit.SetAllowedCharacters(c.allowed);
    edit.SetMaxLength(c.maxLength);
    for (const char* at = c.typed; *at; ++at) edit.HandleMessage(Typed(static_cast<unsigned char>(*at)));
    EXPECT_EQ(Text(edit), c.text) << c.name;
  }
}

// Return values: a character the filters refuse but the allowed set holds is still consumed, while
// one outside the set, or a tab, is not.
TEST(EditTextTest, RefusedCharactersAreConsumedUnlessTheFieldCannotTakeThem) {
  Edit edit(0, 0, 200, 20, edit_style::Integer, 1);
  edit.SetAllowedCharacters("0123456789x");
  Heard heard(edit);
  EXPECT_TRUE(edit.HandleMessage(Typed('1')));
  EXPECT_TRUE(edit.HandleMessage(Typed('x'))) << "allowed, but not a digit";
  EXPECT_FALSE(edit.HandleMessage(Typed('y'))) << "not allowed";
  EXPECT_FALSE(edit.HandleMessage(Typed('\t')));
  // One Changed for the accepted digit, then two Character notifications for the three refused
  // characters.
  EXPECT_EQ(heard.Codes(), (std::vector<uint32_t>{edit_notify::Changed, gui_notify::Character, gui_notify::Character}));
  // One minus sign, in front.
  edit.SetAllowedCharacters("");
  // Home then minus inserts the sign in front; the second Home and minus is refused, since the
  // text already holds one.
  edit.HandleMessage(KeyDown({key::Home}));
  edit.HandleMessage(Typed('-'));
  edit.HandleMessage(KeyDown({key::Home}));
  edit.HandleMessage(Typed('-'));
  EXPECT_EQ(Text(edit), "-1");
  // Once read-only, a digit is neither taken nor consumed and the text stays.
  edit.SetStyle(edit_style::ReadOnly, edit_style::ReadOnly);
  EXPECT_FALSE(edit.HandleMessage(Typed('2')));
  EXPECT_EQ(Text(edit), "-1");
}

TEST(EditTextTest, AFullLineTakesNoMoreCharactersButASelectionIsReplaced) {
  Edit edit(0, 0, 200, 20, 0, 1);
  edit.SetMaxLength(3);
  edit.SetCaption(std::string("abc"));
  Heard heard(edit);
  // The full line consumes the character but changes nothing, so no notification is heard.
  EXPECT_TRUE(edit.HandleMessage(Typed('d')));
  EXPECT_EQ(Text(edit), "abc");
  EXPECT_TRUE(heard.Codes().empty());
  // Shift with Left selects the "c"; typing replaces it, which a full line still allows.
  edit.HandleMessage(KeyDown({key::Left, Shift}));
  edit.HandleMessage(Typed('x'));
  EXPECT_EQ(Text(edit), "abx");
  EXPECT_EQ(edit.GetCaret(), (TextPosition{0, 3}));
}

TEST(EditTextTest, NoLineGrowsPastTheMaximumLength) {
  Edit edit(0, 0, 200, 60, edit_style::MultiLine, 1);
  edit.SetMaxLength(5);
  edit.SetCaption(std::string("abcdefgh"));
  EXPECT_EQ(Text(edit), "abcde") << "set";

  // Inserted text takes only the room the rest of the line leaves.
  edit.InsertText({0, 2}, "xyz");
  // Inserting at column 2 cuts "abcde" into "ab" and tail "cde"; "abxyz" is cut back to 5 - 3 = 2
  // characters, so the three inserted ones are lost and the caret stays at column 2.
  EXPECT_EQ(Text(edit), "abcde");
  EXPECT_EQ(edit.GetCaret(), (TextPosition{0, 2}));
  edit.SetCaption(std::string("ab"));
  edit.InsertText({0, 1}, "wxyz");
  // "ab" at column 1 leaves tail "b": "awxyz" is cut to 5 - 1 = 4 characters, "awxy", and the
  // caret sits before the tail at column 4.
  EXPECT_EQ(Text(edit), "awxyb");
  EXPECT_EQ(edit.GetCaret(), (TextPosition{0, 4}));

  // Joining lines.
  edit.SetCaption(std::string("abc\ndefg"));
  // Up moves to the first line and Delete joins the lines; "abcdefg" is cut to five characters.
  edit.HandleMessage(KeyDown({key::Up}));
  edit.HandleMessage(KeyDown({key::Delete}));
  EXPECT_EQ(Text(edit), "abcde");

  // A lower maximum cuts the lines there are.
  edit.SetMaxLength(Edit::NoLimit);
  edit.SetCaption(std::string("abcde\nxy"));
  // Lowering the maximum cuts each existing line, and the caret ends at the end of the second
  // line.
  edit.SetMaxLength(2);
  EXPECT_EQ(Text(edit), "ab\nxy");
  EXPECT_EQ(edit.GetCaret(), (TextPosition{1, 2}));
  edit.SetMaxLength(Edit::NoLimit);
  edit.InsertText({0, 2}, "cdefgh");
  EXPECT_EQ(Text(edit), "abcdefgh\nxy");
}

// A carriage return, a tab or any other control character is dropped; each line feed opens a line;
// the tail "cd" follows the last inserted line; the caret sits just before the tail.
TEST(EditTextTest, InsertedTextBreaksAtLineFeedsAndDropsOtherControlCharacters) {
  struct Case {
    const char* inserted;
    const char* text;
    TextPosition caret;
  };
  const Case cases[] = {
      {"x\r\ny", "abx\nycd", {1, 1}},
      {"x\n\ny", "abx\n\nycd", {2, 1}},
      {"x\n", "abx\ncd", {1, 0}},
      {"\n\n", "ab\n\ncd", {2, 0}},
      {"\tx\x01", "abxcd", {0, 3}},
  };
  for (const Case& c : cases) {
    Edit edit(0, 0, 200, 60, edit_style::MultiLine, 1);
    edit.SetCaption(std::string("abcd"));
    edit.InsertText({0, 2}, c.inserted);
    EXPECT_EQ(Text(edit), c.text) << c.inserted;
    EXPECT_EQ(edit.GetCaret(), c.caret) << c.inserted;
  }
}

TEST(EditTextTest, WordWrapMovesTheLastWordToANewLine) {
  // Letters 8 pixels apart, "W" 6 wide: 98 pixels of the client area beside
  // the vertical scroll bar wrap a line once it holds 12 characters (94
  // pixels, at least 98 - 6).
  test::FixedFont font;
  struct Case {
    const char* inserted;
    const char* text;
  };
  // A line wraps at its last blank, keeping the blank; without a blank, or with one only in the
  // first place, it breaks at twelve characters; a line feed arriving at the wrap point still
  // wraps first.
  const Case cases[] = {
      {"aaaa bbbbbbbbbbb", "aaaa \nbbbbbbbbbbb"},
      {"hello world again", "hello world \nagain"},
      {"cccccccccccccccc", "cccccccccccc\ncccc"},
      {"aaaa bbbbbbb\ncc", "aaaa \nbbbbbbb\ncc"},
      {" bbbbbbbbbbbbbb", " bbbbbbbbbbb\nbbb"},
  };
  for (const Case& c : cases) {
    Edit edit(0, 0, 120, 60, edit_style::MultiLine | edit_style::WordWrap, 1);
    edit.SetFont(&font);
    edit.SetCaption(std::string(c.inserted));
    EXPECT_EQ(Text(edit), c.text) << c.inserted;
  }
  // Without WordWrap the same sixteen characters stay on one line.
  Edit plain(0, 0, 120, 60, edit_style::MultiLine, 1);
  plain.SetFont(&font);
  plain.SetCaption(std::string("cccccccccccccccc"));
  EXPECT_EQ(Text(plain), "cccccccccccccccc");
}

TEST(EditTextTest, SettingTheTextReplacesItAndPlacesTheCaret) {
  test::FixedFont font;
  Edit edit(0, 0, 200, 20, 0, 1);
  edit.SetFont(&font);
  edit.SetCaption(std::string("one\ntwo"));
  // GetText joins lines with carriage return and line feed, GetCaption with line feed only; caret
  // x is three letters of 8 pixels.
  EXPECT_EQ(edit.GetText(), "one\r\ntwo");
  EXPECT_EQ(edit.GetCaption(), "one\ntwo");
  EXPECT_EQ(edit.GetCaret(), (TextPosition{1, 3}));
  EXPECT_EQ(edit.GetCaretX(), 24);

  // Selecting all first shows that setting the text clears the selection.
  edit.SetSelection(-1, -1, -1, -1);
  edit.SetCaption("abc");
  EXPECT_EQ(edit.GetText(), "abc");
  EXPECT_FALSE(edit.HasSelection());
  EXPECT_EQ(edit.GetCaret(), (TextPosition{0, 0})) << "the zero-terminated form starts the line";
  EXPECT_EQ(edit.GetCaretX(), 0);
  // A null text leaves the field empty.
  edit.SetCaption(nullptr);
  EXPECT_EQ(edit.GetText(), "");

  // With AutoScroll the zero-terminated form leaves the caret at the end instead.
  edit.SetStyle(edit_style::AutoScroll, edit_style::AutoScroll);
  edit.SetCaption("abc");
  EXPECT_EQ(edit.GetCaret(), (TextPosition{0, 3}));
}

TEST(EditTextTest, SetSelectionTakesOnlyPositionsInsideTheText) {
  Edit edit(0, 0, 200, 60, edit_style::MultiLine, 1);
  edit.SetCaption(std::string("abc\nde"));
  // Minus ones select the whole text, anchor at the start and caret at the end.
  edit.SetSelection(-1, -1, -1, -1);
  EXPECT_EQ(edit.GetAnchor(), (TextPosition{0, 0}));
  EXPECT_EQ(edit.GetCaret(), (TextPosition{1, 2}));
  EXPECT_EQ(edit.GetSelectedText(), "abc\nde");

  edit.SetSelection(1, 1, 1, 0);
  EXPECT_EQ(edit.GetSelectedText(), "bc\nd");
  // Refused: a line past the last, a negative column, and a column at a line's length; each leaves
  // the selection as it was.
  for (const auto& refused : std::vector<std::vector<int>>{{2, 1, 0, 0}, {0, 2, 0, 0}, {0, 0, -1, 0}, {3, 0, 0, 0}}) {
    edit.SetSelection(refused[0], refused[1], refused[2], refused[3]);
    EXPECT_EQ(edit.GetAnchor(), (TextPosition{1, 1})) << refused[0] << "," << refused[1];
    EXPECT_EQ(edit.GetCaret(), (TextPosition{0, 1}));
  }
  // Equal anchor and caret give no selection.
  edit.SetSelection(1, 0, 1, 0);
  EXPECT_FALSE(edit.HasSelection());
  EXPECT_EQ(edit.GetSelectedText(), "");
}

// A hidden field still consumes typing and clicks and still takes a new text and a new size.
TEST(EditTextTest, AHiddenFieldTakesInputWithoutEffectButKeepsItsText) {
  Edit edit(0, 0, 200, 20, 0, 1);
  edit.SetFlags(gui_flags::Hidden, gui_flags::Hidden);
  EXPECT_TRUE(edit.HandleMessage(Typed('a')));
  EXPECT_TRUE(edit.HandleMessage(GuiMessage{.type = gui_message::LeftDown}));
  edit.SetCaption(std::string("set while hidden"));
  EXPECT_EQ(Text(edit), "set while hidden");
  edit.HandleMessage(GuiMessage{.type = gui_message::SetSize, .x = 50, .y = 30});
  EXPECT_EQ(edit.GetWidth(), 50);
}

}  // namespace
}  // namespace corvane
