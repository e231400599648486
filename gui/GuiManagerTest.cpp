// The root: input events turned into messages, mouse messages routed to the
// component under the pointer, captured or dragged, keys to the focus, the
// services it watches and the frame update.
#include <gtest/gtest.h>

#include "base/KeyCodes.h"
#include "base/ServiceRegistry.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"

namespace corvane {
namespace {

using test::Heard;
using test::KeyEvent;
using test::MouseEvent;
using test::RecordingComponent;

// Each test starts from a fresh 640 by 480 root holding one recording component, so a pointer at
// (110, 105) lands 10 right and 5 down from its top-left corner.
class GuiManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.SetSize(640, 480);
    target = new RecordingComponent(100, 100, 50, 20, 1);  // client area 101-148, 101-118
    root.AddChild(target);
  }
  // Buttons use bit 0 for left and bit 1 for right, and the root must consume every mouse state,
  // whatever lies under the pointer.
  void Mouse(int x, int y, uint32_t buttons) {
    const InputEvent event = MouseEvent(x, y, buttons);
    EXPECT_TRUE(root.OnInput(&event));
  }

  GuiManager root;
  RecordingComponent* target = nullptr;
};

// The press arrives as (10, 5), that is 110 - 100 and 105 - 100, so mouse positions count from the
// component's corner, border included. The same press moves the focus, and the root reports that
// with the target as sender.
TEST_F(GuiManagerTest, PressingOverAComponentPressesFocusesAndMovingOffLeavesIt) {
  Heard targetHeard(*target), rootHeard(root);
  Mouse(110, 105, 1);
  ASSERT_TRUE(target->Received(gui_message::LeftDown));
  const GuiMessage press = target->LastOf(gui_message::LeftDown);
  EXPECT_EQ(press.x, 10);
  EXPECT_EQ(press.y, 5);
  EXPECT_EQ(root.GetKeyboardFocus(), target);
  EXPECT_TRUE(target->GetFlags() & gui_flags::Focused);
  EXPECT_TRUE(target->Received(gui_message::FocusGained));
  ASSERT_EQ(rootHeard.Codes().at(0), gui_notify::FocusGained);
  EXPECT_EQ(rootHeard.Events()[0].sender, target);

  Mouse(300, 300, 0);
  EXPECT_EQ(targetHeard.Codes(), (std::vector<uint32_t>{gui_notify::LeftPressed, gui_notify::MouseEntered,
                                                        gui_notify::MouseMoved, gui_notify::MouseLeft}));
  EXPECT_FALSE(target->IsMouseOver());
  EXPECT_EQ(root.GetHover(), nullptr);
}

// Each input becomes one message per changed button, left before right, then a MouseMoved even
// when the position is unchanged. Going from 1 to 3 flips only bit 1, giving RightDown alone, and
// 3 to 0 gives LeftUp then RightUp.
TEST_F(GuiManagerTest, ButtonChangesComeAsPressesAndReleasesBeforeTheMove) {
  Mouse(110, 105, 0);
  target->messages.clear();
  Mouse(110, 105, 1);
  Mouse(111, 105, 3);
  Mouse(112, 105, 0);
  EXPECT_EQ(target->Types(),
            (std::vector<uint32_t>{gui_message::LeftDown, gui_message::FocusGained, gui_message::MouseMoved,
                                   gui_message::RightDown,
                                   gui_message::MouseMoved, gui_message::LeftUp, gui_message::RightUp,
                                   gui_message::MouseMoved}));
}

