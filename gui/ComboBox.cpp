/*
 * Builds a drop-down selector from a read-only edit field and a drop button, laid side by side as
 * children, plus a list box that stays hidden and parentless until Open puts it into the GUI root
 * below the combo box. Open sizes the list to the rows that fit, makes it the root's modal
 * component, gives it the focus and starts PressWatch, whose listener on the root calls Close on a
 * press there. The list answers through OnGuiEvent: a selection change closes it and runs
 * SetSelection, which shows the item's text and sends combo_notify::SelectionChosen. Each Open
 * clears canOpen_, and only a mouse move with the left button up sets it again.
 */
#include "gui/ComboBox.h"

#include <algorithm>

#include "base/KeyCodes.h"
#include "gui/Button.h"
#include "gui/Edit.h"
#include "gui/GuiManager.h"
#include "gui/ListBox.h"
#include "gui/Scrollbar.h"

namespace corvane {
namespace {

constexpr uint32_t LeftButton = 0x1;

// True for any of the three framed edges; without one, GetBorderWidth gives 0 instead of the base
// class's 1.
bool IsFramed(uint32_t edge) { return (edge & (gui_edge::Inset | gui_edge::Flat | gui_edge::Raised)) != 0; }

// The combo box is the tab stop; its parts never take the focus.
void MakePart(Component* part) {
  part->SetFlags(gui_flags::NoFocusOnClick, gui_flags::NoFocusOnClick | gui_flags::TabStop);
}

}  // namespace

// Virtual calls made in the base constructor reach only the base Layout, so this class's Layout
// runs here again. list_ is still null, so it stops after the base layout, and AdoptParts places
// the parts later.
ComboBox::ComboBox(int x, int y, int width, int height, Component* owner, int32_t id)
    : GuiWindow(x, y, width, height, "", id) {
  className_ = "ComboBox";
  flags_ |= gui_flags::TabStop;
  // Set before any AddChild, because AddChild fills in the owner only when it is null.
  owner_ = owner;
  Layout();  // without a border
  AdoptParts(nullptr, nullptr, nullptr);
}

// Only the bases are copied, so the members start from their defaults: closed and with no parts.
// Component's copy constructor copies no children, so the cloned parts become the copy's only
// children.
ComboBox::ComboBox(const ComboBox& other) : GuiWindow(other), GuiListener(other) {
  AdoptParts(static_cast<Edit*>(other.edit_->Clone()), static_cast<Button*>(other.dropButton_->Clone()),
             other.list_ ? static_cast<ListBox*>(other.list_->Clone()) : nullptr);
}

// The list is not a child, so the base destructor would not delete it. It leaves its parent first,
// and Detach there clears the root's modal and hover pointers into it.
ComboBox::~ComboBox() {
  pressWatch_.Stop();
  if (!list_) return;
  list_->RemoveListener(this);
  if (Component* parent = list_->GetParent()) parent->RemoveChild(list_);
  delete list_;
}

Component* ComboBox::Clone() const {
  auto* copy = new ComboBox(*this);
  copy->className_ = "ComboBox";
  return copy;
}

// Null arguments are made fresh, so afterwards edit_, dropButton_ and list_ are all non-null.
void ComboBox::AdoptParts(Edit* edit, Button* button, ListBox* list) {
  edit_ = edit ? edit : new Edit(0, 0, 0, 0, edit_style::ReadOnly, 0);
  dropButton_ = button ? button : new Button(0, 0, 0, 0, "V", 0, 0);
  list_ = list ? list : new ListBox(0, 0, 0, 0, list_style::MouseSelect | list_style::AutoHideScrollbar, ListId);
  MakePart(edit_);
  MakePart(dropButton_);
  // Presses on the shown text reach the combo box itself.
  edit_->SetFlags(gui_flags::MouseTransparent, gui_flags::MouseTransparent);
  for (Component* part : {static_cast<Component*>(edit_), static_cast<Component*>(dropButton_)}) {
    part->SetOwner(this);
    AddChild(part);
  }
  // Caption and flat frame are set only for a list made here; a cloned list keeps its own. The
  // mask ~0u replaces the whole edge value.
  if (!list) {
    list_->SetCaption("ComboLBox");
    list_->SetEdge(gui_edge::Flat, ~0u);
  }
  list_->SetFlags(gui_flags::Hidden, gui_flags::Hidden);
  list_->SetOwner(this);
  list_->AddListener(this);
  Layout();
}

int ComboBox::GetBorderWidth() const { return IsFramed(edge_) ? GuiWindow::GetBorderWidth() : 0; }

void ComboBox::Layout() {
  GuiWindow::Layout();
  if (!list_) return;  // still being made, or the list is gone
  const int width = clientRect_.Width(), height = clientRect_.Height();
  const auto place = [](Component* part, int x, int y, int w, int h) {
    part->HandleMessage(GuiMessage{.type = gui_message::SetPosition, .x = x, .y = y});
    part->HandleMessage(GuiMessage{.type = gui_message::SetSize, .x = w, .y = h});
  };
  // Example: a client width of 150 gives the edit field width 130 and the button x 130, width 20.
  // When the client area is narrower than ButtonWidth, the edit field gets width 0.
  place(edit_, 0, 0, std::max(0, width - ButtonWidth), height);
  place(dropButton_, width - ButtonWidth, 0, ButtonWidth, height);
}

void ComboBox::SetFont(CBasicFont* font) {
  GuiWindow::SetFont(font);
  for (Component* part : {static_cast<Component*>(edit_), static_cast<Component*>(dropButton_),
                          static_cast<Component*>(list_)}) {
    if (part) part->SetFont(font);
  }
}

// ---- opening and closing ----

void ComboBox::Open() {
  Component* root = GetRoot();
  if (isOpen_ || !canOpen_ || !list_ || root == this || IsClosed()) return;
  // Cleared on each open, so a press that later closes the list cannot reopen it before a mouse
  // move with the button up.
  canOpen_ = false;
  isOpen_ = true;
  const int itemHeight = list_->GetItemHeight(), border = 2 * list_->GetBorderHeight();
  const Point screen = GetScreenPosition();
  const Point below = root->ScreenToClientOrigin({screen.x, screen.y + height_});
  // Counts the whole rows between the combo box's bottom and the root's. Example: root client
  // height 480, combo box at y 400 and 20 high: below.y is 420, border 2, (480 - 420 - 2) / 16 =
  // 3, so the list is 3 * 16 + 2 = 50 high.
  const int fit = (root->GetClientRect().Height() - below.y - border) / itemHeight;
  // At least one row, so an empty list is 18 high, and no more rows than items: five items give 5
  // * 16 + 2 = 82.
  const int rows = std::max(1, std::min(list_->GetCount(), fit));
  list_->HandleMessage(GuiMessage{.type = gui_message::SetPosition, .x = below.x, .y = below.y});
  list_->HandleMessage(GuiMessage{.type = gui_message::SetSize, .x = width_, .y = rows * itemHeight + border});
  list_->SetFlags(0, gui_flags::Hidden);
  list_->HandleMessage(GuiMessage{.type = gui_message::Enable, .data = 1});
  root->AddChild(list_);
  previousModal_ = root->GetModal();
  root->SetModal(list_);
  pressWatch_.Start(root);
  root->SetKeyboardFocus(list_);
}

void ComboBox::Close() {
  if (!isOpen_) return;
  isOpen_ = false;
  pressWatch_.Stop();
  if (!list_) return;
  Component* root = list_->GetRoot();
  const bool listHadFocus = list_->Contains(root->GetKeyboardFocus());
  if (root->GetModal() == list_) {
    // A modal window the combo box stands in stays modal.
    bool inside = false;
    // A previous modal that is the combo box or one of its ancestors, such as a dialog holding it,
    // becomes modal again; any other previous modal leaves no modal at all.
    for (const Component* c = this; c; c = c->GetParent()) inside = inside || c == previousModal_;
    root->SetModal(inside ? previousModal_ : nullptr);
  }
  previousModal_ = nullptr;
  if (Component* parent = list_->GetParent()) parent->RemoveChild(list_);
  list_->SetFlags(gui_flags::Hidden, gui_flags::Hidden);
  RefreshHover(root);
  if (listHadFocus) GetRoot()->SetKeyboardFocus(this);
}

void ComboBox::RefreshHover(Component* root) {
  const auto* manager = dynamic_cast<GuiManager*>(root);
  IInputPlugin* input = manager ? manager->GetInput() : nullptr;
  if (!input) return;
  Point pointer;
  input->GetMousePosition(&pointer);
  uint32_t buttons = 0;
  if (input->IsKeyDown(key::MouseLeft)) buttons |= 0x1;
  if (input->IsKeyDown(key::MouseRight)) buttons |= 0x2;
  // Past the root's own handling, which would turn a change of the buttons
  // into presses and releases.
  root->Component::HandleMessage(
      GuiMessage{.type = gui_message::MouseMoved, .param = buttons, .x = pointer.x, .y = pointer.y});
}

void ComboBox::PressWatch::Start(Component* root) {
  Stop();
  root_ = root;
  root_->AddListener(this);
}

void ComboBox::PressWatch::Stop() {
  if (root_) root_->RemoveListener(this);
  root_ = nullptr;
}

void ComboBox::PressWatch::OnGuiEvent(const GuiEvent& event) {
  if (event.sender == root_ && (event.code == gui_notify::LeftPressed || event.code == gui_notify::RightPressed)) {
    combo_.Close();
  }
}

bool ComboBox::HoldsFocus(const Component* focus) const {
  return focus && (Contains(focus) || (list_ && list_->Contains(focus)));
}

// ---- messages and notifications ----

bool ComboBox::HandleMessage(const GuiMessage& message) {
  if (IsClosed()) return false;
  switch (message.type) {
    case gui_message::MouseMoved:
      if ((message.param & LeftButton) == 0) canOpen_ = true;
      break;
    case gui_message::Wheel:
      // Wherever the pointer is, the open list scrolls.
      if (isOpen_ && list_) return list_->GetScrollbar()->HandleMessage(message);
      break;
    case gui_message::LeftDown:
      if (!IsEnabled()) break;
      if (isOpen_ && !HitTestClient({message.x, message.y})) {
        Close();
        return true;
      }
      // Parts lie in client coordinates while the press is in the combo box's own, hence the shift
      // by the client origin. Example without a border: (50, 10) falls in the edit field's 130 x
      // 20 and opens the list; (140, 10) falls through, and the button's click reaches Notify.
      if (!isOpen_ && Rect{edit_->GetX(), edit_->GetY(), edit_->GetX() + edit_->GetWidth(),
                           edit_->GetY() + edit_->GetHeight()}
                          .Contains({message.x - clientRect_.left, message.y - clientRect_.top})) {
        Open();
        return true;
      }
      break;
    case gui_message::FocusLost:
      // When the focus moves into the list, the list stays open.
      if (isOpen_ && !HoldsFocus(GetRoot()->GetKeyboardFocus())) Close();
      break;
    case gui_message::Enable:
      edit_->HandleMessage(message);
      dropButton_->HandleMessage(message);
      if (list_) list_->HandleMessage(message);
      break;
    default:
      break;
  }
  return GuiWindow::HandleMessage(message);
}

void ComboBox::Notify(Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3,
                      intptr_t p4) {
  (void)id, (void)p1, (void)p2, (void)p4;
  if (sender == dropButton_ && code == button_notify::Clicked) {
    if (isOpen_) {
      Close();
    } else {
      Open();
    }
  } else if (code == gui_notify::MouseMoved && (p3 & LeftButton) == 0) {
    canOpen_ = true;
  }
}

void ComboBox::OnGuiEvent(const GuiEvent& event) {
  if (!list_ || event.sender != list_) return;
  if (event.code == list_notify::SelectionChanged && !settingList_) {
    // Closed first, so that whoever hears of the choice finds it closed.
    Close();
    // Cleared again after Close, because mouse moves made while the list was open may have set it.
    canOpen_ = false;
    SetSelection(static_cast<int>(event.p1));
  } else if (event.code == gui_notify::FocusLost && isOpen_ && !list_->Contains(list_->GetRoot()->GetKeyboardFocus())) {
    // Also when the focus goes to the combo box itself, as Tab does.
    Close();
  }
}

void ComboBox::OnListGone() {
  // Deleted by whoever held it; the combo box goes on without a list.
  list_ = nullptr;
  isOpen_ = false;
  // Stopped here because Close returns early once isOpen_ is false.
  pressWatch_.Stop();
}

// ---- the list's items ----

void ComboBox::SetSelection(int index) {
  // Example with five items: 9, -2 and 5 change nothing, while -1 clears the choice and the text.
  if (!list_ || index < -1 || index >= list_->GetCount()) return;
  if (list_->GetSelection() != index) {
    // This keeps OnGuiEvent from taking the change as a choice from the list, which would close
    // the list and call back here.
    settingList_ = true;
    list_->SetSelection(index);
    settingList_ = false;
  }
  edit_->SetCaption(list_->GetItemText(index));
  SendNotification(combo_notify::SelectionChosen, index, list_->GetItemData(index));
}

// Without a list, these accessors answer -1, 0 or empty.
int ComboBox::GetSelection() const { return list_ ? list_->GetSelection() : -1; }

int ComboBox::AddItem(const std::string& text, uint32_t data) { return list_ ? list_->AddItem(text, data) : -1; }

void ComboBox::Clear() {
  if (list_) list_->Clear();
  edit_->SetCaption(std::string());
}

int ComboBox::GetCount() const { return list_ ? list_->GetCount() : 0; }

std::string ComboBox::GetItemText(int index) const { return list_ ? list_->GetItemText(index) : std::string(); }

uint32_t ComboBox::GetItemData(int index) const { return list_ ? list_->GetItemData(index) : 0; }

int ComboBox::FindItem(const std::string& text) const { return list_ ? list_->FindItem(text) : -1; }

}  // namespace corvane
