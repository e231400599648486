#pragma once
// A scroll bar: a step button at each end and a slider between them, for a
// position from the minimum to the maximum. The position is the slider's
// value plus the minimum; with a page the slider covers maximum - page -
// minimum, so the last page starts at the position maximum - page. A
// maximum below the minimum turns the stepping round: the decrease button
// then raises the position.
//
// The parts fill the client area along the bar: a button at either end as
// long as the bar is thick (at most 20 pixels), the slider between them.
// Without a bevel or frame neither the bar nor its parts have a border, so
// step pictures as big as the buttons fill them.
//
// Worked with the buttons, the slider, the wheel (three steps), and while
// focused with Up and Down (one step), Page Up and Page Down (ten) and Home
// and End (the smaller and the larger end). Pressing any of its parts gives
// the scroll bar the keyboard focus; the parts never take it themselves.
// Every change of the position is notified as
// scrollbar_notify::PositionChanged.
#include <array>
#include <functional>
#include <string>

#include "gui/Button.h"
#include "gui/Slider.h"

namespace corvane {

namespace scrollbar_style {
constexpr uint32_t Horizontal = slider_style::Horizontal;  // else vertical
}  // namespace scrollbar_style

namespace scrollbar_notify {
constexpr uint32_t PositionChanged = 0x6000;  // p1 the new position
}  // namespace scrollbar_notify

// The identifiers of the parts.
namespace scrollbar_part {
constexpr int32_t DecreaseButton = -16;
constexpr int32_t Slider = -15;
constexpr int32_t IncreaseButton = -14;
}  // namespace scrollbar_part

class Scrollbar : public GuiWindow {
 public:
  // The section of an image asset by its name.
  using SectionLookup = std::function<TextureSection(const std::string& name)>;

  Scrollbar() : Scrollbar(0, 0, 0, 0, 0, 0) {}
  // Minimum 0, maximum 100, no page; the buttons are as long as the bar is
  // thick, at most 20 pixels.
  Scrollbar(int x, int y, int width, int height, uint32_t style, int32_t id);

  // A copy with copies of its parts.
  Component* Clone() const override;
  // Hidden or disabled, the scroll bar consumes the mouse and the keys
  // without effect. Enabling and disabling reach the parts too.
  bool HandleMessage(const GuiMessage& message) override;
  // Button clicks step the position, slider changes are passed on as
  // position changes, and a press on a part takes the focus.
  void Notify(Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3,
              intptr_t p4) override;
  // The parts draw themselves over the bar's background.
  void DrawContent(IRenderer2d* renderer) override { (void)renderer; }
  // Without a bevel or frame the bar has no border: its parts fill it.
  int GetBorderWidth() const override;
  int GetBorderHeight() const override { return GetBorderWidth(); }
  // The client area from the borders, and the parts placed in it again.
  void Layout() override;

  virtual void SetRange(int minimum, int maximum, int page);
  // Clamped between the minimum and the maximum.
  virtual void SetPosition(int position);
  virtual int GetPosition() const;
  virtual void Resize(int width, int height);

  // Steps the position by `steps` (turned round when the maximum lies below
  // the minimum), as the buttons and keys do.
  void Step(int steps);
  // The buttons' pictures (button_image Normal, MouseOver and Pressed): the
  // decrease button's "GUI.Scrollbar.ButtonUp.1" to ".3", the increase
  // button's "GUI.Scrollbar.ButtonDown.1" to ".3", as `lookup` finds them.
  void SetStepButtonImages(const SectionLookup& lookup, uint32_t colorKey = 0);

  int GetMinimum() const { return minimum_; }
  int GetMaximum() const { return maximum_; }
  bool IsHorizontal() const { return (style_ & scrollbar_style::Horizontal) != 0; }
  Button* GetDecreaseButton() const { return decreaseButton_; }
  Button* GetIncreaseButton() const { return increaseButton_; }
  Slider* GetSlider() const { return slider_; }

 protected:
  Scrollbar(const Scrollbar& other);

 private:
  // Makes the parts, unless they are given, and takes them as children.
  void AdoptParts(Button* decrease, Button* increase, Slider* slider);
  void PlaceParts();
  std::array<Component*, 3> Parts() const { return {decreaseButton_, increaseButton_, slider_}; }
  bool IsReversed() const { return maximum_ < minimum_; }
  // True when the scroll bar consumed the key.
  bool HandleKey(int key);

  Button* decreaseButton_ = nullptr;
  Button* increaseButton_ = nullptr;
  Slider* slider_ = nullptr;
  int minimum_ = 0;
  int maximum_ = 100;
};

}  // namespace corvane
