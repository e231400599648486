// How a game ends: the ship destroyed (game over, the wave running on) or
// every wave cleared; the warning before a ship without cannons goes up;
// the result entered in the high scores and shown in the menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GSGame.h"
#include "game/GSMenu.h"
#include "game/StateTestSupport.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/ViewerListener.h"

namespace stackraid {
namespace {

using test::ChangeState;
using test::OfKind;
using test::PostedEvent;

// The texts drawn with the GUI font, in order.
std::vector<std::string> Texts(const corvane::test::RecordingRenderer& renderer) {
  // Walks the whole call log, so it also returns texts from earlier renders unless the log was
  // cleared first, as Drawn does.
  std::vector<std::string> texts;
  for (const corvane::test::RecordedCall& call : renderer.callLog)
    if (call.name.starts_with("DrawText")) texts.push_back(call.Text());
  return texts;
}

// Matches the text only between double quotes inside a drawn call's text, so the whole drawn
// string must match, not a piece of a longer one.
bool Drew(const corvane::test::RecordingRenderer& renderer, const std::string& text) {
  for (const std::string& call : Texts(renderer))
    if (call.find("\"" + text + "\"") != std::string::npos) return true;
  return false;
}

// The constructor defines the shot and invader types and a first level with one invader at (100,
// 100); each test then picks its ship with Start, which builds and initialises a fresh state.
class GameEndingTest : public test::StateTest {
 protected:
  GameEndingTest() {
    Define("playershot", "shot\n#Y\n");
    Define("invader", "enemy\n#UU\n");
    Level(1, "invader x=100,y=100\n");
  }
  // A ship of three blocks, with a cannon or without.
  GSGame& Start(bool cannon) {
    // The player type is redefined before the state is made, so each state gets the chosen ship;
    // the cannon picture has an extra row above the three blocks.
    Define("player", cannon ? "player\n#.1.\n#UUU\n" : "player\n#UUU\n");
    state = std::make_unique<GSGame>();
    state->Init();
    return *state;
  }
  // Runs one frame of dt seconds on the current state, with the given keys pressed during it.
  void Frame(float dt, const test::Keys& pressed = {}) { StateTest::Frame(*state, dt, pressed); }
  // Clears the log before rendering, so Texts and Drew see only this drawing; later checks may
  // reuse the same log without rendering again.
  corvane::test::RecordingRenderer& Drawn() {
    renderer.ClearCalls();
    state->Render(&renderer);
    return renderer;
  }

