// The end of a game in the real program, headless: a ship without cannons
// goes up, "game over" shows, the score enters the high-score table (a
// damaged one set aside first) and the menu shows it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/ProgramTestSupport.h"
#include "tests/support/ViewerListener.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane::test;

// A ship file of one plain white block in the middle of the grid: count,
// width, height, then kind, colour, column and row, little-endian.
void WriteShipWithoutCannons(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  for (const uint32_t value : {1u, 9u, 7u, 0u, 0xFFFFFFFFu, 4u, 3u}) {
    for (int shift = 0; shift < 32; shift += 8) file.put(static_cast<char>(value >> shift & 0xFF));
  }
}

bool Reddish(uint32_t rgb) { return (rgb >> 16 & 0xFF) >= 120 && (rgb >> 16 & 0xFF) >= 2 * (rgb >> 8 & 0xFF); }

TEST(GameOverPlayTest, TheShipGoesUpTheGameIsOverAndTheMenuShowsTheScore) {
  ViewerListener viewer;
  const fs::path program = PlayingDirectory(STACKRAID_PROGRAM, viewer);
  const fs::path content = ContentCopy(STACKRAID_CONTENT, viewer.Directory());
  WriteShipWithoutCannons(content / "customships" / "bare.shp");
  std::ofstream(content / "highscores.txt") << "lots of points\n";

  // P, Enter: the bare ship in wave 1; three seconds later it explodes.
  const int status = RunScripted((program / "stackraid").string(),
                                 "10 press P; 20 press Enter;"
                                 "300 press F3;"    // shot1: game over
                                 "310 press Enter;"
                                 "330 press F3;"    // shot2: the menu with the score
                                 "340 press Escape",
                                 Launch{content, {}, {}, {}}, &viewer);
  EXPECT_EQ(status, 0);

  EXPECT_EQ(ReadText(content / "highscores.txt.damaged"), "lots of points\n");
  EXPECT_EQ(ReadText(content / "highscores.txt"), "0 1\n");
  bool warned = false;
  for (const std::string& line : viewer.Received()) warned = warned || line.find("highscores.txt is damaged") != std::string::npos;
  EXPECT_TRUE(warned);

  const std::vector<uint8_t> over = ReadScreenshot(program / "shot1.tga");
  const std::vector<uint8_t> menu = ReadScreenshot(program / "shot2.tga");
  ASSERT_FALSE(over.empty());
  ASSERT_FALSE(menu.empty());
  // "game over" in red letters across the middle, the score under it.
  EXPECT_GT(CountPixels(over, Reddish, 200, 200, 440, 230), 300);
  EXPECT_GT(Lit(over, 160, 243, 480, 268), 300);
  // The menu's table: its heading and the one entry at the right.
  EXPECT_GT(Lit(menu, 440, 155, 640, 175), 50) << "Best scores";
  EXPECT_GT(Lit(menu, 440, 185, 640, 200), 50) << "the entry";
  fs::remove_all(program);
}

}  // namespace
