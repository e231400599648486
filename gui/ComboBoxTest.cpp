// Combo boxes worked through the root: dropping the list down, choosing
// from it, closing it, and their lifetime with an open list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/KeyCodes.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/ComponentFactory.h"
#include "gui/Edit.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"
#include "gui/ListBox.h"
#include "gui/Scrollbar.h"

namespace corvane {
namespace {

using test::Heard;
using test::KeyEvent;
using test::MouseEvent;

// Collects the indices of the SelectionChosen events heard, in order, and skips every other code.
std::vector<intptr_t> Chosen(const Heard& heard) {
  std::vector<intptr_t> indices;
  for (const GuiEvent& event : heard.Events()) {
    if (event.code == combo_notify::SelectionChosen) indices.push_back(event.p1);
  }
  return indices;
}

// A combo box at (100, 100), 150 x 20: its text to x 230, its button from
// there. Open with five items, its list stands at (100, 120), 150 x 82,
// rows of 16 from y 121. Another button waits at (400, 300).
class ComboBoxTest : public ::testing::Test {
 protected:
  // The root reads the pointer and the buttons from the fake input, which RefreshHover relies on.
  // Item i carries the value 50 + i, so item 3 holds 53.
  void SetUp() override {
    root.SetSize(640, 480);
    root.AttachInput(&input);
    combo = new ComboBox(100, 100, 150, 20, nullptr, 4);
    root.AddChild(combo);
    for (int i = 0; i < 5; ++i) combo->AddItem("item " + std::to_string(i), 50 + static_cast<uint32_t>(i));
    other = new Button(400, 300, 60, 20, "", 0, 9);
    root.AddChild(other);
  }
  void Input(const InputEvent& event) { root.OnInput(&event); }
  // The first event, with 0, is a move without the button, which re-arms opening before the press
  // and release.
  void Click(int x, int y) {
    Input(MouseEvent(x, y, 0));
    Input(MouseEvent(x, y, 1));
    Input(MouseEvent(x, y, 0));
  }
  // Sends a key down followed by the matching character event.
  void Key(int key) {
    Input(KeyEvent(input_event::KeyDown, key));
    Input(InputEvent{input_event::Character, 0, 0, static_cast<uint32_t>(key)});
  }
  // Gives the middle of a row: list top 120, one pixel of frame, 16 per row, plus half a row. Row
  // 2 gives 121 + 32 + 8 = 161.
  static int RowY(int row) { return 121 + 16 * row + 8; }

