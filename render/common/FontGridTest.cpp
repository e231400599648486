/*
 * Tests grid fonts. WriteGrid paints a 16 x 16 grid of 8-pixel cells into a TGA file, with the
 * background in the key colour and single ink pixels placed by letter code. LoadGridFont is then
 * checked for what it makes of each cell: a letter's offset and advance from its inked columns,
 * its section on the single texture, the texture format it asks the renderer for, and the empty
 * font a bad file leaves. The last test compares the default font with the built-in glyphs pixel
 * by pixel.
 */
#include <gtest/gtest.h>

#include "imaging/Format.h"
#include "imaging/FormatTGA.h"
#include "platform/BuiltinFont.h"
#include "render/common/FontOperations.h"
#include "render/common/FontTestRenderer.h"
#include "tests/support/ViewerListener.h"
#include "text/TestDirectory.h"

namespace corvane {
namespace {

using test::FontTestRenderer;

constexpr int Cell = 8;  // the test grids are 128 x 128 pixels

struct Ink {
  uint8_t code;
  int column, row;  // inside the cell
};

// Inked pixels, and what detection must make of them.
const Ink Inks[] = {
    {'!', 3, 7},                // one pixel in the bottom row
    {'A', 1, 0}, {'A', 6, 4},   // the outermost columns count
    {'I', 2, 3}, {'I', 4, 3},
    {'W', 0, 0}, {'W', 7, 7},   // the whole cell
    {159, 7, 0},                // last cell of the eighth row
};

struct ExpectedLetter {
  uint8_t code;
  int xOffset, advance;
};

// Offsets and advances follow from the first and last inked column. 'A', inked in columns 1 and 6,
// starts at 1 and is 6 - 1 + 1 = 6 wide. 'W' fills columns 0 to 7 and is 8 wide.
const ExpectedLetter Expected[] = {
    {'!', 3, 1}, {'A', 1, 6}, {'I', 2, 3}, {'W', 0, 8}, {159, 7, 1},
    {'B', 0, 4},  // empty: up to the middle of the cell
    {' ', 0, 3},  // as wide as 'I'
};

struct Grid {
  const char* what;
  uint32_t flags, colorKey, background, ink;
  size_t letters;
  int firstCode;
};

// Without flag 0x20 the font takes 128 letters starting at code 32, which is the first eight rows
// of cells; with the flag it takes 256 letters starting at code 0. Each grid paints its background
// in its key colour and its ink in another colour.
const Grid Grids[] = {
    {"eight rows, black key", 0, 0x000000, 0x000000, 0xFFFFFF, 128, 32},
    {"sixteen rows, red key", 0x20, 0xFF0000, 0xFF0000, 0x000000, 256, 0},
};

std::string WriteGrid(const test::TestDirectory& dir, const Grid& grid, int size = 16 * Cell,
                      ImageFormat format = IF_R8G8B8) {
  ImageData image;
  image.CreateData(size, size, IF_X8R8G8B8);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) *reinterpret_cast<uint32_t*>(image.GetPixelAddress(x, y)) = grid.background;
  }
  for (const Ink& ink : Inks) {
    // Cells count from the grid's first code, so the same inks land in different cells of the two
    // grids: '!' is cell 1 when counting from code 32 but cell 33 when counting from code 0.
    const int cell = ink.code - grid.firstCode;
    const int x = (cell % 16) * Cell + ink.column, y = (cell / 16) * Cell + ink.row;
    // Ink that falls outside a smaller image is skipped; the 15-pixel image of the bad-file test
    // relies on this.
    if (x < size && y < size) *reinterpret_cast<uint32_t*>(image.GetPixelAddress(x, y)) = grid.ink;
  }
  const std::string path = dir.PathOf("grid.tga");
  // The grid is painted as X8R8G8B8 and converted afterwards, so the texture-format test can vary
  // the file's own format.
  image.ConvertSelfTo(format);
  CFormatTGA().Save(path, &image, nullptr);
  return path;
}