// Column 100 and row 119 lie inside the target's 50 by 20 rectangle but outside its client area,
// so they take the Outside types; a press at the corner (100, 100) follows the same rule.
TEST_F(GuiManagerTest, OnTheBorderMouseMessagesTakeTheirOutsideTypes) {
  struct Case {
    int x, y;
    uint32_t buttons, type;
  };
  for (const Case& c : {Case{100, 105, 0, gui_message::MouseMovedOutside}, Case{110, 119, 0, gui_message::MouseMovedOutside},
                        Case{110, 105, 0, gui_message::MouseMoved}}) {
    target->messages.clear();
    root.HandleMessage(GuiMessage{.type = gui_message::MouseMoved, .param = c.buttons, .x = c.x, .y = c.y});
    EXPECT_EQ(target->messages.front().type, c.type) << c.x << "," << c.y;
  }
  target->messages.clear();
  root.HandleMessage(GuiMessage{.type = gui_message::LeftDown, .x = 100, .y = 100});
  EXPECT_EQ(target->messages.at(0).type, gui_message::LeftDownOutside);
}

// Child positions count from the parent's client area, which starts at 101, so the pointer at 110
// reaches inner as 4. The hidden and mouse-transparent siblings cover the same rectangle yet are
// passed over.
TEST_F(GuiManagerTest, TheDeepestVisibleComponentUnderThePointerGetsTheMessage) {
  auto* inner = new RecordingComponent(5, 5, 10, 10);
  auto* hidden = new RecordingComponent(5, 5, 10, 10);
  auto* transparent = new RecordingComponent(5, 5, 10, 10);
  // The second argument picks the flag bits the first replaces: ~0u leaves Hidden as the only
  // flag, while SetFlags(0, Hidden) later clears just that bit.
  hidden->SetFlags(gui_flags::Hidden, ~0u);
  transparent->SetFlags(gui_flags::MouseTransparent, ~0u);
  target->AddChild(hidden);
  target->AddChild(transparent);
  target->AddChild(inner);
  Mouse(110, 110, 0);  // inner's corner is at 106, 106
  EXPECT_TRUE(inner->Received(gui_message::MouseMoved));
  EXPECT_EQ(inner->LastOf(gui_message::MouseMoved).x, 4);
  EXPECT_TRUE(hidden->messages.size() == 1 && transparent->messages.size() == 1) << "only attached";
  EXPECT_FALSE(target->Received(gui_message::MouseMoved));
}

// While a modal component is set, a pointer over any other component is handled by the root
// itself; setting the modal to null restores normal routing.
TEST_F(GuiManagerTest, AModalComponentKeepsTheMouseFromOthers) {
  auto* dialog = new RecordingComponent(300, 300, 50, 50);
  root.AddChild(dialog);
  root.SetModal(dialog);
  Heard rootHeard(root);
  Mouse(110, 105, 0);
  EXPECT_FALSE(target->Received(gui_message::MouseMoved));
  EXPECT_EQ(rootHeard.Codes().back(), gui_notify::MouseMoved) << "the root itself handles it";
  Mouse(310, 310, 0);
  EXPECT_TRUE(dialog->Received(gui_message::MouseMoved));
  root.SetModal(nullptr);
  Mouse(110, 105, 0);
  EXPECT_TRUE(target->Received(gui_message::MouseMoved));
}

// With capture set, the target gets every mouse message with the plain types, not the Outside
// ones, measured from its corner even far outside it (310 - 100 gives 210). It still loses its
// hover flag when the pointer leaves.
TEST_F(GuiManagerTest, TheCapturingComponentGetsTheMouseWhereverThePointerIs) {
  Heard heard(*target);
  root.SetCapture(target);
  EXPECT_EQ(heard.Codes(), std::vector<uint32_t>{gui_notify::MouseCaptured});
  auto* other = new RecordingComponent(300, 300, 50, 50);
  root.AddChild(other);

  Mouse(110, 105, 0);  // enters
  Mouse(310, 310, 1);  // leaves, over another component
  EXPECT_FALSE(other->Received(gui_message::LeftDown));
  EXPECT_EQ(target->Types(),
            (std::vector<uint32_t>{gui_message::Attached, gui_message::MouseEntered, gui_message::MouseMoved,
                                   gui_message::MouseLeft, gui_message::LeftDown, gui_message::FocusGained,
                                   gui_message::MouseMoved}));
  EXPECT_EQ(target->messages.back().x, 210);
  EXPECT_FALSE(target->IsMouseOver());

  root.ReleaseCapture();
  EXPECT_EQ(heard.Codes().back(), gui_notify::CaptureReleased);
  Mouse(311, 310, 1);
  EXPECT_TRUE(other->Received(gui_message::MouseMoved));
}