  test::FakeInput input;
  GuiManager root;
  ComboBox* combo = nullptr;
  Button* other = nullptr;
};

TEST_F(ComboBoxTest, TheTextTheButtonAndTheListAreItsParts) {
  EXPECT_EQ(combo->GetClassName(), "ComboBox");
  EXPECT_TRUE(combo->GetFlags() & gui_flags::TabStop);
  Edit* edit = combo->GetEdit();
  Button* button = combo->GetDropButton();
  EXPECT_EQ(edit->GetParent(), combo);
  // The 150-wide box minus the 20-pixel button; there is no border because the combo box has no
  // framed edge.
  EXPECT_EQ(edit->GetWidth(), 130);
  EXPECT_EQ(edit->GetHeight(), 20);
  EXPECT_TRUE(edit->GetStyle() & edit_style::ReadOnly);
  EXPECT_EQ(button->GetParent(), combo);
  EXPECT_EQ(button->GetX(), 130);
  EXPECT_EQ(button->GetWidth(), 20);
  EXPECT_EQ(button->GetCaption(), "V");
  for (const Component* part : {static_cast<Component*>(edit), static_cast<Component*>(button)}) {
    EXPECT_EQ(part->GetFlags() & (gui_flags::TabStop | gui_flags::NoFocusOnClick), gui_flags::NoFocusOnClick);
  }
  ListBox* list = combo->GetList();
  EXPECT_EQ(list->GetId(), ComboBox::ListId);
  EXPECT_EQ(list->GetCaption(), "ComboLBox");
  EXPECT_EQ(list->GetEdge(), gui_edge::Flat);
  // The list stays out of the tree and hidden until it is opened.
  EXPECT_EQ(list->GetParent(), nullptr);
  EXPECT_FALSE(list->IsVisible());
  EXPECT_FALSE(combo->IsOpen());
}

TEST_F(ComboBoxTest, TheButtonOrAPressOnTheTextDropsTheListDownBelowTheComboBox) {
  // x 240 lies on the drop button (screen x 230 to 250), and x 150 lies on the text.
  for (const int x : {240, 150}) {
    Click(x, 110);
    ASSERT_TRUE(combo->IsOpen()) << x;
    ListBox* list = combo->GetList();
    EXPECT_EQ(list->GetParent(), &root) << x;
    EXPECT_TRUE(list->IsVisible());
    EXPECT_EQ(list->GetX(), 100);
    EXPECT_EQ(list->GetY(), 120);
    EXPECT_EQ(list->GetWidth(), 150);
    EXPECT_EQ(list->GetHeight(), 82) << "five rows and the frame";
    EXPECT_FALSE(list->GetScrollbar()->IsVisible());
    EXPECT_EQ(root.GetKeyboardFocus(), list);
    EXPECT_EQ(root.GetModal(), list);
    combo->Close();
    EXPECT_EQ(list->GetParent(), nullptr);
    // There was no modal before opening, so Close restores none.
    EXPECT_EQ(root.GetModal(), nullptr);
  }
}

// Each case opens the list with the drop button and must end with the list closed, out of the root
// and not modal.
TEST_F(ComboBoxTest, TheListClosesByChoosingByAPressOutsideItAndWhenTheFocusLeavesIt) {
  struct Case {
    const char* name;
    std::function<void()> act;
    std::vector<intptr_t> chosen;
    std::string text;
  };
  const Case cases[] = {
      {"choosing with a press", [&] { Click(150, RowY(2)); }, {2}, "item 2"},
      {"choosing with a key", [&] { Key(key::Down); }, {0}, "item 0"},
      {"the drop button again", [&] { Click(240, 110); }, {}, ""},
      {"a press on nothing", [&] { Click(500, 50); }, {}, ""},
      {"a press on another control", [&] { Click(430, 310); }, {}, ""},
      {"Tab", [&] { Key(key::Tab); }, {}, ""},
  };
  for (const Case& c : cases) {
    // Resets the choice and the text, so Down then selects item 0 and the cases without a choice
    // expect empty text.
    combo->SetSelection(-1);
    Click(240, 110);
    ASSERT_TRUE(combo->IsOpen()) << c.name;
    // Listening starts after opening, so only the events of the closing action count.
    Heard heard(*combo);
    Heard otherHeard(*other);
    c.act();
    EXPECT_FALSE(combo->IsOpen()) << c.name;
    EXPECT_EQ(combo->GetList()->GetParent(), nullptr) << c.name;
    EXPECT_EQ(root.GetModal(), nullptr) << c.name;
    EXPECT_EQ(Chosen(heard), c.chosen) << c.name;
    EXPECT_EQ(combo->GetEdit()->GetText(), c.text) << c.name;
    // The list held the focus in every case, so Close hands the focus back to the combo box.
    EXPECT_EQ(root.GetKeyboardFocus(), combo) << c.name;
    const std::vector<uint32_t> codes = otherHeard.Codes();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), gui_notify::LeftPressed), 0)
        << c.name << ": the press closing the list reaches nothing else";
    EXPECT_EQ(std::count(codes.begin(), codes.end(), button_notify::Clicked), 0) << c.name;
  }
}

