#pragma once
// The GUI gallery's one screen: every control of the GUI toolkit on 640 x
// 480, and labels that show what the controls report. The screen hears its
// controls' notifications: the "Press me" button counts its clicks into a
// label, the slider and the scroll bar show their values, the list box and
// the combo box show what was chosen, and the Quit
// button asks the application to shut down. It also listens to the GUI root
// and names the control that has the keyboard focus.
#include <cstdint>
#include <string>

#include "gui/Label.h"
#include "gui/Screen.h"
#include "gui/Scrollbar.h"

namespace gallery {

// The controls' identifiers.
namespace control {
constexpr int32_t PressMe = 1;
constexpr int32_t Clicks = 2;
constexpr int32_t Quit = 3;
constexpr int32_t PressMeTip = 4;
constexpr int32_t Slider = 5;
constexpr int32_t SliderValue = 6;
constexpr int32_t Scrollbar = 7;
constexpr int32_t ScrollbarPosition = 8;
constexpr int32_t LineEdit = 9;
constexpr int32_t TextEdit = 10;
constexpr int32_t Focus = 11;
constexpr int32_t List = 12;
constexpr int32_t Combo = 13;
constexpr int32_t Choice = 14;
}  // namespace control

class GalleryScreen : public corvane::Screen, public corvane::GuiListener {
 public:
  // The whole 640 x 480 screen with every control, in the root's theme and
  // font (set the font first); the scroll bar's step pictures are found by
  // `sections`.
  explicit GalleryScreen(const corvane::Scrollbar::SectionLookup& sections);

  // Clicks of "Press me", the slider's value, the scroll bar's position, the
  // list's and the combo box's choices, and the Quit button.
  void Notify(corvane::Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3,
              intptr_t p4) override;
  // The root's focus changes.
  void OnGuiEvent(const corvane::GuiEvent& event) override;

 private:
  // Places every control on the screen.
  void AddControls(const corvane::Scrollbar::SectionLookup& sections);
  // A 120 x 28 button with a raised bevel.
  void AddButton(int x, int y, const char* caption, int32_t id);
  // A label without background, for headings and explanations.
  void AddHeading(int x, int y, int width, const char* text);
  // A sunken white box that shows a control's value.
  corvane::Label* AddReadout(int x, int y, int width, const char* text, int32_t id);
  // What the focus readout calls the control.
  static std::string NameOf(int32_t id);

  corvane::Label* clicks_ = nullptr;
  corvane::Label* sliderValue_ = nullptr;
  corvane::Label* scrollbarPosition_ = nullptr;
  corvane::Label* focus_ = nullptr;
  corvane::Label* choice_ = nullptr;  // the list's or the combo box's last choice
  int clickCount_ = 0;
};

}  // namespace gallery
