// Sliders set by value and by thumb position, and worked through the root
// with the mouse, the wheel and the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "base/KeyCodes.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"
#include "gui/Slider.h"

namespace corvane {
namespace {

using test::Heard;
using test::KeyEvent;
using test::MouseEvent;

// The values a component notified as changed.
std::vector<intptr_t> ChangedValues(const Heard& heard) {
  // Collects p1 of each ValueChanged event in the order heard; other codes such as DragFinished
  // are skipped, so the lists compared hold only values.
  std::vector<intptr_t> values;
  for (const GuiEvent& event : heard.Events()) {
    if (event.code == slider_notify::ValueChanged) values.push_back(event.p1);
  }
  return values;
}

// A vertical slider at (100, 100), 20 x 220: with a thumb of 20 it has 200
// pixels of travel, two for each value of the range 100.
class SliderTest : public ::testing::Test {
 protected:
  // Style 0 makes the slider vertical, so positions along the track are y minus 100: a pointer at
  // y 160 is 60 pixels along.
  void SetUp() override {
    root.SetSize(640, 480);
    slider = new Slider(100, 100, 20, 220, 0, 5);
    slider->SetRange(100, 20);
    root.AddChild(slider);
  }
  void Input(const InputEvent& event) { root.OnInput(&event); }
  void Wheel(int x, int y, bool down) {
    Input(InputEvent{down ? input_event::WheelDown : input_event::WheelUp, static_cast<int16_t>(y),
                     static_cast<int16_t>(x), 0});
  }

