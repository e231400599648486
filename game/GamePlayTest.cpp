// The game played headless by key scripts: from the menu into a wave and
// back, and the frame editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProgramTestSupport.h"
#include "tests/support/ViewerListener.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane::test;

// The pixels of a rectangle differ between two screenshots.
bool Differ(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (ShotPixel(a, x, y) != ShotPixel(b, x, y)) return true;
    }
  }
  return false;
}

// C starts the game; after the five-second banner Space fires at the
// formation above the ship and the score's digits change; Esc goes back to
// the menu, and Esc in the menu ends the program with exit code 0.
TEST(GamePlayTest, MenuWaveScoreAndBack) {
  corvane::test::ViewerListener viewer;
  const fs::path program = PlayingDirectory(STACKRAID_PROGRAM, viewer);
  const int status = RunScripted((program / "stackraid").string(),
                                 "5 press F3;"          // shot1: the menu
                                 "10 press C;"          // the game, wave 1 banner
                                 "100 press F3;"        // shot2: the banner flying in
                                 "275 press F3;"        // shot3: the wave, score 000000
                                 "280 down Space; 480 up Space;"
                                 "490 press F3;"        // shot4: the score after the hits
                                 "500 press Escape;"    // back to the menu
                                 "520 press F3;"        // shot5: the menu again
                                 "530 press Escape",
                                 STACKRAID_CONTENT);
  EXPECT_EQ(status, 0);
  std::vector<std::vector<uint8_t>> shots;
  for (int n = 1; n <= 5; ++n) {
    shots.push_back(ReadScreenshot(program / ("shot" + std::to_string(n) + ".tga")));
    ASSERT_FALSE(shots.back().empty()) << "shot" << n;
  }
  // The menu: the title across the top, the eagle in the middle.
  EXPECT_GT(Lit(shots[0], 130, 60, 400, 120), 200) << "title";
  EXPECT_GT(Lit(shots[0], 290, 210, 350, 270), 50) << "eagle";
  // The banner letters at y 200 and the score digits at the top left.
  EXPECT_GT(Lit(shots[1], 150, 185, 500, 230), 200) << "banner";
  EXPECT_GT(Lit(shots[2], 0, 5, 180, 45), 200) << "score digits";
  // Hits changed the score (its digits are the only thing drawn there).
  EXPECT_TRUE(Differ(shots[2], shots[3], 0, 5, 180, 45)) << "the score did not change";
  // The wave number "1" at the top right stays.
  EXPECT_FALSE(Differ(shots[2], shots[3], 600, 5, 640, 45));
  EXPECT_GT(Lit(shots[4], 130, 60, 400, 120), 200) << "back in the menu";
  fs::remove_all(program);
}

// Keys typed into the open console are the console's: C typed in the menu
// does not start the game, and Esc closes nothing. Closed again, Esc in the
// menu ends the program.
TEST(GamePlayTest, KeysTypedIntoTheConsoleDoNotPlay) {
  corvane::test::ViewerListener viewer;
  const fs::path program = PlayingDirectory(STACKRAID_PROGRAM, viewer);
  const int status = RunScripted((program / "stackraid").string(),
                                 "10 press F11; 20 press C; 25 press Escape; 30 press N; 40 press F11;"
                                 "60 press Escape;"
                                 "100 press Escape",  // back from the game, had C started it
                                 STACKRAID_CONTENT, &viewer);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(viewer.WaitForLine("GSGame: wave", 0)) << "the typed C started the game";
  fs::remove_all(program);
}

// E opens the editor on the first type in name order; a block moved one
// cell left and two down gives the frame row "#0,-1,2" in the log.
TEST(GamePlayTest, EditorWritesTheMovedBlockToTheLog) {
  corvane::test::ViewerListener viewer;
  const fs::path program = PlayingDirectory(STACKRAID_PROGRAM, viewer);
  EXPECT_EQ(RunScripted((program / "stackraid").string(),
                        "5 press E; 15 press Left; 17 press Down; 19 press Down; 21 press 1; 23 press 2;"
                        "25 press D; 30 press Escape; 40 press Escape",
                        STACKRAID_CONTENT, &viewer),
            0);
  EXPECT_TRUE(viewer.WaitForLine("#0,-1,2", 5));
  fs::remove_all(program);
}

// The autopilot plays the whole campaign from the menu: every wave starts
// in order, the last one ends the game, the autopilot leaves it for the
// menu, and the menu ends the program;
// nothing on the way is missing or complains.

int LevelCount() {
  int count = 0;
  while (fs::exists(fs::path(STACKRAID_CONTENT) / "data" / ("level" + std::to_string(count + 1) + ".txt"))) ++count;
  return count;
}

TEST(GamePlayTest, AutopilotPlaysTheCampaignToTheEnd) {
  const int levels = LevelCount();
  ASSERT_GT(levels, 0);
  corvane::test::ViewerListener viewer;
  const fs::path program = PlayingDirectory(STACKRAID_PROGRAM, viewer);
  setenv("STACKRAID_AUTOPLAY", "1", 1);
  // The script only ends a run that went on far too long.
  // A data directory of its own: the end of the game writes the score table.
  const fs::path content = ContentCopy(STACKRAID_CONTENT, viewer.Directory());
  const int status = RunScripted((program / "stackraid").string(), "150000 quit", content, &viewer);
  unsetenv("STACKRAID_AUTOPLAY");
  EXPECT_EQ(status, 0);
  std::vector<std::string> waves, complaints;
  for (const std::string& line : viewer.Received()) {
    // The wave starts and the end, without each wave's figures.
    if (line.find("GSGame: ") != std::string::npos && line.find(" after ") == std::string::npos)
      waves.push_back(line);
    // All content loads and plays without a complaint: every asset attaches,
    // every type a level or the game names exists.
    for (const char* complaint : {"[Error]", "[Warning]", "Spawning unknown object", "Unknown Object", "not found"}) {
      if (line.find(complaint) != std::string::npos) complaints.push_back(line);
    }
  }
  EXPECT_EQ(complaints, std::vector<std::string>{});
  std::vector<std::string> expected;
  for (int wave = 1; wave <= levels; ++wave) expected.push_back("GSGame: wave " + std::to_string(wave) + "\n");
  ASSERT_EQ(waves.size(), expected.size() + 1);
  // The last wave cleared ends the game (its score varies with the play).
  const std::string end = waves.back();
  waves.pop_back();
  EXPECT_EQ(waves, expected);
  EXPECT_TRUE(end.starts_with("GSGame: every wave cleared, score ")) << end;
  EXPECT_TRUE(end.ends_with(", wave " + std::to_string(levels) + "\n")) << end;
  fs::remove_all(program);
}

}  // namespace
