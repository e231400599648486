// The component on its own and in a tree: children, closing and deletion,
// user data, callbacks, the default handling and the borders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gui/Component.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

using test::Heard;
using test::RecordingComponent;

// Used to find the refusal's error text among the lines the viewer collected.
bool AnyLineContains(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
}

// Sets *deleted when it is destroyed.
class Tracked : public Component {
 public:
  // A 10 by 10 component at the origin that reports its own deletion, so the tests can tell when
  // the tree deletes it.
  Tracked(bool* deleted, int32_t id = 0) : Component(0, 0, 10, 10, id), deleted_(deleted) {}
  ~Tracked() override { *deleted_ = true; }

 private:
  bool* deleted_;
};

TEST(ComponentTest, AddChildRefusesAChildWithAParentAndAnyAncestor) {
  test::ViewerListener viewer;
  Component first, second;
  auto* child = new RecordingComponent(0, 0, 10, 10);
  // AddChild makes the new parent both owner and layout parent, and the child hears Attached only.
  ASSERT_TRUE(first.AddChild(child));
  EXPECT_EQ(child->Types(), std::vector<uint32_t>{gui_message::Attached});
  EXPECT_EQ(child->GetOwner(), &first);
  EXPECT_EQ(child->GetLayoutParent(), &first);

  // Refused because the child has a parent; it stays where it was, and the error line is checked
  // next.
  EXPECT_FALSE(second.AddChild(child));
  EXPECT_TRUE(AnyLineContains(viewer.Lines(), "Component already has parent!"));
  EXPECT_EQ(child->GetParent(), &first);
  EXPECT_EQ(first.Children().size(), 1u);
  EXPECT_TRUE(second.Children().empty());

  // A component inside its own subtree would make every search run forever.
  EXPECT_FALSE(child->AddChild(&first));
  // A component cannot be its own child either.
  EXPECT_FALSE(first.AddChild(&first));
  EXPECT_TRUE(child->Children().empty());
  EXPECT_EQ(first.GetParent(), nullptr);
}

TEST(ComponentTest, UserDataOutsideItsThirtyOneValuesReadsZeroAndIgnoresWrites) {
  Component component;
  // Indices 0 and 30 are the ends of the valid range and keep the 7; -1, 31 and 1000 drop the
  // write and read 0.
  for (const auto& [index, expected] : {std::pair{-1, 0u}, {0, 7u}, {30, 7u}, {31, 0u}, {1000, 0u}}) {
    component.SetUserData(index, 7);
    EXPECT_EQ(component.GetUserData(index), expected) << index;
  }
}

void CountCall(void* user, const GuiEvent&) { ++*static_cast<int*>(user); }

TEST(ComponentTest, CallbacksRunOncePerPairInOrderBeforeTheListeners) {
  // Static because a lambda converts to the plain GuiCallback pointer only when it captures
  // nothing.
  static std::vector<std::string> order;
  order.clear();
  Component component(5);
  const GuiCallback first = [](void*, const GuiEvent& event) {
    order.push_back("first " + std::to_string(event.code) + " " + std::to_string(event.id));
  };
  const GuiCallback second = [](void*, const GuiEvent& event) { order.push_back("second " + std::to_string(event.p1)); };
  component.AddCallback(gui_notify::Moved, nullptr, first);
  component.AddCallback(gui_notify::Moved, nullptr, second);
  // The same callback and user pointer for the same code are already registered, so first still
  // runs once.
  component.AddCallback(gui_notify::Moved, nullptr, first);  // the same pair: ignored
  int calls = 0;
  component.AddCallback(gui_notify::Closing, &calls, CountCall);
  Heard heard(component);

  component.HandleMessage(GuiMessage{.type = gui_message::SetPosition, .x = 3, .y = 4});
  // The callbacks run in registration order; the number after first is the Moved code, 5 is the
  // component's id, and second gets x = 3 as p1.
  EXPECT_EQ(order, (std::vector<std::string>{"first 36864 5", "second 3"}));
  // A callback registered for Closing is not run for a Moved event.
  EXPECT_EQ(calls, 0);
  ASSERT_EQ(heard.Codes(), std::vector<uint32_t>{gui_notify::Moved});
  EXPECT_EQ(heard.Events()[0].sender, &component);
}

