/*
 * Builds the gallery's single screen as a grey 640 x 480 window that holds every toolkit control
 * in two columns, and turns what those controls report into the captions of inset readout labels.
 * AddControls creates each control and hands it to the screen as a child, keeping pointers only to
 * the readouts that Notify later rewrites. Notify matches notifications by id and code.
 * OnGuiEvent, heard once the constructor registers the screen with the root, names the child that
 * gained the keyboard focus.
 */
#include "examples/gui-gallery/GalleryScreen.h"

#include "app/EventQueue.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Edit.h"
#include "gui/GuiManager.h"
#include "gui/Hottip.h"
#include "gui/ListBox.h"
#include "gui/Slider.h"
#include "text/Strings.h"

namespace gallery {

using namespace corvane;

namespace {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
// Two columns of controls.
constexpr int LeftColumn = 20;
constexpr int RightColumn = 330;
constexpr int ColumnWidth = 290;

constexpr const char* SampleText =
    "A multi-line edit field: the text wraps at the field's width, Enter starts a new line, and the "
    "caret keys, Shift and the mouse select.";

}  // namespace

// A window without a bevel has a border of one pixel: the screen's lies just
// off the screen, so its client area, where the controls are placed, is the
// screen.
GalleryScreen::GalleryScreen(const Scrollbar::SectionLookup& sections)
    : Screen(-1, -1, ScreenWidth + 2, ScreenHeight + 2, 0) {
  GuiManager& root = GuiManager::Instance();
  // A dialog's grey behind the controls.
  SetEdge(0, gui_edge::NoBackground);
  SetUserData(theme_color::Window, root.GetThemeColor(theme_color::ButtonFace));
  AddControls(sections);
  // Registered only after AddControls, so by the time OnGuiEvent can run, focus_ already points at
  // its label; OnGuiEvent does not check it for null.
  root.AddListener(this);
}

// Children are added in the order Tab visits them: buttons, slider, scroll bar, both edits, list,
// combo box. The screen test's focus order shows that the labels and the tip are not among them.
void GalleryScreen::AddControls(const Scrollbar::SectionLookup& sections) {
  auto* title = new Label(0, 10, ScreenWidth, 24, "Corvane GUI gallery", gui_align::Center, 0);
  title->SetEdge(gui_edge::NoBackground, gui_edge::NoBackground);
  AddChild(title);

  // Buttons: one counts its clicks, one ends the program; a tip over the first.
  AddHeading(LeftColumn, 44, ColumnWidth, "Buttons");
  AddButton(LeftColumn, 68, "Press me", control::PressMe);
  clicks_ = AddReadout(LeftColumn + 130, 70, 160, "Not pressed yet", control::Clicks);
  AddButton(LeftColumn, 104, "Quit", control::Quit);
  // The tip has no position of its own: SetAttachId ties it to the Press me button by id, and it
  // appears above the button once the mouse rests there.
  auto* tip = new Hottip("Click, or press Enter or Space", control::PressMeTip);
  tip->SetAttachId(control::PressMe);
  AddChild(tip);

  AddHeading(LeftColumn, 150, ColumnWidth, "Slider");
  auto* slider = new Slider(LeftColumn, 176, 200, 20, slider_style::Horizontal, control::Slider);
  slider->SetRange(100, 20);
  AddChild(slider);
  sliderValue_ = AddReadout(LeftColumn + 210, 174, 80, "Value 0", control::SliderValue);

  AddHeading(LeftColumn, 216, ColumnWidth, "Scroll bar");
  auto* scrollbar = new Scrollbar(LeftColumn, 242, 20, 120, 0, control::Scrollbar);
  // Positions run from 0 to 50: Down steps to 1 and End reaches 50, as the screen test checks.
  scrollbar->SetRange(0, 50, 0);
  scrollbar->SetStepButtonImages(sections);
  AddChild(scrollbar);
  scrollbarPosition_ = AddReadout(LeftColumn + 30, 242, 110, "Position 0", control::ScrollbarPosition);

  AddHeading(RightColumn, 44, ColumnWidth, "Single-line edit");
  auto* line = new Edit(RightColumn, 68, ColumnWidth, 26, edit_style::AutoScroll, control::LineEdit);
  line->SetEdge(gui_edge::Inset, gui_edge::Inset);
  line->SetMaxLength(60);
  AddChild(line);

  AddHeading(RightColumn, 104, ColumnWidth, "Multi-line edit");
  auto* text = new Edit(RightColumn, 128, ColumnWidth, 112,
                        edit_style::MultiLine | edit_style::WordWrap | edit_style::AutoScroll, control::TextEdit);
  text->SetEdge(gui_edge::Inset, gui_edge::Inset);
  AddChild(text);
  text->InsertText({0, 0}, SampleText);

  // A list with more items than it shows, and a combo box over the same.
  constexpr const char* Fruit[] = {"Apple", "Banana", "Cherry", "Damson", "Elderberry", "Fig", "Grape", "Kiwi"};
  // With ColumnWidth 290, each half is (290 - 10) / 2 = 140 pixels. The list spans 330 to 470 and,
  // after a 10-pixel gap, the combo box spans 480 to 620.
  constexpr int HalfColumn = (ColumnWidth - 10) / 2;
  AddHeading(RightColumn, 250, HalfColumn, "List box");
  auto* list = new ListBox(RightColumn, 274, HalfColumn, 100, list_style::MouseSelect, control::List);
  list->SetEdge(gui_edge::Inset, gui_edge::Inset);
  for (const char* item : Fruit) list->AddItem(item);
  AddChild(list);
  const int comboColumn = RightColumn + HalfColumn + 10;
  AddHeading(comboColumn, 250, HalfColumn, "Combo box");
  auto* combo = new ComboBox(comboColumn, 274, HalfColumn, 24, this, control::Combo);
  combo->SetEdge(gui_edge::Inset, gui_edge::Inset);
  for (const char* item : Fruit) combo->AddItem(item);
  AddChild(combo);
  // choice_ is still null here. If selecting notifies, Notify's choice_ check keeps it from
  // writing through a null pointer, and the readout keeps its first caption.
  combo->SetSelection(0);
  choice_ = AddReadout(RightColumn, 384, ColumnWidth, "Chosen: nothing", control::Choice);

  AddHeading(LeftColumn, 372, ColumnWidth, "Keyboard focus");
  focus_ = AddReadout(LeftColumn, 396, 200, "Nothing", control::Focus);

  // Spans the screen less both margins, 640 - 2 * 20 = 600 pixels, with 52 pixels of height for
  // its wrapped lines.
  auto* help = new Label(LeftColumn, 426, ScreenWidth - 2 * LeftColumn, 52,
                         "Tab and Shift+Tab move the focus, and so do the arrow keys where the focused "
                         "control has no use for them. Enter or Space presses the focused button. Esc "
                         "quits, F3 saves a screenshot.",
                         gui_align::Left | gui_align::Top | gui_align::MultiLine, 0);
  help->SetEdge(gui_edge::NoBackground, gui_edge::NoBackground);
  AddChild(help);
}

void GalleryScreen::AddButton(int x, int y, const char* caption, int32_t id) {
  auto* button = new Button(x, y, 120, 28, caption, 0, id);
  button->SetEdge(gui_edge::Raised, gui_edge::Raised);
  button->SetUserData(theme_color::Window, GuiManager::Instance().GetThemeColor(theme_color::ButtonFace));
  AddChild(button);
}

void GalleryScreen::AddHeading(int x, int y, int width, const char* text) {
  auto* heading = new Label(x, y, width, 20, text, gui_align::Left | gui_align::CenterV, 0);
  heading->SetEdge(gui_edge::NoBackground, gui_edge::NoBackground);
  AddChild(heading);
}

Label* GalleryScreen::AddReadout(int x, int y, int width, const char* text, int32_t id) {
  auto* readout = new Label(x, y, width, 24, text, gui_align::Center, id);
  readout->SetEdge(gui_edge::Inset, gui_edge::Inset);
  AddChild(readout);
  return readout;
}

void GalleryScreen::Notify(Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3,
                           intptr_t p4) {
  (void)p2, (void)p3, (void)p4;
  // The count picks the wording: 1 gives "Pressed once", and 2 gives "Pressed 2 times".
  if (id == control::PressMe && code == button_notify::Clicked) {
    ++clickCount_;
    clicks_->SetCaption(clickCount_ == 1 ? "Pressed once" : Format("Pressed %d times", clickCount_));
  } else if (id == control::Quit && code == button_notify::Clicked) {
    // Posts the same event as the application's Esc key, so both end the program the same way.
    CEventQueue::Instance().PostEvent("App.ShutDown", 0, 0, 0, 0);
  } else if (id == control::Slider && code == slider_notify::ValueChanged) {
    sliderValue_->SetCaption(Format("Value %d", static_cast<int>(p1)));
  } else if (id == control::Scrollbar && code == scrollbar_notify::PositionChanged) {
    scrollbarPosition_->SetCaption(Format("Position %d", static_cast<int>(p1)));
  } else if (id == control::List && code == list_notify::SelectionChanged && p1 >= 0 && choice_) {
    // p1 is the chosen index. Negative values are skipped before GetItemText, and the cast relies
    // on the List id belonging to the ListBox this screen created.
    choice_->SetCaption("Chosen: " + static_cast<ListBox*>(sender)->GetItemText(static_cast<int>(p1)));
  } else if (id == control::Combo && code == combo_notify::SelectionChosen && p1 >= 0 && choice_) {
    choice_->SetCaption("Chosen: " + static_cast<ComboBox*>(sender)->GetItemText(static_cast<int>(p1)));
  }
}

void GalleryScreen::OnGuiEvent(const GuiEvent& event) {
  // Only focus gained by a control inside this screen counts. The screen's own focus, and focus
  // elsewhere in the root, leave the readout as it was.
  if (event.code == gui_notify::FocusGained && event.sender != this && Contains(event.sender)) {
    focus_->SetCaption(NameOf(event.id));
  }
}

std::string GalleryScreen::NameOf(int32_t id) {
  switch (id) {
    case control::PressMe: return "Press me";
    case control::Quit: return "Quit";
    case control::Slider: return "Slider";
    case control::Scrollbar: return "Scroll bar";
    case control::LineEdit: return "Single-line edit";
    case control::TextEdit: return "Multi-line edit";
    case control::List: return "List box";
    case control::Combo: return "Combo box";
    // Any other id gives an empty string, so a focusable control missing from this switch would
    // blank the focus readout.
    default: return "";
  }
}

}  // namespace gallery
