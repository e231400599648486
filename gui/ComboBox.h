#pragma once
// A drop-down list: a read-only edit field showing the chosen item, a drop
// button ("V") at the right, and a list box that opens below the combo box
// as a child of the GUI root.
//
// The button's click, or a press on the edit field, opens the list; it gets
// the keyboard focus and, while open, is the root's modal component, so a
// press anywhere outside it closes the list without reaching what lies
// there. Choosing an item in the list (a press, or a key that moves its
// selection) closes it and reports the choice as
// combo_notify::SelectionChosen. The list also closes when the keyboard
// focus moves outside the combo box and its list.
//
// A list that closes by a press on the combo box opens again only after
// the mouse has moved over the combo box with the button up.
//
// The combo box owns its list, also while the list stands in the root.
#include <cstdint>
#include <string>

#include "gui/GuiListener.h"
#include "gui/GuiWindow.h"

namespace corvane {

class Button;
class Edit;
class ListBox;

namespace combo_notify {
constexpr uint32_t SelectionChosen = 0xA000;  // p1 index or -1, p2 the item's value
}  // namespace combo_notify

class ComboBox : public GuiWindow, public GuiListener {
 public:
  static constexpr int ButtonWidth = 20;
  static constexpr int32_t ListId = 5;

  ComboBox() : ComboBox(0, 0, 0, 0, nullptr, 0) {}
  // Closed, with an empty list; `owner` may be null.
  ComboBox(int x, int y, int width, int height, Component* owner, int32_t id);
  // Takes an open list out of the root first.
  ~ComboBox() override;

  // A copy with parts and a list of its own, closed.
  Component* Clone() const override;
  bool HandleMessage(const GuiMessage& message) override;
  // The drop button's clicks, and moves over the parts.
  void Notify(Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3,
              intptr_t p4) override;
  // The list's choices and focus changes.
  void OnGuiEvent(const GuiEvent& event) override;
  void OnListGone() override;
  // The edit field and the button fill the client area.
  void Layout() override;
  // Without a bevel or frame the combo box has no border.
  int GetBorderWidth() const override;
  int GetBorderHeight() const override { return GetBorderWidth(); }
  // For the parts and the list too.
  void SetFont(CBasicFont* font) override;
  // The parts draw themselves.
  void DrawContent(IRenderer2d* renderer) override { (void)renderer; }

  // Opens the list below the combo box, as many rows high as it has items
  // (at least one), fewer when they would not fit above the root's bottom
  // edge. Nothing when open already, when the combo box is in no tree, or
  // until the mouse has moved over it since the last close by a press.
  virtual void Open();
  // Takes the list out of the root; the combo box takes the keyboard focus
  // when the list had it.
  virtual void Close();
  bool IsOpen() const { return isOpen_; }

  // Selects the item in the list, shows its text (none for -1) and
  // notifies combo_notify::SelectionChosen. Other indices are ignored.
  void SetSelection(int index);
  int GetSelection() const;
  int AddItem(const std::string& text, uint32_t data = 0);
  void Clear();
  int GetCount() const;
  std::string GetItemText(int index) const;
  uint32_t GetItemData(int index) const;
  int FindItem(const std::string& text) const;

  Edit* GetEdit() const { return edit_; }
  Button* GetDropButton() const { return dropButton_; }
  // Null only once something else deleted it.
  ListBox* GetList() const { return list_; }

 protected:
  ComboBox(const ComboBox& other);

 private:
  // Hears the presses that reach the root itself while the list is open:
  // with the list modal, those are the presses outside it.
  class PressWatch final : public GuiListener {
   public:
    explicit PressWatch(ComboBox& combo) : combo_(combo) {}
    void Start(Component* root);
    void Stop();
    void OnGuiEvent(const GuiEvent& event) override;
    void OnListGone() override { root_ = nullptr; }

   private:
    ComboBox& combo_;
    Component* root_ = nullptr;
  };

  // Makes the parts and the list, unless they are given, and takes them.
  void AdoptParts(Edit* edit, Button* button, ListBox* list);
  // The combo box, its parts or the list hold it.
  bool HoldsFocus(const Component* focus) const;
  // A mouse move at the pointer's place, so that hover marks follow the
  // closed list; the buttons stay as the root knows them.
  void RefreshHover(Component* root);

  Edit* edit_ = nullptr;
  Button* dropButton_ = nullptr;
  ListBox* list_ = nullptr;
  bool isOpen_ = false;
  bool canOpen_ = true;
  bool settingList_ = false;  // the list's selection change is our own
  Component* previousModal_ = nullptr;
  PressWatch pressWatch_{*this};
};

}  // namespace corvane