  // Owned here and replaced on each Start.
  std::unique_ptr<GSGame> state;
  corvane::test::RecordingRenderer renderer;
};

TEST_F(GameEndingTest, AShipWithoutCannonsBlinksAndShowsItsSecondsBeforeItGoes) {
  Start(false);
  // After 1 s the countdown shows 2.0 s left; in the tests below the ship is gone after 3.02 s.
  Frame(1.0f);
  const GameObject* ship = state->GetWorld().player;
  ASSERT_NE(ship, nullptr);
  EXPECT_TRUE(Drew(Drawn(), "No cannons left: 2.0 s"));
  // Shown and faint in turn, 0.15 seconds each.
  std::vector<float> alphas;
  // Four samples 0.15 s apart: the first and third agree on being fully shown, and each
  // neighbouring pair differs, so the ship alternates between shown and faint.
  for (int frame = 0; frame < 4; ++frame) {
    Frame(0.15f);
    alphas.push_back(ship->alpha);
  }
  EXPECT_EQ(alphas[0] == 255, alphas[2] == 255);
  EXPECT_NE(alphas[0], alphas[1]);
  EXPECT_NE(alphas[1], alphas[2]);
}

TEST_F(GameEndingTest, AShipWithACannonGetsNoWarning) {
  Start(true);
  // With a cannon no countdown runs: the ship stays fully shown and no text is drawn at all.
  Frame(1.0f);
  EXPECT_EQ(state->GetWorld().player->alpha, 255);
  EXPECT_TRUE(Texts(Drawn()).empty());
}

TEST_F(GameEndingTest, TheDestroyedShipEndsTheGameWhileTheWaveRunsOn) {
  Start(false);
  state->SetScore(120);
  // 1 + 1 + 1 + 0.02 s carries the countdown past its end, so the ship is removed.
  for (const float seconds : {1.0f, 1.0f, 1.0f, 0.02f}) Frame(seconds);
  ASSERT_EQ(state->GetWorld().player, nullptr);
  EXPECT_EQ(state->GetEnding(), GSGame::Ending::GameOver);
  // Place 0 is the first entry of the table and is shown as place 1.
  EXPECT_EQ(state->HighScorePlace(), 0);
  EXPECT_TRUE(Drew(Drawn(), "A new high score: place 1"));
  // Checks the log of the render just above, without drawing again.
  EXPECT_TRUE(Drew(renderer, "Enter or Esc: back to the menu"));

  // The wave goes on: the invader still moves with the world.
  const std::vector<GameObject*> invaders = OfKind(state->GetWorld(), ObjectKind::Enemy);
  ASSERT_EQ(invaders.size(), 1u);
  // A velocity of 10 pixels per second shows that the world still steps: after 1 s the invader is
  // further right.
  invaders[0]->velocity = {10, 0};
  const float before = invaders[0]->GetX();
  Frame(1.0f);
  EXPECT_GT(invaders[0]->GetX(), before);
  // Game over waits: no event is posted until a key is pressed.
  EXPECT_TRUE(events.Take().empty());
  // Keypad Enter posts exactly one change of state, to the menu.
  Frame(0.02f, {key::KeypadEnter});
  EXPECT_EQ(events.Take(), std::vector<PostedEvent>{ChangeState("GSMenu")});

  // The menu shows the result.
  GSMenu menu;
  menu.Init();
  ASSERT_EQ(menu.Scores().Entries().size(), 1u);
  EXPECT_EQ(menu.Scores().Entries()[0], (HighScore{120, 1}));
  renderer.ClearCalls();
  menu.Render(&renderer);
  // The entry is drawn as its place, the score zero-padded to six digits, then the wave.
  EXPECT_TRUE(Drew(renderer, " 1. 000120  wave 1"));
}

TEST_F(GameEndingTest, ShotsStillFlyingWhenTheShipGoesScoreNothing) {
  Start(false);
  state->SetScore(120);
  for (const float seconds : {1.0f, 1.0f, 1.0f, 0.02f}) Frame(seconds);
  ASSERT_EQ(state->GetEnding(), GSGame::Ending::GameOver);
  // A shot fired before the end reaches the invader afterwards.
  const std::vector<GameObject*> invaders = OfKind(state->GetWorld(), ObjectKind::Enemy);
  ASSERT_EQ(invaders.size(), 1u);
  const size_t blocksBefore = invaders[0]->blocks.size();
  // The shot is put into the world by hand, at the invader's centre, after the game is already
  // over.
  GameObject* shot = game.types.SpawnObject("playershot", 0xFFFFFFFF, 0);
  shot->MoveTo(invaders[0]->GetX(), invaders[0]->GetY());
  state->GetWorld().AddObject(shot);
  // Steps past the banner and then five more short frames, so the shot reaches the invader.
  Frame(GSGame::BannerSeconds);
  for (int frame = 0; frame < 5; ++frame) Frame(0.02f);
  const std::vector<GameObject*> after = OfKind(state->GetWorld(), ObjectKind::Enemy);
  ASSERT_TRUE(after.empty() || after[0]->blocks.size() < blocksBefore) << "the shot hit";
  // The score on screen is the one in the table.
  EXPECT_EQ(state->Score(), 120);
  EXPECT_TRUE(Drew(Drawn(), "A new high score: place 1"));
  EXPECT_EQ(HighScores::Load().Entries().front(), (HighScore{120, 1}));
}

TEST_F(GameEndingTest, EachWaveEndsWithItsSecondsAndHitsInTheLog) {
  // A second level means clearing wave 1 does not end the game.
  Level(2, "invader x=100,y=100\n");
  Start(true);
  corvane::test::ViewerListener viewer;
  ASSERT_TRUE(viewer.IsListening());
  // The banner time runs first; in the log line the 50 frames of 0.02 s make up the 1.0 s, and the
  // last frame's extra 0.02 s does not show at one decimal.
  Frame(GSGame::BannerSeconds);
  GameObject* ship = state->GetWorld().player;
  Define("bullet", "enemyshot\n#R\n");
  for (int frame = 0; frame < 50; ++frame) {
    // A shot on the ship in one of these frames.
    if (frame == 10) {
      GameObject* bullet = game.types.SpawnObject("bullet", 0xFFFFFFFF, 0);
      // The bullet is placed on the ship's last block, at that block's first position relative to
      // the ship's centre.
      const Vec2 block = ship->blocks.back().positions.front();
      bullet->MoveTo(ship->GetX() + block.x, ship->GetY() + block.y);
      state->GetWorld().AddObject(bullet);
    }
    Frame(0.02f);
  }
  // Marking every invader dead and stepping once ends wave 1.
  for (GameObject* invader : OfKind(state->GetWorld(), ObjectKind::Enemy)) invader->dead = true;
  Frame(0.02f);
  bool logged = false;
  std::string lines;
  for (const std::string& line : viewer.Lines()) {
    // Searches the log line by line and keeps all lines for the failure message.
    logged = logged || line == "GSGame: wave 1 cleared after 1.0 s; ship hit in 1 frames\n";
    lines += line;
  }
  EXPECT_TRUE(logged) << lines;
}

TEST_F(GameEndingTest, AWaveClearedAfterTheShipIsGoneEndsNothingTwice) {
  corvane::test::ViewerListener viewer;
  ASSERT_TRUE(viewer.IsListening());
  Start(false);
  for (const float seconds : {1.0f, 1.0f, 1.0f, 0.02f}) Frame(seconds);
  ASSERT_EQ(state->GetEnding(), GSGame::Ending::GameOver);
  // The wave is cleared after the game is already over; this must not end the game a second time.
  for (GameObject* invader : OfKind(state->GetWorld(), ObjectKind::Enemy)) invader->dead = true;
  // The wave is cleared once its banner is gone.
  Frame(GSGame::BannerSeconds);
  for (int frame = 0; frame < 10; ++frame) Frame(0.02f);
  ASSERT_TRUE(state->GetWorld().WaveCleared());
  EXPECT_EQ(state->GetEnding(), GSGame::Ending::GameOver);
  EXPECT_EQ(HighScores::Load().Entries().size(), 1u) << "entered once";
  EXPECT_EQ(state->Wave(), 1);
  // The wave's figures are told once, as lost.
  std::vector<std::string> figures;
  for (const std::string& line : viewer.Lines())
    if (line.find(" after ") != std::string::npos) figures.push_back(line.substr(0, line.find(" after ")));
  EXPECT_EQ(figures, std::vector<std::string>{"GSGame: wave 1 lost"});
}

TEST_F(GameEndingTest, AWaveLeftUnfinishedStillHasItsFiguresTold) {
  corvane::test::ViewerListener viewer;
  ASSERT_TRUE(viewer.IsListening());
  Start(true);
  Frame(GSGame::BannerSeconds);
  for (int frame = 0; frame < 25; ++frame) Frame(0.02f);
  // Exit is called mid-wave, 0.5 s after the banner (25 frames of 0.02 s).
  state->Exit();
  EXPECT_TRUE(viewer.WaitForLine("GSGame: wave 1 left after 0.5 s; ship hit in 0 frames", 5));
}

TEST_F(GameEndingTest, EnterDoesNothingWhilePlaying) {
  Start(true);
  // Plain Enter during play is ignored.
  Frame(0.02f, {key::Enter});
  EXPECT_TRUE(events.Take().empty());
  EXPECT_EQ(state->GetEnding(), GSGame::Ending::None);
}

TEST_F(GameEndingTest, AScoreBelowTheTenBestIsNotEntered) {
  // A full table of ten entries, each line a score then a wave, whose lowest score is 50.
  directory.MakeFile("highscores.txt", "900 3\n800 3\n700 2\n600 2\n500 2\n400 1\n300 1\n200 1\n100 1\n50 1\n");
  Start(false);
  state->SetScore(40);
  for (const float seconds : {1.0f, 1.0f, 1.0f, 0.02f}) Frame(seconds);
  ASSERT_EQ(state->GetEnding(), GSGame::Ending::GameOver);
  // A score of 40 is below all ten: it gets no place (-1) and no place text, and 50 stays last in
  // the table.
  EXPECT_EQ(state->HighScorePlace(), -1);
  EXPECT_FALSE(Drew(Drawn(), "A new high score: place 11"));
  EXPECT_EQ(HighScores::Load().Entries().back(), (HighScore{50, 1}));
}

}  // namespace
}  // namespace stackraid
