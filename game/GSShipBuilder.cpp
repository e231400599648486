/*
 * Runs the ship builder. Init creates the GUI screen and hands it to the GUI root. Update turns
 * left and right clicks on the grid into painting and clearing cells of the design, and each
 * change goes through RebuildPreview to the showcase and to the screen's budget counters. Render
 * draws the grid lines and the painted cells itself, then the showcase. Saving starts from the
 * screen's onSave callback, which reads the typed name back from that screen.
 */
#include "game/GSShipBuilder.h"

#include "app/EventQueue.h"
#include "app/PluginInterfaces.h"
#include "game/CustomShipFiles.h"
#include "game/GameContext.h"
#include "game/ShipBuilderScreen.h"
#include "gui/GuiManager.h"
#include "render/common/IRenderer2d.h"

namespace stackraid {

namespace {
constexpr float PreviewX = 480, PreviewY = 240;
// The grid's size in pixels bounds the clicks in CellUnderPointer and sets the length of the grid
// lines in Render.
constexpr int GridWidthPixels = ShipGridWidth * GSShipBuilder::CellPixels;
constexpr int GridHeightPixels = ShipGridHeight * GSShipBuilder::CellPixels;
}  // namespace

GSShipBuilder::GSShipBuilder() : showcase_(Game().Types(), PreviewX, PreviewY) {}

// Exit is called here so the screen leaves the GUI root with the state. When Exit has already run,
// screen_ is null and this call returns at once.
GSShipBuilder::~GSShipBuilder() { Exit(); }

corvane::GameState* GSShipBuilder::Clone() {
  auto* clone = new GSShipBuilder;
  clone->name = "GSShipBuilder";
  return clone;
}

void GSShipBuilder::Init() {
  screen_ = new ShipBuilderScreen([](const std::string& name) { return Game().Section(name); });
  // The callback captures this, so the screen must not outlive the state; Exit deletes the two
  // together.
  screen_->onSave = [this] { SaveShip(); };
  corvane::GuiManager::Instance().AddChild(screen_);
  RebuildPreview();
}

void GSShipBuilder::Exit() {
  // There is no screen before Init and after an earlier Exit.
  if (!screen_) return;
  corvane::GuiManager::Instance().RemoveChild(screen_);
  delete screen_;
  screen_ = nullptr;
}

void GSShipBuilder::Update(float dt) {
  showcase_.Update(dt);
  if (KeyPressed(key::Escape)) corvane::CEventQueue::Instance().PostEvent("App.ChangeState", "GSMenu");
  int column = 0, row = 0;
  // Paint's result decides whether the preview is rebuilt, so a click Paint refuses leaves the
  // preview as it is. A right click rebuilds every time, even on an empty cell.
  if (KeyPressed(key::MouseLeft) && CellUnderPointer(column, row) &&
      design_.Paint(column, row, screen_->BrushKind(), screen_->BrushColour())) {
    RebuildPreview();
  }
  if (KeyPressed(key::MouseRight) && CellUnderPointer(column, row)) {
    design_.Clear(column, row);
    RebuildPreview();
  }
}

bool GSShipBuilder::CellUnderPointer(int& column, int& row) const {
  corvane::IInputPlugin* input = Game().Input();
  corvane::Point pointer;
  // Without an input plugin or a pointer position, there is no cell.
  if (!input || !input->GetMousePosition(&pointer)) return false;
  const int x = pointer.x - GridOrigin.x, y = pointer.y - GridOrigin.y;
  // Negative offsets are rejected before dividing, because integer division truncates toward zero:
  // x = -5 would otherwise give column 0. With the origin at (100, 176), a pointer at (135, 180)
  // gives x 35 and y 4, so column 2, row 0.
  if (x < 0 || x >= GridWidthPixels || y < 0 || y >= GridHeightPixels) return false;
  column = x / CellPixels;
  row = y / CellPixels;
  return true;
}

void GSShipBuilder::RebuildPreview() {
  showcase_.Show(design_.Ship());
  // screen_ is set only between Init and Exit; outside that span only the showcase is updated.
  if (screen_) screen_->UpdateCounters(design_.BlocksLeft(), design_.CannonsLeft());
}

void GSShipBuilder::SaveShip() {
  const std::string name = screen_->ShipName();
  // An empty name gets its own message, and any other name IsValidShipName refuses gets the
  // general one.
  if (!IsValidShipName(name)) {
    screen_->ShowSaveResult(name.empty() ? "Type a name first" : "Not saved: name not allowed");
  } else if (!SaveCustomShip(name, design_.Ship())) {
    screen_->ShowSaveResult("Not saved: cannot write file");
  } else {
    screen_->ShowSaveResult("Saved as " + name);
  }
}

void GSShipBuilder::Render(corvane::IRenderer2d* renderer) {
  // k runs up to the width inclusive, since n columns need n + 1 lines.
  for (int k = 0; k <= ShipGridWidth; ++k) {
    const corvane::Point from{GridOrigin.x + k * CellPixels, GridOrigin.y};
    const corvane::Point to{from.x, GridOrigin.y + GridHeightPixels};
    renderer->DrawLine(&from, &to, GridColour);
  }
  for (int k = 0; k <= ShipGridHeight; ++k) {
    const corvane::Point from{GridOrigin.x, GridOrigin.y + k * CellPixels};
    const corvane::Point to{GridOrigin.x + GridWidthPixels, from.y};
    renderer->DrawLine(&from, &to, GridColour);
  }
  // Each painted block is drawn in the middle of its cell; a cannon also
  // has a small white block on it, as the grid would not tell it apart.
  const corvane::TextureSection block = Game().Section("Block.Small");
  const corvane::TextureSection mark = Game().Section("Block.Tiny");
  for (const ShipCell& cell : design_.Ship().cells) {
    // Adding half a cell (8 pixels) puts the block at the cell's centre.
    const int x = GridOrigin.x + cell.column * CellPixels + CellPixels / 2;
    const int y = GridOrigin.y + cell.row * CellPixels + CellPixels / 2;
    renderer->RenderTextureSectionRotatedZoomedColorized(x, y, &block, cell.colour, 0, 1, 1);
    // Only Cannon1 gets the mark; a cell of any other kind shows only its colour.
    if (cell.kind == BlockKind::Cannon1)
      renderer->RenderTextureSectionRotatedZoomedColorized(x, y, &mark, CannonMarkColour, 0, 1, 1);
  }
  showcase_.Draw(*renderer, Game());
}

}  // namespace stackraid
