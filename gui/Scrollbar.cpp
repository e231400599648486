/*
 * Builds a scroll bar from two step buttons and a slider, and maps the bar's position onto the
 * slider's value as position minus minimum. When the maximum lies below the minimum, the slider's
 * range is negative. AdoptParts creates or takes the parts, makes them unfocusable children and
 * places them with PlaceParts; Layout calls PlaceParts again whenever the client area changes.
 * Position changes from the wheel, keys and buttons go through Step or SetPosition, which act only
 * on the slider. PositionChanged is sent only from Notify, when the slider reports ValueChanged.
 */
#include "gui/Scrollbar.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/KeyCodes.h"

namespace corvane {
namespace {

// Step buttons are as long as the bar is thick, but never longer than this many pixels.
constexpr int ButtonLength = 20;
// Positions moved per wheel notch; the notch count in the message's data multiplies it.
constexpr int WheelSteps = 3;
// Positions moved by Page Up and Page Down.
constexpr int PageSteps = 10;
// Asset names of the decrease button's pictures, matched by index with ButtonFaces.
constexpr const char* DecreaseImages[] = {"GUI.Scrollbar.ButtonUp.1", "GUI.Scrollbar.ButtonUp.2",
                                          "GUI.Scrollbar.ButtonUp.3"};
constexpr const char* IncreaseImages[] = {"GUI.Scrollbar.ButtonDown.1", "GUI.Scrollbar.ButtonDown.2",
                                          "GUI.Scrollbar.ButtonDown.3"};
// Button faces in the order the two name tables list their pictures.
constexpr int ButtonFaces[] = {button_image::Normal, button_image::MouseOver, button_image::Pressed};

// Treats every code in these two ranges as mouse or keyboard input, which a hidden or disabled bar
// swallows.
bool IsInputMessage(uint32_t type) {
  return (type >= gui_message::MouseEntered && type <= gui_message::RightUpOutside) ||
         (type >= gui_message::KeyDown && type <= gui_message::Character);
}

// Narrows 64-bit sums of positions, minimums and pages back to int, saturating instead of
// wrapping. For example, a maximum of INT_MAX with a minimum of -1 gives INT_MAX + 1, which is
// clamped to INT_MAX.
int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// True when the edge has any of the three border styles; other edge bits such as NoBackground
// leave the border width at 0.
bool IsFramed(uint32_t edge) { return (edge & (gui_edge::Inset | gui_edge::Flat | gui_edge::Raised)) != 0; }

// A step button without a bevel or frame has no border, so a picture as
// big as the button fills it.
class StepButton final : public Button {
 public:
  // Layout runs again here because, during Button's constructor, virtual calls still reach
  // Button's GetBorderWidth rather than this one.
  explicit StepButton(int32_t id) : Button(0, 0, 0, 0, "", 0, id) { Layout(); }
  Component* Clone() const override { return new StepButton(*this); }
  int GetBorderWidth() const override { return IsFramed(edge_) ? Button::GetBorderWidth() : 0; }
  int GetBorderHeight() const override { return GetBorderWidth(); }

