/*
 * Provides the base node of the GUI tree: position, size, a client rect inset by the border,
 * flags, style, edge, caption lines, children and event callbacks. The root at the top of the
 * parent chain keeps the modal and capture pointers. Detach and CloseChild run ForgetSubtree on
 * the parent and on the root, so that the hover, modal, drag and capture pointers drop anything
 * inside the subtree. Events go first to the callbacks registered for their code and then to the
 * listeners, and SendNotification also calls the parent's Notify. Closing takes two steps:
 * CloseChild marks and queues a child, and PurgeClosed later detaches and deletes it.
 */
#include "gui/Component.h"

#include <algorithm>

#include "base/Log.h"
#include "gui/TextLayout.h"

namespace corvane {
namespace {

void EraseFrom(std::vector<Component*>& list, const Component* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

bool Has(const std::vector<Component*>& list, const Component* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

Component::Component(int32_t id) : Component(0, 0, 0, 0, std::string(), id) {}

Component::Component(int x, int y, int width, int height, int32_t id)
    : Component(x, y, width, height, std::string(), id) {}

// Virtual dispatch in a constructor reaches only Component's own Layout, so subclasses lay out
// again in their own constructors.
Component::Component(int x, int y, int width, int height, const std::string& caption, int32_t id)
    : x_(x), y_(y), width_(width), height_(height), caption_(caption), id_(id) {
  Layout();
}

// Focus, hover, drag and closed state are dropped. The parent, children, closed list, listeners
// and root pointers are not copied, so a copy starts outside any tree and with no children.
Component::Component(const Component& other)
    : FactoryObject(other),
      clientRect_(other.clientRect_),
      className_(other.className_),
      edge_(other.edge_),
      style_(other.style_),
      x_(other.x_),
      y_(other.y_),
      dragOffset_(other.dragOffset_),
      width_(other.width_),
      height_(other.height_),
      flags_(other.flags_ & ~(gui_flags::Focused | gui_flags::MouseOver | gui_flags::Dragging | gui_flags::Closed)),
      caption_(other.caption_),
      id_(other.id_),
      hottipId_(other.hottipId_),
      textAlignment_(other.textAlignment_),
      userData_(other.userData_),
      layoutParent_(other.layoutParent_),
      owner_(other.owner_),
      callbacks_(other.callbacks_),
      lines_(other.lines_),
      font_(other.font_) {}

Component::~Component() {
  if (parent_) parent_->Detach(this);
  // A child's destruction may take a sibling out of the list (a combo box
  // takes its open list out of the root).
  while (!children_.empty()) {
    Component* child = children_.front();
    // The child is unlinked and its parent_ cleared before the delete, so its destructor does not
    // call Detach on this component.
    children_.erase(children_.begin());
    child->parent_ = nullptr;
    delete child;
  }
}

Component* Component::Clone() const { return new Component(*this); }

// ---- the tree ----

bool Component::AddChild(Component* child) {
  // Refuses null, a duplicate, a child that already has a parent, and a cycle;
  // child->Contains(this) also catches child == this.
  if (!child || Has(children_, child)) return false;
  if (child->parent_) {
    LogError("Component already has parent!");
    return false;
  }
  if (child->Contains(this)) {
    LogError("Component cannot contain itself!");
    return false;
  }
  if (!child->layoutParent_) child->layoutParent_ = this;
  if (!child->owner_) child->owner_ = this;
  child->parent_ = this;
  children_.push_back(child);
  child->HandleMessage(GuiMessage{.type = gui_message::Attached});
  return true;
}

void Component::Detach(Component* child) {
  // Both this component and the root forget the subtree, since the root keeps the shared pointers.
  ForgetSubtree(child);
  GetRoot()->ForgetSubtree(child);
  EraseFrom(children_, child);
  EraseFrom(closed_, child);
  // No Detached message is sent here. RemoveChild sends one, while the destructor and PurgeClosed
  // detach silently.
  child->parent_ = nullptr;
}

void Component::RemoveChild(Component* child) {
  if (!child || child->parent_ != this) return;
  Detach(child);
  child->HandleMessage(GuiMessage{.type = gui_message::Detached});
}

void Component::RemoveAllChildren() {
  while (!children_.empty()) {
    Component* child = children_.back();
    RemoveChild(child);
    delete child;
  }
}

void Component::CloseChild(Component* child) {
  if (!child || child->parent_ != this || child->IsClosed()) return;
  child->HandleMessage(GuiMessage{.type = gui_message::Closing});
  Component* root = GetRoot();
  ForgetSubtree(child);
  root->ForgetSubtree(child);
  // The child stays in the tree until PurgeClosed runs; grandchildren are queued in the child's
  // own closed list.
  if (!Has(closed_, child)) closed_.push_back(child);
  // Closing may add or remove children; walk a copy.
  const std::vector<Component*> grandchildren = child->children_;
  for (Component* grandchild : grandchildren) child->CloseChild(grandchild);
  child->flags_ |= gui_flags::Closed;
}

void Component::CloseChildren(bool onlyHidden) {
  const std::vector<Component*> children = children_;
  for (Component* child : children) {
    if (!onlyHidden || (child->flags_ & gui_flags::Hidden)) CloseChild(child);
  }
}

void Component::ToggleChildren() {
  for (Component* child : children_) child->flags_ ^= gui_flags::Hidden;
}

void Component::PurgeClosed() {
  std::vector<Component*> closed;
  // Swapped out, so any closings made while deleting go into a fresh list; entries that are no
  // longer children are skipped.
  closed.swap(closed_);
  for (Component* child : closed) {
    if (child->parent_ != this) continue;
    Detach(child);
    delete child;
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->PurgeClosed();
}

void Component::EnableInput(bool enable) { inputDisabled_ = !enable; }

Component* Component::GetRoot() {
  Component* root = this;
  while (root->parent_) root = root->parent_;
  return root;
}

bool Component::Contains(const Component* component) const {
  // Walks up from the argument, so a component contains itself and everything below it.
  for (; component; component = component->parent_) {
    if (component == this) return true;
  }
  return false;
}

void Component::ForgetSubtree(Component* removed) {
  // Any hover, modal, drag or capture inside the removed subtree is dropped. A dragged component
  // also loses its Dragging flag, and a capture is released along with its notification.
  if (hover_ && removed->Contains(hover_)) hover_ = nullptr;
  if (modal_ && removed->Contains(modal_)) modal_ = nullptr;
  if (dragged_ && removed->Contains(dragged_)) {
    dragged_->flags_ &= ~gui_flags::Dragging;
    dragged_ = nullptr;
  }
  if (capture_ && removed->Contains(capture_)) ReleaseCapture();
}

void Component::SetModal(Component* component) { GetRoot()->modal_ = component; }

bool Component::IsBlockedByModal(const Component* component) {
  const Component* modal = GetRoot()->modal_;
  if (!modal || !component) return false;
  // A component is blocked unless it lies inside the modal one or is one of its ancestors.
  // Example: with a list modal under the root, the root itself is not blocked.
  return !modal->Contains(component) && !component->Contains(modal);
}

// ---- events ----

void Component::AddCallback(uint32_t code, void* user, GuiCallback callback) {
  auto& list = callbacks_[code];
  const auto pair = std::make_pair(callback, user);
  if (std::find(list.begin(), list.end(), pair) == list.end()) list.push_back(pair);
}

void Component::FireEvent(const GuiEvent& event) {
  const auto found = callbacks_.find(event.code);
  if (found != callbacks_.end()) {
    // A callback may register further callbacks; those hear later events.
    const auto callbacks = found->second;
    for (const auto& [callback, user] : callbacks) callback(user, event);
  }
  listeners_.Deliver(event);
}

void Component::Notify(Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3,
                       intptr_t p4) {
  (void)sender, (void)id, (void)code, (void)p1, (void)p2, (void)p3, (void)p4;
}

void Component::SendEvent(uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4) {
  FireEvent(GuiEvent{code, this, id_, p1, p2, p3, p4});
}

void Component::SendNotification(uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4) {
  SendEvent(code, p1, p2, p3, p4);
  if (parent_) parent_->Notify(this, id_, code, p1, p2, p3, p4);
}

void Component::SetCapture(Component* component) {
  Component* root = GetRoot();
  // Setting the same component again sends nothing. Otherwise the old holder hears CaptureReleased
  // before the new one hears MouseCaptured.
  if (root->capture_ == component) return;
  if (root->capture_) root->capture_->SendEvent(gui_notify::CaptureReleased);
  root->capture_ = component;
  if (component) component->SendEvent(gui_notify::MouseCaptured);
}

void Component::ReleaseCapture() {
  Component* root = GetRoot();
  Component* captured = root->capture_;
  if (!captured) return;
  root->capture_ = nullptr;
  captured->SendEvent(gui_notify::CaptureReleased);
}

// Component tracks no focus: setting it is ignored and the getter answers null.
void Component::SetKeyboardFocus(Component* component) { (void)component; }

Component* Component::GetKeyboardFocus() const { return nullptr; }

Component* Component::FindById(int32_t id) {
  // Searches depth-first and returns the first match, skipping closed children and their subtrees.
  for (Component* child : children_) {
    if (child->IsClosed()) continue;
    if (child->id_ == id) return child;
    if (Component* found = child->FindById(id)) return found;
  }
  return nullptr;
}

// ---- geometry ----

Point Component::GetScreenPosition() {
  // A root's position is its screen position; below the root, positions add onto the parent's
  // client origin. Example: a component at (50, 50) with border 1 has its client origin at (51,
  // 51), so a child at (49, 49) stands at (100, 100).
  if (!parent_) return {x_, y_};
  const Point origin = parent_->GetClientOrigin();
  return {origin.x + x_, origin.y + y_};
}

Point Component::ScreenToClient(Point screen) {
  const Point at = GetScreenPosition();
  return {screen.x - at.x, screen.y - at.y};
}

// Measured from the client origin, rather than from the outer corner as ScreenToClient does;
// ComboBox::Open places its list with this.
Point Component::ScreenToClientOrigin(Point screen) {
  const Point origin = GetClientOrigin();
  return {screen.x - origin.x, screen.y - origin.y};
}

Rect Component::ClientRectToScreen() {
  const Point at = GetScreenPosition();
  return {at.x + clientRect_.left, at.y + clientRect_.top, at.x + clientRect_.right, at.y + clientRect_.bottom};
}

Point Component::ClientToScreen(Point own) {
  const Point at = GetScreenPosition();
  return {at.x + own.x, at.y + own.y};
}

Rect Component::GetClientRect() const { return clientRect_; }

Point Component::GetClientOrigin() {
  const Point at = GetScreenPosition();
  return {at.x + clientRect_.left, at.y + clientRect_.top};
}

bool Component::HitTestClient(Point own) const { return clientRect_.Contains(own); }

bool Component::IsMouseOver() const { return (flags_ & gui_flags::MouseOver) != 0; }

bool Component::HitTest(Point own) const { return Rect{0, 0, width_, height_}.Contains(own); }

int Component::GetBorderWidth() const {
  if (edge_ & gui_edge::Flat) return 1;
  if (edge_ & (gui_edge::Inset | gui_edge::Raised)) return 2;
  return 1;
}

int Component::GetBorderHeight() const { return GetBorderWidth(); }

Size Component::AdjustForBorders(Size size, bool grow) const {
  // Grow adds the border on both sides and shrink takes it away: 100 x 20 with border 1 grows to
  // 102 x 22.
  const int sign = grow ? 1 : -1;
  return {size.width + sign * 2 * GetBorderWidth(), size.height + sign * 2 * GetBorderHeight()};
}

void Component::Layout() {
  const int borderWidth = GetBorderWidth(), borderHeight = GetBorderHeight();
  // The client rect is inset by the border on every side, and the caption is broken into lines
  // again for the new client width.
  clientRect_ = {borderWidth, borderHeight, width_ - borderWidth, height_ - borderHeight};
  lines_ = BreakIntoLines(font_, caption_, clientRect_.Width());
}

// ---- properties ----

const std::string& Component::GetCaption() const { return caption_; }

void Component::SetCaption(const std::string& text) { SetCaption(text.c_str()); }

void Component::SetCaption(const char* text) {
  HandleMessage(GuiMessage{.type = gui_message::SetCaption, .text = text});
}

void Component::SetStyle(uint32_t value, uint32_t mask) { style_ = (style_ & ~mask) | (value & mask); }

// Bits outside the mask are kept: value Hidden with mask Hidden sets that bit, and value 0 with
// the same mask clears it.
void Component::SetFlags(uint32_t value, uint32_t mask) { flags_ = (flags_ & ~mask) | (value & mask); }

void Component::SetEdge(uint32_t value, uint32_t mask) {
  edge_ = (edge_ & ~mask) | (value & mask);
  Layout();
}

void Component::SetFont(CBasicFont* font) {
  font_ = font;
  Layout();
}

uint32_t Component::GetUserData(int index) const {
  // Indices outside 0 to UserDataCount - 1 read as 0 and are ignored on write.
  if (index < 0 || index >= UserDataCount) return 0;
  return userData_[static_cast<size_t>(index)];
}

void Component::SetUserData(int index, uint32_t value) {
  if (index < 0 || index >= UserDataCount) return;
  userData_[static_cast<size_t>(index)] = value;
}

}  // namespace corvane
