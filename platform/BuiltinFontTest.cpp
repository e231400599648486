/*
 * Checks the built-in font across all 256 character codes: which codes have designs, that no two
 * designs look alike, that each advance leaves a clear spacing column, that letters and digits
 * share a baseline and cap height, how TextWidth sums advances, and that undesigned codes show one
 * visible replacement box. Helpers find a glyph's highest and lowest inked rows from its row
 * bitmaps.
 */
#include "platform/BuiltinFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace platform::builtin_font {
namespace {

// Umlauts and sharp s in ISO-8859-1, each expected to have a design.
constexpr uint8_t GermanLetters[] = {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF};

// ASCII 0x20 to 0x7E, or any code from 0xA0 up.
bool IsPrintable(int c) { return (c >= 0x20 && c <= 0x7E) || c >= 0xA0; }
// Space and no-break space, the only printable codes whose designs must be blank.
bool IsSpace(int c) { return c == 0x20 || c == 0xA0; }

std::string Name(int c) {
  std::ostringstream name;
  name << "character 0x" << std::hex << c;
  return name.str();
}

bool IsBlank(const Glyph& glyph) {
  return std::all_of(std::begin(glyph.rows), std::end(glyph.rows), [](uint8_t row) { return row == 0; });
}

bool SameGlyph(const Glyph& a, const Glyph& b) {
  return a.advance == b.advance && std::equal(std::begin(a.rows), std::end(a.rows), std::begin(b.rows));
}

// First inked row from the top, or -1 for a blank glyph.
int TopInkRow(uint8_t c) {
  const Glyph& glyph = GlyphFor(c);
  for (int y = 0; y < CellHeight; ++y)
    if (glyph.rows[y]) return y;
  return -1;
}

// Last inked row from the bottom, or -1; for 'H' this is the baseline.
int LowestInkRow(uint8_t c) {
  const Glyph& glyph = GlyphFor(c);
  for (int y = CellHeight - 1; y >= 0; --y)
    if (glyph.rows[y]) return y;
  return -1;
}

TEST(BuiltinFontTest, ExactlyThePrintableLatin1CharactersHaveVisibleDesigns) {
  for (int c = 0; c < 256; ++c) {
    SCOPED_TRACE(Name(c));
    // Having a design must match printability exactly, in both directions.
    EXPECT_EQ(HasGlyph(c), IsPrintable(c));
    if (IsPrintable(c)) {
      EXPECT_EQ(IsBlank(GlyphFor(c)), IsSpace(c));
    }
  }
  for (uint8_t c : GermanLetters) EXPECT_TRUE(HasGlyph(c)) << Name(c);
}

TEST(BuiltinFontTest, TheSpaceIsBlankAndMovesOn) {
  EXPECT_TRUE(IsBlank(GlyphFor(' ')));
  // Wide enough to see, yet no wider than 'n'.
  EXPECT_GE(GlyphFor(' ').advance, 3);
  EXPECT_LE(GlyphFor(' ').advance, GlyphFor('n').advance);
}

// The no-break space and the soft hyphen are drawn like the space and the hyphen.
TEST(BuiltinFontTest, NoTwoDesignedGlyphsLookAlike) {
  const std::vector<std::pair<int, int>> sharedShapes = {{0x20, 0xA0}, {0x2D, 0xAD}};
  for (int a = 0; a < 256; ++a) {
    for (int b = a + 1; b < 256; ++b) {
      if (!HasGlyph(a) || !HasGlyph(b)) continue;
      // Pairs are visited with a < b, the order in which the shared pairs are listed.
      bool shared = std::find(sharedShapes.begin(), sharedShapes.end(), std::pair{a, b}) != sharedShapes.end();
      EXPECT_EQ(SameGlyph(GlyphFor(a), GlyphFor(b)), shared) << Name(a) << " and " << Name(b);
    }
  }
}

TEST(BuiltinFontTest, EveryGlyphLeavesItsLastAdvanceColumnClearForSpacing) {
  for (int c = 0; c < 256; ++c) {
    const Glyph& glyph = GlyphFor(c);
    SCOPED_TRACE(Name(c));
    ASSERT_GE(glyph.advance, 2);
    ASSERT_LE(glyph.advance, MaxGlyphWidth + 1);
    int inkColumns = glyph.advance - 1;
    // With bit 7 as the leftmost column, advance 6 gives 0xFF >> 5 = 0x07, columns 5 to 7; the
    // largest advance, 9, gives a mask of 0 and checks nothing.
    auto spacingMask = static_cast<uint8_t>(0xFF >> inkColumns);  // columns at or beyond advance - 1
    for (int y = 0; y < CellHeight; ++y) EXPECT_EQ(glyph.rows[y] & spacingMask, 0) << "row " << y;
  }
}

TEST(BuiltinFontTest, LettersAndDigitsStandOnOneBaseline) {
  const int capTop = TopInkRow('H');
  const int baseline = LowestInkRow('H');
  struct Group {
    std::string characters;
    bool sameTopAsCapitals;
    bool descends;
  };
  // Capitals and digits must match 'H' at top and bottom, letters without descenders and the
  // German letters only at the bottom, and descending letters must reach below it.
  const Group groups[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", true, false},
      {"abcdefhiklmnorstuvwxz", false, false},
      {"gjpqy", false, true},
      {"\xC4\xD6\xDC\xE4\xF6\xFC\xDF", false, false},
  };
  for (const Group& group : groups) {
    for (char ch : group.characters) {
      auto c = static_cast<uint8_t>(ch);
      SCOPED_TRACE(Name(c));
      if (group.descends) {
        EXPECT_GT(LowestInkRow(c), baseline);
      } else {
        EXPECT_EQ(LowestInkRow(c), baseline);
      }
      if (group.sameTopAsCapitals) {
        EXPECT_EQ(TopInkRow(c), capTop);
      }
    }
  }
  // Umlaut dots sit above the letters they mark, inside the cell.
  EXPECT_LT(TopInkRow(0xC4), capTop);
  EXPECT_LT(TopInkRow(0xE4), TopInkRow('a'));
  EXPECT_GE(TopInkRow(0xC4), 0);
}

TEST(BuiltinFontTest, TextWidthSumsTheAdvances) {
  const std::string loading = "loading...";
  int expected = 0;
  for (char c : loading) expected += GlyphFor(static_cast<uint8_t>(c)).advance;
  EXPECT_EQ(TextWidth(loading.c_str()), expected);
  // Characters above 0x7F are counted with their own advances, not misread as negative.
  EXPECT_EQ(TextWidth("\xDF\x01"), GlyphFor(0xDF).advance + GlyphFor(0x01).advance);
  // Empty and null text both measure 0.
  EXPECT_EQ(TextWidth(""), 0);
  EXPECT_EQ(TextWidth(nullptr), 0);
}

TEST(BuiltinFontTest, CharactersWithoutDesignShowOneVisibleReplacementBox) {
  // 0x01 has no design, so its glyph is the box every other undesigned code must match.
  const Glyph& box = GlyphFor(0x01);
  EXPECT_FALSE(IsBlank(box));
  for (int c = 0; c < 256; ++c) {
    SCOPED_TRACE(Name(c));
    EXPECT_EQ(SameGlyph(GlyphFor(c), box), !HasGlyph(c));
  }
}

}  // namespace
}  // namespace platform::builtin_font
