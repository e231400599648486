/*
 * Tests LoadLetterFont with an in-memory test renderer. It checks packing positions and the pixels
 * kept, the 32-bit to alpha conversion, reload, and a table of malformed files. Each malformed
 * file must yield no font, no texture and exactly one log line. Counting letters number each
 * pixel, so placement can be checked byte by byte.
 */
#include <gtest/gtest.h>

#include "imaging/Format.h"
#include "render/common/FontOperations.h"
#include "render/common/FontTestRenderer.h"
#include "render/common/LetterFileWriter.h"
#include "text/TestDirectory.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

using test::CountingLetter;
using test::FontTestRenderer;
using test::LetterFileBytes;
using test::TestLetter;

struct PlacedLetter {
  uint8_t code;
  int x, y, width, height;
};

// Packing trace on 256 x 256: A (3 x 4) splits off a 3-wide column and sits at (0, 0). B (5 x 2)
// does not fit that column and lands at (3, 0) in the 253-wide rest. C (2 x 3) goes under A at (0,
// 4).
TEST(LetterFont, PacksLettersInCodeOrderAndKeepsTheirPixels) {
  test::TestDirectory dir;
  FontTestRenderer renderer;
  // Written out of order, with a duplicate 'C' that replaces the first one.
  const std::string path = dir.MakeFile(
      "font.fnt", LetterFileBytes(IF_A8, {CountingLetter('C', 9, 9), CountingLetter('A', 3, 4),
                                          CountingLetter('B', 5, 2), CountingLetter('C', 2, 3)}));
  CBasicFont* font = LoadLetterFont(&renderer, &ImageLoaderRegistry::Instance(), path.c_str(), 0x8, 0xFF00FF);
  ASSERT_NE(font, nullptr);
  ASSERT_EQ(renderer.fonts, std::vector<CBasicFont*>{font});
  EXPECT_EQ(font->Flags(), 0x8u);
  EXPECT_EQ(font->ColorKey(), 0xFF00FFu);
  EXPECT_EQ(font->Name(), path);
  ASSERT_EQ(renderer.textures.size(), 1u);
  test::MemoryTexture* texture = renderer.textures[0].get();
  EXPECT_EQ(texture->format, IF_A8);
  EXPECT_EQ(texture->allocatedWidth, 256);

  const PlacedLetter expected[] = {{'A', 0, 0, 3, 4}, {'B', 3, 0, 5, 2}, {'C', 0, 4, 2, 3}};
  ASSERT_EQ(font->Letters().size(), std::size(expected));
  for (const PlacedLetter& place : expected) {
    const FontLetter& letter = font->Letters().at(place.code);
    EXPECT_EQ(letter.section.texture, texture) << place.code;
    EXPECT_EQ(letter.section.x, place.x) << place.code;
    EXPECT_EQ(letter.section.y, place.y) << place.code;
    EXPECT_EQ(letter.section.width, place.width) << place.code;
    EXPECT_EQ(letter.section.height, place.height) << place.code;
    EXPECT_FLOAT_EQ(letter.section.uRight, (place.x + place.width) / 256.0f) << place.code;
    EXPECT_FLOAT_EQ(letter.section.vBottom, (place.y + place.height) / 256.0f) << place.code;
    EXPECT_EQ(letter.advance, place.width) << place.code;
    EXPECT_EQ(letter.xOffset, 0) << place.code;
    for (int i = 0; i < place.width * place.height; ++i) {
      EXPECT_EQ(texture->pixels.GetRawPixel(place.x + i % place.width, place.y + i / place.width),
                static_cast<uint32_t>(i + 1))
          << place.code << " pixel " << i;
    }
  }
}

TEST(LetterFont, TrueColourLettersGiveTheirTopBytesToAnAlphaTexture) {
  test::TestDirectory dir;
  FontTestRenderer renderer;
  // Little-endian, so the bytes 11 22 33 80 form raw pixel 0x80332211, whose top byte is 0x80.
  const std::string pixels("\x11\x22\x33\x80" "\x44\x55\x66\xFF", 8);
  const std::string path = dir.MakeFile("rgb.fnt", LetterFileBytes(IF_X8R8G8B8, {{'x', 2, 1, pixels}}));
  CBasicFont* font = LoadLetterFont(&renderer, &ImageLoaderRegistry::Instance(), path.c_str(), 0, 0);
  ASSERT_NE(font, nullptr);
  const auto& texture = renderer.textures.at(0)->pixels;
  ASSERT_EQ(texture.GetFormat(), IF_A8);
  EXPECT_EQ(texture.GetRawPixel(0, 0), 0x80u);
  EXPECT_EQ(texture.GetRawPixel(1, 0), 0xFFu);
}

TEST(LetterFont, ReloadTakesTheFileAgainAndDropsTheOldTexture) {
  test::TestDirectory dir;
  FontTestRenderer renderer;
  const std::string path = dir.MakeFile("font.fnt", LetterFileBytes(IF_A8, {CountingLetter('A', 3, 4)}));
  CBasicFont* font = LoadLetterFont(&renderer, &ImageLoaderRegistry::Instance(), path.c_str(), 0, 0);
  ASSERT_NE(font, nullptr);
  // Overwrites the file under the same name, so Reload reads the new letters through the name kept
  // at load.
  dir.MakeFile("font.fnt", LetterFileBytes(IF_A8, {CountingLetter('A', 7, 4), CountingLetter('B', 1, 1)}));
  ASSERT_TRUE(font->Reload());
  EXPECT_EQ(font->TextWidth("AB"), 7 + 2 + 1);
  EXPECT_EQ(renderer.destroyedTextures, 1);
  ASSERT_EQ(renderer.textures.size(), 1u);
  EXPECT_EQ(font->Letters().at('A').section.texture, renderer.textures[0].get());
}