// A left press on the border of a Draggable component moves it by the pointer's travel: going from
// (102, 100) to (202, 150) moves its corner from (100, 100) to (200, 150).
TEST_F(GuiManagerTest, ADraggableComponentFollowsThePointerWhileTheButtonIsHeld) {
  target->SetFlags(gui_flags::Draggable, gui_flags::Draggable);
  Heard heard(*target);
  Mouse(102, 100, 1);  // on the border: dragging starts
  EXPECT_TRUE(target->GetFlags() & gui_flags::Dragging);
  EXPECT_EQ(root.GetDragged(), target);
  Mouse(202, 150, 1);
  EXPECT_EQ(target->GetX(), 200);
  EXPECT_EQ(target->GetY(), 150);
  EXPECT_EQ(heard.Codes().back(), gui_notify::Moved);
  // The release ends the drag before the move of the same input, so the further 20 by 10 of travel
  // is not applied and the corner stays at 200.
  Mouse(222, 160, 0);  // released
  EXPECT_EQ(root.GetDragged(), nullptr);
  EXPECT_FALSE(target->GetFlags() & gui_flags::Dragging);
  Mouse(300, 300, 1);
  EXPECT_EQ(target->GetX(), 200);
}

// Key messages go to the focus, so the target is focused first and its FocusGained cleared away.
TEST_F(GuiManagerTest, InputEventsBecomeMessages) {
  root.SetKeyboardFocus(target);
  target->messages.clear();
  // Wheel events carry y before x, as MouseEvent builds mouse states, so 110 here lands 10 across
  // the target; 99 is no known event type.
  const InputEvent events[] = {
      KeyEvent(input_event::KeyDown, key::Space, 2), KeyEvent(input_event::KeyUp, key::Space),
      InputEvent{input_event::Character, 0, 0, 0x100E9},  // the character sits in the low 16 bits
      InputEvent{input_event::WheelUp, 105, 110, 0},      {input_event::WheelDown, 105, 110, 0},
      InputEvent{99, 1, 2, 3},
  };
  for (const InputEvent& event : events) EXPECT_TRUE(root.OnInput(&event));
  const auto& got = target->messages;
  ASSERT_EQ(target->Types(), (std::vector<uint32_t>{gui_message::KeyDown, gui_message::KeyUp, gui_message::Character,
                                                    gui_message::Wheel, gui_message::Wheel}));
  EXPECT_EQ(got[0].key, key::Space);
  EXPECT_EQ(got[0].data, 2);
  EXPECT_EQ(got[2].key, 0xE9);
  // WheelUp becomes a step of -1 and WheelDown +1; the Shift modifier bit 2 passes through as
  // data.
  EXPECT_EQ(got[3].data, -1);
  EXPECT_EQ(got[4].data, 1);
  EXPECT_EQ(got[4].x, 10);
}