TEST(ComponentTest, ACallbackMayRegisterCallbacksWhileItRuns) {
  // Statics for the same reason as above: the callbacks must not capture.
  static Component* target;
  static int laterCalls;
  static GuiCallback later;
  Component component;
  target = &component;
  laterCalls = 0;
  later = [](void*, const GuiEvent&) { ++laterCalls; };
  // Enough registrations to move the list in memory while it is being walked.
  component.AddCallback(gui_notify::Closing, nullptr, [](void*, const GuiEvent&) {
    // Each pair has its own user pointer, so none of the 64 is a duplicate and all are appended.
    for (intptr_t i = 1; i <= 64; ++i) target->AddCallback(gui_notify::Closing, reinterpret_cast<void*>(i), later);
  });
  component.SendEvent(gui_notify::Closing);
  // Callbacks added while an event runs are not run by that event.
  EXPECT_EQ(laterCalls, 0) << "added during the event: heard from the next one on";
  component.SendEvent(gui_notify::Closing);
  EXPECT_EQ(laterCalls, 64);
}

TEST(ComponentTest, NotificationsReachTheParentsNotify) {
  struct Parent : Component {
    // Records what the child's notifications carry, so the test can check sender, id and p1.
    void Notify(Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t, intptr_t, intptr_t) override {
      heard.push_back({code, sender, id, p1});
    }
    std::vector<GuiEvent> heard;
  } parent;
  auto* child = new Component(0, 0, 10, 10, 42);
  parent.AddChild(child);
  // A notification runs the child's callbacks and listeners, then the parent's Notify with the
  // child's id 42.
  child->SendNotification(gui_notify::KeyDown, 57);
  child->SendEvent(gui_notify::KeyUp, 57);  // an event alone stays with the child
  ASSERT_EQ(parent.heard.size(), 1u);
  EXPECT_EQ(parent.heard[0].code, gui_notify::KeyDown);
  EXPECT_EQ(parent.heard[0].sender, child);
  EXPECT_EQ(parent.heard[0].id, 42);
  EXPECT_EQ(parent.heard[0].p1, 57);
}

TEST(ComponentTest, ADisabledComponentDropsInputButTakesGeometryAndCaption) {
  Component parent;
  auto* component = new Component(0, 0, 50, 20, 1);
  parent.AddChild(component);
  // data 0 sets Disabled.
  component->HandleMessage(GuiMessage{.type = gui_message::Enable, .data = 0});
  ASSERT_FALSE(component->IsEnabled());
  Heard heard(*component);

  for (uint32_t type : {gui_message::MouseEntered, gui_message::MouseMoved, gui_message::LeftDown,
                        gui_message::RightUpOutside, gui_message::KeyDown, gui_message::Character}) {
    // Every input type is refused and none is reported.
    EXPECT_FALSE(component->HandleMessage(GuiMessage{.type = type, .x = 5, .y = 5})) << type;
  }
  EXPECT_TRUE(heard.Codes().empty());

  component->HandleMessage(GuiMessage{.type = gui_message::SetSize, .x = 80, .y = 30});
  component->HandleMessage(GuiMessage{.type = gui_message::SetPosition, .x = 7, .y = 9});
  component->SetCaption("text");
  EXPECT_EQ(component->GetWidth(), 80);
  EXPECT_EQ(component->GetHeight(), 30);
  EXPECT_EQ(component->GetX(), 7);
  EXPECT_EQ(component->GetCaption(), "text");
  // Only SetPosition notifies; the new size and caption are applied without a notification.
  EXPECT_EQ(heard.Codes(), std::vector<uint32_t>{gui_notify::Moved});

  // Enable is not input, so the disabled component takes it.
  component->HandleMessage(GuiMessage{.type = gui_message::Enable, .data = 1});
  EXPECT_TRUE(component->IsEnabled());
}

TEST(ComponentTest, KeysAreReportedButNotConsumed) {
  Component component;
  Heard heard(component);
  for (uint32_t type : {gui_message::KeyDown, gui_message::KeyUp, gui_message::Character}) {
    // false: a key is reported and left for the caller.
    EXPECT_FALSE(component.HandleMessage(GuiMessage{.type = type, .key = 30}));
  }
  EXPECT_EQ(heard.Codes(), (std::vector<uint32_t>{gui_notify::KeyDown, gui_notify::KeyUp, gui_notify::Character}));
  // The key code travels as p1.
  EXPECT_EQ(heard.Events()[2].p1, 30);
}

