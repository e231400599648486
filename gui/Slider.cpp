/*
 * Maps an integer value from 0 to range_ onto a thumb offset in pixels along a track; range_ may
 * be negative, with the value then running from range_ to 0. SetValue places the thumb from the
 * value, and SetThumbPos derives the value from the thumb. Both send ValueChanged only when the
 * value changes. Layout, SetImage, and SetRange with a nonzero range re-place the thumb from the
 * stored value, so resizing keeps it. A press on the thumb starts a drag held by capture; track
 * presses and page keys move the thumb by pixels, while arrows and the wheel step the value.
 */
#include "gui/Slider.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/KeyCodes.h"

namespace corvane {
namespace {

constexpr uint32_t TrackColor = 0xFF606060;
constexpr uint32_t ThumbColor = 0xFF808080;
// Thumb length when the slider has no thickness and no size is given.
constexpr int DefaultThumbSize = 20;
constexpr int WheelSteps = 3;
constexpr int BackgroundTile = 16;
// Bit in a MouseMoved's param for a held left button.
constexpr uint32_t LeftButton = 0x1;

// The two input ranges that a hidden or disabled slider swallows.
bool IsInputMessage(uint32_t type) {
  return (type >= gui_message::MouseEntered && type <= gui_message::RightUpOutside) ||
         (type >= gui_message::KeyDown && type <= gui_message::Character);
}

// a * b / c without overflowing on the way; c must not be 0.
int Scale(int a, int b, int c) { return static_cast<int>(int64_t{a} * b / c); }

}  // namespace

Slider::Slider(int x, int y, int width, int height, uint32_t style, int32_t id)
    : GuiWindow(x, y, width, height, "", id) {
  className_ = "Slider";
  style_ = style;
  flags_ |= gui_flags::TabStop;
  const int thickness = IsHorizontal() ? height : width;
  // The thumb is as long as the slider is thick, or 20 for a slider of zero thickness.
  thumbSize_ = thickness > 0 ? thickness : DefaultThumbSize;
  range_ = height;
  // Laid out again so the virtual GetBorderWidth is Slider's rather than GuiWindow's, and so
  // pageStep_ and the thumb are set.
  Layout();  // with the slider's own border and page
}

Component* Slider::Clone() const {
  auto* copy = new Slider(*this);
  copy->className_ = "Slider";
  // The copy starts out not dragging, as it holds no capture.
  copy->SetStyle(0, slider_style::Dragging);
  return copy;
}

// Borderless unless one of the three bevel or frame styles is set.
int Slider::GetBorderWidth() const {
  return (edge_ & (gui_edge::Inset | gui_edge::Flat | gui_edge::Raised)) ? GuiWindow::GetBorderWidth() : 0;
}

// Pixels the thumb's leading edge can move: a track of 200 with a thumb of 20 gives 180. Never
// negative.
int Slider::Travel() const { return std::max(0, TrackLength() - thumbSize_); }

// Arrow keys follow the orientation: Left and Right when horizontal, Up and Down when vertical.
int Slider::BackArrow() const { return IsHorizontal() ? key::Left : key::Up; }

int Slider::ForwardArrow() const { return IsHorizontal() ? key::Right : key::Down; }

Rect Slider::GetThumbRect() const {
  // With no range, the thumb fills the whole slider.
  if (range_ == 0) return {0, 0, width_, height_};
  if (IsHorizontal()) return {thumbPos_, 0, thumbPos_ + thumbSize_, height_};
  return {0, thumbPos_, width_, thumbPos_ + thumbSize_};
}

// Clamps between 0 and range_, whichever is larger, then scales. Range 100, travel 180 and value
// 50 put the thumb at 90; range -10 and value -5 also give travel / 2, since the signs cancel.
void Slider::SetValue(int value) {
  const int previous = value_;
  value_ = std::clamp(value, std::min(0, range_), std::max(0, range_));
  thumbPos_ = range_ == 0 ? 0 : Scale(Travel(), value_, range_);
  if (value_ != previous) SendNotification(slider_notify::ValueChanged, value_);
}

// Inverse of SetValue: 90 of 180 pixels with range 100 gives 50. Integer division truncates, so
// the value can trail the thumb by part of a step.
void Slider::SetThumbPos(int pixels) {
  const int previous = value_;
  const int travel = Travel();
  thumbPos_ = std::clamp(pixels, 0, travel);
  // A track no longer than the thumb has no travel and gives the value 0.
  value_ = travel == 0 ? 0 : Scale(thumbPos_, range_, travel);
  if (value_ != previous) SendNotification(slider_notify::ValueChanged, value_);
}

// Added in 64 bits and saturated, so stepping past INT_MAX stops there instead of wrapping;
// SetValue then clamps to the range.
void Slider::Step(int delta) {
  const int64_t value = int64_t{value_} + delta;
  SetValue(static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

// Positive steps move the thumb forward. With a negative range that means a smaller value: one
// step with range -10 goes from -5 to -6.
void Slider::StepTowardsEnd(int steps) { Step(range_ < 0 ? -steps : steps); }

// Range 0 with thumb 0 means no thumb at all; otherwise a thumb size of 0 or less falls back to
// 20.
void Slider::SetRange(int range, int thumbSize) {
  range_ = range;
  if (range == 0 && thumbSize == 0) {
    thumbSize_ = 0;
    SetThumbPos(0);
    return;
  }
  thumbSize_ = thumbSize > 0 ? thumbSize : DefaultThumbSize;
  // Placing the thumb from the value, not the value from the thumb, keeps
  // the value when the range is only set again.
  if (range == 0) {
    SetThumbPos(0);
  } else {
    SetValue(value_);
  }
}

void Slider::Layout() {
  GuiWindow::Layout();
  // A page is a tenth of the track in pixels, at least 1: a 200-pixel track pages by 20, a 5-pixel
  // one by 1.
  pageStep_ = std::max(1, TrackLength() / 10);
  // Re-places the thumb from the value for the new track length.
  SetValue(value_);
}

void Slider::Resize(int width, int height) {
  HandleMessage(GuiMessage{.type = gui_message::SetSize, .x = width, .y = height});
}

void Slider::SetImage(int imageId, const TextureSection& section, uint32_t colorKey) {
  GuiWindow::SetImage(imageId, section, colorKey);
  // A thumb picture sets the thumb length to its width or height along the slider.
  if (imageId == slider_image::Thumb) SetRange(range_, IsHorizontal() ? section.width : section.height);
}

bool Slider::HandleMessage(const GuiMessage& message) {
  if (IsClosed()) return false;
  // Hidden or disabled, input is reported as handled and ignored.
  if (!IsVisible() || !IsEnabled()) return IsInputMessage(message.type) || GuiWindow::HandleMessage(message);
  // Whoever took the mouse away ended the drag.
  if (IsDragging() && GetRoot()->GetCapture() != this) EndDrag();
  const Point at{message.x, message.y};
  switch (message.type) {
    case gui_message::MouseMoved:
      // Keeps the gripped point of the thumb under the pointer; moves without the left button held
      // are ignored.
      if (IsDragging() && (message.param & LeftButton)) SetThumbPos(Along(at) - grip_);
      break;
    case gui_message::Wheel:
      // Only while the pointer is over the slider; data is the notch count.
      if (HitTest(at)) StepTowardsEnd(WheelSteps * message.data);
      break;
    case gui_message::LeftDown:
    case gui_message::LeftDownOutside:
      // Presses outside the slider, and new presses during a drag, are ignored.
      if (!IsDragging() && HitTest(at)) Press(at);
      break;
    case gui_message::LeftUp:
    case gui_message::LeftUpOutside:
      if (IsDragging()) EndDrag();
      break;
    case gui_message::KeyDown:
      if (HandleKey(message.key)) return true;
      break;
    case gui_message::Character:
      // The arrows it steps with come as characters too; taking them keeps
      // the root from moving the focus with them.
      if (message.key == BackArrow() || message.key == ForwardArrow()) return true;
      break;
    default:
      break;
  }
  return GuiWindow::HandleMessage(message);
}

void Slider::Press(Point at) {
  const int along = Along(at);
  // A press on the thumb starts a drag. Capture keeps the moves coming, and grip_ remembers where
  // on the thumb the press was, such as 5 pixels from its start.
  if (GetThumbRect().Contains(at)) {
    SetCapture(this);
    SetStyle(slider_style::Dragging, slider_style::Dragging);
    grip_ = range_ == 0 ? 0 : along - thumbPos_;
  } else {
    // A press on the track moves the thumb one page towards the pointer, in pixels.
    SetThumbPos(along < thumbPos_ ? thumbPos_ - pageStep_ : thumbPos_ + pageStep_);
  }
}

// Also runs after the capture was taken away, so it releases capture only while still holding it;
// DragFinished is sent either way.
void Slider::EndDrag() {
  SetStyle(0, slider_style::Dragging);
  if (GetRoot()->GetCapture() == this) ReleaseCapture();
  SendEvent(slider_notify::DragFinished);
}

// PageUp and PageDown move by pageStep_ pixels, so they go the same way whatever the range's sign.
// Home and End set the value to 0 and to range_.
bool Slider::HandleKey(int code) {
  const bool horizontal = IsHorizontal();
  // Arrows across the slider's axis are not taken; Left on a vertical slider returns false.
  if (code == BackArrow() || code == (horizontal ? key::KeypadLeft : key::KeypadUp)) {
    StepTowardsEnd(-1);
  } else if (code == ForwardArrow() || code == (horizontal ? key::KeypadRight : key::KeypadDown)) {
    StepTowardsEnd(1);
  } else if (code == key::PageUp || code == key::KeypadPageUp) {
    SetThumbPos(thumbPos_ - pageStep_);
  } else if (code == key::PageDown || code == key::KeypadPageDown) {
    SetThumbPos(thumbPos_ + pageStep_);
  } else if (code == key::Home || code == key::KeypadHome) {
    SetValue(0);
  } else if (code == key::End || code == key::KeypadEnd) {
    SetValue(range_);
  } else {
    return false;
  }
  return true;
}

void Slider::DrawContent(IRenderer2d* renderer) {
  const Rect content = ContentRect();
  const GuiImage& tile = GetFrameTile(BackgroundTile);
  const int stepX = IsHorizontal() ? tile.section.width : 0, stepY = IsHorizontal() ? 0 : tile.section.height;
  // Without a tile, or with a tile of no size along the axis, the track is filled with one colour;
  // a zero step would never end the loop below.
  if (!tile.Exists() || stepX + stepY <= 0) {
    renderer->FillRect(0, 0, content.Width(), content.Height(), TrackColor);
  } else {
    // Tiles along one axis only: the step across is 0, and the loop stops when either coordinate
    // leaves the content.
    for (int x = 0, y = 0; x < content.Width() && y < content.Height(); x += stepX, y += stepY) {
      tile.Draw(renderer, x, y);
    }
  }
  // The thumb is placed in the slider's own coordinates; the origin is at
  // the client area.
  const Rect thumb = GetThumbRect();
  const int left = thumb.left - clientRect_.left, top = thumb.top - clientRect_.top;
  const GuiImage picture = FindImage(slider_image::Thumb);
  if (picture.Exists()) {
    picture.Draw(renderer, left, top);
  } else {
    // Without a thumb picture, the thumb is a plain filled rectangle of its size.
    renderer->FillRect(left, top, thumb.Width(), thumb.Height(), ThumbColor);
  }
}

}  // namespace corvane
