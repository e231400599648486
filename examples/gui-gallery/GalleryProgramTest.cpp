// The real gallery program, headless, worked by a key script from the
// game's data directory, and its screenshots read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProgramTestSupport.h"
#include "tests/support/ViewerListener.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane::test;

using Shot = std::vector<uint8_t>;

struct Area {
  int left, top, right, bottom;
};

// Places on the 640 x 480 screen; labels and edit fields inside their bevels.
constexpr Area Clicks{152, 72, 308, 92};        // the click count
constexpr Area AbovePressMe{20, 20, 320, 67};  // where the button's tip appears
constexpr Area SliderTrack{20, 176, 220, 196};
constexpr Area SliderValue{232, 176, 308, 196};
constexpr Area LineEdit{332, 70, 618, 92};

// The page holds 16 bits a pixel: the thumb's 0x808080 reads back as this.
constexpr uint32_t ThumbColour = 0x838183;
constexpr uint32_t TextColour = 0x000000;

bool Differ(const Shot& a, const Shot& b, const Area& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (ShotPixel(a, x, y) != ShotPixel(b, x, y)) return true;
    }
  }
  return false;
}

// Pixels of the colour in the area, and the right edge of the rightmost
// (the area's left edge when there is none).
struct Found {
  int count = 0;
  int right = 0;
};
Found FindColour(const Shot& shot, uint32_t rgb, const Area& area) {
  Found found{0, area.left};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (ShotPixel(shot, x, y) != rgb) continue;
      ++found.count;
      found.right = std::max(found.right, x + 1);
    }
  }
  return found;
}

// Pixels lighter than the screen's grey (the tip's box is almost white).
int Whitish(const Shot& shot, const Area& area) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const uint32_t rgb = ShotPixel(shot, x, y);
      count += (rgb >> 16) >= 0xF0 && ((rgb >> 8) & 0xFF) >= 0xF0 && (rgb & 0xFF) >= 0xF0;
    }
  }
  return count;
}

// One run: the button clicked with the mouse and pressed with Enter, the
// slider's thumb dragged, text typed into the single-line edit; then Shift+Tab
// twice takes the focus back to the slider, Up on to the Quit button above
// it, and Enter there ends the program before the script's last screenshot
// and its own quit.
TEST(GalleryProgramTest, ControlsWorkedByMouseAndKeysShowInTheScreenshots) {
  ViewerListener viewer;
  const fs::path program = PlayingDirectory(GALLERY_PROGRAM, viewer);
  const int status = RunScripted((program / "gui-gallery").string(),
                                 "3 press F3;"                       // shot1: as it starts
                                 "5 move 80 82; 6 press MouseLeft;"  // "Press me"
                                 "40 press F3;"                      // shot2: its tip, one click
                                 "45 press Enter;"                   // a second click
                                 "50 move 30 186; 52 down MouseLeft; 54 move 100 186; 56 move 150 186;"
                                 "58 up MouseLeft;"                  // the thumb dragged 120 pixels
                                 "60 move 400 81; 62 press MouseLeft; 64 type Hello gallery;"
                                 "70 press F3;"                      // shot3
                                 "75 down LeftShift; 76 press Tab; 78 press Tab; 80 up LeftShift;"
                                 "82 press Up; 85 press Enter;"      // Quit
                                 "100 press F3; 110 quit",
                                 STACKRAID_CONTENT, &viewer);
  EXPECT_EQ(status, 0);
  std::vector<Shot> shots;
  for (int n = 1; n <= 3; ++n) {
    shots.push_back(ReadScreenshot(program / ("shot" + std::to_string(n) + ".tga")));
    ASSERT_FALSE(shots.back().empty()) << "shot" << n;
  }
  EXPECT_FALSE(fs::exists(program / "shot4.tga")) << "the Quit button did not end the program";

  // Each click changed the label's text.
  EXPECT_TRUE(Differ(shots[0], shots[1], Clicks));
  EXPECT_TRUE(Differ(shots[1], shots[2], Clicks));
  // The tip over the button once the mouse rested there.
  EXPECT_EQ(Whitish(shots[0], AbovePressMe), 0);
  EXPECT_GT(Whitish(shots[1], AbovePressMe), 500);

  // The thumb, 20 pixels long, left the track's start for about 120 pixels
  // further on, and the value's label changed.
  EXPECT_EQ(FindColour(shots[0], ThumbColour, SliderTrack).right, 40);
  EXPECT_EQ(FindColour(shots[2], ThumbColour, SliderTrack).right, 160);
  EXPECT_TRUE(Differ(shots[0], shots[2], SliderValue));

  // The typed text: nothing in the field at first, then thirteen letters'
  // worth of text from its left edge.
  EXPECT_EQ(FindColour(shots[0], TextColour, LineEdit).count, 0);
  const Found text = FindColour(shots[2], TextColour, LineEdit);
  EXPECT_GT(text.count, 200);
  EXPECT_GT(text.right, LineEdit.left + 90);

  std::vector<std::string> errors;
  for (const std::string& line : viewer.Received()) {
    if (line.starts_with("[Error]")) errors.push_back(line);
  }
  EXPECT_EQ(errors, std::vector<std::string>{});
  fs::remove_all(program);
}

// Started elsewhere than in the game's data directory the gallery finds no
// asset project: a warning says where it runs from, and it still works and
// ends in order.
TEST(GalleryProgramTest, OutsideTheDataDirectoryAWarningSaysWhereItRuns) {
  ViewerListener viewer;
  const fs::path program = PlayingDirectory(GALLERY_PROGRAM, viewer);
  EXPECT_EQ(RunScripted((program / "gui-gallery").string(), "5 press Enter; 10 quit", program, &viewer), 0);
  bool warned = false;
  for (const std::string& line : viewer.Received()) {
    warned = warned || (line.starts_with("[Warning]GalleryApplication: no Font asset \"GUI\"") &&
                        line.find("content/") != std::string::npos);
  }
  EXPECT_TRUE(warned);
  fs::remove_all(program);
}

// Without a renderer library beside it the gallery says "No Render Device"
// and fails.
TEST(GalleryProgramTest, FailsWithoutARenderer) {
  ViewerListener viewer;
  const fs::path program = CopyProgram(GALLERY_PROGRAM, fs::path(viewer.Directory()) / "program", {});
  EXPECT_EQ(RunProgram((program / "gui-gallery").string(), program, &viewer), 1);
  EXPECT_TRUE(viewer.WaitForLine("[Error]No Render Device: tried", 0));
  fs::remove_all(program);
}

}  // namespace
