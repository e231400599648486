// A custom ship made and flown in the real program, headless: built with
// the mouse and keyboard in the builder, chosen in the chooser, flown and
// fired in wave 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProgramTestSupport.h"
#include "tests/support/ViewerListener.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane::test;

// The ship's colour under the blocks' shading: red 255 and green 50 leave
// red well above green, and no blue at all.
bool ShipColoured(uint32_t rgb) {
  const int red = rgb >> 16 & 0xFF, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
  return red >= 120 && red >= 3 * green && blue <= 8;
}

// The player's shots are yellow.
bool Yellow(uint32_t rgb) { return (rgb >> 16 & 0xFF) >= 150 && (rgb >> 8 & 0xFF) >= 150 && (rgb & 0xFF) < 100; }


TEST(CustomShipPlayTest, BuiltWithTheMouseChosenAndFlownInWaveOne) {
  ViewerListener viewer;
  const fs::path program = PlayingDirectory(STACKRAID_PROGRAM, viewer);
  const fs::path content = ContentCopy(STACKRAID_CONTENT, viewer.Directory());
  // The grid's cell (c, r) has its middle at (108 + 16c, 184 + 16r). The
  // ship: a bar of nine blocks along row 4, a mast of two above its middle
  // and a cannon on top, in red 255 and green 50.
  std::string script =
      "10 press S;"
      "20 move 10 10; 21 press MouseLeft; 25 press End;"                     // red: the bar's far end
      "30 move 30 10; 31 press MouseLeft; 35 press PageDown 1;"              // green: ten steps at a time
      "40 press PageDown; 45 press PageDown; 50 press PageDown; 55 press PageDown;";
  int frame = 60;
  for (int column = 0; column < 9; ++column, frame += 4)
    script += std::to_string(frame) + " move " + std::to_string(108 + 16 * column) + " 248; " +
              std::to_string(frame + 1) + " press MouseLeft;";
  script += "100 move 172 232; 101 press MouseLeft; 104 move 172 216; 105 press MouseLeft;"
            "110 move 560 10; 111 press MouseLeft; 115 press Down;"           // the kind: Cannon
            "120 move 172 200; 121 press MouseLeft;"
            "130 move 600 30; 131 press MouseLeft; 135 type arrow;"          // the name
            "140 move 500 30; 141 press MouseLeft;"                           // Save
            "150 press F3;"                                                    // shot1: the builder
            "160 press Escape; 170 press P;"
            "180 press F3;"                                                    // shot2: the chooser
            "190 press Enter;"
            "200 press F3;"                                                    // shot3: the ship under the banner
            "460 down Space; 470 press F3; 471 up Space;"                     // shot4: its first shots
            "480 press Escape; 500 press Escape";
  Launch launch{content, {}, {}, {}};
  ASSERT_EQ(RunScripted((program / "stackraid").string(), script.c_str(), launch), 0);

  EXPECT_EQ(fs::file_size(content / "customships" / "arrow.shp"), 12u + 12 * 16) << "12 cells";
  std::vector<std::vector<uint8_t>> shots;
  for (int n = 1; n <= 4; ++n) {
    shots.push_back(ReadScreenshot(program / ("shot" + std::to_string(n) + ".tga")));
    ASSERT_FALSE(shots.back().empty()) << "shot" << n;
  }
  // The builder: a painted cell and an empty one of the grid.
  EXPECT_TRUE(ShipColoured(ShotPixel(shots[0], 108, 248))) << "cell (0, 4)";
  EXPECT_EQ(ShotPixel(shots[0], 108, 184), 0u) << "cell (0, 0)";
  // The chooser: the ship in the middle, its name below.
  EXPECT_GT(CountPixels(shots[1], ShipColoured, 280, 200, 360, 280), 100);
  EXPECT_GT(Lit(shots[1], 280, 370, 360, 395), 20) << "the name";
  // Wave 1: the player's ship at (320, 410) has the painted shape, each cell
  // 6 pixels from the next: the bar 6 below the centre, the mast and the
  // cannon above the middle, nothing beside the mast or below the bar.
  for (int column = 0; column < 9; ++column) {
    const int x = 320 + (column - 4) * 6;
    EXPECT_TRUE(ShipColoured(ShotPixel(shots[2], x, 416))) << "bar at x " << x;
    EXPECT_EQ(ShotPixel(shots[2], x, 424), 0u) << "below the bar at x " << x;
  }
  for (int row = 1; row <= 3; ++row) {
    const int y = 410 + (row - 3) * 6;
    EXPECT_TRUE(ShipColoured(ShotPixel(shots[2], 320, y))) << "mast at y " << y;
    EXPECT_EQ(ShotPixel(shots[2], 308, y), 0u) << "beside the mast at y " << y;
    EXPECT_EQ(ShotPixel(shots[2], 332, y), 0u) << "beside the mast at y " << y;
  }
  // Fired: shots rise from the cannon.
  EXPECT_EQ(CountPixels(shots[2], Yellow, 310, 300, 330, 392), 0);
  EXPECT_GT(CountPixels(shots[3], Yellow, 310, 300, 330, 392), 10);
  fs::remove_all(program);
}

}  // namespace
