// Buttons and labels worked with the mouse and the keyboard through the
// root, and controls made by class name.
#include <gtest/gtest.h>

#include <memory>

#include "base/KeyCodes.h"
#include "gui/Button.h"
#include "gui/ComponentFactory.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"
#include "gui/Label.h"
#include "gui/Screen.h"
#include "text/XMLElement.h"

namespace corvane {
namespace {

using test::Heard;
using test::KeyEvent;
using test::MouseEvent;

// Each test gets a 640 by 480 root with button 7 at (100, 100), 60 wide and 30 high.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.SetSize(640, 480);
    button = new Button(100, 100, 60, 30, "Fire", 0, 7);
    root.AddChild(button);
  }
  void Input(const InputEvent& event) { root.OnInput(&event); }

  GuiManager root;
  Button* button = nullptr;
};

TEST_F(ButtonTest, AClickNeedsThePointerOnTheButtonWhenReleased) {
  struct Case {
    const char* name;
    std::vector<InputEvent> events;
    std::vector<uint32_t> codes;
  };
  // The third MouseEvent value is the button state: 1 while held, 0 once released.
  const InputEvent press = MouseEvent(110, 110, 1), offHeld = MouseEvent(300, 300, 1), backHeld = MouseEvent(120, 110, 1);
  const Case cases[] = {
      {"press and release", {press, MouseEvent(110, 110, 0)}, {button_notify::Pressed, button_notify::Clicked}},
      {"moved off, released", {press, offHeld, MouseEvent(300, 300, 0)}, {button_notify::Pressed, button_notify::Released}},
      {"moved off and back",
       {press, offHeld, backHeld, MouseEvent(120, 110, 0)},
       {button_notify::Pressed, button_notify::Released, button_notify::Pressed, button_notify::Clicked}},
      {"pressed on the border", {MouseEvent(100, 100, 1), MouseEvent(110, 110, 0)},
       {button_notify::Pressed, button_notify::Clicked}},
  };
  for (const Case& c : cases) {
    // Each case starts from a move to (0, 0) with the button up, so no state carries over from the
    // case before. Heard is created after this move, so the move is not recorded.
    Input(MouseEvent(0, 0, 0));
    std::vector<uint32_t> codes;
    Heard heard(*button);
    for (const InputEvent& event : c.events) Input(event);
    for (uint32_t code : heard.Codes()) {
      // Only the three button codes, 0x3000 to 0x3002, are kept; generic notifications are
      // dropped.
      if (code >= button_notify::Clicked && code <= button_notify::Released) codes.push_back(code);
    }
    EXPECT_EQ(codes, c.codes) << c.name;
    // Every case must end with the button up and the capture released.
    EXPECT_FALSE(button->IsPressed()) << c.name;
    EXPECT_EQ(root.GetCapture(), nullptr) << c.name;
  }
}

TEST_F(ButtonTest, WhileHeldTheButtonKeepsTheMouse) {
  Input(MouseEvent(110, 110, 1));
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(button->GetStyle() & button_style::Armed, button_style::Armed);
  EXPECT_EQ(root.GetCapture(), button);
  auto* other = new test::RecordingComponent(300, 300, 50, 50);
  root.AddChild(other);
  // While the button holds the capture, the other component gets no MouseMoved, even for input
  // inside its own bounds.
  Input(MouseEvent(310, 310, 1));
  EXPECT_FALSE(other->Received(gui_message::MouseMoved));
}

TEST_F(ButtonTest, SpacePressesAndReleasesAndReturnClicks) {
  root.SetKeyboardFocus(button);
  Heard heard(*button);
  Input(KeyEvent(input_event::KeyDown, key::Space));
  EXPECT_TRUE(button->IsPressed());
  Input(KeyEvent(input_event::KeyUp, key::Space));
  EXPECT_FALSE(button->IsPressed());
  Input(KeyEvent(input_event::KeyDown, key::Enter));
  // The button's own notification comes before the generic key notification. Space down gives
  // Pressed then KeyDown, Space up gives Clicked then KeyUp, and Return gives Clicked then
  // KeyDown.
  EXPECT_EQ(heard.Codes(), (std::vector<uint32_t>{button_notify::Pressed, gui_notify::KeyDown, button_notify::Clicked,
                                                  gui_notify::KeyUp, button_notify::Clicked, gui_notify::KeyDown}));
}

TEST_F(ButtonTest, ADisabledButtonDoesNothing) {
  // Sent straight to the button with data 0; after it, neither the mouse nor Return produces a
  // notification, and no capture is taken.
  button->HandleMessage(GuiMessage{.type = gui_message::Enable, .data = 0});
  root.SetKeyboardFocus(button);
  Heard heard(*button);
  Input(MouseEvent(110, 110, 1));
  Input(MouseEvent(110, 110, 0));
  Input(KeyEvent(input_event::KeyDown, key::Enter));
  EXPECT_TRUE(heard.Codes().empty());
  EXPECT_EQ(root.GetCapture(), nullptr);
}