TEST(ComponentTest, BordersShapeTheClientArea) {
  struct Case {
    uint32_t edge;
    int border;
  };
  // Flat wins over Inset when both are set, and an edge with neither Flat, Inset nor Raised gets a
  // 1-pixel border, as with edge 0.
  for (const Case& c : {Case{0, 1}, Case{gui_edge::Flat, 1}, Case{gui_edge::Inset, 2}, Case{gui_edge::Raised, 2},
                        Case{gui_edge::Flat | gui_edge::Inset, 1}, Case{gui_edge::NoBackground, 1}}) {
    Component component(0, 0, 100, 50, 0);
    component.SetEdge(c.edge, ~0u);
    const Rect client = component.GetClientRect();
    EXPECT_EQ(client.left, c.border) << c.edge;
    EXPECT_EQ(client.top, c.border) << c.edge;
    EXPECT_EQ(client.right, 100 - c.border) << c.edge;
    EXPECT_EQ(client.bottom, 50 - c.border) << c.edge;

    component.HandleMessage(GuiMessage{.type = gui_message::SetClientSize, .x = 40, .y = 30});
    // The outer width is the client width plus a border on each side, 44 with Inset or Raised.
    EXPECT_EQ(component.GetWidth(), 40 + 2 * c.border) << c.edge;
    EXPECT_EQ(component.GetClientRect().Height(), 30) << c.edge;
  }
}

TEST(ComponentTest, ClosingIsDeferredToPurgeClosed) {
  Component root;
  bool childDeleted = false, grandchildDeleted = false;
  auto* child = new Tracked(&childDeleted, 1);
  auto* grandchild = new Tracked(&grandchildDeleted, 2);
  root.AddChild(child);
  child->AddChild(grandchild);
  Heard childHeard(*child), grandchildHeard(*grandchild);

  // Closing the child closes the grandchild too: both hear Closing and are flagged closed but not
  // deleted yet.
  root.CloseChild(child);
  EXPECT_EQ(childHeard.Codes(), std::vector<uint32_t>{gui_notify::Closing});
  EXPECT_EQ(grandchildHeard.Codes(), std::vector<uint32_t>{gui_notify::Closing});
  EXPECT_TRUE(child->IsClosed());
  EXPECT_TRUE(grandchild->IsClosed());
  EXPECT_FALSE(childDeleted);
  // FindById passes over closed components, so neither id is found.
  EXPECT_EQ(root.FindById(1), nullptr);
  EXPECT_EQ(root.FindById(2), nullptr);
  // A closed component handles nothing, not even a new size.
  EXPECT_FALSE(child->HandleMessage(GuiMessage{.type = gui_message::SetSize, .x = 1, .y = 1}));

  // A second close sends no second Closing.
  root.CloseChild(child);  // already closed: nothing more
  EXPECT_EQ(childHeard.Codes().size(), 1u);

  // Purging deletes the closed subtree and takes the child out of the list.
  root.PurgeClosed();
  EXPECT_TRUE(childDeleted);
  EXPECT_TRUE(grandchildDeleted);
  EXPECT_TRUE(root.Children().empty());
}

TEST(ComponentTest, FindByIdSearchesDepthFirstInChildOrder) {
  Component root;
  auto* a = new Component(1);
  auto* inner = new Component(7);
  auto* b = new Component(7);
  root.AddChild(a);
  a->AddChild(inner);
  root.AddChild(b);
  // Both inner and b have id 7; inner, inside the earlier child a, is found first.
  EXPECT_EQ(root.FindById(7), inner);
  EXPECT_EQ(root.FindById(1), a);
  EXPECT_EQ(root.FindById(99), nullptr);
}

