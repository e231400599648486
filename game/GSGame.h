#pragma once
// The play state: the player's ship, the waves of the level files with
// their banners, firing, physics, collisions, score and sounds.
#include <vector>

#include "app/StateStack.h"
#include "game/SoundChannels.h"
#include "game/World.h"

namespace stackraid {

class GSGame : public corvane::GameState, public WorldHost {
 public:
  // How the game ended: the ship destroyed (the wave runs on without it),
  // or every wave cleared. Either way a banner says so over the world, the
  // score stays, the result goes into the high scores, and Enter or Esc
  // leads back to the menu.
  enum class Ending { None, GameOver, Finished };

  static constexpr float BannerSeconds = 5;
  static constexpr float FireCooldownSeconds = 0.15f;
  static constexpr float NoCannonSeconds = 3;

  GSGame();
  ~GSGame() override;

  corvane::GameState* Clone() override;
  void Init() override;
  void Exit() override;
  void Render(corvane::IRenderer2d* renderer) override;
  void Update(float dt) override;

  // WorldHost: the prioritised channels, and straight plays.
  void PlaySound(const std::string& name, int priority) override;
  void PlaySoundDirect(const std::string& name) override;
  // A banner letter the world deletes early (off the screen) leaves the banner.
  void ObjectDeleted(const GameObject* object) override;

  // Shows the banner of the current wave and starts its figures (seconds
  // fought, frames hit) afresh.
  void StartWave();

  World& GetWorld() { return world_; }
  int Score() const { return score_; }
  void SetScore(int score) { score_ = score; }
  int Wave() const { return wave_; }
  float BannerTimer() const { return bannerTimer_; }
  Ending GetEnding() const { return ending_; }
  // The game's place in the high scores from 0, or -1 (also while playing).
  int HighScorePlace() const { return highScorePlace_; }
  const SoundChannels& Channels() const { return channels_; }

 private:
  void SetUpPlayer();
  // The banner is over: its letters burst and the wave's objects wake.
  void EndBanner();
  void ControlPlayer(float dt);
  // Loads the next wave with the player carried over; false (and back to
  // the menu) when there is none.
  bool AdvanceWave(bool clearWorld);
  void HoldForBanner();
  // The game is over: the result is entered in the high scores.
  void EndGame(Ending ending);
  // The ship without cannons blinks, and the seconds it has left show.
  void DrawNoCannonWarning(corvane::IRenderer2d& renderer) const;
  void DrawEnding(corvane::IRenderer2d& renderer) const;
  // "GSGame: wave N <outcome> after S s; ship hit in H frames": the
  // figures difficulty is measured by.
  void LogWave(const char* outcome) const;
  // The hit points the ship has left, all blocks together.
  int ShipHealth() const;

  float stepAccumulator_ = 0;
  World world_;
  int wave_ = 1;
  float collisionHold_ = 0;
  float bannerTimer_ = BannerSeconds;
  int score_ = 0;
  std::vector<GameObject*> bannerLetters_;  // owned by the world
  SoundChannels channels_;
  float fireCooldown_ = 0;
  float noCannonTimer_ = NoCannonSeconds;
  // How the current wave goes, for the log line that ends it: the seconds
  // fought since its banner, and the frames in which the ship was hit.
  float waveSeconds_ = 0;
  int hitsTaken_ = 0;
  bool hadPlayer_ = false;
  Ending ending_ = Ending::None;
  bool noMoreWaves_ = false;  // the last level was cleared or skipped
  int highScorePlace_ = -1;
};

}  // namespace stackraid