  GuiManager root;
  Slider* slider = nullptr;
};

TEST_F(SliderTest, StartsWithASquareThumbAndATenthOfTheTrackAsAPage) {
  const Slider vertical(0, 0, 16, 150, 0, 1);
  EXPECT_EQ(vertical.GetClassName(), "Slider");
  EXPECT_TRUE(vertical.GetFlags() & gui_flags::TabStop);
  EXPECT_EQ(vertical.GetRange(), 150);
  // For a vertical slider the thickness is its width, 16, so the thumb is 16 long; the page is 150
  // / 10.
  EXPECT_EQ(vertical.GetThumbSize(), 16) << "a square thumb";
  EXPECT_EQ(vertical.GetPageStep(), 15);
  EXPECT_EQ(vertical.GetValue(), 0);

  const Slider horizontal(0, 0, 300, 0, slider_style::Horizontal, 2);
  EXPECT_EQ(horizontal.GetThumbSize(), 20) << "20 without a thickness";
  EXPECT_EQ(horizontal.GetPageStep(), 30);
  // 5 / 10 gives 0, which is raised to the minimum page of 1.
  EXPECT_EQ(Slider(0, 0, 5, 5, 0, 3).GetPageStep(), 1);
}

TEST_F(SliderTest, ValueAndThumbFollowEachOtherWithinTheRange) {
  struct Case {
    const char* name;
    int range;
    std::function<void(Slider&)> change;
    int value, thumbPos;
    std::vector<intptr_t> notified;
  };
  // Each case starts from a fresh 20 x 220 slider with 200 pixels of travel, so with range 100 a
  // value v sits at 2v pixels and thumb 101 maps back to 50. With range -100, value -50 is half
  // way, 100 pixels; 10 lies outside and clamps to 0, which is no change and notifies nothing.
  // With range 0 the value stays 0 while the thumb can still be placed. Range 2000000000 puts
  // 1000000000 half way at 100, though 200 times that value exceeds 32 bits.
  const Case cases[] = {
      {"value", 100, [](Slider& s) { s.SetValue(50); }, 50, 100, {50}},
      {"value past the end", 100, [](Slider& s) { s.SetValue(150); }, 100, 200, {100}},
      {"value before the start", 100, [](Slider& s) { s.SetValue(-5); }, 0, 0, {}},
      {"thumb", 100, [](Slider& s) { s.SetThumbPos(101); }, 50, 101, {50}},
      {"thumb past the end", 100, [](Slider& s) { s.SetThumbPos(500); }, 100, 200, {100}},
      {"step", 100, [](Slider& s) { s.Step(7); }, 7, 14, {7}},
      {"negative range", -100, [](Slider& s) { s.SetValue(-50); }, -50, 100, {-50}},
      {"negative range, above 0", -100, [](Slider& s) { s.SetValue(10); }, 0, 0, {}},
      {"range 0", 0, [](Slider& s) { s.SetValue(30); }, 0, 0, {}},
      {"range 0, thumb", 0, [](Slider& s) { s.SetThumbPos(50); }, 0, 50, {}},
      {"a range past what pixels times values can hold", 2000000000, [](Slider& s) { s.SetValue(1000000000); },
       1000000000, 100, {1000000000}},
  };
  for (const Case& c : cases) {
    Slider s(0, 0, 20, 220, 0, 1);
    s.SetRange(c.range, 20);
    // Heard is attached after SetRange, so only the change under test is recorded.
    Heard heard(s);
    c.change(s);
    EXPECT_EQ(s.GetValue(), c.value) << c.name;
    EXPECT_EQ(s.GetThumbPos(), c.thumbPos) << c.name;
    EXPECT_EQ(ChangedValues(heard), c.notified) << c.name;
  }
}

TEST_F(SliderTest, WithoutARangeTheThumbCoversTheWholeTrack) {
  // Setting 40 first shows SetRange clamping an existing value down to 0.
  slider->SetValue(40);
  slider->SetRange(0, 20);
  EXPECT_EQ(slider->GetValue(), 0);
  const Rect thumb = slider->GetThumbRect();
  EXPECT_EQ(thumb.top, 0);
  EXPECT_EQ(thumb.bottom, 220);
  EXPECT_EQ(thumb.right, 20);
  // Size 0 stays 0 only with range 0; with range 50 the same 0 becomes 20.
  slider->SetRange(0, 0);
  EXPECT_EQ(slider->GetThumbSize(), 0);
  slider->SetRange(50, 0);
  EXPECT_EQ(slider->GetThumbSize(), 20);
}

TEST_F(SliderTest, SettingTheRangeAgainKeepsTheValue) {
  // 200 pixels for 255 values: going through the thumb would round 50 to 49.
  slider->SetRange(255, 20);
  slider->SetValue(50);
  Heard heard(*slider);
  slider->SetRange(255, 20);
  EXPECT_EQ(slider->GetValue(), 50);
  // 50 * 200 / 255 = 39.2, cut to 39 pixels.
  EXPECT_EQ(slider->GetThumbPos(), 39);
  // 50 exceeds the new range 30 and clamps to it, putting the thumb at 200; this is the only
  // notification, since reapplying 255 changed nothing.
  slider->SetRange(30, 20);
  EXPECT_EQ(slider->GetValue(), 30) << "clamped into the smaller range";
  EXPECT_EQ(slider->GetThumbPos(), 200);
  EXPECT_EQ(ChangedValues(heard), (std::vector<intptr_t>{30}));
}

TEST_F(SliderTest, TheThumbFollowsThePointerWhileDraggedAndStopsAtTheEnds) {
  Heard heard(*slider);
  Input(MouseEvent(110, 110, 0));
  // At value 0 the thumb covers local y 0..20; pressing at local 10 grabs it with a grip of 10, so
  // the thumb then sits at the pointer's local y minus 10.
  Input(MouseEvent(110, 110, 1));  // 10 pixels into the thumb
  EXPECT_TRUE(slider->IsDragging());
  EXPECT_EQ(root.GetCapture(), slider);
  // Local 60 minus the grip 10 gives thumb 50, value 25.
  Input(MouseEvent(110, 160, 1));
  EXPECT_EQ(slider->GetThumbPos(), 50);
  EXPECT_EQ(slider->GetValue(), 25);
  // The pointer is far outside the slider, yet the capture keeps the drag going; local 890 clamps
  // to 200, value 100.
  Input(MouseEvent(400, 1000, 1));
  EXPECT_EQ(slider->GetValue(), 100);
  Input(MouseEvent(400, -50, 1));
  EXPECT_EQ(slider->GetValue(), 0);
  // Local 110 minus 10 puts the thumb at 100, value 50, before the release ends the drag and frees
  // the capture.
  Input(MouseEvent(400, 210, 1));
  Input(MouseEvent(400, 210, 0));
  EXPECT_FALSE(slider->IsDragging());
  EXPECT_EQ(root.GetCapture(), nullptr);
  Input(MouseEvent(110, 300, 0));
  EXPECT_EQ(slider->GetValue(), 50) << "no longer dragged";
  EXPECT_EQ(ChangedValues(heard), (std::vector<intptr_t>{25, 100, 0, 50}));
  const std::vector<uint32_t> codes = heard.Codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), slider_notify::DragFinished), 1);
}

TEST_F(SliderTest, APressBesideTheThumbMovesItOnePageTowardsThePointer) {
  slider->SetValue(50);  // thumb from 100 to 120
  Input(MouseEvent(110, 300, 0));
  // Local y 200 lies past the thumb at 100..120, so it moves one 22-pixel page down to 122 without
  // starting a drag.
  Input(MouseEvent(110, 300, 1));
  EXPECT_EQ(slider->GetThumbPos(), 122);
  EXPECT_FALSE(slider->IsDragging());
  Input(MouseEvent(110, 300, 0));
  // Local y 5 lies before the thumb at 122..142, so it pages back 22 to 100, value 50 again.
  Input(MouseEvent(110, 105, 1));
  EXPECT_EQ(slider->GetThumbPos(), 100);
  EXPECT_EQ(slider->GetValue(), 50);
  EXPECT_EQ(root.GetKeyboardFocus(), slider) << "a press takes the focus";
}

TEST_F(SliderTest, TheWheelMovesTheThumbThreeStepsDownTowardsTheEnd) {
  Input(MouseEvent(110, 200, 0));
  Wheel(110, 200, true);
  EXPECT_EQ(slider->GetValue(), 3);
  Wheel(110, 200, false);
  EXPECT_EQ(slider->GetValue(), 0);
  // With range -100 the end lies at -100, so down moves the value to -3 and the thumb to 3/100 of
  // 200 = 6 pixels.
  slider->SetRange(-100, 20);
  Wheel(110, 200, true);
  EXPECT_EQ(slider->GetValue(), -3);
  EXPECT_EQ(slider->GetThumbPos(), 6);
}

