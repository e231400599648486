// Tips shown and hidden by the root's frame updates as the mouse rests on
// their targets, placed above them on the screen, and made by class name.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/Button.h"
#include "gui/ComponentFactory.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"
#include "gui/Hottip.h"
#include "text/XMLElement.h"

namespace corvane {
namespace {

using test::MouseEvent;

// Checks only the tip's own visibility, not that of its parents.
bool IsShown(const Component* tip) { return tip->IsVisible(); }

// A 60 x 20 button at (200, 200) with the identifier 42, and a tip for it.
class HottipTest : public ::testing::Test {
 protected:
  // The tip is added after its target, so on joining the tree it finds the button with identifier
  // 42 at once.
  void SetUp() override {
    root.SetSize(640, 480);
    target = new Button(200, 200, 60, 20, "", 0, 42);
    root.AddChild(target);
    tip = new Hottip("Tip", 7);
    tip->SetAttachId(42);
    root.AddChild(tip);
  }
  void Input(const InputEvent& event) { root.OnInput(&event); }
  // (210, 210) lies inside the button's 200..260 x 200..220, and (400, 400) lies outside it.
  void Enter() { Input(MouseEvent(210, 210, 0)); }
  void Leave() { Input(MouseEvent(400, 400, 0)); }
  void ShowTip() {
    Enter();
    // 0.5 s equals the default 500 ms delay, so this single frame is enough to show the tip.
    root.UpdateAll(0.5f);
    // In gtest an ASSERT inside a helper returns only from the helper, not from the calling test.
    ASSERT_TRUE(IsShown(tip));
  }

