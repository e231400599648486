// Tab and the arrow keys moving the keyboard focus through the root.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/KeyCodes.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"

namespace corvane {
namespace {

// A tree of named components; tab stops are made with Stop, containers with
// Box.
class FocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.SetSize(640, 480);
    root.AttachInput(&input);
  }
  void TearDown() override { root.AttachInput(nullptr); }

  Component* Add(const std::string& name, Component* parent, Component* component) {
    (parent ? parent : &root)->AddChild(component);
    names[component] = name;
    byName[name] = component;
    return component;
  }
  Component* Stop(const std::string& name, Component* parent = nullptr, int x = 0, int y = 0, uint32_t extra = 0) {
    auto* stop = new test::RecordingComponent(x, y, 20, 20);
    stop->SetFlags(gui_flags::TabStop | extra, ~0u);
    return Add(name, parent, stop);
  }
  Component* Box(const std::string& name) { return Add(name, nullptr, new Component(0, 0, 100, 100, 0)); }

  // Presses Tab (or the arrow, as the character message it arrives as) with
  // the focus on `from`; the name of the focus afterwards.
  std::string Press(const std::string& from, int key, bool backwards = false, bool* consumed = nullptr) {
    root.SetKeyboardFocus(byName.at(from));
    input.tabBackwards = backwards;
    const GuiMessage message{.type = key == key::Tab ? gui_message::KeyDown : gui_message::Character, .key = key};
    const bool result = root.HandleMessage(message);
    if (consumed) *consumed = result;
    return names[root.GetKeyboardFocus()];
  }

  GuiManager root;
  test::FakeInput input;
  std::map<Component*, std::string> names;
  std::map<std::string, Component*> byName;
};

TEST_F(FocusTest, TabMovesThroughTabStopsAndNestedContainers) {
  // root: a, N{n1, n2, hidden nh}, E{a plain component}, b, disabled d
  Stop("a");
  Component* nested = Box("N");
  Stop("n1", nested);
  Stop("n2", nested);
  Stop("nh", nested, 0, 0, gui_flags::Hidden);
  Component* plain = Box("E");
  Add("label", plain, new Component(1));
  Stop("b");
  Stop("d", nullptr, 0, 0, gui_flags::Disabled);

  struct Case {
    const char* from;
    bool backwards;
    const char* to;
  };
  const Case cases[] = {
      // A nested container reached first gives its first tab stop, even
      // when it stands before the focus.
      {"a", false, "n1"},
      {"b", false, "n1"},
      // Inside a nested container Tab cycles among its own tab stops,
      // passing hidden ones, in both directions.
      {"n1", false, "n2"},
      {"n2", false, "n1"},
      {"n1", true, "n2"},
      // A container whose children hold no tab stop ends the search with
      // the focus where it was.
      {"b", true, "b"},
      {"a", true, "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(Press(c.from, key::Tab, c.backwards), c.to) << c.from << " " << c.backwards;
}

TEST_F(FocusTest, TabWrapsWithinTheParentAndPassesEmptyContainers) {
  Stop("a");
  Box("empty");
  Stop("b");
  Stop("c");
  EXPECT_EQ(Press("a", key::Tab), "b");
  EXPECT_EQ(Press("c", key::Tab), "a");
  EXPECT_EQ(Press("a", key::Tab, true), "c");
  EXPECT_EQ(Press("c", key::Tab, true), "b");
}

// Backwards, with more than three children, the search order is the
// children's order turned round: every stop is reached from the one after it.
TEST_F(FocusTest, BackwardsTabVisitsEveryTabStopInTurn) {
  const std::vector<std::string> stops = {"a", "b", "c", "d", "e", "f"};
  for (const std::string& name : stops) Stop(name);
  for (size_t i = 0; i < stops.size(); ++i) {
    EXPECT_EQ(Press(stops[(i + 1) % stops.size()], key::Tab, true), stops[i]);
  }
}

TEST_F(FocusTest, WithoutAnotherTabStopTheFocusHandlesTabItself) {
  auto* only = static_cast<test::RecordingComponent*>(Stop("only"));
  Stop("hidden", nullptr, 0, 0, gui_flags::Hidden);
  test::Heard heard(*only);
  EXPECT_EQ(Press("only", key::Tab), "only");
  EXPECT_EQ(only->messages.back().type, gui_message::KeyDown);
  EXPECT_EQ(heard.Codes().back(), gui_notify::KeyDown);
}

TEST_F(FocusTest, ArrowsMoveToTheNearestTabStopInTheirDirection) {
  Stop("centre", nullptr, 300, 200);
  Stop("right", nullptr, 360, 200);
  Stop("farRight", nullptr, 420, 200);
  Stop("up", nullptr, 300, 140);
  Stop("upRight", nullptr, 360, 140);  // 45 degrees from right and from up, farther away
  Stop("tooFarLeft", nullptr, -20, 200);  // 320 pixels away
  Stop("downButOffAngle", nullptr, 360, 250);
  Stop("hiddenLeft", nullptr, 280, 200, gui_flags::Hidden);
  Component* panel = Box("panel");
  panel->HandleMessage(GuiMessage{.type = gui_message::SetPosition, .x = 200, .y = 60});
  Stop("inPanel", panel, 10, 10);

  struct Case {
    int key;
    const char* to;
    bool consumed;
  };
  const Case cases[] = {
      {key::Right, "right", true},
      {key::Up, "up", true},
      {key::Left, "centre", false},
      {key::Down, "centre", false},
  };
  for (const Case& c : cases) {
    bool consumed = false;
    EXPECT_EQ(Press("centre", c.key, false, &consumed), c.to) << c.key;
    EXPECT_EQ(consumed, c.consumed) << c.key;
  }
  // Tab stops inside containers are candidates too.
  EXPECT_EQ(Press("up", key::Left, false), "inPanel");
}

TEST_F(FocusTest, OnEqualDistanceTheFirstFoundWins) {
  Stop("centre", nullptr, 300, 200);
  Stop("upperRight", nullptr, 340, 180);
  Stop("lowerRight", nullptr, 340, 220);
  EXPECT_EQ(Press("centre", key::Right), "upperRight");
}

}  // namespace
}  // namespace corvane