TEST(ComponentTest, AComponentDeletedInATreeLeavesItAndTheRootForgetsIt) {
  GuiManager root;
  auto* panel = new Component(0, 0, 100, 100, 1);
  auto* field = new Component(10, 10, 20, 20, 2);
  root.AddChild(panel);
  panel->AddChild(field);
  // The move makes field the hovered component, one of the references the deletion must clear.
  root.HandleMessage(GuiMessage{.type = gui_message::MouseMoved, .x = 15, .y = 15});
  root.SetKeyboardFocus(field);
  root.SetCapture(field);
  root.SetModal(panel);
  ASSERT_EQ(root.GetKeyboardFocus(), field);
  ASSERT_EQ(root.GetHover(), field);

  // The panel's destructor takes it out of the root and makes the root drop focus, capture, modal
  // and hover in its subtree.
  delete panel;
  EXPECT_TRUE(root.Children().empty());
  EXPECT_EQ(root.GetKeyboardFocus(), nullptr);
  EXPECT_EQ(root.GetCapture(), nullptr);
  EXPECT_EQ(root.GetModal(), nullptr);
  EXPECT_EQ(root.GetHover(), nullptr);
  // Nothing left pointing at the deleted components: the mouse still works.
  root.HandleMessage(GuiMessage{.type = gui_message::MouseMoved, .x = 50, .y = 50});
}

TEST(ComponentTest, RemoveChildHandsTheSubtreeBackAndTheRootLetsGoOfIt) {
  GuiManager root;
  auto* panel = new RecordingComponent(0, 0, 100, 100);
  auto* field = new Component(10, 10, 20, 20, 2);
  root.AddChild(panel);
  panel->AddChild(field);
  root.SetKeyboardFocus(field);
  root.SetCapture(field);
  Heard fieldHeard(*field);

  // The panel hears Detached; the field loses the focus and its Focused flag, and the capture is
  // released with a CaptureReleased notification.
  root.RemoveChild(panel);
  EXPECT_EQ(panel->GetParent(), nullptr);
  EXPECT_EQ(panel->messages.back().type, gui_message::Detached);
  EXPECT_EQ(root.GetKeyboardFocus(), nullptr);
  EXPECT_FALSE(field->GetFlags() & gui_flags::Focused);
  EXPECT_EQ(root.GetCapture(), nullptr);
  EXPECT_EQ(fieldHeard.Codes(), std::vector<uint32_t>{gui_notify::CaptureReleased});
  // The field stays under the panel: only the panel leaves the tree.
  EXPECT_EQ(field->GetParent(), panel);
  // The caller owns the panel again, and deleting it deletes the field too.
  delete panel;
}

TEST(ComponentTest, ARemovedClosedChildIsNotDeletedByPurgeClosed) {
  Component root;
  bool deleted = false;
  auto* child = new Tracked(&deleted);
  root.AddChild(child);
  root.CloseChild(child);
  root.RemoveChild(child);
  // Removing the child also took it off the closed list, so purging does not delete it.
  root.PurgeClosed();
  EXPECT_FALSE(deleted) << "the caller owns it again";
  delete child;
  EXPECT_TRUE(deleted);
}

TEST(ComponentTest, ACloneCopiesPropertiesAndCallbacksButStandsAlone) {
  Component parent;
  auto* original = new Component(3, 4, 50, 20, "Fire", 9);
  parent.AddChild(original);
  original->AddChild(new Component(1));
  original->SetUserData(5, 0xFF112233);
  original->SetEdge(gui_edge::Raised, ~0u);
  // Of these flags the copy keeps only TabStop: focus and hover are state, not properties.
  original->SetFlags(gui_flags::TabStop | gui_flags::Focused | gui_flags::MouseOver, ~0u);
  int calls = 0;
  original->AddCallback(gui_notify::Closing, &calls, CountCall);

  Component* copy = original->Clone();
  EXPECT_EQ(copy->GetClassName(), "Component");
  EXPECT_EQ(copy->GetX(), 3);
  EXPECT_EQ(copy->GetWidth(), 50);
  EXPECT_EQ(copy->GetCaption(), "Fire");
  EXPECT_EQ(copy->GetId(), 9);
  EXPECT_EQ(copy->GetUserData(5), 0xFF112233u);
  // The Raised edge gives the copy a 2-pixel border.
  EXPECT_EQ(copy->GetClientRect().left, 2);
  EXPECT_EQ(copy->Lines(), original->Lines());
  EXPECT_EQ(copy->GetFlags(), gui_flags::TabStop);
  EXPECT_EQ(copy->GetParent(), nullptr);
  EXPECT_TRUE(copy->Children().empty());
  // The callback is copied with its user pointer, so it counts into the same calls variable.
  copy->SendEvent(gui_notify::Closing);
  EXPECT_EQ(calls, 1);
  // A copy has no parent, so the caller deletes it.
  delete copy;
}

}  // namespace
}  // namespace corvane
