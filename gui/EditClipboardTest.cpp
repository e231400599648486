// Cut, copy and paste between the edit field and the system clipboard.
#include <gtest/gtest.h>

#include "base/KeyCodes.h"
#include "gui/Edit.h"
#include "gui/EditTestSupport.h"
#include "gui/GuiTestSupport.h"
#include "platform/Clipboard.h"

namespace corvane {
namespace {

using test::Ctrl;
using test::Heard;
using test::KeyDown;
using test::Text;

// SetUp puts known text on the system clipboard, so each test can tell whether a command wrote to
// it: "before" still being there means nothing was copied.
class EditClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(platform::SetClipboardText("before")); }
  // Sends a key-down to the field with Ctrl held unless other modifiers are given, and returns
  // whether the field consumed it.
  bool Press(int key, int32_t modifiers = Ctrl) { return edit.HandleMessage(KeyDown({key, modifiers})); }

  Edit edit{0, 0, 200, 60, edit_style::MultiLine, 1};
};

// SetSelection takes a start column and line and then an end column and line. Here (1, 0, 2, 2)
// covers "abc" from column 1 to "ghi" column 2, so copying gives "bc\ndef\ngh".
TEST_F(EditClipboardTest, CopyTakesTheSelectedPartOfEachLine) {
  edit.SetCaption(std::string("abc\ndef\nghi"));
  // With no selection, Ctrl+C is still consumed, but Copy skips an empty selection and the
  // clipboard keeps "before".
  EXPECT_TRUE(Press(key::C));
  EXPECT_EQ(platform::GetClipboardText(), "before") << "nothing selected, nothing copied";
  edit.SetSelection(1, 0, 2, 2);
  Heard heard(edit);
  EXPECT_TRUE(Press(key::C));
  EXPECT_EQ(platform::GetClipboardText(), "bc\ndef\ngh");
  EXPECT_EQ(Text(edit), "abc\ndef\nghi");
  // Copying sends no notification, because the text is unchanged.
  EXPECT_TRUE(heard.Codes().empty());
  // Without Ctrl the key is not a clipboard command, so the field does not consume it.
  EXPECT_FALSE(Press(key::C, 0)) << "C alone is no command";
}

TEST_F(EditClipboardTest, CutRemovesWhatItCopies) {
  edit.SetCaption(std::string("abc\ndef"));
  edit.SetSelection(1, 0, 1, 1);
  Heard heard(edit);
  EXPECT_TRUE(Press(key::X));
  EXPECT_EQ(platform::GetClipboardText(), "bc\nd");
  EXPECT_EQ(Text(edit), "aef");
  EXPECT_EQ(edit.GetCaret(), (TextPosition{0, 1}));
  EXPECT_EQ(heard.Codes(), std::vector<uint32_t>{edit_notify::Changed});
  // After the cut nothing is selected, so a second Ctrl+X changes neither the clipboard nor the
  // text.
  EXPECT_TRUE(Press(key::X));
  EXPECT_EQ(platform::GetClipboardText(), "bc\nd");
  EXPECT_EQ(Text(edit), "aef");
}

TEST_F(EditClipboardTest, PasteReplacesTheSelection) {
  struct Case {
    const char* name;
    uint32_t style;
    const char* allowed;
    int maxLength;
    const char* clipboard;
    const char* text;
    TextPosition caret;
  };
  const Case cases[] = {
      {"multi-line", edit_style::MultiLine, "", Edit::NoLimit, "x\r\ny\r\n", "ax\ny\nd", {2, 0}},
      {"allowed characters only", edit_style::MultiLine, "xyz", Edit::NoLimit, "x1\r\ny2z", "axyzd", {0, 4}},
      {"the first line in a single-line field", 0, "", Edit::NoLimit, "xy\r\nzw", "axyd", {0, 3}},
      {"the maximum length", edit_style::MultiLine, "", 5, "wxyz", "awxyd", {0, 4}},
  };
  // A fresh field for each case keeps one case's style, filter and limit from leaking into the
  // next.
  for (const Case& c : cases) {
    Edit field(0, 0, 200, 60, c.style, 1);
    field.SetAllowedCharacters(c.allowed);
    field.SetMaxLength(c.maxLength);
    field.SetCaption(std::string("abcd"));
    field.SetSelection(1, 0, 3, 0);
    ASSERT_TRUE(platform::SetClipboardText(c.clipboard));
    Heard heard(field);
    EXPECT_TRUE(field.HandleMessage(KeyDown({key::V, Ctrl}))) << c.name;
    EXPECT_EQ(Text(field), c.text) << c.name;
    EXPECT_EQ(field.GetCaret(), c.caret) << c.name;
    EXPECT_EQ(heard.Codes(), std::vector<uint32_t>{edit_notify::Changed}) << c.name;
  }
}

TEST_F(EditClipboardTest, AReadOnlyFieldIgnoresTheCommands) {
  // SetStyle takes the bits to set and then the mask of bits it changes.
  edit.SetStyle(edit_style::ReadOnly, edit_style::ReadOnly);
  edit.SetCaption(std::string("abc"));
  edit.SetSelection(-1, -1, -1, -1);
  // A read-only field never reaches the key handling, so Ctrl+X and Ctrl+V are not consumed and
  // change neither the text nor the clipboard.
  EXPECT_FALSE(Press(key::X));
  EXPECT_FALSE(Press(key::V));
  EXPECT_EQ(Text(edit), "abc");
  EXPECT_EQ(platform::GetClipboardText(), "before");
}

}  // namespace
}  // namespace corvane