TEST_F(ComboBoxTest, ChoosingTellsTheIndexAndTheValueAndTheListOpensAgainOnlyAfterAMove) {
  Click(240, 110);
  Heard heard(*combo);
  Click(150, RowY(3));
  ASSERT_EQ(heard.Events().size(), 1u);
  EXPECT_EQ(heard.Events()[0].code, combo_notify::SelectionChosen);
  EXPECT_EQ(heard.Events()[0].p1, 3);
  EXPECT_EQ(heard.Events()[0].p2, 53);
  // Refused, because choosing cleared canOpen_ and no move has happened since.
  combo->Open();
  EXPECT_FALSE(combo->IsOpen()) << "not before the mouse moved over the combo box";
  Input(MouseEvent(150, 110, 0));
  combo->Open();
  EXPECT_TRUE(combo->IsOpen());
}

TEST_F(ComboBoxTest, SelectingFromCodeShowsTheTextAndIgnoresIndicesOutsideTheList) {
  struct Case {
    int index;
    std::vector<intptr_t> chosen;
    int selection;
    std::string text;
  };
  // The cases run in order, so an ignored index leaves the previous choice and text in place.
  const Case cases[] = {{1, {1}, 1, "item 1"}, {9, {}, 1, "item 1"}, {-2, {}, 1, "item 1"}, {-1, {-1}, -1, ""},
                        {4, {4}, 4, "item 4"},  {5, {}, 4, "item 4"}};
  for (const Case& c : cases) {
    Heard heard(*combo);
    combo->SetSelection(c.index);
    EXPECT_EQ(Chosen(heard), c.chosen) << c.index;
    EXPECT_EQ(combo->GetSelection(), c.selection) << c.index;
    EXPECT_EQ(combo->GetEdit()->GetText(), c.text) << c.index;
  }
  EXPECT_EQ(combo->FindItem("item 3"), 3);
  EXPECT_EQ(combo->GetItemData(3), 53u);
  EXPECT_EQ(combo->GetItemText(7), "");
}

TEST_F(ComboBoxTest, NearTheBottomTheListIsShortenedToTheWholeRowsThatFit) {
  combo->HandleMessage(GuiMessage{.type = gui_message::SetPosition, .x = 100, .y = 400});
  for (int i = 5; i < 10; ++i) combo->AddItem("item " + std::to_string(i));
  // Ten items, but room for only (480 - 420 - 2) / 16 = 3 rows, so the scrollbar shows.
  combo->Open();
  ListBox* list = combo->GetList();
  EXPECT_EQ(list->GetY(), 420);
  EXPECT_EQ(list->GetHeight(), 50) << "three rows of 16 and the frame in the 60 pixels left";
  EXPECT_EQ(list->GetVisibleRows(), 3);
  EXPECT_TRUE(list->GetScrollbar()->IsVisible());
  // Sent to the combo box, not to the list; HandleMessage passes it to the open list's scrollbar.
  combo->HandleMessage(GuiMessage{.type = gui_message::Wheel, .data = 1});
  EXPECT_EQ(list->GetTopRow(), 3) << "the wheel goes to the open list";
  combo->Close();

  combo->Clear();
  // Open left canOpen_ cleared and Close does not set it, so this move re-arms opening.
  Input(MouseEvent(150, 410, 0));
  combo->Open();
  EXPECT_EQ(list->GetHeight(), 18) << "an empty list opens one row high";
}

TEST_F(ComboBoxTest, ADisabledComboBoxDoesNotOpen) {
  // Forwarded to the parts as well, so neither the button nor a press on the text can open the
  // list.
  combo->HandleMessage(GuiMessage{.type = gui_message::Enable, .data = 0});
  Click(240, 110);
  Click(150, 110);
  EXPECT_FALSE(combo->IsOpen());
  EXPECT_FALSE(combo->GetDropButton()->IsEnabled());
  combo->HandleMessage(GuiMessage{.type = gui_message::Enable, .data = 1});
  Click(240, 110);
  EXPECT_TRUE(combo->IsOpen());
}

