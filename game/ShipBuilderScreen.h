#pragma once
// The ship builder's controls: three scroll bars that mix the brush colour
// (red, green, blue, 0-255) with a swatch under each showing its value in
// hexadecimal, a combo box for the brush kind (Normal or Cannon), the ship
// name field and its "Save" button, the budgets left, whether the last save
// worked, and a line of help. The grid and the preview are the state's.
#include <cstdint>
#include <functional>
#include <string>

#include "game/Blocks.h"
#include "gui/Label.h"
#include "gui/Screen.h"
#include "gui/Scrollbar.h"

namespace corvane {
class Edit;
}

namespace stackraid {

class ShipBuilderScreen : public corvane::Screen {
 public:
  // The controls' identifiers.
  enum Control : int32_t { Red = 1, Green, Blue, RedValue, GreenValue, BlueValue, Kind, Name, Save, BlocksLeft,
                           CannonsLeft, SaveResult, Help };

  // The whole 640 x 480 screen, in the root's theme and font (set the font
  // first); the scroll bars' step pictures are found by `sections`. The
  // brush starts black and Normal.
  explicit ShipBuilderScreen(const corvane::Scrollbar::SectionLookup& sections);

  // Colour and kind changes, and "Save" (clicked, or Return in the name
  // field), which calls `onSave`.
  void Notify(corvane::Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3,
              intptr_t p4) override;

  // 0xFFRRGGBB from the three scroll bars.
  uint32_t BrushColour() const { return brushColour_; }
  BlockKind BrushKind() const { return brushKind_; }
  std::string ShipName() const;
  // "Blocks left: n" and "Cannons left: n".
  void UpdateCounters(int blocksLeft, int cannonsLeft);
  // What became of the last save.
  void ShowSaveResult(const std::string& text);

  std::function<void()> onSave;

 private:
  // The brush colour from the scroll bars, shown in the swatches.
  void UpdateBrushColour();
  corvane::Label* AddLabel(int x, int y, int width, const std::string& text, int32_t id);

  corvane::Scrollbar* channels_[3] = {};
  corvane::Label* swatches_[3] = {};
  corvane::Edit* name_ = nullptr;
  corvane::Label* blocksLeft_ = nullptr;
  corvane::Label* cannonsLeft_ = nullptr;
  corvane::Label* saveResult_ = nullptr;
  uint32_t brushColour_ = 0xFF000000;
  BlockKind brushKind_ = BlockKind::Normal;
};

}  // namespace stackraid
