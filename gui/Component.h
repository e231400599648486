#pragma once
// The building block of the GUI: a rectangle in its parent's client area
// with an identifier, a caption, flags, a border ("edge") and a style. It
// answers messages in a default way and reports what happened as events:
// to the callbacks registered for the event's code, to its listeners and,
// for notifications, to its parent's Notify.
//
// Coordinates: x, y place the component in its parent's client area; a
// component's own coordinates start at its top-left corner, and mouse
// messages arrive in them. The client area lies inside the border.
//
// Ownership: a container owns its children and deletes them with itself.
// RemoveChild hands a child back to the caller; CloseChild marks it for
// deletion by PurgeClosed, which the GUI root runs once a frame, so a
// component may close itself or others while handling a message. A
// component deleted while in a tree leaves it first, and the root forgets it.
//
// A component without a parent routes mouse messages itself: to the
// component under the pointer, to the one that captured the mouse, or to the
// one being dragged. The GUI root (GuiManager) is such a component.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/ClassFactory.h"
#include "base/Geometry.h"
#include "gui/GuiListener.h"
#include "gui/GuiMessage.h"

namespace corvane {

class CBasicFont;
class IRenderer2d;
class XMLElement;

class Component : public FactoryObject {
 public:
  static constexpr int UserDataCount = 31;

  explicit Component(int32_t id = 0);
  Component(int x, int y, int width, int height, int32_t id);
  Component(int x, int y, int width, int height, const std::string& caption, int32_t id);
  ~Component() override;
  Component& operator=(const Component&) = delete;

  // A copy with the same properties, callbacks and text lines, standing
  // alone: no parent, children or listeners, not focused, hovered, dragged
  // or closed. Controls copy themselves as their own class.
  virtual Component* Clone() const;

  // ---- the tree ----
  // Takes ownership and sends the child gui_message::Attached. Refused, with
  // an error line, when the child already has a parent, or is this component
  // or one of its ancestors.
  virtual bool AddChild(Component* child);
  // Hands the child back to the caller: the root forgets it (focus, hover,
  // modal, drag; a capture is released), and it gets gui_message::Detached.
  virtual void RemoveChild(Component* child);
  // Removes and deletes every child.
  virtual void RemoveAllChildren();
  // Closes a child of this component and, with it, its own children: it gets
  // gui_message::Closing, the root forgets it, and PurgeClosed deletes it.
  virtual void CloseChild(Component* child);
  virtual void CloseChildren(bool onlyHidden);
  // Shows the hidden children and hides the shown ones.
  virtual void ToggleChildren();
  // A component whose input is off consumes every mouse message it routes.
  virtual void EnableInput(bool enable);
  virtual Component* GetRoot();
  // While set on the root, the mouse reaches only the modal component, its
  // ancestors and its descendants.
  virtual void SetModal(Component* component);
  virtual bool IsBlockedByModal(const Component* component);

  // ---- events ----
  // Callbacks registered for the event's code, in order, then the listeners.
  virtual void FireEvent(const GuiEvent& event);
  // A child's notification; nothing by default.
  virtual void Notify(Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3,
                      intptr_t p4);
  // True when the message was consumed.
  virtual bool HandleMessage(const GuiMessage& message);
  // Kept by the root: the previous capture gets gui_notify::CaptureReleased,
  // the new one gui_notify::MouseCaptured.
  virtual void SetCapture(Component* component);
  virtual void ReleaseCapture();

  // ---- geometry ----
  // Screen point to this component's own coordinates, and to coordinates
  // from its client area's top-left corner.
  virtual Point ScreenToClient(Point screen);
  virtual Point ScreenToClientOrigin(Point screen);
  // The client area on the screen.
  virtual Rect ClientRectToScreen();
  // Own coordinates to the screen.
  virtual Point ClientToScreen(Point own);
  // In own coordinates.
  virtual Rect GetClientRect() const;
  // The client area's top-left corner on the screen.
  virtual Point GetClientOrigin();
  // Only the root keeps a keyboard focus.
  virtual void SetKeyboardFocus(Component* component);
  virtual Component* GetKeyboardFocus() const;
  // Depth-first among the children that are not closed; null when none.
  virtual Component* FindById(int32_t id);
  // To the callbacks and listeners of this component.
  virtual void SendEvent(uint32_t code, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0, intptr_t p4 = 0);
  // SendEvent, then the parent's Notify.
  virtual void SendNotification(uint32_t code, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0,
                                intptr_t p4 = 0);
  virtual const std::string& GetCaption() const;
  // Changes the bits of mask to those of value.
  virtual void SetStyle(uint32_t value, uint32_t mask);
  virtual void SetFlags(uint32_t value, uint32_t mask);
  // Client size to outer size (grow), or back.
  virtual Size AdjustForBorders(Size size, bool grow) const;
  // The client rectangle from the borders, and the caption broken into lines
  // for the client width.
  virtual void Layout();
  // Once a frame from the root's UpdateAll, and once more while drawing.
  virtual void Update(float seconds) { (void)seconds; }
  virtual bool HitTestClient(Point own) const;
  virtual bool IsMouseOver() const;
  virtual bool HitTest(Point own) const;
  // Through gui_message::SetCaption.
  virtual void SetCaption(const std::string& text);
  virtual void SetCaption(const char* text);
  // Every side: 1 pixel with gui_edge::Flat, 2 with Inset or Raised, else 1.
  virtual int GetBorderWidth() const;
  virtual int GetBorderHeight() const;
  // The attributes X, Y, Width, Height, Caption, ID, HottipID, Edge, Style,
  // Flags and TextAlignment, in decimal; a missing one reads as 0 or empty.
  virtual void LoadFromXML(const XMLElement& element);
  // The same attributes, and Class = "Component" when there is no Class yet.
  virtual void SaveToXML(XMLElement& element) const;
  virtual void SetFont(CBasicFont* font);

