/*
 * Runs one game: it owns the world, starts waves with a letter banner, drives the player from the
 * keys, steps physics in fixed steps and ends with a high-score entry. Init loads wave 1 before
 * setting up the player, so the ship is added after the level's objects. Update reads the keys,
 * counts down the banner and the collision hold, then runs physics. After that it checks for a
 * cleared wave before running collisions. AdvanceWave moves to the next level or, when none loads,
 * ends the game as finished. bannerLetters_ holds the live banner letters, kept in step with the
 * world's deletions through ObjectDeleted.
 */
#include "game/GSGame.h"

#include <cmath>

#include "app/EventQueue.h"
#include "app/SoundInterface.h"
#include "base/Log.h"
#include "game/Collision.h"
#include "game/CustomShipBlocks.h"
#include "game/CustomShipFiles.h"
#include "game/GameContext.h"
#include "game/HighScores.h"
#include "game/LetterText.h"
#include "game/ObjectTypes.h"
#include "text/FormatString.h"
#include "text/Strings.h"

namespace stackraid {

namespace {
constexpr uint32_t BannerColour = 0xFF9FAECF;
constexpr uint32_t DigitColour = 0xFFC0C0C0;
constexpr uint32_t GameOverColour = 0xFFE05050;
constexpr uint32_t FinishedColour = 0xFFF0D040;
constexpr uint32_t HintColour = 0xFFC0C0C0;
constexpr uint32_t WarningColour = 0xFFFF6040;
// Between the formations above and the shields below.
constexpr float EndingBannerY = 215, EndingScoreY = 255, HintY = 285;
// The ship without cannons blinks: this long shown, this long faint.
constexpr float BlinkSeconds = 0.15f;
// Alpha out of 255 for the faint half of the blink.
constexpr float FaintAlpha = 70;
// The player's x is clamped to this range after each frame's update.
constexpr float PlayerLeft = 40, PlayerRight = 600;

void BackToMenu() { corvane::CEventQueue::Instance().PostEvent("App.ChangeState", "GSMenu"); }
}  // namespace

// The state is handed to the world, which reports deleted objects back through ObjectDeleted.
GSGame::GSGame() : world_(Game().Types(), this) {}

GSGame::~GSGame() { bannerLetters_.clear(); }

corvane::GameState* GSGame::Clone() {
  auto* clone = new GSGame;
  clone->name = "GSGame";
  return clone;
}

void GSGame::Init() {
  noCannonTimer_ = NoCannonSeconds;
  channels_.Reset();
  score_ = 0;
  stepAccumulator_ = 0;
  collisionHold_ = 0;
  fireCooldown_ = 0;
  wave_ = 1;
  ending_ = Ending::None;
  noMoreWaves_ = false;
  highScorePlace_ = -1;
  world_.LoadLevel(wave_);
  SetUpPlayer();
  // A game that starts without a player can never end as game over, since that needs the player to
  // have been there.
  hadPlayer_ = world_.player != nullptr;
  StartWave();
}

void GSGame::SetUpPlayer() {
  GameObject* player = nullptr;
  const auto customShip = parameters.find("CustomShip");
  if (customShip != parameters.end()) {
    // A ship whose file does not open has no blocks and no cannons: it
    // goes up when the no-cannon time runs out.
    CustomShip ship;
    if (!LoadCustomShip(customShip->second, ship))
      corvane::LogWarning("GSGame: custom ship %s cannot be read", customShip->second.c_str());
    // Built from the file's cells rather than from the "player" type.
    player = new GameObject(ObjectKind::Player);
    player->inertia = true;
    player->killPercentage = 50;
    AppendShipBlocks(ship, *player);
    // The kill percentage counts from the blocks the ship starts with.
    player->initialBlockCount = static_cast<int>(player->blocks.size());
    player->radius = ShipRadius(*player);
    world_.player = player;
    world_.AddObject(player);
    world_.ApplySpawnSettings(*player, 0xFFFFFFFF, 2);
  } else {
    // Without a "player" type nothing is placed and world_.player stays null.
    player = world_.SpawnAt("player", 0xFFFFFFFF, 0);
    if (!player) return;
    player->killPercentage = 50;
    world_.player = player;
  }
  // Both kinds of ship start at the same spot.
  player->MoveTo(320, 410);
}

void GSGame::Exit() {
  // A wave being fought when the player leaves still has its figures told.
  if (ending_ == Ending::None && waveSeconds_ > 0) LogWave("left");
  bannerLetters_.clear();
  world_.ClearWorld();
}

void GSGame::StartWave() {
  corvane::LogInfo("GSGame: wave %d", wave_);
  const std::string text = (corvane::FormatString("wave %1%") % wave_).Str();
  // Unsigned, as the centring has always been computed.
  const uint32_t startX = static_cast<uint32_t>(640 - 25 * static_cast<int64_t>(text.size())) >> 1;
  for (size_t i = 0; i < text.size(); ++i) {
    // A space spawns nothing but still takes its slot, since x comes from the index.
    if (text[i] == ' ') continue;
    GameObject* letter = Game().Types().SpawnObject(corvane::Format("letter%c", text[i]), BannerColour, 0);
    letter->MoveTo(static_cast<float>(i) * LetterSpacing + static_cast<float>(startX), 200);
    bannerLetters_.push_back(letter);
    world_.AddObject(letter);
  }
  // The wave's fight time and hit-frame count restart with each wave.
  bannerTimer_ = BannerSeconds;
  waveSeconds_ = 0;
  hitsTaken_ = 0;
}

void GSGame::HoldForBanner() {
  // Collisions, the wave-cleared check and the world's intro all wait out the banner together.
  collisionHold_ = BannerSeconds;
  bannerTimer_ = BannerSeconds;
  world_.introTimer = BannerSeconds;
}

bool GSGame::AdvanceWave(bool clearWorld) {
  GameObject* player = world_.player;
  ++wave_;
  // The player leaves the world before it is cleared and the next level loads, and is added back
  // afterwards, so it outlives ClearWorld and follows the new wave's objects.
  world_.RemoveObject(player);
  if (clearWorld) {
    // The letters go with the cleared world, so their pointers are dropped first.
    bannerLetters_.clear();
    world_.ClearWorld();
  }
  if (!world_.LoadLevel(wave_)) {
    // Every wave is cleared: the ship stays for the closing banner.
    --wave_;
    if (player) world_.AddObject(player);
    // A ship destroyed before keeps its game over.
    noMoreWaves_ = true;
    if (ending_ == Ending::None) EndGame(Ending::Finished);
    return false;
  }
  PlaySound("Level.Done", 5);
  if (player) {
    // Re-added after the new wave's objects, with one lost block back.
    world_.AddObject(player);
    player->RegrowBlock();
  }
  return true;
}

void GSGame::EndGame(Ending ending) {
  ending_ = ending;
  if (ending == Ending::GameOver) {
    LogWave("lost");
  }
  // Game over logs its wave here; a finished game's last wave was already logged as cleared by
  // Update before AdvanceWave.
  corvane::LogInfo("GSGame: %s, score %d, wave %d", ending == Ending::GameOver ? "game over" : "every wave cleared",
                   score_, wave_);
  HighScores table = HighScores::Load();
  // A negative place means the score did not enter the table, and the file is then left unsaved.
  highScorePlace_ = table.Add(score_, wave_);
  if (highScorePlace_ >= 0) table.Save();
}

void GSGame::Update(float dt) {
  // Escape leaves at any time; Enter leaves only once the game has ended.
  if (KeyPressed(key::Escape) || (ending_ != Ending::None && (KeyPressed(key::Enter) || KeyPressed(key::KeypadEnter)))) {
    BackToMenu();
    return;
  }
  // N skips the wave and clears the world. When no further level loads, AdvanceWave has already
  // ended the game and no banner starts. Without a player only the banner restarts.
  if (KeyPressed(key::N) && !noMoreWaves_) {
    if (world_.player && !AdvanceWave(true)) return;
    StartWave();
    HoldForBanner();
    return;
  }
  if (bannerTimer_ <= 0 && collisionHold_ <= 0) waveSeconds_ += dt;  // the wave is being fought
  if (bannerTimer_ > 0) {
    // The world's intro timer follows the banner's remaining time.
    world_.introTimer = bannerTimer_;
    bannerTimer_ -= dt;
    if (bannerTimer_ <= 0) EndBanner();
  }
  // Floored at 0, since ControlPlayer fires only when the cooldown is exactly 0.
  if (fireCooldown_ > 0) fireCooldown_ = std::max(0.0f, fireCooldown_ - dt);
  ControlPlayer(dt);

  // Fixed-step physics: a frame worth 2.5 steps runs two and carries half a step into the next
  // frame.
  stepAccumulator_ += dt;
  while (stepAccumulator_ >= World::StepSeconds) {
    world_.StepPhysics();
    stepAccumulator_ -= World::StepSeconds;
  }
  // The player going missing during physics ends the game, once only, since ending_ is then set.
  if (hadPlayer_ && !world_.player && ending_ == Ending::None) EndGame(Ending::GameOver);
  world_.UpdateFrame(dt);
  if (GameObject* player = world_.player) {
    if (player->GetX() < PlayerLeft) player->SetX(PlayerLeft);
    if (player->GetX() > PlayerRight) player->SetX(PlayerRight);
  }

  // While the hold or the banner lasts, neither the wave check nor collisions run.
  if (collisionHold_ > 0) {
    collisionHold_ -= dt;
    if (collisionHold_ > 0) return;
    // Set to exactly 0 so a negative remainder is not carried.
    collisionHold_ = 0;
  }
  if (bannerTimer_ > 0) return;
  // A cleared wave advances without clearing the world, so the ship carries over with one block
  // regrown.
  if (world_.WaveCleared() && !noMoreWaves_) {
    if (ending_ == Ending::None) LogWave("cleared");
    if (!AdvanceWave(false)) return;
    StartWave();
    HoldForBanner();
    return;
  }
  const int healthBefore = ShipHealth();
  // Once the game has ended its score is the one entered in the high
  // scores: shots still flying hit on, but score nothing.
  int pointsAfterTheEnd = 0;
  CollisionPass(world_, ending_ == Ending::None ? score_ : pointsAfterTheEnd);
  // A hit takes hit points, or the whole ship when something rams it.
  if (ShipHealth() < healthBefore || (world_.player && world_.player->dead)) ++hitsTaken_;
}

void GSGame::LogWave(const char* outcome) const {
  corvane::LogInfo("GSGame: wave %d %s after %.1f s; ship hit in %d frames", wave_, outcome,
                   static_cast<double>(waveSeconds_), hitsTaken_);
}

int GSGame::ShipHealth() const {
  // 0 without a player; otherwise the sum of the ship's block hit points.
  int health = 0;
  if (const GameObject* player = world_.player)
    for (const PixelBlock& block : player->blocks) health += block.hitPoints;
  return health;
}

void GSGame::EndBanner() {
  // Taken out first: deleting a letter reports it back through ObjectDeleted.
  std::vector<GameObject*> letters;
  letters.swap(bannerLetters_);
  for (GameObject* letter : letters) {
    world_.Explode(*letter);
    // Each letter bursts into debris before it is removed.
    world_.RemoveDeadObject(letter);
  }
  bannerTimer_ = 0;
  // Every object is woken when the banner ends.
  for (GameObject* object : world_.Objects()) object->sleeping = false;
}

void GSGame::ControlPlayer(float dt) {
  GameObject* player = world_.player;
  if (!player) return;
  // Reset each frame; the blink below may lower it again.
  player->alpha = 255;
  // The no-cannon time counts down only while the ship has no cannons, and only Init sets it, so
  // it is not refilled within a game.
  if (player->cannons.empty() && noCannonTimer_ > 0) {
    noCannonTimer_ -= dt;
    if (noCannonTimer_ <= 0) {
      world_.Explode(*player);
      player->dead = true;
    } else if (std::fmod(noCannonTimer_, 2 * BlinkSeconds) < BlinkSeconds) {
      player->alpha = FaintAlpha;
    }
  }
  player->acceleration = {};
  // Left and right held together cancel to no acceleration.
  if (KeyHeld(key::Left)) player->acceleration.x -= 1000;
  if (KeyHeld(key::Right)) player->acceleration.x += 1000;
  // Firing waits for the banner to end, since only EndBanner sets its timer to exactly 0, and for
  // the cooldown to run out.
  if (bannerTimer_ == 0 && fireCooldown_ == 0 && KeyHeld(key::Space)) {
    // The cooldown starts even if Fire places no shot; the sound plays only when it does.
    fireCooldown_ = FireCooldownSeconds;
    if (world_.Fire(*player, "playershot", 200, player->angle + 180, 1)) PlaySound("Fire", 2);
  }
}

void GSGame::Render(corvane::IRenderer2d* renderer) {
  world_.DrawWorld(*renderer, Game());
  DrawLetterText(*renderer, Game(), (corvane::FormatString("%01:6%") % score_).Str(), 15, 20, DigitColour);
  const std::string wave = (corvane::FormatString("%1%") % wave_).Str();
  // Right-aligned: the wave number's last letter sits at x 625, with the first LetterSpacing ×
  // (length − 1) to its left.
  DrawLetterText(*renderer, Game(), wave, 625 - LetterSpacing * static_cast<float>(wave.size() - 1), 20, DigitColour);
  DrawNoCannonWarning(*renderer);
  if (ending_ != Ending::None) DrawEnding(*renderer);
}

void GSGame::DrawNoCannonWarning(corvane::IRenderer2d& renderer) const {
  const GameObject* player = world_.player;
  // Shown only while the no-cannon countdown runs, 45 px above the ship.
  if (!player || !player->cannons.empty() || noCannonTimer_ <= 0) return;
  const std::string text = corvane::Format("No cannons left: %.1f s", static_cast<double>(noCannonTimer_));
  renderer.DrawTextCentered(Game().Font("GUI"), static_cast<int>(player->GetX()), static_cast<int>(player->GetY()) - 45,
                            text.c_str(), WarningColour);
}

void GSGame::DrawEnding(corvane::IRenderer2d& renderer) const {
  const bool over = ending_ == Ending::GameOver;
  const std::string banner = over ? "game over" : "well done";
  DrawLetterText(renderer, Game(), banner, CentredLetterX(banner.size()), EndingBannerY,
                 over ? GameOverColour : FinishedColour);
  const std::string score = (corvane::FormatString("score %01:6%") % score_).Str();
  DrawLetterText(renderer, Game(), score, CentredLetterX(score.size()), EndingScoreY, DigitColour);
  corvane::CBasicFont* font = Game().Font("GUI");
  if (highScorePlace_ >= 0) {
    // Places are stored from 0 and shown from 1.
    const std::string place = corvane::Format("A new high score: place %d", highScorePlace_ + 1);
    renderer.DrawTextCentered(font, 320, HintY, place.c_str(), FinishedColour);
  }
  renderer.DrawTextCentered(font, 320, HintY + 25, "Enter or Esc: back to the menu", HintColour);
}

void GSGame::PlaySound(const std::string& name, int priority) {
  // Without a sound plugin nothing plays; otherwise the sound goes through channels_ with its
  // priority.
  if (corvane::ISoundPlugin* sound = Game().Sound())
    channels_.Play(*sound, Game().FindSound(name), static_cast<uint32_t>(priority));
}

// Keeps bannerLetters_ free of objects the world has deleted.
void GSGame::ObjectDeleted(const GameObject* object) { std::erase(bannerLetters_, object); }

void GSGame::PlaySoundDirect(const std::string& name) {
  // Bypasses channels_ and its priorities.
  if (corvane::ISoundPlugin* sound = Game().Sound()) sound->Play(Game().FindSound(name), 0);
}

}  // namespace stackraid