TEST_F(ButtonTest, ALabelNeverTakesTheFocusAButtonDoes) {
  auto* label = new Label(300, 300, 80, 20, "Score", gui_align::Left, 3);
  root.AddChild(label);
  Input(MouseEvent(310, 305, 1));
  Input(MouseEvent(310, 305, 0));
  // The label's NoFocusOnClick flag leaves the focus empty after a click on it.
  EXPECT_EQ(root.GetKeyboardFocus(), nullptr);
  Input(MouseEvent(110, 110, 1));
  EXPECT_EQ(root.GetKeyboardFocus(), button);
}

TEST(ControlsTest, ControlsStartWithTheirOwnLook) {
  const Button button(0, 0, 60, 20, "OK", button_style::Hot, 1);
  EXPECT_EQ(button.GetClassName(), "Button");
  EXPECT_EQ(button.GetFlags(), gui_flags::TabStop);
  EXPECT_EQ(button.GetStyle(), button_style::Hot);
  EXPECT_EQ(button.GetTextAlignment(), gui_align::Center);
  EXPECT_EQ(button.GetUserData(1), GuiManager::Instance().GetThemeColor(theme_color::ButtonFace));
  EXPECT_EQ(button.GetUserData(theme_color::Window), GuiManager::Instance().GetThemeColor(theme_color::Window));
  // A user value never set, such as index 30, reads as all ones.
  EXPECT_EQ(button.GetUserData(30), 0xFFFFFFFFu);

  Label label(0, 0, 60, 20, "Score", gui_align::Right, 2);
  EXPECT_EQ(label.GetClassName(), "Label");
  EXPECT_EQ(label.GetFlags(), gui_flags::NoFocusOnClick);
  EXPECT_EQ(label.GetTextAlignment(), gui_align::Right);
  // Clone returns an owned pointer, so unique_ptr deletes the copy.
  const std::unique_ptr<Component> copy(label.Clone());
  EXPECT_EQ(copy->GetClassName(), "Label");

  const Screen screen(0, 0, 640, 480, 3);
  EXPECT_EQ(screen.GetClassName(), "Screen");
  EXPECT_EQ(screen.GetEdge(), gui_edge::NoBackground);
  EXPECT_EQ(screen.GetFlags(), gui_flags::NoFocusOnClick);
}

TEST(ControlsTest, AClonedButtonIsAButtonOnItsOwn) {
  GuiManager root;
  Button original(10, 10, 60, 20, "OK", 0, 4);
  original.SetImage(button_image::Normal, TextureSection{}, 0x00FF00FF);
  Component* copy = original.Clone();
  EXPECT_EQ(copy->GetClassName(), "Button");
  EXPECT_EQ(static_cast<Button*>(copy)->FindImage(button_image::Normal).colorKey, 0x00FF00FFu);
  root.AddChild(copy);
  Heard heard(*copy);
  root.SetKeyboardFocus(copy);
  // Sent to the root rather than to the copy, so the copy gets it only through the keyboard focus
  // set just above.
  root.HandleMessage(GuiMessage{.type = gui_message::KeyDown, .key = key::Enter});
  EXPECT_EQ(heard.Codes().front(), button_notify::Clicked);
}

TEST(ControlsTest, ControlsAreMadeByClassName) {
  struct NotAComponent : FactoryObject {};
  // Registered with the factory but not a Component, so CreateComponent has to reject it, just as
  // it rejects an unknown name.
  ClassFactory::Instance().RegisterFactory("NotAComponent", [] { return new NotAComponent; }, true);
  for (const char* name : {"Component", "Screen", "Label", "Button", "Edit"}) {
    Component* component = CreateComponent(name);
    ASSERT_NE(component, nullptr) << name;
    EXPECT_EQ(component->GetClassName(), name);
    delete component;
  }
  EXPECT_EQ(CreateComponent("Slider?"), nullptr);
  EXPECT_EQ(CreateComponent("NotAComponent"), nullptr);

  XMLElement element("Control");
  element.SetAttribute("Class", "Label");
  element.SetAttribute("Caption", "Lives");
  element.SetAttribute("X", "20");
  element.SetAttribute("Width", "80");
  // The Class attribute picks the control; Caption, X and Width set its caption and geometry.
  Component* label = CreateComponentFromXML(element);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetClassName(), "Label");
  EXPECT_EQ(label->GetCaption(), "Lives");
  EXPECT_EQ(label->GetX(), 20);
  EXPECT_EQ(label->GetWidth(), 80);
  delete label;
}

}  // namespace
}  // namespace corvane
