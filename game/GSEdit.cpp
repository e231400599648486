/*
 * Runs an editor state that shows one object type twice. The original is drawn as spawned, and a
 * copy 200 px to its right has blocks the keys shift cell by cell. LoadType spawns the type and
 * sizes offsets_ to one entry per block, so Render and DrawHelp can index offsets_ by block number
 * and by selected_. Every type change goes through ShowType, which reloads and resets the
 * selection. The D key logs each moved block's offset as a frame row.
 */
#include "game/GSEdit.h"

#include <memory>

#include "app/EventQueue.h"
#include "base/Log.h"
#include "game/GameContext.h"
#include "game/ObjectTypes.h"
#include "render/common/IRenderer2d.h"
#include "text/Strings.h"

namespace stackraid {

namespace {
// Horizontal gap between the original and the edited copy.
constexpr float EditedCopyShift = 200;
// Pixels per offset step: a dx of 2 draws a block 12 px right of its place in the copy.
constexpr float CellSize = 6;
constexpr int HelpX = 20;
constexpr uint32_t HelpColour = 0xFFFFFFFF;
constexpr uint32_t KeysColour = 0xFFC0C0C0;
}  // namespace

corvane::GameState* GSEdit::Clone() {
  auto* clone = new GSEdit;
  clone->name = "GSEdit";
  return clone;
}

void GSEdit::Init() {
  selected_ = 0;
  const auto& types = Game().Types().Types();
  if (types.empty()) return;  // nothing to show
  typeName_ = types.begin()->first;
  LoadType();
}

void GSEdit::LoadType() {
  // The spawned object is copied into object_ and the unique_ptr deletes the original; every
  // offset starts at zero.
  std::unique_ptr<GameObject> spawned(Game().Types().SpawnObject(typeName_, UnsetColour, 0));
  object_ = *spawned;
  object_.MoveTo(320, 240);
  offsets_.assign(object_.blocks.size(), Offset{});
}

void GSEdit::NextType() {
  const auto& types = Game().Types().Types();
  if (types.empty()) return;
  auto current = types.find(typeName_);
  // Wraps from the last type to the first; a name no longer in the registry also restarts at the
  // first.
  auto next = current == types.end() ? types.begin() : std::next(current);
  if (next == types.end()) next = types.begin();
  ShowType(next->first);
}

void GSEdit::PreviousType() {
  const auto& types = Game().Types().Types();
  if (types.empty()) return;
  auto current = types.find(typeName_);
  // From the first type, or from a name no longer present, it wraps to the last.
  if (current == types.end() || current == types.begin()) current = types.end();
  ShowType(std::prev(current)->first);
}

void GSEdit::ShowType(const std::string& name) {
  typeName_ = name;
  LoadType();
  // Reset after reloading, since the new type may have fewer blocks than the old selection index.
  selected_ = 0;
}

// Only moved blocks are written, as "#index,dx,dy": block 2 moved one cell left and three down
// logs #2,-1,3.
void GSEdit::WriteFrameRows() const {
  for (size_t i = 0; i < offsets_.size(); ++i) {
    if (offsets_[i].dx != 0 || offsets_[i].dy != 0)
      corvane::LogInfo("#%d,%d,%d", static_cast<int>(i), offsets_[i].dx, offsets_[i].dy);
  }
}

void GSEdit::Update(float) {
  // A type without blocks has nothing to select or move.
  const int count = static_cast<int>(offsets_.size());
  if (count > 0) {
    if (KeyPressed(key::One)) selected_ = (selected_ + 1) % count;
    // Adding count before subtracting keeps the result non-negative: with 4 blocks, pressing 2 on
    // block 0 selects block 3.
    if (KeyPressed(key::Two)) selected_ = (selected_ + count - 1) % count;
    // Taken after the selection changes, so arrows pressed in the same frame move the newly
    // selected block.
    Offset& offset = offsets_[static_cast<size_t>(selected_)];
    if (KeyPressed(key::Left)) --offset.dx;
    if (KeyPressed(key::Right)) ++offset.dx;
    if (KeyPressed(key::Up)) --offset.dy;
    if (KeyPressed(key::Down)) ++offset.dy;
  }
  if (KeyPressed(key::D)) WriteFrameRows();
  // + goes on to the next type and - back, on the keypad or beside the
  // digits (where + is the = key).
  if (KeyPressed(key::KeypadPlus) || KeyPressed(key::Equals)) NextType();
  else if (KeyPressed(key::KeypadMinus) || KeyPressed(key::Minus)) PreviousType();
  if (KeyPressed(key::Escape)) corvane::CEventQueue::Instance().PostEvent("App.ChangeState", "GSMenu");
}

void GSEdit::Render(corvane::IRenderer2d* renderer) {
  // The object's alpha becomes the top byte that replaces each block's own: alpha 255 gives
  // 0xFF000000.
  const uint32_t alpha = static_cast<uint32_t>(static_cast<int>(object_.alpha)) << 24;
  size_t index = 0;
  for (const PixelBlock& block : object_.blocks) {
    const Vec2 base = block.positions.empty() ? Vec2{} : block.positions.front();
    const uint32_t colour = (block.colour & 0x00FFFFFFu) | alpha;
    DrawBlock(*renderer, Game(), block, {object_.GetX() + base.x, object_.GetY() + base.y}, 0, colour);
    const Offset& offset = offsets_[index];
    // Unselected blocks in the edited copy are drawn at alpha 0x80 so the selected one stands out.
    const uint32_t editedColour =
        static_cast<int>(index) == selected_ ? colour : (block.colour & 0x00FFFFFFu) | 0x80000000u;
    // The original's position plus the shift and CellSize per offset step; base is the block's
    // first listed position, or the origin when it has none.
    DrawBlock(*renderer, Game(), block,
              {object_.GetX() + EditedCopyShift + CellSize * static_cast<float>(offset.dx) + base.x,
               object_.GetY() + CellSize * static_cast<float>(offset.dy) + base.y},
              0, editedColour);
    ++index;
  }
  DrawHelp(*renderer);
}

void GSEdit::DrawHelp(corvane::IRenderer2d& renderer) const {
  corvane::CBasicFont* font = Game().Font("GUI");
  renderer.DrawText(font, HelpX, 20, ("Type: " + typeName_).c_str(), HelpColour);
  // Numbered from 0, as the frame rows written to the log number them.
  const std::string block =
      offsets_.empty() ? std::string("No blocks")
                       : corvane::Format("Block %d (of 0-%d), moved %d, %d", selected_,
                                         static_cast<int>(offsets_.size()) - 1, offsets_[selected_].dx,
                                         offsets_[selected_].dy);
  renderer.DrawText(font, HelpX, 40, block.c_str(), HelpColour);
  renderer.DrawText(font, HelpX, 420, "1 / 2: next / previous block    arrows: move it a cell", KeysColour);
  renderer.DrawText(font, HelpX, 440, "D: write the moved blocks' frame rows to the log", KeysColour);
  renderer.DrawText(font, HelpX, 460, "+ / -: next / previous type    Esc: back to the menu", KeysColour);
}

}  // namespace stackraid