TEST_F(ComboBoxTest, AModalWindowHoldingTheComboBoxStaysModalAfterTheListCloses) {
  // With the combo box at (49, 49) in this client area, its screen position is (100, 100) as in
  // the fixture, so the same clicks apply.
  auto* dialog = new Component(50, 50, 300, 200, 1);  // client area from (51, 51)
  root.RemoveChild(combo);
  dialog->AddChild(combo);
  combo->HandleMessage(GuiMessage{.type = gui_message::SetPosition, .x = 49, .y = 49});
  root.AddChild(dialog);
  root.SetModal(dialog);
  Click(240, 110);
  ASSERT_TRUE(combo->IsOpen());
  EXPECT_EQ(root.GetModal(), combo->GetList());
  // This press lies outside both the list and the dialog. Close finds the dialog among the combo
  // box's ancestors and makes it modal again.
  Click(500, 400);
  EXPECT_FALSE(combo->IsOpen());
  EXPECT_EQ(root.GetModal(), dialog);
}

TEST_F(ComboBoxTest, AComboBoxDeletedOrClosedWithItsListOpenTakesTheListAlong) {
  combo->Open();
  root.RemoveChild(combo);
  // The destructor takes the open list out of the root before deleting it.
  delete combo;
  EXPECT_EQ(root.Children().size(), 1u) << "only the other button is left";
  EXPECT_EQ(root.GetModal(), nullptr);
  EXPECT_EQ(root.GetKeyboardFocus(), nullptr);

  // Closed by whoever hears of the choice, while it is being made.
  auto* second = new ComboBox(100, 100, 150, 20, nullptr, 5);
  second->AddItem("one");
  root.AddChild(second);
  // Close runs before SelectionChosen is sent, so the callback closes a combo box whose list is
  // already out of the root.
  second->AddCallback(combo_notify::SelectionChosen, &root, [](void* user, const GuiEvent& event) {
    static_cast<Component*>(user)->CloseChild(event.sender);
  });
  Click(240, 110);
  Click(150, RowY(0));
  EXPECT_TRUE(second->IsClosed());
  // After UpdateAll, the closed combo box is gone from the root's children.
  root.UpdateAll(0);
  EXPECT_EQ(root.Children().size(), 1u);

  // The root itself goes while a list is open.
  auto scoped = std::make_unique<GuiManager>();
  scoped->SetSize(640, 480);
  auto* third = new ComboBox(10, 10, 100, 20, nullptr, 6);
  third->AddItem("x");
  scoped->AddChild(third);
  third->Open();
  ASSERT_TRUE(third->IsOpen());
  // Component's destructor deletes its children one at a time, while the combo box's destructor
  // takes its list out of that same root.
  scoped.reset();
}

TEST_F(ComboBoxTest, ComboBoxesAreMadeAndClonedByClassName) {
  const std::unique_ptr<Component> made(CreateComponent("ComboBox"));
  ASSERT_NE(dynamic_cast<ComboBox*>(made.get()), nullptr);
  combo->SetSelection(2);
  // The clone carries a cloned list, so the items and the selection come along.
  const std::unique_ptr<ComboBox> copy(static_cast<ComboBox*>(combo->Clone()));
  EXPECT_EQ(copy->GetClassName(), "ComboBox");
  EXPECT_EQ(copy->GetCount(), 5);
  EXPECT_EQ(copy->GetSelection(), 2);
  EXPECT_NE(copy->GetList(), combo->GetList());
  EXPECT_NE(copy->GetEdit(), combo->GetEdit());
  EXPECT_EQ(copy->GetEdit()->GetParent(), copy.get());
  // Only the edit field and the button are children; the list stays out of the tree.
  EXPECT_EQ(copy->Children().size(), 2u);
  Heard heard(*copy);
  copy->GetList()->SetSelection(4);
  EXPECT_EQ(Chosen(heard), std::vector<intptr_t>{4}) << "the copy hears its own list";
}

}  // namespace
}  // namespace corvane