  GuiManager root;
  Button* target = nullptr;
  Hottip* tip = nullptr;
};

TEST_F(HottipTest, StartsHiddenAndAttachedToTheComponentWithItsIdentifier) {
  EXPECT_EQ(tip->GetClassName(), "Hottip");
  EXPECT_FALSE(IsShown(tip));
  EXPECT_EQ(tip->GetTarget(), target);
  EXPECT_EQ(tip->GetDelay(), 500.0f);
  EXPECT_EQ(tip->GetAlignment(), gui_align::Center);
  // HitTest is always false, so the mouse reaches whatever lies under the tip.
  EXPECT_FALSE(tip->HitTest({0, 0}));
}

TEST_F(HottipTest, ShowsOnceTheMouseHasRestedOnTheTargetForTheDelay) {
  struct Step {
    enum { Enter, Leave, Frame } what;
    float seconds = 0;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    bool shown;
  };
  // Traces: 0.25 + 0.24 s is 490 ms, short of 500. Frames before entering are not counted because
  // Update returns while the tip is unarmed. Entering again resets the count, so 0.3 s after
  // re-entry is only 300 ms.
  const Case cases[] = {
      {"just short", {{Step::Enter}, {Step::Frame, 0.25f}, {Step::Frame, 0.24f}}, false},
      {"exactly the delay", {{Step::Enter}, {Step::Frame, 0.25f}, {Step::Frame, 0.25f}}, true},
      {"one long frame", {{Step::Enter}, {Step::Frame, 0.6f}}, true},
      {"frames before entering do not count", {{Step::Frame, 0.4f}, {Step::Enter}, {Step::Frame, 0.2f}}, false},
      {"leaving starts the wait again",
       {{Step::Enter}, {Step::Frame, 0.3f}, {Step::Leave}, {Step::Enter}, {Step::Frame, 0.3f}},
       false},
      {"leaving hides", {{Step::Enter}, {Step::Frame, 0.5f}, {Step::Leave}}, false},
      {"still resting", {{Step::Enter}, {Step::Frame, 0.5f}, {Step::Frame, 0.1f}}, true},
  };
  for (const Case& c : cases) {
    // Each case starts from a hidden, disarmed tip; the zero-length frame adds no time.
    Leave();
    root.UpdateAll(0);
    for (const Step& step : c.steps) {
      if (step.what == Step::Enter) Enter();
      if (step.what == Step::Leave) Leave();
      if (step.what == Step::Frame) root.UpdateAll(step.seconds);
    }
    EXPECT_EQ(IsShown(tip), c.shown) << c.name;
  }
}

TEST_F(HottipTest, SitsCentredAboveItsTargetAndStaysOnTheScreen) {
  struct Case {
    Point target, tip;
  };
  // A tip of 50 x 16 over a target of 60 x 20 on a screen of 640 x 480.
  const Case cases[] = {
      {{200, 200}, {205, 182}},
      {{0, 100}, {10, 82}},     // at least 10 from the left
      {{600, 100}, {580, 82}},  // at least 10 from the right
      {{200, 5}, {205, 10}},    // at least 10 from the top
      {{200, 470}, {205, 444}},  // nearer than 30 to the bottom: 20 above it
  };
  // A fixed size keeps the expected positions independent of the root's font.
  tip->HandleMessage(GuiMessage{.type = gui_message::SetSize, .x = 50, .y = 16});
  for (const Case& c : cases) {
    // Moving the target moves the tip along.
    target->HandleMessage(GuiMessage{.type = gui_message::SetPosition, .x = c.target.x, .y = c.target.y});
    EXPECT_EQ(tip->GetX(), c.tip.x) << c.target.x << "," << c.target.y;
    EXPECT_EQ(tip->GetY(), c.tip.y) << c.target.x << "," << c.target.y;
  }

  // In a parent of its own the tip is placed in that parent's client area.
  auto* parent = new Component(100, 50, 300, 300, 1);  // client area from (101, 51)
  root.AddChild(parent);
  // Removing the tip detaches it; adding it under the parent attaches it again, and it finds the
  // button by identifier through the new tree's root.
  root.RemoveChild(tip);
  parent->AddChild(tip);
  target->HandleMessage(GuiMessage{.type = gui_message::SetPosition, .x = 200, .y = 200});
  EXPECT_EQ(tip->GetX(), 205 - 101);
  EXPECT_EQ(tip->GetY(), 182 - 51);
}

TEST_F(HottipTest, HidesWhenItsTargetIsDisabledOrHidden) {
  // The holder covers the screen, so Enter still lands on the target after the move.
  auto* holder = new Component(0, 0, 640, 480, 2);
  root.AddChild(holder);
  root.RemoveChild(target);
  holder->AddChild(target);
  struct Case {
    const char* name;
    Component* component;
    uint32_t flag;
  };
  const Case cases[] = {
      {"target disabled", target, gui_flags::Disabled},
      {"target hidden", target, gui_flags::Hidden},
      {"its parent hidden", holder, gui_flags::Hidden},
  };
  for (const Case& c : cases) {
    Enter();
    root.UpdateAll(0.5f);
    ASSERT_TRUE(IsShown(tip)) << c.name;
    c.component->SetFlags(c.flag, c.flag);
    // A short frame is enough, since Update checks the target's visibility and enabled state
    // before any delay.
    root.UpdateAll(0.01f);
    EXPECT_FALSE(IsShown(tip)) << c.name;
    // The tip is also disarmed, so clearing the flag does not bring it back without a fresh entry.
    EXPECT_FALSE(tip->IsArmed()) << c.name;
    c.component->SetFlags(0, c.flag);
    Leave();
  }
}

TEST_F(HottipTest, ADisabledTipStaysHidden) {
  ShowTip();
  // An Enable message with data 0 disables the tip.
  tip->HandleMessage(GuiMessage{.type = gui_message::Enable, .data = 0});
  root.UpdateAll(0.01f);
  EXPECT_FALSE(IsShown(tip));
  // Even a frame longer than the delay does not show it, because Update hides a disabled tip
  // first.
  root.UpdateAll(1.0f);
  EXPECT_FALSE(IsShown(tip));
}

TEST_F(HottipTest, ATargetThatClosesOrIsDeletedIsForgotten) {
  ShowTip();
  // Closing sends the Closing event, which hides and detaches the tip at once, before any frame.
  root.CloseChild(target);
  EXPECT_FALSE(IsShown(tip));
  EXPECT_EQ(tip->GetTarget(), nullptr);
  root.UpdateAll(0.5f);  // deletes the target

  auto* second = new Button(100, 100, 60, 20, "", 0, 43);
  root.AddChild(second);
  // Attached directly, since this button's identifier 43 is not the tip's attach id.
  tip->AttachTo(second);
  Input(MouseEvent(110, 110, 0));
  root.UpdateAll(0.5f);
  ASSERT_TRUE(IsShown(tip));
  root.RemoveChild(second);
  // Deleting a target that still has the tip as a listener runs OnListGone, which clears the
  // target and hides the tip without waiting for a frame.
  delete second;
  EXPECT_EQ(tip->GetTarget(), nullptr);
  EXPECT_FALSE(IsShown(tip));
  // No component with identifier 42 is left in the tree, so the next frame finds no target and the
  // tip stays hidden.
  root.UpdateAll(0.5f);
  EXPECT_FALSE(IsShown(tip));
}

TEST_F(HottipTest, ATargetThatJoinsTheTreeLaterIsFoundAtTheNextFrame) {
  auto* early = new Hottip("Early", 8);
  early->SetAttachId(44);
  root.AddChild(early);
  EXPECT_EQ(early->GetTarget(), nullptr);
  auto* late = new Button(300, 300, 40, 20, "", 0, 44);
  root.AddChild(late);
  // Update retries FindTarget each frame while the tip has no target.
  root.UpdateAll(0.01f);
  EXPECT_EQ(early->GetTarget(), late);
}

TEST_F(HottipTest, TheTipNeverCatchesTheMouse) {
  ShowTip();
  // After the tip in child order, so the tip would be found first.
  auto* under = new test::RecordingComponent(200, 180, 60, 20);
  root.AddChild(under);
  Input(MouseEvent(tip->GetX() + 1, tip->GetY() + 1, 0));
  EXPECT_TRUE(under->Received(gui_message::MouseMoved));
}

TEST_F(HottipTest, TipsAreMadeByClassNameAndFromXml) {
  // Works through the registerHottip registration in Hottip.cpp.
  std::unique_ptr<FactoryObject> made(ClassFactory::Instance().CreateByName("Hottip"));
  EXPECT_NE(dynamic_cast<Hottip*>(made.get()), nullptr);

  XMLElement element("Control");
  element.SetAttribute("Class", "Hottip");
  element.SetAttribute("Caption", "Fire!");
  element.SetAttribute("AttachTo", "42");
  Component* loaded = CreateComponentFromXML(element);
  ASSERT_NE(loaded, nullptr);
  auto* fromXml = static_cast<Hottip*>(loaded);
  EXPECT_EQ(fromXml->GetAttachId(), 42);
  EXPECT_FALSE(IsShown(fromXml)) << "hidden, though the element has no flags";
  // Joining the root attaches it through the id 42 to the fixture's button.
  root.AddChild(fromXml);
  EXPECT_EQ(fromXml->GetTarget(), target);

  XMLElement saved("Control");
  fromXml->SaveToXML(saved);
  EXPECT_EQ(saved.GetAttribute("AttachTo"), "42");

  std::unique_ptr<Component> copy(tip->Clone());
  EXPECT_EQ(copy->GetClassName(), "Hottip");
  EXPECT_EQ(static_cast<Hottip*>(copy.get())->GetTarget(), nullptr) << "finds its own when it joins a tree";
  EXPECT_EQ(static_cast<Hottip*>(copy.get())->GetAttachId(), 42);
}

TEST_F(HottipTest, WithoutAFontTheTipIsItsPaddingAroundEachLine) {
  // With no font: width 0 + 2 * 2 = 4 and height 2 + (0 + 2) = 4.
  EXPECT_EQ(tip->GetWidth(), 4);
  EXPECT_EQ(tip->GetHeight(), 4);
  tip->SetCaption("one\\ntwo\\nthree");
  tip->SetAlignment(gui_align::Center | gui_align::MultiLine);
  // Each of the three lines adds 0 + 2 to the starting 2.
  EXPECT_EQ(tip->GetHeight(), 2 + 3 * 2);
}

}  // namespace
}  // namespace corvane