 private:
  // Private, so copies are made only through Clone.
  StepButton(const StepButton&) = default;
};

// A part neither is a tab stop nor takes the focus when pressed.
void MakePart(Component* part) {
  // Sets NoFocusOnClick and clears TabStop; the second argument is the mask of flags touched.
  part->SetFlags(gui_flags::NoFocusOnClick, gui_flags::NoFocusOnClick | gui_flags::TabStop);
}

}  // namespace

Scrollbar::Scrollbar(int x, int y, int width, int height, uint32_t style, int32_t id)
    : GuiWindow(x, y, width, height, "", id) {
  className_ = "Scrollbar";
  style_ = style;
  flags_ |= gui_flags::TabStop;
  // GuiWindow's constructor laid out with the base border rule, so this pass applies
  // Scrollbar::GetBorderWidth. slider_ is still null here, so PlaceParts is skipped.
  Layout();  // with the bar's own border
  // No parts are given, so fresh ones are made. With the default 0 to 100, the slider gets range
  // 100, and a vertical bar 20 wide gets a thumb 20 long.
  AdoptParts(nullptr, nullptr, nullptr);
  // A square thumb, as thick as the bar.
  slider_->SetRange(maximum_ - minimum_, IsHorizontal() ? clientRect_.Height() : clientRect_.Width());
}

// Copies the range, then gives the copy clones of the other bar's parts, so the two bars never
// share a button or slider.
Scrollbar::Scrollbar(const Scrollbar& other) : GuiWindow(other), minimum_(other.minimum_), maximum_(other.maximum_) {
  AdoptParts(static_cast<Button*>(other.decreaseButton_->Clone()), static_cast<Button*>(other.increaseButton_->Clone()),
             static_cast<Slider*>(other.slider_->Clone()));
}

Component* Scrollbar::Clone() const {
  auto* copy = new Scrollbar(*this);
  copy->className_ = "Scrollbar";
  return copy;
}

// A null argument gets a fresh part; a new slider's orientation follows the bar's Horizontal style
// bit.
void Scrollbar::AdoptParts(Button* decrease, Button* increase, Slider* slider) {
  decreaseButton_ = decrease ? decrease : new StepButton(scrollbar_part::DecreaseButton);
  increaseButton_ = increase ? increase : new StepButton(scrollbar_part::IncreaseButton);
  slider_ = slider ? slider : new Slider(0, 0, 0, 0, style_ & scrollbar_style::Horizontal, scrollbar_part::Slider);
  // The slider draws no background of its own, so the bar's background shows through its track.
  slider_->SetEdge(gui_edge::NoBackground, gui_edge::NoBackground);
  for (Component* part : Parts()) {
    MakePart(part);
    // The bar becomes each part's owner. Notify tells the parts apart by comparing the sender with
    // these pointers.
    part->SetOwner(this);
    AddChild(part);
  }
  PlaceParts();
}

int Scrollbar::GetBorderWidth() const { return IsFramed(edge_) ? GuiWindow::GetBorderWidth() : 0; }

void Scrollbar::Layout() {
  GuiWindow::Layout();
  // The constructor runs Layout before AdoptParts, while the parts are still null.
  if (slider_) PlaceParts();  // once the parts exist
}

// Works with one coordinate along the bar and one across it, so a single path serves both
// orientations. For a vertical 20 x 240 bar: across 20, length 240, end 20, track 200; the
// decrease button sits at 0, the slider at 20 and the increase button at 220.
void Scrollbar::PlaceParts() {
  const int across = IsHorizontal() ? clientRect_.Height() : clientRect_.Width();
  const int length = IsHorizontal() ? clientRect_.Width() : clientRect_.Height();
  // Never negative. A bar shorter than two buttons makes the buttons overlap and leaves an empty
  // track.
  const int end = std::max(0, std::min({ButtonLength, across, length}));
  const int track = std::max(0, length - 2 * end);
  // Position and size reach each part as messages, so the part runs its own handling of them.
  const auto place = [this, across](Component* part, int along, int size) {
    const Point at = IsHorizontal() ? Point{along, 0} : Point{0, along};
    part->HandleMessage(GuiMessage{.type = gui_message::SetPosition, .x = at.x, .y = at.y});
    part->HandleMessage(GuiMessage{.type = gui_message::SetSize,
                                   .x = IsHorizontal() ? size : across,
                                   .y = IsHorizontal() ? across : size});
  };
  place(decreaseButton_, 0, end);
  place(slider_, end, track);
  place(increaseButton_, length - end, end);
}

void Scrollbar::Resize(int width, int height) {
  // Routed as a message so the bar's own SetSize handling runs; after it, the parts are placed
  // again.
  HandleMessage(GuiMessage{.type = gui_message::SetSize, .x = width, .y = height});
}

// The slider covers maximum - page - minimum, computed in 64 bits. For example, 0 to 100 with a
// page of 10 gives 90, and 10 to 0 with no page gives -10. The thumb size is kept.
void Scrollbar::SetRange(int minimum, int maximum, int page) {
  // Stored before the slider update, since any ValueChanged it raises is turned into a position
  // using the new minimum.
  minimum_ = minimum;
  maximum_ = maximum;
  slider_->SetRange(ClampToInt(int64_t{maximum} - page - minimum), slider_->GetThumbSize());
}

void Scrollbar::SetPosition(int position) {
  // Clamps between the two ends, whichever is larger, then stores the offset from the minimum. For
  // example, minimum 10, maximum 0 and position 5 give slider value -5. The slider clamps again to
  // its own range, so with a page of 10, position 95 ends up as 90.
  const int clamped = std::clamp(position, std::min(minimum_, maximum_), std::max(minimum_, maximum_));
  slider_->SetValue(ClampToInt(int64_t{clamped} - minimum_));
}

// Inverse of SetPosition: slider value -5 with minimum 10 reads back as 5.
int Scrollbar::GetPosition() const { return ClampToInt(int64_t{slider_->GetValue()} + minimum_); }

// With a reversed range the slider value is negative, so the sign flips. Stepping +1 from position
// 5 in 10 to 0 moves the value from -5 to -6, which is position 4.
void Scrollbar::Step(int steps) { slider_->Step(IsReversed() ? -steps : steps); }

void Scrollbar::SetStepButtonImages(const SectionLookup& lookup, uint32_t colorKey) {
  // Looks the names up in turn, decrease button then increase button for each face: six calls in
  // all.
  for (int i = 0; i < 3; ++i) {
    decreaseButton_->SetImage(ButtonFaces[i], lookup(DecreaseImages[i]), colorKey);
    increaseButton_->SetImage(ButtonFaces[i], lookup(IncreaseImages[i]), colorKey);
  }
}

bool Scrollbar::HandleMessage(const GuiMessage& message) {
  // A closed bar handles nothing and reports the message as unhandled.
  if (IsClosed()) return false;
  // Checked before the hidden or disabled test below, so a disabled bar and its parts can be
  // enabled again.
  if (message.type == gui_message::Enable) {
    // A disabled bar must not be worked through its parts either.
    for (Component* part : Parts()) part->HandleMessage(message);
    return GuiWindow::HandleMessage(message);
  }
  // Hidden or disabled: input is reported as handled with no effect, and other messages go to
  // GuiWindow.
  if (!IsVisible() || !IsEnabled()) return IsInputMessage(message.type) || GuiWindow::HandleMessage(message);
  switch (message.type) {
    case gui_message::Wheel:
      // data carries the notch count; one notch steps 3.
      Step(WheelSteps * message.data);
      return true;
    case gui_message::KeyDown:
      // Keys the bar does not use, such as Left, fall through to GuiWindow.
      if (HandleKey(message.key)) return true;
      break;
    case gui_message::Character:
      // Up and Down come as characters too; taking them keeps the root from
      // moving the focus with them.
      if (message.key == key::Up || message.key == key::Down) return true;
      break;
    default:
      break;
  }
  return GuiWindow::HandleMessage(message);
}

// Home and End pick the smaller and the larger end regardless of direction, so Home gives 0 for
// both 0 to 100 and 100 to 0. Up, Down and the page keys go through Step and follow the reversal.
bool Scrollbar::HandleKey(int code) {
  switch (code) {
    case key::Home:
    case key::KeypadHome:
      SetPosition(std::min(minimum_, maximum_));
      return true;
    case key::End:
    case key::KeypadEnd:
      SetPosition(std::max(minimum_, maximum_));
      return true;
    case key::Up:
    case key::KeypadUp:
      Step(-1);
      return true;
    case key::Down:
    case key::KeypadDown:
      Step(1);
      return true;
    case key::PageUp:
    case key::KeypadPageUp:
      Step(-PageSteps);
      return true;
    case key::PageDown:
    case key::KeypadPageDown:
      Step(PageSteps);
      return true;
    default:
      return false;
  }
}

void Scrollbar::Notify(Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3,
                       intptr_t p4) {
  (void)id, (void)p2, (void)p3, (void)p4;
  // p1 is the slider value; adding the minimum turns it into a position.
  if (sender == slider_ && code == slider_notify::ValueChanged) {
    SendNotification(scrollbar_notify::PositionChanged, ClampToInt(int64_t{p1} + minimum_));
  } else if (code == button_notify::Clicked && sender == decreaseButton_) {
    Step(-1);
  } else if (code == button_notify::Clicked && sender == increaseButton_) {
    Step(1);
  } else if (code == gui_notify::LeftPressed) {
    TakeFocus();
  }
}

}  // namespace corvane