TEST_F(SliderTest, TheFocusedSliderAnswersTheKeysAlongItsTrack) {
  struct Case {
    uint32_t style;
    int key;
    int value;  // from 50
  };
  // From 50 a step is 1 and a page 11 values; arrows across the track leave 50 unchanged, and
  // keypad keys act as their main-block twins.
  const Case cases[] = {
      {0, key::Down, 51},          {0, key::KeypadDown, 51},      {0, key::Up, 49},        {0, key::KeypadUp, 49},
      {0, key::PageDown, 61},      {0, key::KeypadPageDown, 61},      {0, key::PageUp, 39},    {0, key::KeypadPageUp, 39},
      {0, key::Home, 0},           {0, key::KeypadHome, 0},       {0, key::End, 100},      {0, key::KeypadEnd, 100},
      {0, key::Left, 50},          {0, key::Right, 50},        {slider_style::Horizontal, key::Right, 51},
      {slider_style::Horizontal, key::KeypadRight, 51},           {slider_style::Horizontal, key::Left, 49},
      {slider_style::Horizontal, key::KeypadLeft, 49},           {slider_style::Horizontal, key::Down, 50},
  };
  for (const Case& c : cases) {
    // Each case gets its own slider beside the fixture's, removed and deleted after, so cases
    // share neither focus nor value.
    auto* s = new Slider(300, 100, 220, 220, c.style, 6);  // a page is 22 pixels, 11 values
    s->SetRange(100, 20);
    s->SetValue(50);
    root.AddChild(s);
    root.SetKeyboardFocus(s);
    Input(KeyEvent(input_event::KeyDown, c.key));
    EXPECT_EQ(s->GetValue(), c.value) << c.style << " key " << c.key;
    root.RemoveChild(s);
    delete s;
  }
}

TEST_F(SliderTest, TheArrowsItStepsWithDoNotMoveTheFocusAway) {
  // The button sits just below the slider, which ends at y 320, where a Down arrow could move the
  // focus.
  auto* below = new Button(100, 330, 20, 20, "", 0, 6);
  root.AddChild(below);
  root.SetKeyboardFocus(slider);
  Input(KeyEvent(input_event::KeyDown, key::Down));
  // A character event for the same key follows; the value stays 1, so only the key press steps it.
  Input(InputEvent{input_event::Character, 0, 0, static_cast<uint32_t>(key::Down)});
  EXPECT_EQ(slider->GetValue(), 1);
  EXPECT_EQ(root.GetKeyboardFocus(), slider);
}

TEST_F(SliderTest, ADisabledSliderIgnoresInputButCanBeEnabledAgain) {
  // Enable with data 0 disables the slider.
  slider->HandleMessage(GuiMessage{.type = gui_message::Enable, .data = 0});
  Input(MouseEvent(110, 300, 0));
  Input(MouseEvent(110, 300, 1));
  Wheel(110, 300, true);
  EXPECT_TRUE(slider->HandleMessage(GuiMessage{.type = gui_message::KeyDown, .key = key::End}));
  EXPECT_EQ(slider->GetValue(), 0);

  // A resize while disabled still takes effect: the new page is 120 / 10 = 12 pixels.
  slider->Resize(20, 120);
  EXPECT_EQ(slider->GetHeight(), 120);
  slider->HandleMessage(GuiMessage{.type = gui_message::Enable, .data = 1});
  EXPECT_TRUE(slider->IsEnabled());
  Input(MouseEvent(110, 150, 0));
  // Local y 100 lies past the thumb at 0..20, so it moves one 12-pixel page.
  Input(MouseEvent(110, 200, 1));
  EXPECT_EQ(slider->GetThumbPos(), 12) << "one page of the new track";
}

TEST_F(SliderTest, ADragEndsWhenTheMouseIsTakenAway) {
  auto* other = new test::RecordingComponent(300, 300, 20, 20);
  root.AddChild(other);
  Input(MouseEvent(110, 110, 0));
  Input(MouseEvent(110, 110, 1));
  // Heard starts after the press, so the single DragFinished counted belongs to the drag being
  // broken off.
  Heard heard(*slider);
  root.SetCapture(other);
  root.ReleaseCapture();
  Input(MouseEvent(310, 310, 1));
  Input(MouseEvent(310, 310, 0));  // released where the slider does not hear it
  // Local y 50 lies beside the thumb at 0..20, so it pages 22 pixels instead of resuming a drag.
  Input(MouseEvent(110, 150, 1));
  EXPECT_FALSE(slider->IsDragging());
  EXPECT_EQ(slider->GetThumbPos(), 22) << "a press beside the thumb pages it";
  const std::vector<uint32_t> codes = heard.Codes();
  EXPECT_EQ(std::count(codes.begin(), codes.end(), slider_notify::DragFinished), 1);
}

}  // namespace
}  // namespace corvane