// A focus gets keys only while its parent is shown and it is enabled; a disabled focus still makes
// the root consume the key.
TEST_F(GuiManagerTest, KeysReachOnlyAnEnabledFocusThatIsShown) {
  auto* panel = new Component(200, 200, 100, 100, 2);
  auto* field = new RecordingComponent(10, 10, 20, 20, 3);
  root.AddChild(panel);
  panel->AddChild(field);
  const GuiMessage tab{.type = gui_message::KeyDown, .key = key::Tab};

  // With no focus, the root does not consume the key, unlike the disabled case below.
  EXPECT_FALSE(root.HandleMessage(tab)) << "no focus";
  root.SetKeyboardFocus(field);
  field->messages.clear();
  panel->SetFlags(gui_flags::Hidden, gui_flags::Hidden);
  root.HandleMessage(tab);
  EXPECT_TRUE(field->messages.empty()) << "its parent is hidden";

  panel->SetFlags(0, gui_flags::Hidden);
  field->SetFlags(gui_flags::Disabled, gui_flags::Disabled);
  for (uint32_t type : {gui_message::KeyDown, gui_message::KeyUp, gui_message::Character}) {
    EXPECT_TRUE(root.HandleMessage(GuiMessage{.type = type, .key = key::Tab})) << "consumed without effect";
  }
  // An arrow comes as a Character carrying its key code, and here it leaves the focus unchanged.
  EXPECT_TRUE(root.HandleMessage(GuiMessage{.type = gui_message::Character, .key = key::Left}));
  EXPECT_EQ(root.GetKeyboardFocus(), field);
  EXPECT_TRUE(field->messages.empty());
}

// A focus move is reported by each component and twice by the root, with p1 holding the other
// component's address as an intptr_t: FocusLost from the old focus, then FocusGained from the new
// one.
TEST_F(GuiManagerTest, FocusChangesAreAnnouncedByBothComponentsAndTheRoot) {
  auto* other = new RecordingComponent(300, 300, 20, 20, 2);
  root.AddChild(other);
  root.SetKeyboardFocus(target);
  Heard rootHeard(root), targetHeard(*target);
  root.SetKeyboardFocus(other);
  EXPECT_FALSE(target->GetFlags() & gui_flags::Focused);
  EXPECT_TRUE(other->GetFlags() & gui_flags::Focused);
  EXPECT_EQ(target->messages.back().type, gui_message::FocusLost);
  EXPECT_EQ(other->messages.back().type, gui_message::FocusGained);
  EXPECT_EQ(targetHeard.Codes(), std::vector<uint32_t>{gui_notify::FocusLost});
  ASSERT_EQ(rootHeard.Codes(), (std::vector<uint32_t>{gui_notify::FocusLost, gui_notify::FocusGained}));
  EXPECT_EQ(rootHeard.Events()[0].sender, target);
  EXPECT_EQ(rootHeard.Events()[0].p1, reinterpret_cast<intptr_t>(other));
  EXPECT_EQ(rootHeard.Events()[1].sender, other);
  EXPECT_EQ(rootHeard.Events()[1].p1, reinterpret_cast<intptr_t>(target));

  // Components outside the tree, and closed ones, are refused.
  Component stranger;
  root.SetKeyboardFocus(&stranger);
  root.CloseChild(target);
  root.SetKeyboardFocus(target);
  EXPECT_EQ(root.GetKeyboardFocus(), other);
}

TEST_F(GuiManagerTest, ComponentsThatDoNotTakeTheFocusKeepItWhereItIs) {
  auto* label = new RecordingComponent(300, 300, 20, 20, 2);
  label->SetFlags(gui_flags::NoFocusOnClick, ~0u);
  root.AddChild(label);
  root.SetKeyboardFocus(target);
  Mouse(305, 305, 1);
  EXPECT_TRUE(label->Received(gui_message::LeftDown));
  EXPECT_EQ(root.GetKeyboardFocus(), target);
}

// The update walks depth first, parents before children and siblings in the order added. A closed
// component still gets this frame's update before it is removed, leaving the target as the root's
// only child.
TEST_F(GuiManagerTest, UpdateAllUpdatesParentsBeforeChildrenAndDeletesTheClosed) {
  // This is static because a local class may use the enclosing function's static variables but not
  // its automatic ones; it is cleared because it outlives one run.
  static std::vector<int> order;
  order.clear();
  struct Ordered : Component {
    explicit Ordered(int32_t id) : Component(id) {}
    void Update(float) override { order.push_back(GetId()); }
  };
  auto* a = new Ordered(10);
  auto* b = new Ordered(20);
  target->AddChild(a);
  a->AddChild(new Ordered(11));
  target->AddChild(b);
  auto* closing = new Ordered(30);
  root.AddChild(closing);
  root.CloseChild(closing);

  root.UpdateAll(0.25f);
  EXPECT_EQ(target->updates, std::vector<float>{0.25f});
  EXPECT_EQ(order, (std::vector<int>{10, 11, 20, 30}));
  EXPECT_EQ(root.GetFrameTime(), 0.25f);
  EXPECT_EQ(root.Children().size(), 1u) << "the closed one is gone";
}