struct MalformedFile {
  const char* what;
  std::string bytes;
  std::string logged;  // part of the one error line
};

// Drops the four-byte end tag, which is written last.
std::string WithoutEnd(std::string bytes) { return bytes.substr(0, bytes.size() - 4); }

std::string HeaderOnly(uint8_t kind, uint8_t format, uint32_t count) {
  std::string bytes{static_cast<char>(kind), static_cast<char>(format)};
  test::AppendDword(bytes, count);
  return bytes;
}

// A first letter of 1 x 1 pixels, then a second one that ends after its width.
std::string RecordCutShort() {
  std::string bytes = HeaderOnly(3, IF_A8, 2);
  for (uint32_t value : {1u, uint32_t{'A'}, 1u, 1u}) test::AppendDword(bytes, value);
  return bytes + "x" + std::string(8, '\0');
}

TEST(LetterFont, MalformedFilesGiveNoFont) {
  // Worked sizes: the 1000000 count needs 13000000 bytes against 14. The 30-byte cut keeps 6
  // header, 4 tag and 12 record bytes, leaving 8 of A's 16 pixels. The two 256 x 200 letters need
  // 400 rows of a 256-row page.
  const MalformedFile files[] = {
      {"wrong kind", HeaderOnly(2, IF_A8, 0) + std::string(4, '\0'), "is no letter file"},
      {"empty", "", "is no letter file"},
      {"header cut short", "\x03\x08\x01", "ends inside its header"},
      {"sub-byte format", LetterFileBytes(IF_P4, {CountingLetter('A', 2, 2)}), "has letters of unknown format 11"},
      {"count beyond the file", HeaderOnly(3, IF_A8, 1000000) + std::string(8, '\0'), "cannot hold 1000000 letters"},
      {"letter wider than the page", LetterFileBytes(IF_A8, {CountingLetter('A', 257, 1)}), "does not fit 256 x 256"},
      {"letter without pixels", LetterFileBytes(IF_A8, {TestLetter{'A', 0, 0, "...."}}), "does not fit 256 x 256"},
      {"huge letter", LetterFileBytes(IF_A8, {TestLetter{'A', 0x80000000u, 2, "...."}}), "does not fit 256 x 256"},
      {"pixels cut short", WithoutEnd(LetterFileBytes(IF_A8, {CountingLetter('A', 4, 4)})).substr(0, 30),
       "ends inside the pixels of letter 0x41"},
      {"record cut short", RecordCutShort(),
       "ends inside letter"},
      {"no end tag", WithoutEnd(LetterFileBytes(IF_A8, {CountingLetter('A', 2, 2)})), "has no end tag"},
      {"too much for the page",
       LetterFileBytes(IF_A8, {CountingLetter('A', 256, 200), CountingLetter('B', 256, 200)}),
       "Failed to insert section!"},
  };
  test::TestDirectory dir;
  for (const MalformedFile& file : files) {
    // A fresh renderer and listener for each case, so the fonts, textures and log lines of one
    // case never count toward the next.
    FontTestRenderer renderer;
    const std::string path = dir.MakeFile("bad.fnt", file.bytes);
    test::ViewerListener viewer;
    EXPECT_EQ(LoadLetterFont(&renderer, &ImageLoaderRegistry::Instance(), path.c_str(), 0, 0), nullptr) << file.what;
    EXPECT_TRUE(renderer.fonts.empty()) << file.what;
    EXPECT_TRUE(renderer.textures.empty()) << file.what;
    const auto lines = viewer.Lines();
    // Exactly one line: each failure must log once and lead to no further errors.
    ASSERT_EQ(lines.size(), 1u) << file.what;
    EXPECT_NE(lines[0].find(file.logged), std::string::npos) << file.what << ": " << lines[0];
  }
}

TEST(LetterFont, MissingFileOrNoAlphaTextureGivesNoFont) {
  test::TestDirectory dir;
  FontTestRenderer renderer;
  EXPECT_EQ(LoadLetterFont(&renderer, &ImageLoaderRegistry::Instance(), dir.PathOf("missing.fnt").c_str(), 0, 0), nullptr);
  const std::string path = dir.MakeFile("font.fnt", LetterFileBytes(IF_A8, {CountingLetter('A', 2, 2)}));
  // Only a non-alpha format is offered, so the file reads fine but no letter texture format is
  // found.
  renderer.supportedFormats = {IF_R5G6B5};
  test::ViewerListener viewer;
  EXPECT_EQ(LoadLetterFont(&renderer, &ImageLoaderRegistry::Instance(), path.c_str(), 0, 0), nullptr);
  EXPECT_TRUE(renderer.fonts.empty());
  EXPECT_TRUE(renderer.textures.empty());
  EXPECT_EQ(viewer.Lines().size(), 1u);
}

}  // namespace
}  // namespace corvane