TEST(GridFont, LettersAreTheInkedPartOfTheirCells) {
  test::TestDirectory dir;
  for (const Grid& grid : Grids) {
    FontTestRenderer renderer;
    const std::string path = WriteGrid(dir, grid);
    CBasicFont* font = LoadGridFont(&renderer, &ImageLoaderRegistry::Instance(), path.c_str(), grid.flags, grid.colorKey);
    ASSERT_EQ(renderer.fonts, std::vector<CBasicFont*>{font}) << grid.what;
    ASSERT_EQ(renderer.textures.size(), 1u) << grid.what;
    // Loading adds flag 0x10 to the flags passed in.
    EXPECT_EQ(font->Flags(), grid.flags | 0x10) << grid.what;
    // 128 pixels over 16 cells per row gives 8.
    EXPECT_EQ(font->CellWidth(), Cell) << grid.what;
    EXPECT_EQ(font->Letters().size(), grid.letters) << grid.what;
    EXPECT_EQ(font->Letters().begin()->first, grid.firstCode) << grid.what;
    for (const ExpectedLetter& expected : Expected) {
      const FontLetter& letter = font->Letters().at(expected.code);
      const int cell = expected.code - grid.firstCode;
      EXPECT_EQ(letter.xOffset, expected.xOffset) << grid.what << " " << expected.code;
      EXPECT_EQ(letter.advance, expected.advance) << grid.what << " " << expected.code;
      EXPECT_EQ(letter.section.texture, renderer.textures[0].get());
      // The section starts at the ink, not at the cell: '!' in the first grid is cell 1, so x = 8
      // + 3 = 11.
      EXPECT_EQ(letter.section.x, (cell % 16) * Cell + expected.xOffset) << grid.what << " " << expected.code;
      EXPECT_EQ(letter.section.y, (cell / 16) * Cell) << grid.what << " " << expected.code;
      EXPECT_EQ(letter.section.width, expected.advance) << grid.what << " " << expected.code;
      EXPECT_EQ(letter.section.height, Cell) << grid.what << " " << expected.code;
      // uLeft is x divided by the 128-pixel width of the texture.
      EXPECT_FLOAT_EQ(letter.section.uLeft, letter.section.x / 128.0f) << grid.what << " " << expected.code;
    }
  }
}

struct TextureChoice {
  const char* what;
  ImageFormat image;
  std::set<ImageFormat> supported;
  uint32_t flags;
  ImageFormat expected;
};

TEST(GridFont, TextureFormatFollowsTheRendererAndTheFlags) {
  test::TestDirectory dir;
  // With flags 0 an image without alpha keeps its format, while one with alpha becomes A8. Flag
  // 0x02 asks for A1R5G5B5. Flag 0x04 asks for A8R8G8B8 and wins over 0x02 when both are set.
  const TextureChoice choices[] = {
      {"the image's own", IF_R8G8B8, {IF_R8G8B8, IF_A1R5G5B5, IF_A8}, 0, IF_R8G8B8},
      {"preferred A1R5G5B5", IF_R8G8B8, {IF_A1R5G5B5, IF_A4R4G4B4}, 0x02, IF_A1R5G5B5},
      {"alpha overrides", IF_R8G8B8, {IF_R8G8B8, IF_A8R8G8B8, IF_A4R4G4B4}, 0x04, IF_A8R8G8B8},
      {"alpha after preferred", IF_R8G8B8, {IF_A1R5G5B5, IF_A8R8G8B8}, 0x06, IF_A8R8G8B8},
      {"image with alpha", IF_A8R8G8B8, {IF_A8R8G8B8, IF_A8}, 0, IF_A8},
  };
  for (const TextureChoice& choice : choices) {
    // The same grid as the first Grids entry, saved in each case's own format.
    const std::string path = WriteGrid(dir, Grids[0], 16 * Cell, choice.image);
    FontTestRenderer renderer;
    renderer.supportedFormats = choice.supported;
    CBasicFont* font = LoadGridFont(&renderer, &ImageLoaderRegistry::Instance(), path.c_str(), choice.flags, 0);
    ASSERT_EQ(renderer.textures.size(), 1u) << choice.what;
    EXPECT_EQ(renderer.textures[0]->format, choice.expected) << choice.what;
    EXPECT_EQ(font->Letters().size(), 128u) << choice.what;
  }
}

TEST(GridFont, MissingOrTooSmallImageGivesAnEmptyRegisteredFont) {
  test::TestDirectory dir;
  // A 15 x 15 image, one pixel short of the 16 x 16 minimum.
  const std::string small = WriteGrid(dir, Grids[0], 15);
  const struct {
    std::string path, logged;
  } cases[] = {
      {dir.PathOf("missing.tga"), "[Error]X2dFont::LoadFontSquare File " + dir.PathOf("missing.tga") + " not found"},
      {small, "[Error]X2dFont::LoadFontSquare " + small + " is smaller than 16 x 16 pixels"},
  };
  for (const auto& bad : cases) {
    FontTestRenderer renderer;
    test::ViewerListener viewer;
    CBasicFont* font = LoadGridFont(&renderer, &ImageLoaderRegistry::Instance(), bad.path.c_str(), 0, 0);
    // The font is registered even when loading fails, so the renderer still deletes it.
    ASSERT_EQ(renderer.fonts, std::vector<CBasicFont*>{font});
    EXPECT_TRUE(font->Letters().empty());
    EXPECT_TRUE(renderer.textures.empty());
    EXPECT_EQ(viewer.Lines(), std::vector<std::string>{bad.logged + "\n"});
  }
}

