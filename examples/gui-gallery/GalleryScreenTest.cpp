// The gallery's screen in the GUI root, with a measuring font: what its
// controls report shows in its labels.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "base/KeyCodes.h"
#include "examples/gui-gallery/GalleryScreen.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"
#include "gui/Slider.h"

namespace {

using namespace corvane;
using gallery::GalleryScreen;
namespace control = gallery::control;

class GalleryScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.SetFont(&font);
    screen = new GalleryScreen([](const std::string&) { return TextureSection{}; });
    root.AddChild(screen);
  }
  void TearDown() override {
    root.RemoveChild(screen);
    delete screen;
    root.SetFont(nullptr);
  }
  template <typename Control>
  Control& Find(int32_t id) {
    auto* found = dynamic_cast<Control*>(screen->FindById(id));
    EXPECT_NE(found, nullptr) << id;
    return *found;
  }
  std::string Caption(int32_t id) { return Find<Component>(id).GetCaption(); }
  void Key(uint32_t type, int key) { root.HandleMessage(GuiMessage{.type = type, .key = key}); }

  GuiManager& root = GuiManager::Instance();
  test::FixedFont font;
  GalleryScreen* screen = nullptr;
};

// Enter clicks the focused button at once, Space when it is released; each
// click counts in the label beside it.
TEST_F(GalleryScreenTest, ButtonClicksCountInTheLabel) {
  EXPECT_EQ(Caption(control::Clicks), "Not pressed yet");
  root.SetKeyboardFocus(&Find<Button>(control::PressMe));
  Key(gui_message::KeyDown, key::Enter);
  EXPECT_EQ(Caption(control::Clicks), "Pressed once");
  Key(gui_message::KeyDown, key::Space);
  EXPECT_EQ(Caption(control::Clicks), "Pressed once");
  Key(gui_message::KeyUp, key::Space);
  EXPECT_EQ(Caption(control::Clicks), "Pressed 2 times");
}

// The slider's value and the scroll bar's position, however they change,
// show in their labels.
TEST_F(GalleryScreenTest, SliderAndScrollbarValuesShowInTheirLabels) {
  Find<Slider>(control::Slider).SetValue(37);
  EXPECT_EQ(Caption(control::SliderValue), "Value 37");
  auto& scrollbar = Find<Scrollbar>(control::Scrollbar);
  root.SetKeyboardFocus(&scrollbar);
  Key(gui_message::KeyDown, key::Down);
  EXPECT_EQ(Caption(control::ScrollbarPosition), "Position 1");
  Key(gui_message::KeyDown, key::End);
  EXPECT_EQ(Caption(control::ScrollbarPosition), "Position 50");
}

// Tab goes through the controls in the order they were added, Shift+Tab
// back, and the focus readout names each.
TEST_F(GalleryScreenTest, TabMovesTheFocusThroughEveryControlAndTheReadoutNamesIt) {
  const char* const order[] = {"Press me",        "Quit",     "Slider",   "Scroll bar", "Single-line edit",
                               "Multi-line edit", "List box", "Combo box"};
  constexpr int count = static_cast<int>(std::size(order));
  test::FakeInput input;
  root.AttachInput(&input);
  root.SetKeyboardFocus(&Find<Button>(control::PressMe));
  EXPECT_EQ(Caption(control::Focus), "Press me");
  for (bool backwards : {false, true}) {
    input.tabBackwards = backwards;
    for (int step = 1; step <= count; ++step) {
      Key(gui_message::KeyDown, key::Tab);
      EXPECT_EQ(Caption(control::Focus), order[(backwards ? 2 * count - step : step) % count]) << backwards << step;
    }
  }
  root.AttachInput(nullptr);
}

}  // namespace
