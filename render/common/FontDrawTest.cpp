/*
 * Checks how text on a small letter-file font is measured and drawn, by reading back the section
 * draws that FontTestRenderer records in renderer.drawn, in draw order. SetUp writes the letter
 * file into a temporary directory and loads it keyed with magenta. The renderer owns the font and
 * deletes it, so no test does.
 */
#include <gtest/gtest.h>

#include "imaging/Format.h"
#include "render/common/FontOperations.h"
#include "render/common/FontTestRenderer.h"
#include "render/common/LetterFileWriter.h"
#include "tests/support/ViewerListener.h"
#include "text/TestDirectory.h"

namespace corvane {
namespace {

using test::CountingLetter;
using test::FontTestRenderer;

// Letters 'A' 3, 'B' 5 and 'C' 2 pixels wide, keyed with magenta.
class FontDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = dir.MakeFile(
        "font.fnt", test::LetterFileBytes(IF_A8, {CountingLetter('A', 3, 4), CountingLetter('B', 5, 2),
                                                  CountingLetter('C', 2, 3)}));
    font = LoadLetterFont(&renderer, &ImageLoaderRegistry::Instance(), path.c_str(), 0, 0xFF00FF);
    ASSERT_NE(font, nullptr);
  }

  // Letters drawn, as their widths and places.
  std::vector<std::pair<int, int>> Drawn() const {
    std::vector<std::pair<int, int>> drawn;
    for (const auto& letter : renderer.drawn) drawn.emplace_back(letter.section.width, letter.x);
    return drawn;
  }

  test::TestDirectory dir;
  FontTestRenderer renderer;
  CBasicFont* font = nullptr;
};

TEST_F(FontDrawing, TextWidthSumsLettersAndSpacing) {
  // Neighbouring letters add the spacing of 2, so "ABC" is 3 + 2 + 5 + 2 + 2 = 14. A byte without
  // a letter adds nothing, so "AxB" measures like "AB" and "xy" is 0, although drawing still
  // advances over such bytes.
  const struct {
    const char* text;
    int width;
  } cases[] = {{"", 0}, {"A", 3}, {"AB", 3 + 2 + 5}, {"ABC", 3 + 2 + 5 + 2 + 2}, {"AxB", 10}, {"xy", 0}};
  for (const auto& text : cases) EXPECT_EQ(font->TextWidth(text.text), text.width) << text.text;
  EXPECT_EQ(font->TextHeight("BC"), 3);
  EXPECT_EQ(font->LetterSpacing(), 2);
}

struct Placement {
  const char* what;
  TextAlign align;
  const char* text;
  std::vector<std::pair<int, int>> letters;  // width, x
};

TEST_F(FontDrawing, LettersArePlacedFromTheAlignment) {
  // Centred "AC" is 7 wide, so it starts at 100 - 7 / 2 = 97; integer division drops the half
  // pixel. In "AxB" the missing 'x' still moves 'B' on by the spacing, to 100 + 3 + 2 + 2 = 107.
  const Placement placements[] = {
      {"left", TextAlign::Left, "ABC", {{3, 100}, {5, 105}, {2, 112}}},
      {"left, byte without letter", TextAlign::Left, "AxB", {{3, 100}, {5, 107}}},
      {"centred", TextAlign::Center, "AB", {{3, 95}, {5, 100}}},
      {"centred, odd width", TextAlign::Center, "AC", {{3, 97}, {2, 102}}},
      {"right", TextAlign::Right, "AB", {{3, 90}, {5, 95}}},
  };
  for (const Placement& placement : placements) {
    // Cleared each round, since the renderer keeps every draw.
    renderer.drawn.clear();
    DrawFontText(font, 100, 40, placement.text, 0xFFFFFFFF, placement.align);
    EXPECT_EQ(Drawn(), placement.letters) << placement.what;
    for (const auto& letter : renderer.drawn) {
      EXPECT_EQ(letter.y, 40) << placement.what;
      EXPECT_EQ(letter.colorKey, 0xFF00FFu) << placement.what;
      // White text, 0xFFFFFFFF, is drawn uncoloured and only keyed.
      EXPECT_EQ(letter.color, SectionDraw::Uncoloured) << placement.what;
    }
  }
}

TEST_F(FontDrawing, ColouredTextDrawsKeyedLettersInItsColour) {
  DrawFontText(font, 0, 0, "AB", 0x80FF0000);
  ASSERT_EQ(renderer.drawn.size(), 2u);
  for (const auto& letter : renderer.drawn) {
    EXPECT_EQ(letter.color, 0x80FF0000u);
    EXPECT_EQ(letter.colorKey, 0xFF00FFu);
  }
  EXPECT_EQ(renderer.drawn[1].section.x, font->Letters().at('B').section.x);
}

TEST_F(FontDrawing, SpacedTextScalesTheAdvance) {
  DrawFontTextSpaced(font, 10, 3, "AxB", 2.0f);
  // 'A': (3 + 2) * 2, the byte without a letter: 2 * 2
  EXPECT_EQ(Drawn(), (std::vector<std::pair<int, int>>{{3, 10}, {5, 24}}));
}

TEST_F(FontDrawing, UnusedLetterIsLogged) {
  test::ViewerListener viewer;
  // 0xE4 has no letter and the warning names it in hex; 'A' draws without a warning.
  DrawFontText(font, 0, 0, "A\xE4", 0xFFFFFFFF);
  EXPECT_EQ(viewer.Lines(), std::vector<std::string>{"[Warning]DrawLetter Unused Letter 0xe4\n"});
}

TEST(FontDrawingWithoutLetters, NullFontDrawsNothingAndEmptyFontLogs) {
  test::TestDirectory dir;
  FontTestRenderer renderer;
  DrawFontText(nullptr, 0, 0, "A", 0xFFFFFFFF);
  DrawFontTextSpaced(nullptr, 0, 0, "A", 1.0f);
  // This load logs its own error before the listener exists, so only the draw errors below are
  // captured.
  CBasicFont* empty = LoadGridFont(&renderer, &ImageLoaderRegistry::Instance(), dir.PathOf("missing.tga").c_str(), 0, 0);
  test::ViewerListener viewer;
  DrawFontText(empty, 0, 0, "A", 0xFFFFFFFF, TextAlign::Right);
  DrawFontTextSpaced(empty, 0, 0, "A", 1.0f);
  EXPECT_TRUE(renderer.drawn.empty());
  // The empty font logs one error per draw call, so measuring it for right alignment logs nothing.
  EXPECT_EQ(viewer.Lines(), std::vector<std::string>(2, "[Error]CBasicFont::DrawText no letters\n"));
}

}  // namespace
}  // namespace corvane
