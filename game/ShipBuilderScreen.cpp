/*
 * Builds the ship builder's controls over the whole screen and turns their notifications into
 * brush state. The constructor lays out three colour bars with a swatch under each, a right-hand
 * column holding the kind combo box, the Save button and name field, and the counter and
 * save-result labels, plus a help text along the bottom. Notify routes bar moves to
 * UpdateBrushColour, records the chosen kind, and hands Save or Return to the owner's onSave
 * callback. The owner reads the brush and name back and reports through UpdateCounters and
 * ShowSaveResult.
 */
#include "game/ShipBuilderScreen.h"

#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Edit.h"
#include "gui/GuiManager.h"
#include "text/FormatString.h"

namespace stackraid {

using namespace corvane;

namespace {

// Layout in screen pixels: the bars take x 0 to 59 and y 0 to 239, and the right column starts at
// x 480 and is 160 wide.
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr int BarWidth = 20;
constexpr int BarHeight = 240;
constexpr int RightColumn = 480;
constexpr int RightWidth = ScreenWidth - RightColumn;
constexpr int Row = 20;
constexpr int SaveWidth = 48;  // room for the caption in the GUI font
constexpr int NameLength = 40;

// Black text on light swatches, white on dark ones.
uint32_t TextColourOn(uint32_t colour) {
  // The weights add up to 1000, so the threshold of 128000 is mid-grey: 0xFF808080 gives 1000 *
  // 128 = 128000 and takes black text, while pure blue gives 114 * 255 = 29070 and takes white.
  const uint32_t red = colour >> 16 & 0xFF, green = colour >> 8 & 0xFF, blue = colour & 0xFF;
  return 299 * red + 587 * green + 114 * blue >= 128000 ? 0xFF000000 : 0xFFFFFFFF;
}

}  // namespace

// A window without a bevel has a border of one pixel: the screen's lies just
// off the screen, so its client area, where the controls are placed, is the
// screen.
ShipBuilderScreen::ShipBuilderScreen(const Scrollbar::SectionLookup& sections)
    : Screen(-1, -1, ScreenWidth + 2, ScreenHeight + 2, 0) {
  // The grid and the preview are drawn underneath.
  SetEdge(gui_edge::NoBackground, gui_edge::NoBackground);

  for (int channel = 0; channel < 3; ++channel) {
    // Identifiers run Red, Green, Blue in channel order, which Notify relies on when it tests the
    // range Red to Blue.
    auto* bar = new Scrollbar(channel * BarWidth, 0, BarWidth, BarHeight, 0, Red + channel);
    bar->SetRange(0, 255, 0);
    bar->SetStepButtonImages(sections);
    AddChild(bar);
    channels_[channel] = bar;
    // Each swatch sits directly under its bar, at y 240.
    swatches_[channel] = AddLabel(channel * BarWidth, BarHeight, BarWidth, "", RedValue + channel);
  }

  // The items carry BlockKind values as their data, which Notify casts back into brushKind_.
  auto* kind = new ComboBox(RightColumn, 0, RightWidth, Row, this, Kind);
  kind->SetEdge(gui_edge::Inset, gui_edge::Inset);
  kind->AddItem("Normal", static_cast<uint32_t>(BlockKind::Normal));
  kind->AddItem("Cannon", static_cast<uint32_t>(BlockKind::Cannon1));
  AddChild(kind);
  kind->SetSelection(0);

  auto* save = new Button(RightColumn, Row, SaveWidth, Row, "Save", 0, Save);
  save->SetEdge(gui_edge::Raised, gui_edge::Raised);
  save->SetUserData(theme_color::Window, GuiManager::Instance().GetThemeColor(theme_color::ButtonFace));
  AddChild(save);
  // The field fills the rest of the row beside the 48-pixel button: 160 - 48 = 112 pixels.
  name_ = new Edit(RightColumn + SaveWidth, Row, RightWidth - SaveWidth, Row,
                   edit_style::AutoScroll | edit_style::NotifyReturn, Name);
  name_->SetEdge(gui_edge::Inset, gui_edge::Inset);
  name_->SetMaxLength(NameLength);
  AddChild(name_);

  blocksLeft_ = AddLabel(RightColumn, 2 * Row, RightWidth, "", BlocksLeft);
  cannonsLeft_ = AddLabel(RightColumn, 3 * Row, RightWidth, "", CannonsLeft);
  saveResult_ = AddLabel(RightColumn, 4 * Row, RightWidth, "", SaveResult);
  saveResult_->SetEdge(gui_edge::NoBackground, gui_edge::NoBackground);
  saveResult_->SetUserData(theme_color::WindowText, 0xFFFFFFFF);

  // Three rows high at the bottom, from y 420 to 479.
  auto* help = new Label(0, ScreenHeight - 3 * Row, ScreenWidth, 3 * Row,
                         "Left click paints a cell with the brush, right click clears it. Mix the colour with "
                         "the three bars, choose Normal or Cannon, type a name and Save. Esc: back to the menu.",
                         gui_align::CenterH | gui_align::Top | gui_align::MultiLine, Help);
  help->SetEdge(gui_edge::NoBackground, gui_edge::NoBackground);
  help->SetUserData(theme_color::WindowText, 0xFFC0C0C0);
  AddChild(help);

  // Sets the swatches' captions and colours from the bars before the first frame, and shows zero
  // counters until the owner updates them.
  UpdateBrushColour();
  UpdateCounters(0, 0);
}

Label* ShipBuilderScreen::AddLabel(int x, int y, int width, const std::string& text, int32_t id) {
  auto* label = new Label(x, y, width, Row, text, gui_align::Center, id);
  AddChild(label);
  return label;
}

void ShipBuilderScreen::Notify(Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3,
                               intptr_t p4) {
  (void)sender, (void)p1, (void)p3, (void)p4;
  // Any of the three bars changing rebuilds the whole colour, not just its own channel.
  if (id >= Red && id <= Blue && code == scrollbar_notify::PositionChanged) {
    UpdateBrushColour();
  } else if (id == Kind && code == combo_notify::SelectionChosen && p1 >= 0) {
    brushKind_ = static_cast<BlockKind>(p2);
  } else if ((id == Save && code == button_notify::Clicked) || (id == Name && code == edit_notify::Return)) {
    // Without a callback, Save and Return do nothing.
    if (onSave) onSave();
  }
}

void ShipBuilderScreen::UpdateBrushColour() {
  brushColour_ = 0xFF000000;
  for (int channel = 0; channel < 3; ++channel) {
    const uint32_t value = static_cast<uint32_t>(channels_[channel]->GetPosition());
    // Red shifts by 16, green by 8 and blue by 0: positions 255, 128 and 0 give 0xFFFF8000.
    brushColour_ |= value << (16 - 8 * channel);
    swatches_[channel]->SetCaption((FormatString("%01x:2%") % value).Str());
  }
  // All three swatches show the mixed colour, not each channel's own shade, with text picked to
  // stay readable on it.
  for (Label* swatch : swatches_) {
    swatch->SetUserData(theme_color::Window, brushColour_);
    swatch->SetUserData(theme_color::WindowText, TextColourOn(brushColour_));
  }
}

std::string ShipBuilderScreen::ShipName() const { return name_->GetText(); }

void ShipBuilderScreen::UpdateCounters(int blocksLeft, int cannonsLeft) {
  blocksLeft_->SetCaption((FormatString("Blocks left: %1%") % blocksLeft).Str());
  cannonsLeft_->SetCaption((FormatString("Cannons left: %1%") % cannonsLeft).Str());
}

void ShipBuilderScreen::ShowSaveResult(const std::string& text) { saveResult_->SetCaption(text); }

}  // namespace stackraid