  // ---- drawing, with clip and origin set by GuiManager::Draw ----
  // Origin at the top-left corner; nothing by default.
  virtual void DrawNonClient(IRenderer2d* renderer) { (void)renderer; }
  // Origin at the client area's top-left corner; nothing by default.
  virtual void DrawContent(IRenderer2d* renderer) { (void)renderer; }

  // ---- plain operations ----
  // Appends the pair unless it is registered for the code already.
  void AddCallback(uint32_t code, void* user, GuiCallback callback);
  void AddListener(GuiListener* listener) { listeners_.Add(listener); }
  void RemoveListener(GuiListener* listener) { listeners_.Remove(listener); }
  // 0 and ignored outside 0-30.
  uint32_t GetUserData(int index) const;
  void SetUserData(int index, uint32_t value);
  // Deletes the closed children, here and below.
  void PurgeClosed();
  // Where the top-left corner lies on the screen.
  Point GetScreenPosition();
  // This component or one below it.
  bool Contains(const Component* component) const;

  Component* GetParent() const { return parent_; }
  const std::vector<Component*>& Children() const { return children_; }
  const std::string& GetClassName() const { return className_; }
  int32_t GetId() const { return id_; }
  void SetId(int32_t id) { id_ = id; }
  int32_t GetHottipId() const { return hottipId_; }
  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  uint32_t GetFlags() const { return flags_; }
  uint32_t GetEdge() const { return edge_; }
  void SetEdge(uint32_t value, uint32_t mask);
  uint32_t GetStyle() const { return style_; }
  uint32_t GetTextAlignment() const { return textAlignment_; }
  void SetTextAlignment(uint32_t alignment) { textAlignment_ = alignment; }
  bool IsVisible() const { return (flags_ & (gui_flags::Hidden | gui_flags::Closed)) == 0; }
  bool IsEnabled() const { return (flags_ & gui_flags::Disabled) == 0; }
  bool IsClosed() const { return (flags_ & gui_flags::Closed) != 0; }
  CBasicFont* GetFont() const { return font_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  Component* GetLayoutParent() const { return layoutParent_; }
  Component* GetOwner() const { return owner_; }
  void SetOwner(Component* owner) { owner_ = owner; }
  Component* GetHover() const { return hover_; }
  Component* GetCapture() const { return capture_; }
  Component* GetDragged() const { return dragged_; }
  Component* GetModal() const { return modal_; }

 protected:
  Component(const Component& other);

  // The routing of a component without parent; true when it consumed the
  // message.
  bool Route(const GuiMessage& message);
  // The default handling of each message type.
  bool HandleDefault(const GuiMessage& message);
  // Asks the root for the keyboard focus, unless this component is closed,
  // disabled, has no parent or does not take the focus when clicked.
  void TakeFocus();
  // The root drops every reference into the subtree of `removed`.
  virtual void ForgetSubtree(Component* removed);

  GuiListenerList listeners_;
  Component* parent_ = nullptr;
  Component* hover_ = nullptr;
  Component* capture_ = nullptr;  // kept in the root
  Component* modal_ = nullptr;
  bool inputDisabled_ = false;
  Component* dragged_ = nullptr;  // kept in the root
  std::vector<Component*> children_;
  std::vector<Component*> closed_;
  Rect clientRect_;
  std::string className_ = "Component";
  uint32_t edge_ = 0;
  uint32_t style_ = 0;
  int x_ = 0, y_ = 0;
  Point dragOffset_;
  int width_ = 0, height_ = 0;
  uint32_t flags_ = 0;
  std::string caption_;
  int32_t id_ = 0;
  int32_t hottipId_ = 0;
  uint32_t textAlignment_ = gui_align::Center;
  std::array<uint32_t, UserDataCount> userData_{};
  Component* layoutParent_ = nullptr;
  Component* owner_ = nullptr;
  std::map<uint32_t, std::vector<std::pair<GuiCallback, void*>>> callbacks_;
  std::vector<std::string> lines_;
  CBasicFont* font_ = nullptr;

 private:
  // Takes the child out of the lists and makes the root forget it.
  void Detach(Component* child);
  // The component under a screen point among the children, searching into
  // them; components the modal one blocks are passed over.
  Component* FindComponentAt(Point screen, Component* root);
  void StartDrag(Point own);
  bool HasChildAt(Point own);
};

}  // namespace corvane
