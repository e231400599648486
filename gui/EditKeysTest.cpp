// The edit field worked with the keyboard: caret keys and the selection,
// removing and breaking lines, and what the keys report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/KeyCodes.h"
#include "gui/Edit.h"
#include "gui/EditTestSupport.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"

namespace corvane {
namespace {

using test::Ctrl;
using test::Heard;
using test::Key;
using test::KeyDown;
using test::Shift;
using test::Text;
// The position the tests expect for the anchor when nothing is selected.
constexpr TextPosition None = test::NoPosition;

TEST(EditKeysTest, KeysMoveTheCaretAndChangeTheText) {
  constexpr uint32_t Multi = edit_style::MultiLine;
  struct Case {
    const char* name;
    uint32_t style;
    const char* text;  // the caret starts at its end
    std::vector<Key> keys;
    const char* after;
    TextPosition caret, anchor;
  };
  // The caret starts at the text's end. For example, "delete removes a selection across lines"
  // selects from {0, 1} back to the anchor {1, 2} and removes "b\ncd", leaving "a". "return
  // replaces the selection" drops "cd" and then breaks the line after "ab".
  const Case cases[] = {
      {"left", 0, "abc", {{key::Left}}, "abc", {0, 2}, None},
      {"keypad left", 0, "abc", {{key::KeypadLeft}}, "abc", {0, 2}, None},
      {"right at the end stays", Multi, "ab\ncd", {{key::Right}}, "ab\ncd", {1, 2}, None},
      {"left at the start stays on its line", Multi, "ab\ncd", {{key::Home}, {key::Left}}, "ab\ncd", {1, 0}, None},
      {"shift+left selects", 0, "abc", {{key::Left, Shift}, {key::Left, Shift}}, "abc", {0, 1}, {0, 3}},
      {"left ends the selection only", 0, "abc", {{key::Left, Shift}, {key::Left}}, "abc", {0, 2}, None},
      {"a second left moves", 0, "abc", {{key::Left, Shift}, {key::Left}, {key::Left}}, "abc", {0, 1}, None},
      {"shrunk to nothing, then left moves", 0, "abc",
       {{key::Left, Shift}, {key::Right, Shift}, {key::Left}}, "abc", {0, 2}, None},
      {"home", 0, "abc", {{key::Home}}, "abc", {0, 0}, None},
      {"home, end", 0, "abc", {{key::KeypadHome}, {key::End}}, "abc", {0, 3}, None},
      {"shift+home", 0, "abc", {{key::Home, Shift}}, "abc", {0, 0}, {0, 3}},
      {"ctrl+home", Multi, "ab\ncd", {{key::Home, Ctrl}}, "ab\ncd", {0, 0}, None},
      {"ctrl+home, ctrl+end", Multi, "ab\ncd", {{key::Home, Ctrl}, {key::End, Ctrl}}, "ab\ncd", {1, 2}, None},
      {"ctrl+home on the first line does nothing", Multi, "abc", {{key::Home, Ctrl}}, "abc", {0, 3}, None},
      {"up keeps the column inside the line", Multi, "abcd\nx\nabc", {{key::Up}}, "abcd\nx\nabc", {1, 1}, None},
      {"up twice", Multi, "abcd\nx\nabc", {{key::Up}, {key::KeypadUp}}, "abcd\nx\nabc", {0, 1}, None},
      {"down on the last line", Multi, "ab\ncd", {{key::Down}}, "ab\ncd", {1, 2}, None},
      {"up in a single-line field", 0, "ab\ncd", {{key::Up}}, "ab\ncd", {1, 2}, None},
      {"shift+up selects across lines", Multi, "ab\ncd", {{key::Up, Shift}}, "ab\ncd", {0, 2}, {1, 2}},
      {"shift+down from an empty line selects nothing", Multi, "\nab", {{key::Home, Ctrl}, {key::Down, Shift}},
       "\nab", {1, 0}, None},
      {"backspace", 0, "abc", {{key::Backspace}}, "ab", {0, 2}, None},
      {"backspace at the start", Multi, "ab\ncd", {{key::Home}, {key::Backspace}}, "ab\ncd", {1, 0}, None},
      {"backspace removes the selection", 0, "abc", {{key::Left, Shift}, {key::Left, Shift}, {key::Backspace}},
       "a", {0, 1}, None},
      {"delete", 0, "abc", {{key::Home}, {key::Delete}}, "bc", {0, 0}, None},
      {"delete at a line's end joins the next", Multi, "ab\ncd", {{key::Up}, {key::KeypadDelete}}, "abcd", {0, 2},
       None},
      {"delete at the very end", 0, "abc", {{key::Delete}}, "abc", {0, 3}, None},
      {"delete removes a selection across lines", Multi, "ab\ncd",
       {{key::Left, Shift}, {key::Up, Shift}, {key::Delete}}, "a", {0, 1}, None},
      {"return breaks the line", Multi, "abcd", {{key::Left}, {key::Left}, {key::Enter}}, "ab\ncd", {1, 0}, None},
      {"return replaces the selection", Multi, "abcd", {{key::Left, Shift}, {key::Left, Shift}, {key::KeypadEnter}},
       "ab\n", {1, 0}, None},
      {"return in a single-line field", edit_style::NotifyReturn, "abc", {{key::Enter}}, "abc", {0, 3}, None},
      {"read-only", edit_style::ReadOnly, "abc", {{key::Left}, {key::Backspace}}, "abc", {0, 3}, None},
  };
  for (const Case& c : cases) {
    Edit edit(0, 0, 200, 60, c.style, 1);
    edit.SetCaption(std::string(c.text));
    // Key results are ignored here; only the text, caret and anchor after all the keys are
    // checked.
    for (const Key& key : c.keys) edit.HandleMessage(KeyDown(key));
    EXPECT_EQ(Text(edit), c.after) << c.name;
    EXPECT_EQ(edit.GetCaret(), c.caret) << c.name << ": caret " << edit.GetCaret().line << ","
                                        << edit.GetCaret().column;
    EXPECT_EQ(edit.GetAnchor(), c.anchor) << c.name << ": anchor " << edit.GetAnchor().line << ","
                                          << edit.GetAnchor().column;
  }
}

TEST(EditKeysTest, UpAndDownGoOnToTheDefaultHandlingUnlessTheyOnlyEndASelection) {
  Edit edit(0, 0, 200, 60, edit_style::MultiLine, 1);
  edit.SetCaption(std::string("ab\ncd"));
  Heard heard(edit);
  EXPECT_FALSE(edit.HandleMessage(KeyDown({key::Up})));
  EXPECT_FALSE(edit.HandleMessage(KeyDown({key::Up})));
  EXPECT_EQ(heard.Codes(), (std::vector<uint32_t>{gui_notify::KeyDown, gui_notify::KeyDown}));

  EXPECT_TRUE(edit.HandleMessage(KeyDown({key::Left, Shift})));
  // Down here only ends the Shift+Left selection: the caret stays at {0, 1}, the key is consumed
  // and nothing more is reported.
  EXPECT_TRUE(edit.HandleMessage(KeyDown({key::Down})));
  EXPECT_EQ(edit.GetCaret(), (TextPosition{0, 1}));
  EXPECT_FALSE(edit.HasSelection());
  EXPECT_EQ(heard.Codes().size(), 2u);
  EXPECT_FALSE(edit.HandleMessage(KeyDown({key::Space})));
}

TEST(EditKeysTest, EditsReportChangedTextAndReturn) {
  struct Case {
    const char* name;
    uint32_t style;
    std::vector<Key> keys;
    std::vector<uint32_t> codes;
  };
  // Only edits report Changed: caret keys and edits that change nothing stay silent. A single-line
  // Enter reports just Return. Every key here is expected to be consumed.
  const Case cases[] = {
      {"backspace", 0, {{key::Backspace}}, {edit_notify::Changed}},
      {"backspace with nothing before the caret", 0, {{key::Home}, {key::Backspace}}, {}},
      {"delete", 0, {{key::Home}, {key::Delete}}, {edit_notify::Changed}},
      {"delete at the end", 0, {{key::Delete}}, {}},
      {"return in a single-line field", edit_style::NotifyReturn, {{key::Enter}}, {edit_notify::Return}},
      {"return breaking a line", edit_style::MultiLine, {{key::Enter}}, {edit_notify::Changed}},
      {"caret keys", edit_style::MultiLine, {{key::Left}, {key::Home, Shift}}, {}},
  };
  for (const Case& c : cases) {
    Edit edit(0, 0, 200, 60, c.style, 1);
    edit.SetCaption(std::string("abc"));
    Heard heard(edit);
    for (const Key& key : c.keys) EXPECT_TRUE(edit.HandleMessage(KeyDown(key))) << c.name;
    EXPECT_EQ(heard.Codes(), c.codes) << c.name;
  }
}

// The keys go to the root, which passes them to the focused field. Shift+Left selects "c" and
// typing 'x' replaces it.
TEST(EditKeysTest, TheFocusedFieldGetsItsKeysThroughTheRoot) {
  GuiManager root;
  root.SetSize(640, 480);
  auto* edit = new Edit(10, 10, 200, 20, 0, 1);
  root.AddChild(edit);
  edit->SetCaption(std::string("abc"));
  root.SetKeyboardFocus(edit);
  root.HandleMessage(KeyDown({key::Left, Shift}));
  root.HandleMessage(test::Typed('x'));
  EXPECT_EQ(Text(*edit), "abx");
}

}  // namespace
}  // namespace corvane
