#pragma once
// The records the GUI passes around: messages into components, the events
// components report, and the numbers that name them.
#include <cstdint>

namespace corvane {

class Component;

// A message to one component. Mouse positions are relative to the receiving
// component's top-left corner; geometry messages carry a size or a position.
struct GuiMessage {
  uint32_t type = 0;
  uint32_t param = 0;  // mouse messages: the buttons held (bit 0 left, bit 1 right)
  int32_t x = 0, y = 0;
  int32_t data = 0;   // wheel step, key modifiers (bit 0 Ctrl, bit 1 Shift), enable flag
  int32_t key = 0;    // key code, or the character of a typed character
  const char* text = nullptr;  // the caption of gui_message::SetCaption
};

namespace gui_message {
constexpr uint32_t MouseEntered = 1;
constexpr uint32_t MouseLeft = 2;
constexpr uint32_t MouseMoved = 3;
constexpr uint32_t Wheel = 4;  // data -1 or +1
constexpr uint32_t LeftDown = 5;
constexpr uint32_t LeftUp = 6;
// The same events with the pointer outside the client area (on the border).
constexpr uint32_t MouseMovedOutside = 7;
constexpr uint32_t RightDown = 8;
constexpr uint32_t RightUp = 9;
constexpr uint32_t LeftDownOutside = 10;
constexpr uint32_t LeftUpOutside = 11;
constexpr uint32_t RightDownOutside = 12;
constexpr uint32_t RightUpOutside = 13;
constexpr uint32_t KeyDown = 32;
constexpr uint32_t KeyUp = 33;
// key: the character, or the key code for keys without one (the arrows).
constexpr uint32_t Character = 34;
constexpr uint32_t FocusGained = 48;
constexpr uint32_t FocusLost = 49;
constexpr uint32_t SetSize = 256;        // x width, y height
constexpr uint32_t SetPosition = 257;    // x, y in the parent's client area
constexpr uint32_t Closing = 258;
constexpr uint32_t Attached = 259;
constexpr uint32_t Detached = 260;
constexpr uint32_t Enable = 261;         // data non-zero enables
constexpr uint32_t SetClientSize = 262;  // x, y: the wanted client size
constexpr uint32_t SetCaption = 263;     // text
}  // namespace gui_message

// Codes of the events components report.
namespace gui_notify {
constexpr uint32_t MouseEntered = 4096;
constexpr uint32_t MouseLeft = 4097;
// Mouse events carry p1 x, p2 y, p3 buttons, p4 data.
constexpr uint32_t LeftReleased = 4098;
constexpr uint32_t LeftPressed = 4099;
constexpr uint32_t MouseMoved = 4100;
constexpr uint32_t RightReleased = 4101;
constexpr uint32_t RightPressed = 4102;
// Key events carry the key in p1.
constexpr uint32_t KeyDown = 4352;
constexpr uint32_t KeyUp = 4353;
constexpr uint32_t Character = 4354;
constexpr uint32_t FocusLost = 8192;    // p1 the new focus (from the root)
constexpr uint32_t FocusGained = 8193;  // p1 the previous focus
constexpr uint32_t MouseCaptured = 8208;
constexpr uint32_t CaptureReleased = 8209;
constexpr uint32_t Moved = 0x9000;  // p1 x, p2 y
constexpr uint32_t Closing = 0x9100;
}  // namespace gui_notify

// Component flags.
namespace gui_flags {
constexpr uint32_t Hidden = 0x1;
constexpr uint32_t Disabled = 0x2;
constexpr uint32_t Focused = 0x4;
constexpr uint32_t MouseOver = 0x8;
constexpr uint32_t Draggable = 0x10;  // with the left button, by the border
constexpr uint32_t Dragging = 0x20;   // mouse messages are ignored meanwhile
constexpr uint32_t Closed = 0x40;     // awaiting deletion: ignores everything
constexpr uint32_t TabStop = 0x80;
constexpr uint32_t NoFocusRect = 0x100;
constexpr uint32_t NoFocusOnClick = 0x400;
constexpr uint32_t MouseTransparent = 0x800;
}  // namespace gui_flags

// Border ("edge") bits.
namespace gui_edge {
constexpr uint32_t Inset = 0x1;   // two-pixel bevel, dark at the top and left
constexpr uint32_t Flat = 0x2;    // one-pixel frame
constexpr uint32_t Raised = 0x4;  // two-pixel bevel, light at the top and left
constexpr uint32_t NoBackground = 0x8;
constexpr uint32_t TileBackground = 0x10;
}  // namespace gui_edge

// Text alignment bits, and the drawing flags that share the value.
namespace gui_align {
constexpr uint32_t Left = 0x0;
constexpr uint32_t Right = 0x2;
constexpr uint32_t CenterH = 0x3;  // both horizontal bits
constexpr uint32_t HorizontalMask = 0x3;
constexpr uint32_t Top = 0x0;
constexpr uint32_t Bottom = 0x8;
constexpr uint32_t CenterV = 0xC;  // both vertical bits
constexpr uint32_t VerticalMask = 0xC;
constexpr uint32_t Center = 0xF;
constexpr uint32_t MultiLine = 0x10;
constexpr uint32_t Shadow = 0x40;
}  // namespace gui_align

// What components report: the code, the component it happened to, that
// component's identifier and up to four values.
struct GuiEvent {
  uint32_t code = 0;
  Component* sender = nullptr;
  int32_t id = 0;
  intptr_t p1 = 0, p2 = 0, p3 = 0, p4 = 0;
};

// Called for every event of a component's code it was registered for, with
// the value given at registration.
using GuiCallback = void (*)(void* user, const GuiEvent& event);

}  // namespace corvane
