// How a component answers messages: the routing of a component without
// parent, and the default handling of every message type.
#include "gui/Component.h"

namespace corvane {
namespace {

// Relies on the message codes being contiguous: every mouse message lies between MouseEntered and
// RightUpOutside, and every key message between KeyDown and Character. Reordering those codes
// changes what a disabled component drops.
bool IsInputMessage(uint32_t type) {
  return (type >= gui_message::MouseEntered && type <= gui_message::RightUpOutside) ||
         (type >= gui_message::KeyDown && type <= gui_message::Character);
}

// The mouse messages that go to the component under the pointer, or to the
// one that captured the mouse.
bool IsPointerMessage(uint32_t type) {
  switch (type) {
    case gui_message::MouseMoved:
    case gui_message::Wheel:
    case gui_message::LeftDown:
    case gui_message::LeftUp:
    case gui_message::RightDown:
    case gui_message::RightUp:
      return true;
    default:
      return false;
  }
}

// The type a pointer message takes on when the pointer is on the border.
uint32_t OutsideClientArea(uint32_t type) {
  switch (type) {
    case gui_message::MouseMoved:
      return gui_message::MouseMovedOutside;
    case gui_message::LeftDown:
      return gui_message::LeftDownOutside;
    case gui_message::LeftUp:
      return gui_message::LeftUpOutside;
    case gui_message::RightDown:
      return gui_message::RightDownOutside;
    case gui_message::RightUp:
      return gui_message::RightUpOutside;
    default:
      // Wheel and any other type keep their type on the border, since they have no outside
      // variant.
      return type;
  }
}

// The bits of a mouse message's param that the routing and default handling test for held buttons.
constexpr uint32_t AnyButton = 0x3;
constexpr uint32_t LeftButton = 0x1;

}  // namespace

bool Component::HandleMessage(const GuiMessage& message) {
  if (IsClosed()) return false;
  // Enable, SetSize, SetPosition and SetCaption are not input, so a disabled component still takes
  // them and can be enabled again.
  if (!IsEnabled() && IsInputMessage(message.type)) return false;
  // A parentless component routes first and handles the message itself only when routing did not
  // consume it.
  if (!parent_ && Route(message)) return true;
  return HandleDefault(message);
}

bool Component::Route(const GuiMessage& message) {
  // While input is off, Route consumes whatever reaches it, so the root's own HandleDefault is not
  // reached either.
  if (inputDisabled_) return true;
  // Messages reach the root in its own coordinates; converting once to the screen lets each target
  // convert to its own.
  const Point screen = ClientToScreen({message.x, message.y});

  if (dragged_) {
    // While dragging, every other message is swallowed, LeftUp included, so the drag ends on the
    // first move with no button held.
    if (message.type != gui_message::MouseMoved) return true;
    Component* dragged = dragged_;
    if ((message.param & AnyButton) == 0) {
      dragged->flags_ &= ~gui_flags::Dragging;
      dragged_ = nullptr;
      return true;
    }
    const Point inParent = dragged->parent_ ? dragged->parent_->ScreenToClientOrigin(screen) : screen;
    // The grabbed point stays under the pointer: with dragOffset_ (5, 3) and the pointer at (40,
    // 20) in the parent's client area, the component moves to (35, 17). Going through SetPosition
    // makes it send its Moved notification.
    dragged->HandleMessage(GuiMessage{.type = gui_message::SetPosition,
                                      .x = inParent.x - dragged->dragOffset_.x,
                                      .y = inParent.y - dragged->dragOffset_.y});
    return true;
  }

  // A root that captured itself falls through to normal routing. A captured component gets every
  // pointer message in its own coordinates, even outside its bounds, and no outside variant.
  if (capture_ && capture_ != this && IsPointerMessage(message.type)) {
    Component* captured = capture_;
    GuiMessage local = message;
    const Point at = captured->ScreenToClient(screen);
    local.x = at.x;
    local.y = at.y;
    const bool inside = captured->HitTest(at);
    if (inside != captured->IsMouseOver()) {
      // inside differs from the flag here, so the XOR sets MouseOver on entering and clears it on
      // leaving.
      captured->flags_ ^= gui_flags::MouseOver;
      captured->HandleMessage(GuiMessage{.type = inside ? gui_message::MouseEntered : gui_message::MouseLeft,
                                         .param = message.param});
    }
    // Entering or leaving may have released the capture or closed the component.
    if (capture_ == captured) captured->HandleMessage(local);
    return true;
  }

  if (message.type == gui_message::MouseLeft) {
    if (Component* hovered = hover_) {
      // hover_ is cleared before the call, so handling MouseLeft cannot reach the old hover
      // through it again; returning false lets the root send its own MouseLeft notification.
      hover_ = nullptr;
      hovered->flags_ &= ~gui_flags::MouseOver;
      hovered->HandleMessage(message);
    }
    return false;
  }
  // Keys and the other non-pointer messages are handled by the root itself; routing does not send
  // them to the focused component.
  if (!IsPointerMessage(message.type)) return false;

  Component* found = FindComponentAt(screen, this);
  if (found != hover_) {
    Component* previous = hover_;
    hover_ = found;
    if (previous && previous->IsMouseOver()) {
      previous->flags_ &= ~gui_flags::MouseOver;
      // The new hover gets no MouseEntered here; its HandleDefault sends one on the first move
      // that finds its MouseOver flag clear.
      previous->HandleMessage(GuiMessage{.type = gui_message::MouseLeft});
    }
    // Leaving may have taken the component found out of the tree.
    if (found && hover_ != found) return true;
  }
  if (!found) return false;
  GuiMessage local = message;
  const Point at = found->ScreenToClient(screen);
  local.x = at.x;
  local.y = at.y;
  // A press on the border arrives as LeftDownOutside, which HandleDefault does not handle; focus
  // and dragging start from MouseMovedOutside with a button held.
  if (!found->HitTestClient(at)) local.type = OutsideClientArea(message.type);
  found->HandleMessage(local);
  return true;
}

Component* Component::FindComponentAt(Point screen, Component* root) {
  // Earlier children are tested first and the first hit wins. The search descends only when the
  // point is inside the child's client area, so a point on a child's border returns the child
  // itself.
  for (Component* child : children_) {
    if (!child->IsVisible() || (child->flags_ & gui_flags::MouseTransparent)) continue;
    if (root->IsBlockedByModal(child)) continue;
    if (!child->HitTest(child->ScreenToClient(screen))) continue;
    if (child->ClientRectToScreen().Contains(screen)) {
      if (Component* inner = child->FindComponentAt(screen, root)) return inner;
    }
    // Returned even when no grandchild lies under the point.
    return child;
  }
  return nullptr;
}

// Keeps a press that lands on a child from giving the focus to this component as well.
bool Component::HasChildAt(Point own) {
  const Point screen = ClientToScreen(own);
  for (Component* child : children_) {
    if (child->IsVisible() && child->HitTest(child->ScreenToClient(screen))) return true;
  }
  return false;
}

void Component::TakeFocus() {
  // The root has no parent, so it never asks for the focus itself.
  if (!parent_ || IsClosed() || !IsEnabled() || (flags_ & gui_flags::NoFocusOnClick)) return;
  GetRoot()->SetKeyboardFocus(this);
}

void Component::StartDrag(Point own) {
  flags_ |= gui_flags::Dragging;
  dragOffset_ = own;
  // Kept in the root, where Route looks for it on every later move.
  GetRoot()->dragged_ = this;
}

bool Component::HandleDefault(const GuiMessage& message) {
  const bool dragging = (flags_ & gui_flags::Dragging) != 0;
  const Point at{message.x, message.y};
  switch (message.type) {
    case gui_message::MouseEntered:
      SendNotification(gui_notify::MouseEntered);
      return true;
    case gui_message::MouseLeft:
      SendNotification(gui_notify::MouseLeft);
      return true;
    case gui_message::MouseMoved:
      // During a drag, moves are turned into SetPosition by Route; the flag is read once before
      // the switch.
      if (dragging) return false;
      if (!IsMouseOver() && HitTest(at)) {
        flags_ |= gui_flags::MouseOver;
        // The flag is set first, so the nested MouseEntered cannot repeat this step; going through
        // HandleMessage lets overrides see it.
        HandleMessage(GuiMessage{.type = gui_message::MouseEntered, .param = message.param});
      }
      SendNotification(gui_notify::MouseMoved, message.x, message.y, message.param, message.data);
      return true;
    case gui_message::LeftDown:
    case gui_message::RightDown:
      if (dragging) return false;
      SendNotification(message.type == gui_message::LeftDown ? gui_notify::LeftPressed : gui_notify::RightPressed,
                       message.x, message.y, message.param, message.data);
      if (!HasChildAt(at)) TakeFocus();
      return true;
    case gui_message::LeftUp:
      SendNotification(gui_notify::LeftReleased, message.x, message.y, message.param, message.data);
      return true;
    case gui_message::RightUp:
      SendNotification(gui_notify::RightReleased, message.x, message.y, message.param, message.data);
      return true;
    case gui_message::MouseMovedOutside:
      if (dragging) return false;
      if (!IsMouseOver()) {
        flags_ |= gui_flags::MouseOver;
        HandleMessage(GuiMessage{.type = gui_message::MouseEntered, .param = message.param});
      }
      if (message.param & AnyButton) TakeFocus();
      if ((message.param & LeftButton) && (flags_ & gui_flags::Draggable)) StartDrag(at);
      return true;
    case gui_message::KeyDown:
      SendNotification(gui_notify::KeyDown, message.key);
      // Keys are reported but not consumed, so the caller can pass them on.
      return false;
    case gui_message::KeyUp:
      SendNotification(gui_notify::KeyUp, message.key);
      return false;
    case gui_message::Character:
      SendNotification(gui_notify::Character, message.key);
      return false;
    case gui_message::FocusLost:
      // An event only: the parent's Notify does not hear that the focus was lost.
      SendEvent(gui_notify::FocusLost);
      return true;
    case gui_message::SetSize:
      // A new size only lays the component out again; no notification is sent.
      width_ = message.x;
      height_ = message.y;
      Layout();
      return true;
    case gui_message::SetPosition:
      x_ = message.x;
      y_ = message.y;
      SendNotification(gui_notify::Moved, message.x, message.y);
      return true;
    case gui_message::Closing:
      SendNotification(gui_notify::Closing);
      return true;
    case gui_message::Enable:
      // data nonzero clears Disabled, zero sets it.
      SetFlags(message.data ? 0 : gui_flags::Disabled, gui_flags::Disabled);
      return true;
    case gui_message::SetClientSize: {
      // The client size grows by the borders on each side: 40 by 30 with 2-pixel borders gives 44
      // by 34.
      const Size outer = AdjustForBorders({message.x, message.y}, true);
      width_ = outer.width;
      height_ = outer.height;
      Layout();
      return true;
    }
    case gui_message::SetCaption:
      // A null text leaves the caption empty.
      caption_ = message.text ? message.text : "";
      Layout();
      return true;
    default:
      return false;
  }
}

}  // namespace corvane
