// Scroll bars worked through the root with their buttons, their slider, the
// wheel and the keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/KeyCodes.h"
#include "gui/ComponentFactory.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"
#include "gui/Scrollbar.h"

namespace corvane {
namespace {

using test::Heard;
using test::KeyEvent;
using test::MouseEvent;

// Collects, in order, the p1 of each PositionChanged the bar sent while heard, ignoring other
// notifications.
std::vector<intptr_t> Positions(const Heard& heard) {
  std::vector<intptr_t> positions;
  for (const GuiEvent& event : heard.Events()) {
    if (event.code == scrollbar_notify::PositionChanged) positions.push_back(event.p1);
  }
  return positions;
}

// A part's rectangle from its position and size, with right and bottom exclusive, in the
// coordinates GetX and GetY report.
Rect Placement(const Component* part) {
  return {part->GetX(), part->GetY(), part->GetX() + part->GetWidth(), part->GetY() + part->GetHeight()};
}

// Compares all four edges so placements can be checked with EXPECT_TRUE.
bool operator==(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A vertical bar at (100, 100), 20 x 240: the decrease button from y 100,
// the slider from 120 (a thumb of 20 travelling 180 pixels), the increase
// button from 320.
class ScrollbarTest : public ::testing::Test {
 protected:
  // The cursor positions the tests use fall on this bar: x 110 is its middle, y 110 the decrease
  // button, 120 to 320 the slider, and 330 the increase button.
  void SetUp() override {
    root.SetSize(640, 480);
    bar = new Scrollbar(100, 100, 20, 240, 0, 9);
    root.AddChild(bar);
  }
  void Input(const InputEvent& event) { root.OnInput(&event); }
  // A hover, a press with the left button held, and a release, all at one point.
  void Click(int x, int y) {
    Input(MouseEvent(x, y, 0));
    Input(MouseEvent(x, y, 1));
    Input(MouseEvent(x, y, 0));
  }
  // Moves the pointer first, so the wheel event lands on what lies under it.
  void Wheel(int x, int y) {
    Input(MouseEvent(x, y, 0));
    Input(InputEvent{input_event::WheelDown, static_cast<int16_t>(y), static_cast<int16_t>(x), 0});
  }
  // Sends only KeyDown; tests that need a character event send it separately.
  void Key(int key) { Input(KeyEvent(input_event::KeyDown, key)); }

  GuiManager root;
  Scrollbar* bar = nullptr;
};

TEST_F(ScrollbarTest, ButtonsSitAtTheEndsAndTheSliderBetweenThem) {
  struct Case {
    int width, height;
    uint32_t style;
    Rect decrease, slider, increase;
  };
  // The third bar is shorter than two buttons: end = min(20, 10, 15) = 10 and track = max(0, 15 -
  // 20) = 0. The slider is therefore empty at 10, and the increase button starts at 15 - 10 = 5,
  // overlapping the decrease button.
  const Case cases[] = {
      {20, 240, 0, {0, 0, 20, 20}, {0, 20, 20, 220}, {0, 220, 20, 240}},
      {240, 16, scrollbar_style::Horizontal, {0, 0, 16, 16}, {16, 0, 224, 16}, {224, 0, 240, 16}},
      {10, 15, 0, {0, 0, 10, 10}, {0, 10, 10, 10}, {0, 5, 10, 15}},
  };
  for (const Case& c : cases) {
    const Scrollbar s(0, 0, c.width, c.height, c.style, 1);
    EXPECT_TRUE(Placement(s.GetDecreaseButton()) == c.decrease) << c.width;
    EXPECT_TRUE(Placement(s.GetSlider()) == c.slider) << c.width;
    EXPECT_TRUE(Placement(s.GetIncreaseButton()) == c.increase) << c.width;
    EXPECT_EQ(s.GetSlider()->IsHorizontal(), c.style != 0) << c.width;
  }
  // 24 x 244 with an Inset bevel: the 4 extra pixels each way go to the border, leaving the parts
  // the same 20 x 240 area as an unframed 20 x 240 bar.
  Scrollbar framed(0, 0, 24, 244, 0, 1);
  framed.SetEdge(gui_edge::Inset, ~0u);
  EXPECT_TRUE(Placement(framed.GetDecreaseButton()) == (Rect{0, 0, 20, 20})) << "inside the bevel";
  EXPECT_TRUE(Placement(framed.GetIncreaseButton()) == (Rect{0, 220, 20, 240}));

  EXPECT_EQ(bar->GetClassName(), "Scrollbar");
  EXPECT_TRUE(bar->GetFlags() & gui_flags::TabStop);
  EXPECT_EQ(bar->GetDecreaseButton()->GetId(), scrollbar_part::DecreaseButton);
  EXPECT_EQ(bar->GetSlider()->GetId(), scrollbar_part::Slider);
  EXPECT_EQ(bar->GetIncreaseButton()->GetId(), scrollbar_part::IncreaseButton);
  for (const Component* part : bar->Children()) {
    // Each part is NoFocusOnClick and not a tab stop, as MakePart sets.
    EXPECT_EQ(part->GetFlags() & (gui_flags::TabStop | gui_flags::NoFocusOnClick), gui_flags::NoFocusOnClick);
  }
  EXPECT_EQ(bar->GetSlider()->GetEdge(), gui_edge::NoBackground);
  // Range 100 comes from the default 0 to 100; the thumb is as long as the bar is wide.
  EXPECT_EQ(bar->GetSlider()->GetRange(), 100);
  EXPECT_EQ(bar->GetSlider()->GetThumbSize(), 20);

  // Shrunk to 100: buttons of 20, a track of 60, and the increase button at 80. The position
  // survives because the slider places the thumb from the value, not the value from the thumb.
  bar->SetPosition(40);
  bar->Resize(20, 100);
  EXPECT_TRUE(Placement(bar->GetIncreaseButton()) == (Rect{0, 80, 20, 100}));
  EXPECT_TRUE(Placement(bar->GetSlider()) == (Rect{0, 20, 20, 80}));
  EXPECT_EQ(bar->GetPosition(), 40);
}

TEST_F(ScrollbarTest, TheButtonsStepThePositionTheOtherWayWhenTheMaximumIsBelowTheMinimum) {
  struct Case {
    int minimum, maximum;
    bool increase;
    int position;  // from 5
  };
  // In the reversed cases, 10 to 0 gives the slider range -10 and position 5 is value -5. The
  // increase button's Step(1) becomes slider Step(-1), giving value -6, which is position 4.
  const Case cases[] = {{0, 100, true, 6}, {0, 100, false, 4}, {10, 0, false, 6}, {10, 0, true, 4}};
  for (const Case& c : cases) {
    bar->SetRange(c.minimum, c.maximum, 0);
    bar->SetPosition(5);
    Heard heard(*bar);
    // y 330 is the increase button and y 110 the decrease button.
    Click(110, c.increase ? 330 : 110);
    EXPECT_EQ(bar->GetPosition(), c.position) << c.minimum << (c.increase ? " increase" : " decrease");
    // Exactly one notification per click.
    EXPECT_EQ(Positions(heard), (std::vector<intptr_t>{c.position})) << c.minimum;
  }
  EXPECT_EQ(root.GetKeyboardFocus(), bar) << "pressing a part focuses the bar";
}

TEST_F(ScrollbarTest, TheFocusedBarAnswersTheNavigationKeys) {
  struct Case {
    int key;
    int normal, reversed;  // from 50, with 0 to 100 and with 100 to 0
  };
  // Reversed, Up steps the slider by +1: value 50 - 100 = -50 becomes -49, which is position 51.
  // Home and End give the smaller and larger end either way. Left is not a key the bar takes, so
  // nothing moves.
  const Case cases[] = {
      {key::Up, 49, 51},       {key::KeypadUp, 49, 51},   {key::Down, 51, 49},     {key::KeypadDown, 51, 49},
      {key::PageUp, 40, 60},   {key::KeypadPageUp, 40, 60},   {key::PageDown, 60, 40}, {key::KeypadPageDown, 60, 40},
      {key::Home, 0, 0},       {key::KeypadHome, 0, 0},     {key::End, 100, 100},    {key::KeypadEnd, 100, 100},
      {key::Left, 50, 50},
  };
  root.SetKeyboardFocus(bar);
  for (const Case& c : cases) {
    bar->SetRange(0, 100, 0);
    bar->SetPosition(50);
    Key(c.key);
    EXPECT_EQ(bar->GetPosition(), c.normal) << c.key;
    bar->SetRange(100, 0, 0);
    bar->SetPosition(50);
    Key(c.key);
    EXPECT_EQ(bar->GetPosition(), c.reversed) << c.key << " reversed";
  }
}

// A button right above the bar, at y 60 to 80, gives the focus somewhere to go upwards.
TEST_F(ScrollbarTest, UpAndDownDoNotMoveTheFocusAway) {
  auto* above = new Button(100, 60, 20, 20, "", 0, 3);
  root.AddChild(above);
  bar->SetPosition(50);
  root.SetKeyboardFocus(bar);
  Key(key::Up);
  // The bar takes the Up character after the key without stepping again, so the position is 49,
  // not 48, and the focus stays.
  Input(InputEvent{input_event::Character, 0, 0, static_cast<uint32_t>(key::Up)});
  EXPECT_EQ(bar->GetPosition(), 49);
  EXPECT_EQ(root.GetKeyboardFocus(), bar);
}

TEST_F(ScrollbarTest, TheWheelMovesTheThumbDownwardsOverTheSliderAndWhenHandedToTheBar) {
  // From 0 to 100, one notch of three steps gives 53; from 100 to 0 the step flips, giving 47. The
  // slider's own wheel handling flips through StepTowardsEnd, and the bar's through Step.
  for (const int minimum : {0, 100}) {
    const int maximum = 100 - minimum;
    const int expected = minimum == 0 ? 53 : 47;
    bar->SetRange(minimum, maximum, 0);
    bar->SetPosition(50);
    // y 200 is over the slider's track.
    Wheel(110, 200);
    EXPECT_EQ(bar->GetPosition(), expected) << "over the slider, from " << minimum;
    bar->SetPosition(50);
    // Sent straight to the bar, with data 1 for one notch.
    bar->HandleMessage(GuiMessage{.type = gui_message::Wheel, .data = 1});
    EXPECT_EQ(bar->GetPosition(), expected) << "handed on, from " << minimum;
  }
}

TEST_F(ScrollbarTest, APageShortensTheRangeAndPositionsAreClamped) {
  // Page 10: slider range 100 - 10 - 0 = 90.
  bar->SetRange(0, 100, 10);
  EXPECT_EQ(bar->GetSlider()->GetRange(), 90);
  Heard heard(*bar);
  // The bar clamps 95 to 0..100, then the slider clamps its value to 90.
  bar->SetPosition(95);
  EXPECT_EQ(bar->GetPosition(), 90);
  bar->SetPosition(-5);
  EXPECT_EQ(bar->GetPosition(), 0);
  // Reversed with minimum 20, the slider range is -10; the slider value 0 stays in range, so there
  // is no notification. Position 5 clamps to 10, giving value 10 - 20 = -10, notified as -10 + 20
  // = 10.
  bar->SetRange(20, 10, 0);
  bar->SetPosition(5);
  EXPECT_EQ(bar->GetPosition(), 10);
  EXPECT_EQ(Positions(heard), (std::vector<intptr_t>{90, 0, 10}));
}

TEST_F(ScrollbarTest, DraggingTheThumbReportsPositionsFromTheMinimum) {
  // Slider range 100; travel 200 - 20 = 180 pixels.
  bar->SetRange(10, 110, 0);
  Heard heard(*bar);
  // y 125 is 5 pixels into the thumb at the top of the track; that offset becomes the grip.
  Input(MouseEvent(110, 125, 0));
  Input(MouseEvent(110, 125, 1));
  Input(MouseEvent(110, 215, 1));  // 90 of 180 pixels
  Input(MouseEvent(110, 215, 0));
  // The thumb ends at 95 - 5 = 90 pixels, so the value is 90 * 100 / 180 = 50 and the position 50
  // + 10 = 60.
  EXPECT_EQ(bar->GetPosition(), 60);
  EXPECT_EQ(Positions(heard), (std::vector<intptr_t>{60}));
  // The press on the slider focuses the bar.
  EXPECT_EQ(root.GetKeyboardFocus(), bar);
}

TEST_F(ScrollbarTest, ADisabledBarCannotBeWorkedThroughItsParts) {
  // Disabled before any input, so clicks on the increase button and on the track at y 250, and the
  // wheel, leave the position at 0.
  bar->HandleMessage(GuiMessage{.type = gui_message::Enable, .data = 0});
  Click(110, 330);
  Click(110, 250);
  Wheel(110, 200);
  EXPECT_EQ(bar->GetPosition(), 0);
  // Enabling reaches the parts again, so the increase button steps to 1.
  bar->HandleMessage(GuiMessage{.type = gui_message::Enable, .data = 1});
  Click(110, 330);
  EXPECT_EQ(bar->GetPosition(), 1);
}

TEST_F(ScrollbarTest, StepButtonPicturesAreFoundByTheirAssetNames) {
  std::vector<std::string> asked;
  // Each lookup returns a section whose width is its call number, so a picture's width tells which
  // asset name it came from.
  bar->SetStepButtonImages([&](const std::string& name) {
    asked.push_back(name);
    TextureSection section;
    section.width = static_cast<int>(asked.size());  // tells the pictures apart
    return section;
  });
  const auto askedFor = [&](int width) { return asked.at(static_cast<size_t>(width - 1)); };
  const struct {
    Button* button;
    const char* prefix;
  } buttons[] = {{bar->GetDecreaseButton(), "GUI.Scrollbar.ButtonUp."},
                 {bar->GetIncreaseButton(), "GUI.Scrollbar.ButtonDown."}};
  for (const auto& b : buttons) {
    EXPECT_EQ(askedFor(b.button->FindImage(button_image::Normal).section.width), std::string(b.prefix) + "1");
    EXPECT_EQ(askedFor(b.button->FindImage(button_image::MouseOver).section.width), std::string(b.prefix) + "2");
    EXPECT_EQ(askedFor(b.button->FindImage(button_image::Pressed).section.width), std::string(b.prefix) + "3");
  }
  // Exactly one lookup per face and button.
  EXPECT_EQ(asked.size(), 6u);
}

TEST_F(ScrollbarTest, ACloneHasPartsOfItsOwn) {
  bar->SetRange(0, 50, 0);
  bar->SetPosition(20);
  auto* copy = static_cast<Scrollbar*>(bar->Clone());
  EXPECT_EQ(copy->GetClassName(), "Scrollbar");
  ASSERT_EQ(copy->Children().size(), 3u);
  EXPECT_NE(copy->GetSlider(), bar->GetSlider());
  EXPECT_EQ(copy->GetSlider()->GetParent(), copy);
  EXPECT_EQ(copy->GetPosition(), 20);
  // Moved to x 300 so clicks miss the original bar; y 330 still hits the clone's increase button.
  copy->HandleMessage(GuiMessage{.type = gui_message::SetPosition, .x = 300, .y = 100});
  root.AddChild(copy);
  Click(310, 330);
  EXPECT_EQ(copy->GetPosition(), 21);
  // The click left the original's parts untouched.
  EXPECT_EQ(bar->GetPosition(), 20);
}

// CreateComponent builds each control by class name, and the clone keeps that name.
TEST(ValueControlsTest, SlidersAndScrollBarsAreMadeAndClonedByClassName) {
  for (const char* name : {"Slider", "Scrollbar"}) {
    const std::unique_ptr<Component> made(CreateComponent(name));
    ASSERT_NE(made, nullptr) << name;
    EXPECT_EQ(made->GetClassName(), name);
    const std::unique_ptr<Component> copy(made->Clone());
    EXPECT_EQ(copy->GetClassName(), name);
  }
}

}  // namespace
}  // namespace corvane