TEST(GridFont, SpacedTextStartsEachLetterAtItsCell) {
  test::TestDirectory dir;
  FontTestRenderer renderer;
  const std::string path = WriteGrid(dir, Grids[0]);
  CBasicFont* font = LoadGridFont(&renderer, &ImageLoaderRegistry::Instance(), path.c_str(), 0, 0);
  // The literal is split so that \x01 is not read together with the following A as the hex escape
  // \x01A. \x01 lies below the first code, 32, so it has no letter.
  DrawFontTextSpaced(font, 10, 5, "!\x01" "A", 1.5f);
  ASSERT_EQ(renderer.drawn.size(), 2u);
  // The advances add up to 17.5, and 17 is kept; 'A' is then drawn one pixel further left, at 16,
  // because its ink offset is 1.
  EXPECT_EQ(renderer.drawn[0].x, 10 - 3);  // the ink of '!' starts 3 pixels into its cell
  // 10 + (1 + 2) * 1.5 for '!', + 2 * 1.5 for the byte without a letter
  EXPECT_EQ(renderer.drawn[1].x, 17 - 1);
  EXPECT_EQ(renderer.drawn[1].y, 5);
  EXPECT_EQ(renderer.drawn[1].color, SectionDraw::Uncoloured);
}

// Detection of one glyph of the built-in font: first and last inked column.
ExpectedLetter BuiltinLetter(uint8_t code) {
  const auto& glyph = platform::builtin_font::GlyphFor(code);
  uint8_t columns = 0;
  // ORing every row gives each column that is inked anywhere, with 0x80 as the leftmost column.
  // For example, columns 0x3C give left 2, right 5 and advance 4.
  for (uint8_t row : glyph.rows) columns |= row;
  if (columns == 0) return {code, 0, 8};  // half of a 16-pixel cell
  int left = 0, right = 7;
  while ((columns & (0x80 >> left)) == 0) ++left;
  while ((columns & (0x80 >> right)) == 0) --right;
  return {code, left, right + 1 - left};
}

TEST(DefaultFont, LettersAreTheBuiltinGlyphs) {
  FontTestRenderer renderer;
  CBasicFont* font = MakeDefaultFont(&renderer, &ImageLoaderRegistry::Instance());
  ASSERT_EQ(renderer.fonts, std::vector<CBasicFont*>{font});
  ASSERT_EQ(font->Letters().size(), 256u);
  // The key is 0, which is black, the colour every uninked pixel of the page must have.
  EXPECT_EQ(font->ColorKey(), 0u);
  ASSERT_EQ(renderer.textures.size(), 1u);
  const ImageData& page = renderer.textures[0]->pixels;
  for (int code = 0; code < 256; ++code) {
    const FontLetter& letter = font->Letters().at(static_cast<uint8_t>(code));
    // A space is expected to be as wide as 'I', while its section stays at the start of its own
    // cell.
    const ExpectedLetter expected = BuiltinLetter(static_cast<uint8_t>(code == ' ' ? 'I' : code));
    EXPECT_EQ(letter.advance, expected.advance) << code;
    EXPECT_EQ(letter.section.height, 16) << code;
    EXPECT_EQ(letter.section.x, 16 * (code % 16) + (code == ' ' ? 0 : expected.xOffset)) << code;
    const auto& glyph = platform::builtin_font::GlyphFor(static_cast<uint8_t>(code));
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        // Only the glyph's CellHeight rows and its left 8 columns may be inked; the rest of each
        // 16 x 16 cell must stay black. Only the low 24 bits are compared.
        const bool inked = y < platform::builtin_font::CellHeight && x < 8 && (glyph.rows[y] & (0x80 >> x)) != 0;
        EXPECT_EQ(page.GetPixel(16 * (code % 16) + x, 16 * (code / 16) + y) & 0xFFFFFF, inked ? 0xFFFFFFu : 0u)
            << code << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace corvane
