#pragma once
// A track with a thumb that stands for a value from 0 to the range (from the
// range to 0 when the range is negative): value 0 puts the thumb at the
// track's start, the range at its end. The thumb is dragged with the left
// button; a press beside it moves it one page towards the pointer; the wheel
// moves it three steps, down towards the end. While focused, the arrow keys
// along the track step it, Page Up and Page Down page it, Home and End put
// it at either end.
//
// Positions along the track are in the slider's own coordinates: x for a
// horizontal slider, y for a vertical one. The track is the whole width or
// height, the thumb thumbSize pixels of it.
#include "gui/GuiWindow.h"

namespace corvane {

namespace slider_style {
constexpr uint32_t Horizontal = 0x80000000;  // else vertical
constexpr uint32_t Dragging = 0x1;           // set while the thumb is dragged
}  // namespace slider_style

namespace slider_notify {
constexpr uint32_t DragFinished = 0x4001;
constexpr uint32_t ValueChanged = 0x4002;  // p1 the new value
}  // namespace slider_notify

namespace slider_image {
constexpr int Thumb = 9;
}  // namespace slider_image

class Slider : public GuiWindow {
 public:
  Slider() : Slider(0, 0, 0, 0, 0, 0) {}
  // Range = height, thumb as long as the slider is thick (20 when it has no
  // thickness), a page a tenth of the track (at least 1), value 0.
  Slider(int x, int y, int width, int height, uint32_t style, int32_t id);

  Component* Clone() const override;
  // Hidden or disabled, the slider consumes the mouse and the keys without
  // effect. Otherwise its own handling, then the default handling.
  bool HandleMessage(const GuiMessage& message) override;
  // The track in grey (or the background tile, frame tile 16, along it),
  // then the thumb: the thumb picture, or a lighter grey.
  void DrawContent(IRenderer2d* renderer) override;
  // The thumb picture (slider_image::Thumb) also sets the thumb's length to
  // the picture's length along the track.
  void SetImage(int imageId, const TextureSection& section, uint32_t colorKey) override;
  // Without a bevel or frame the slider has no border: the track is all of
  // it.
  int GetBorderWidth() const override;
  int GetBorderHeight() const override { return GetBorderWidth(); }
  // A new size: the page is a tenth of the track, and the thumb keeps its
  // value.
  void Layout() override;

  // Over the thumb with a range; the whole slider without.
  virtual Rect GetThumbRect() const;
  // Clamped into the range; the thumb follows. Notifies
  // slider_notify::ValueChanged when the value changed.
  virtual void SetValue(int value);
  // Clamped to the track; the value follows. Notifies like SetValue.
  virtual void SetThumbPos(int pixels);
  virtual void Step(int delta);
  virtual int GetValue() const { return value_; }
  virtual int GetThumbSize() const { return thumbSize_; }
  // A new range, keeping the value as far as it lies in the new range. A
  // thumb size of 0 or less means 20, except a size of 0 with a range of 0:
  // then the thumb has no size.
  virtual void SetRange(int range, int thumbSize);
  virtual void Resize(int width, int height);

  int GetRange() const { return range_; }
  int GetThumbPos() const { return thumbPos_; }
  int GetPageStep() const { return pageStep_; }
  bool IsHorizontal() const { return (style_ & slider_style::Horizontal) != 0; }
  bool IsDragging() const { return (style_ & slider_style::Dragging) != 0; }

 protected:
  Slider(const Slider&) = default;

 private:
  // True when the slider consumed the key.
  bool HandleKey(int code);
  // The arrow keys along the track.
  int BackArrow() const;
  int ForwardArrow() const;
  void Press(Point at);
  void EndDrag();
  // Moves the thumb `steps` values towards the track's end (back for
  // negative steps), whichever sign the range has.
  void StepTowardsEnd(int steps);
  int Along(Point at) const { return IsHorizontal() ? at.x : at.y; }
  int TrackLength() const { return IsHorizontal() ? width_ : height_; }
  // How far the thumb can move.
  int Travel() const;

  int thumbSize_ = 0;
  int range_ = 0;
  int thumbPos_ = 0;
  int value_ = 0;
  int grip_ = 0;  // where the thumb was taken, from its start
  int pageStep_ = 1;
};

}  // namespace corvane