// The remover updates first and deletes the next sibling during the walk; the walk still goes on
// and updates the last child exactly once.
TEST_F(GuiManagerTest, AnUpdateMayTakeItsSiblingsOutOfTheTree) {
  auto* remover = new test::SiblingRemover;
  auto* victim = new RecordingComponent(0, 0, 10, 10);
  auto* last = new RecordingComponent(0, 0, 10, 10);
  remover->victim = victim;
  target->AddChild(remover);
  target->AddChild(victim);
  target->AddChild(last);
  root.UpdateAll(0.5f);
  EXPECT_EQ(target->Children(), (std::vector<Component*>{remover, last}));
  EXPECT_EQ(last->updates, std::vector<float>{0.5f});
}

// With input off, mouse and key messages are consumed without reaching any component, so the
// target holds only its Attached message.
TEST_F(GuiManagerTest, InputOffConsumesEverything) {
  root.EnableInput(false);
  Mouse(110, 105, 1);
  EXPECT_TRUE(root.HandleMessage(GuiMessage{.type = gui_message::KeyDown, .key = key::Tab}));
  EXPECT_EQ(target->Types(), std::vector<uint32_t>{gui_message::Attached});
  root.EnableInput(true);
  Mouse(110, 105, 1);
  EXPECT_TRUE(target->Received(gui_message::LeftDown));
}

// The root finds the Input service whether it is registered before or after the root's own GUI
// service. It drops the input and window frame when those services go, and listens once again when
// Input returns.
TEST(GuiManagerServicesTest, ListensToTheInputServiceWhileItIsRegistered) {
  for (bool inputFirst : {true, false}) {
    ServiceRegistry environment;
    test::FakeInput input;
    GuiManager root;
    test::FakeInput windowFrame;  // any service does as a window frame
    if (inputFirst) environment.SetService("Input", &input);
    environment.SetService("GUI", &root);
    if (!inputFirst) environment.SetService("Input", &input);
    environment.SetService("WindowFrame", windowFrame.GetService());
    EXPECT_EQ(root.GetInput(), &input) << inputFirst;
    EXPECT_EQ(input.listeners, std::vector<IInputListener*>{&root}) << inputFirst;
    EXPECT_EQ(root.GetWindowFrame(), windowFrame.GetService());

    environment.RemoveService("Input");
    environment.RemoveService("WindowFrame");
    EXPECT_EQ(root.GetInput(), nullptr);
    EXPECT_TRUE(input.listeners.empty());
    EXPECT_EQ(root.GetWindowFrame(), nullptr);
    environment.SetService("Input", &input);
    EXPECT_EQ(input.listeners.size(), 1u);
  }
}

// Turning hearing off takes the root out of the listeners but keeps the input object, so turning
// it back on needs no new attach.
TEST(GuiManagerServicesTest, StopsAndStartsHearingItsInputObject) {
  test::FakeInput input;
  GuiManager root;
  root.AttachInput(&input);
  root.HearInput(false);
  EXPECT_TRUE(input.listeners.empty());
  EXPECT_EQ(root.GetInput(), &input) << "the input object is kept for hearing it again";
  root.HearInput(true);
  EXPECT_EQ(input.listeners, std::vector<IInputListener*>{&root});
  root.AttachInput(nullptr);
}

}  // namespace
}  // namespace corvane
