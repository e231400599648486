// The multi-line edit field's scroll bars: where they stand, how they follow
// the text and the caret, and how they scroll the text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/KeyCodes.h"
#include "gui/ComponentFactory.h"
#include "gui/Edit.h"
#include "gui/EditTestSupport.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"
#include "gui/Scrollbar.h"
#include "text/XMLElement.h"

namespace corvane {
namespace {

using test::Ctrl;
using test::KeyDown;
using test::Typed;

// Numbers the lines from 0 with no trailing break. For example, Lines(3) is "0\n1\n2".
std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i > 0 ? "\n" : "") + std::to_string(i);
  return text;
}

// A multi-line field at (100, 100), 200 x 100: a client area of 198 x 98
// from (101, 101), the vertical bar at its right edge above the horizontal
// one, 7 rows of 10 above that. Letters are 8 pixels apart.
class EditScrollbarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.SetSize(640, 480);
    edit = new Edit(100, 100, 200, 100, edit_style::MultiLine, 1);
    edit->SetFont(&font);
    root.AddChild(edit);
    root.SetKeyboardFocus(edit);
  }
  Scrollbar* Vertical() const { return edit->GetVerticalScrollbar(); }
  Scrollbar* Horizontal() const { return edit->GetHorizontalScrollbar(); }

  // The font is declared before the root, so it outlives the root when the fixture is destroyed.
  test::FixedFont font;
  GuiManager root;
  Edit* edit = nullptr;
};

TEST_F(EditScrollbarTest, AMultiLineFieldHasABarAlongItsRightEdgeAndOneAlongItsBottom) {
  ASSERT_NE(Vertical(), nullptr);
  ASSERT_NE(Horizontal(), nullptr);
  EXPECT_EQ(Vertical()->GetId(), edit_part::VerticalScrollbar);
  EXPECT_EQ(Horizontal()->GetId(), edit_part::HorizontalScrollbar);
  // Positions are in the field's own coordinates. The vertical bar sits 20 left of the 198-wide
  // client's right edge and is 98 - 20 = 78 high, and the horizontal bar sits at y 78.
  EXPECT_EQ(Vertical()->GetX(), 178);
  EXPECT_EQ(Vertical()->GetHeight(), 78);
  EXPECT_FALSE(Vertical()->IsHorizontal());
  EXPECT_EQ(Horizontal()->GetY(), 78);
  EXPECT_EQ(Horizontal()->GetWidth(), 178);
  EXPECT_TRUE(Horizontal()->IsHorizontal());
  EXPECT_EQ(Horizontal()->GetMaximum(), 2000);
  for (const Scrollbar* bar : {Vertical(), Horizontal()}) {
    // Neither bar is a tab stop, and clicking them does not take focus.
    EXPECT_EQ(bar->GetFlags() & (gui_flags::TabStop | gui_flags::NoFocusOnClick), gui_flags::NoFocusOnClick);
    EXPECT_EQ(bar->GetParent(), edit);
  }
  // The 78 pixels above the horizontal bar hold 7 whole rows of 10.
  EXPECT_EQ(edit->VisibleRows(), 7) << "the rows above the horizontal bar";

  edit->HandleMessage(GuiMessage{.type = gui_message::SetSize, .x = 300, .y = 60});
  // Resizing to 300 x 60 gives a client area of 298 x 58, so the bar moves to x 278 and its height
  // becomes 58 - 20 = 38.
  EXPECT_EQ(Vertical()->GetX(), 278);
  EXPECT_EQ(Vertical()->GetHeight(), 38);
  EXPECT_EQ(Horizontal()->GetY(), 38);

  // A single-line field has no bars and no children.
  const Edit single(0, 0, 200, 30, 0, 2);
  EXPECT_EQ(single.GetVerticalScrollbar(), nullptr);
  EXPECT_TRUE(single.Children().empty());
}

TEST_F(EditScrollbarTest, TheVerticalBarCoversTheLinesThatDoNotFit) {
  struct Case {
    int lines, maximum;
  };
  // The maximum is the line count minus the 7 visible rows, and never below 0. For example, 10
  // lines give 3, and 25 give 18. Each new caption resets the position to 0.
  const Case cases[] = {{1, 0}, {7, 0}, {8, 1}, {10, 3}, {25, 18}, {3, 0}};
  for (const Case& c : cases) {
    edit->SetCaption(Lines(c.lines));
    EXPECT_EQ(Vertical()->GetMaximum(), c.maximum) << c.lines;
    EXPECT_EQ(Vertical()->GetPosition(), 0) << c.lines;
  }
}

