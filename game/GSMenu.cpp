/*
 * Runs the main menu over a world of its own holding one eagle. Init reads the high scores and
 * spawns the eagle with its cannon blocks listed. Update turns and fires the eagle and lets the
 * world drift. Render draws the world, then the title, the key list and the score table over it.
 * Leaving the menu happens only by posting events to the event queue, so the change of state takes
 * place outside this code.
 */
#include "game/GSMenu.h"

#include "app/EventQueue.h"
#include "game/GameContext.h"
#include "game/LetterText.h"
#include "game/ObjectTypes.h"
#include "text/Strings.h"

namespace stackraid {

namespace {
constexpr uint32_t TitleColour = 0xFFC0C0C0;
constexpr uint32_t TextColour = 0xFF9FAECF;
// The keys on the left, the best scores on the right, under the title.
constexpr int KeysX = 20, ScoresX = 440, ColumnTop = 160, LineHeight = 20;
constexpr const char* Title = "stackraid";
}  // namespace

// The world is built from the game's object types, so Game() must already be set when a menu is
// constructed.
GSMenu::GSMenu() : world_(Game().Types()) {}

corvane::GameState* GSMenu::Clone() {
  // Each clone starts with an empty world and no eagle until Init runs.
  auto* clone = new GSMenu;
  clone->name = "GSMenu";
  return clone;
}

void GSMenu::Init() {
  highScores_ = HighScores::Load();
  eagle_ = Game().Types().SpawnObject("eagle1", UnsetColour, 0);
  eagle_->MoveTo(320, 240);
  // Only blocks of the two cannon kinds are listed, as pointers into the eagle's own blocks
  // vector, so that vector must not grow after this or the pointers are left dangling.
  for (PixelBlock& block : eagle_->blocks) {
    if (block.kind == BlockKind::Cannon1 || block.kind == BlockKind::Cannon2) eagle_->cannons.push_back(&block);
  }
  world_.AddObject(eagle_);
}

void GSMenu::Update(float dt) {
  // Turning is scaled by the frame time: at 145 degrees a second, a frame of 0.1 s turns 14.5
  // degrees.
  if (KeyHeld(key::Left)) eagle_->angle -= TurnDegreesPerSecond * dt;
  if (KeyHeld(key::Right)) eagle_->angle += TurnDegreesPerSecond * dt;
  if (KeyPressed(key::Space)) {
    eagle_->fireDirectionOffset = 180;  // shots leave upwards at angle 0
    world_.Fire(*eagle_, "enemyshot1", 120, eagle_->angle, 1);
  }
  // Only the first state key pressed in a frame counts.
  struct StateKey {
    int key;
    const char* state;
  };
  corvane::CEventQueue& events = corvane::CEventQueue::Instance();
  bool switched = false;
  // The keys are checked in the order P, E, S, C. If P and C are both pressed in one frame, only
  // GSShipChooser is posted, and Escape counts only when none of them was pressed.
  for (const StateKey& entry : {StateKey{key::P, "GSShipChooser"}, StateKey{key::E, "GSEdit"},
                                StateKey{key::S, "GSShipBuilder"}, StateKey{key::C, "GSGame"}}) {
    if (!switched && KeyPressed(entry.key)) {
      events.PostEvent("App.ChangeState", entry.state);
      switched = true;
    }
  }
  if (!switched && KeyPressed(key::Escape)) events.PostEvent("App.ShutDown", 0, 0, 0, 0);
  world_.Drift(dt);
}

void GSMenu::Render(corvane::IRenderer2d* renderer) {
  world_.DrawWorld(*renderer, Game());
  DrawLetterText(*renderer, Game(), Title, 155, 90, TitleColour, 90);
  DrawKeys(*renderer);
  DrawHighScores(*renderer);
}

void GSMenu::DrawKeys(corvane::IRenderer2d& renderer) const {
  static constexpr const char* Keys[] = {"C   play", "P   fly your own ship", "S   build a ship", "E   frame editor",
                                         "Esc quit"};
  corvane::CBasicFont* font = Game().Font("GUI");
  int y = ColumnTop;
  for (const char* line : Keys) {
    renderer.DrawText(font, KeysX, y, line, TextColour);
    y += LineHeight;
  }
}

void GSMenu::DrawHighScores(corvane::IRenderer2d& renderer) const {
  corvane::CBasicFont* font = Game().Font("GUI");
  renderer.DrawText(font, ScoresX, ColumnTop, "Best scores", TitleColour);
  // The first score sits half a line lower than an ordinary next line would, at 160 + 20 + 10 =
  // 190.
  int y = ColumnTop + LineHeight + LineHeight / 2;
  if (highScores_.Entries().empty()) renderer.DrawText(font, ScoresX, y, "none yet", TextColour);
  int place = 1;
  for (const HighScore& entry : highScores_.Entries()) {
    // %06d pads the score to six digits and %2d right-aligns places up to 99, so place 3, score
    // 4200, wave 2 gives " 3. 004200  wave 2".
    const std::string line = corvane::Format("%2d. %06d  wave %d", place++, entry.score, entry.wave);
    renderer.DrawText(font, ScoresX, y, line.c_str(), TextColour);
    y += LineHeight;
  }
}

}  // namespace stackraid