TEST_F(EditScrollbarTest, TheBarsFollowTheCaretAndTheTextAsTheyChange) {
  edit->SetCaption(Lines(20));
  struct Step {
    test::Key key;
    int maximum, position;
  };
  // Lines(20) gives a maximum of 13. Enter on the last line makes 21 lines, so the maximum and
  // position become 14. Delete at the end of the emptied first line joins "1" onto it, bringing
  // back 20 lines and a maximum of 13.
  const Step steps[] = {
      {{key::Home, Ctrl}, 13, 0},   // the caret came to the end of the text
      {{key::End, Ctrl}, 13, 13},   // to the last line
      {{key::Enter}, 14, 14},       // a line more
      {{key::Backspace}, 14, 14},   // nothing before the caret on its line
      {{key::Up}, 14, 14},          // line 19 is still shown
      {{key::Home, Ctrl}, 14, 0},   // to the first line
      {{key::Delete}, 14, 0},       // "0" loses its character
      {{key::End}, 14, 0},
      {{key::Delete}, 13, 0},       // joins the next line
  };
  for (const Step& s : steps) {
    edit->HandleMessage(KeyDown(s.key));
    EXPECT_EQ(Vertical()->GetMaximum(), s.maximum) << s.key.code;
    EXPECT_EQ(Vertical()->GetPosition(), s.position) << s.key.code;
    // The vertical bar's position and the field's top line are expected to match after every step.
    EXPECT_EQ(Vertical()->GetPosition(), edit->GetTopLine()) << s.key.code;
  }

  edit->SetStyle(edit_style::AutoScroll, edit_style::AutoScroll);
  // Forty letters 8 pixels apart are wider than the client area, so AutoScroll moves the first
  // column, and Home brings it and the horizontal bar back to 0.
  for (int i = 0; i < 40; ++i) edit->HandleMessage(Typed('x'));
  EXPECT_GT(edit->GetFirstColumn(), 0) << "the line is wider than the field";
  EXPECT_EQ(Horizontal()->GetPosition(), edit->GetFirstColumn());
  edit->HandleMessage(KeyDown({key::Home}));
  EXPECT_EQ(Horizontal()->GetPosition(), 0);
}

TEST_F(EditScrollbarTest, TheBarsAndTheWheelScrollTheText) {
  // Appending the y's makes the last line "19" plus 30 letters, wide enough to scroll
  // horizontally.
  edit->SetCaption(Lines(20) + std::string(30, 'y'));
  Vertical()->SetPosition(5);
  EXPECT_EQ(edit->GetTopLine(), 5);
  Horizontal()->SetPosition(6);
  EXPECT_EQ(edit->GetFirstColumn(), 6);
  // 20 lines with 7 rows visible put the last possible top line at 13, so a larger position stops
  // there.
  Vertical()->SetPosition(50);
  EXPECT_EQ(edit->GetTopLine(), 13) << "no further than the last line at the bottom";

  Vertical()->SetPosition(0);
  // The pointer is moved over the field first, so the wheel event that follows reaches it. One
  // wheel step scrolls 3 lines here.
  const auto wheel = [&](int16_t type) {
    const InputEvent move = test::MouseEvent(150, 130, 0);
    root.OnInput(&move);
    const InputEvent turn{type, 130, 150, 0};
    root.OnInput(&turn);
  };
  wheel(input_event::WheelDown);
  EXPECT_EQ(edit->GetTopLine(), 3);
  wheel(input_event::WheelUp);
  EXPECT_EQ(edit->GetTopLine(), 0);
  // Once disabled, the field ignores the wheel and its top line stays at 0.
  edit->HandleMessage(GuiMessage{.type = gui_message::Enable, .data = 0});
  wheel(input_event::WheelDown);
  EXPECT_EQ(edit->GetTopLine(), 0) << "a disabled field does not scroll";
}

TEST_F(EditScrollbarTest, AFieldMadeByClassNameGetsItsBarsWithTheMultiLineStyle) {
  XMLElement element("Edit");
  element.SetAttribute("Class", "Edit");
  element.SetAttribute("Width", "200");
  element.SetAttribute("Height", "100");
  // The style is given as the number of the MultiLine bit.
  element.SetAttribute("Style", std::to_string(edit_style::MultiLine));
  const std::unique_ptr<Component> made(CreateComponentFromXML(element));
  auto* loaded = dynamic_cast<Edit*>(made.get());
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(loaded->GetVerticalScrollbar(), nullptr);
  EXPECT_EQ(loaded->GetVerticalScrollbar()->GetX(), 178);
  // Clearing MultiLine removes both bars and leaves the field without children.
  loaded->SetStyle(0, edit_style::MultiLine);
  EXPECT_EQ(loaded->GetVerticalScrollbar(), nullptr);
  EXPECT_TRUE(loaded->Children().empty());

  edit->SetCaption(Lines(12));
  Vertical()->SetPosition(4);
  // The clone gets bars of its own, parented to it, with the scroll position copied. Scrolling the
  // clone moves only the clone's top line.
  const std::unique_ptr<Edit> copy(static_cast<Edit*>(edit->Clone()));
  ASSERT_NE(copy->GetVerticalScrollbar(), nullptr);
  EXPECT_NE(copy->GetVerticalScrollbar(), Vertical());
  EXPECT_EQ(copy->GetVerticalScrollbar()->GetParent(), copy.get());
  EXPECT_EQ(copy->Children().size(), 2u);
  EXPECT_EQ(copy->GetVerticalScrollbar()->GetPosition(), 4);
  copy->GetVerticalScrollbar()->SetPosition(0);
  EXPECT_EQ(copy->GetTopLine(), 0);
  EXPECT_EQ(edit->GetTopLine(), 4);
}

}  // namespace
}  // namespace corvane
