/*
 * Tests the PNG loader against fixture files under CORVANE_PNG_FIXTURES. Each fixture must load as
 * one frame with the listed format, natural-pitch bytes, palette and optional P8 alpha image.
 * Damaged, truncated or oversized files must come back null with exactly one log line. The
 * oversize cases patch the header sides of rgb.png and recompute the header CRC, so the loader
 * reaches its size checks instead of stopping at the checksum.
 */
#include "imaging/FormatPNG.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "imaging/ImagingTestSupport.h"
#include "imaging/Palette.h"
#include "tests/support/ViewerListener.h"
#include "text/TestDirectory.h"

namespace corvane {
namespace {

using test::Bytes;

std::string FixturePath(const std::string& name) { return std::string(CORVANE_PNG_FIXTURES) + "/" + name; }

std::string Fixture(const std::string& name) {
  // A missing or unreadable file gives an empty string, which is why callers assert that the
  // contents are not empty.
  std::ifstream file(FixturePath(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

Bytes PaletteBytes(const ImageData& image) {
  const Palette* palette = image.GetPalette();
  // Gives empty bytes for direct formats, matching the empty palette field of those fixtures;
  // entries are read as packed RGB triples, 3 * count bytes.
  if (!palette || !palette->GetEntries()) return {};
  return Bytes(palette->GetEntries(), palette->GetEntries() + 3 * palette->GetCount());
}

// Entry c of a grey ramp of 2^bits entries is c * 255 / (2^bits - 1).
Bytes GreyRamp(int bits) {
  const int count = 1 << bits;
  Bytes entries;
  // For bits 2 the count is 4, giving 0, 85, 170 and 255, each written three times as red, green
  // and blue.
  for (int c = 0; c < count; ++c) entries.insert(entries.end(), 3, uint8_t(c * 255 / (count - 1)));
  return entries;
}

Bytes WithBlackTail(Bytes entries, size_t count) {
  // Pads with black entries up to count, e.g. three colours padded to 16 leave 39 zero bytes after
  // the first 9.
  entries.resize(3 * count, 0);
  return entries;
}

struct Fixed {
  const char* name;
  ImageFormat format;
  int width, height;
  Bytes pixels;   // all rows at natural pitch
  Bytes palette;  // the colour image's entries; empty for direct formats
  Bytes alpha;    // empty without an alpha image
};

// The pixels the fixture script writes, as the loader must deliver them.
std::vector<Fixed> Fixtures() {
  const Bytes rgbPalette = WithBlackTail({255, 0, 0, 0, 255, 0, 0, 0, 255}, 16);
  // Rows are packed at natural pitch, e.g. grey1 has 10 one-bit pixels, so two bytes per row and
  // four in all. Direct colours are listed blue, green, red per pixel, so the first pixel of
  // palette_trns and rgb is red. palette_trns becomes direct colour plus an alpha image rather
  // than keeping its palette.
  return {
      {"grey1.png", IF_P1, 10, 2, {0xAC, 0xC0, 0x53, 0x00}, GreyRamp(1), {}},
      {"grey2.png", IF_P2, 5, 2, {0x1B, 0x00, 0xE4, 0xC0}, GreyRamp(2), {}},
      {"grey4.png", IF_P4, 3, 2, {0x07, 0xF0, 0xF8, 0x10}, GreyRamp(4), {}},
      {"grey8.png", IF_P8, 3, 2, {0, 128, 255, 10, 20, 30}, GreyRamp(8), {}},
      {"palette4.png", IF_P4, 3, 2, {0x01, 0x20, 0x21, 0x00}, rgbPalette, {}},
      {"palette_trns.png", IF_R8G8B8, 3, 2,
       {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}, {}, {0, 128, 255, 255, 128, 0}},
      {"grey_alpha.png", IF_P8, 2, 1, {50, 200}, GreyRamp(8), {255, 0}},
      {"rgb.png", IF_R8G8B8, 2, 2, {0, 0, 255, 0, 255, 0, 255, 0, 0, 30, 20, 10}, {}, {}},
      {"rgba.png", IF_R8G8B8, 2, 1, {3, 2, 1, 252, 251, 250}, {}, {4, 253}},
      {"rgb16.png", IF_R8G8B8, 2, 1, {0xFF, 0xAB, 0x12, 0x7F, 0x80, 0x00}, {}, {}},
      {"rgba16.png", IF_R8G8B8, 2, 1, {0xFF, 0xAB, 0x12, 0x7F, 0x80, 0x00}, {}, {0x40, 0xFF}},
  };
}

TEST(PngTest, FixturesLoadWithTheirPixelsPaletteAndAlpha) {
  CFormatPNG png;
  for (const Fixed& f : Fixtures()) {
    // The ASSERTs below end the whole loop on the first broken fixture; the trace names which one
    // it was.
    SCOPED_TRACE(f.name);
    const auto result = png.Load(FixturePath(f.name));
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->sequences.size(), 1u);
    ASSERT_EQ(result->sequences[0].frames.size(), 1u);
    const LoadedFrame& frame = result->sequences[0].frames[0];
    ASSERT_NE(frame.image, nullptr);
    EXPECT_EQ(frame.image->GetFormat(), f.format);
    EXPECT_EQ(frame.image->GetWidth(), f.width);
    EXPECT_EQ(frame.image->GetHeight(), f.height);
    EXPECT_EQ(test::AllBytes(*frame.image), f.pixels);
    EXPECT_EQ(PaletteBytes(*frame.image), f.palette);
    if (f.alpha.empty()) {
      EXPECT_EQ(frame.alpha, nullptr);
    } else {
      ASSERT_NE(frame.alpha, nullptr);
      EXPECT_EQ(frame.alpha->GetFormat(), IF_P8);
      EXPECT_EQ(test::AllBytes(*frame.alpha), f.alpha);
    }
  }
}

TEST(PngTest, InterlacedImagesAreReadWhole) {
  CFormatPNG png;
  const auto image = png.LoadImage(FixturePath("interlaced.png"));
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->GetFormat(), IF_R8G8B8);
  Bytes expected;
  for (int y = 0; y < 9; ++y) {
    // Bytes are blue, green, red, so pixel (x, y) has red x * 20, green y * 20 and blue x + y; at
    // (8, 8) that is 160, 160 and 16.
    for (int x = 0; x < 9; ++x) expected.insert(expected.end(), {uint8_t(x + y), uint8_t(y * 20), uint8_t(x * 20)});
  }
  EXPECT_EQ(test::AllBytes(*image), expected);
}

// Pictures are limited by their pixel count, not by a side: strips of 20000
// pixels either way load whole.
TEST(PngTest, LongStripsLoadWithEveryPixel) {
  CFormatPNG png;
  Bytes ramp;
  for (int i = 0; i < 20000; ++i) ramp.push_back(uint8_t(7 * i % 256));
  // Both strips give the same 20000 bytes, since one row of 20000 or 20000 rows of one byte have
  // no padding at natural pitch.
  for (const auto& [name, width, height] : {std::tuple{"wide.png", 20000, 1}, std::tuple{"tall.png", 1, 20000}}) {
    const auto image = png.LoadImage(FixturePath(name));
    ASSERT_NE(image, nullptr) << name;
    EXPECT_EQ(image->GetFormat(), IF_P8);
    EXPECT_EQ(image->GetWidth(), width);
    EXPECT_EQ(image->GetHeight(), height);
    EXPECT_EQ(test::AllBytes(*image), ramp) << name;
  }
}

TEST(PngTest, LoadImageGivesTheColourImageOnly) {
  CFormatPNG png;
  const auto image = png.LoadImage(FixturePath("rgba.png"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetFormat(), IF_R8G8B8);
  // The same colour bytes as the rgba.png fixture, with its alpha image dropped.
  EXPECT_EQ(test::AllBytes(*image), (Bytes{3, 2, 1, 252, 251, 250}));
}

TEST(PngTest, OnlyNamesEndingInPngAreTaken) {
  CFormatPNG png;
  test::TestDirectory dir;
  // CanLoad goes by the name alone: a file that does not exist is accepted, and the bare "png"
  // passes while "ng" fails.
  EXPECT_TRUE(png.CanLoad("missing.png"));
  EXPECT_TRUE(png.CanLoad("A.PnG"));
  EXPECT_TRUE(png.CanLoad("png"));
  EXPECT_FALSE(png.CanLoad("ng"));
  EXPECT_FALSE(png.CanLoad("picture.bmp"));
  // PNG contents under a .bmp name are refused, so Load checks the name too.
  EXPECT_EQ(png.Load(dir.MakeFile("picture.bmp", Fixture("rgb.png"))), nullptr);
  EXPECT_NE(png.Load(dir.MakeFile("picture.PNG", Fixture("rgb.png"))), nullptr);
  EXPECT_FALSE(png.CanSave(nullptr));
  EXPECT_FALSE(png.CanSaveAnimation(2));
  EXPECT_FALSE(png.Save(dir.PathOf("x.png"), nullptr, nullptr));
}

TEST(PngTest, EveryTruncationOfAFileFailsCleanly) {
  CFormatPNG png;
  test::TestDirectory dir;
  const std::string whole = Fixture("rgba16.png");
  ASSERT_FALSE(whole.empty());
  // Every proper prefix, from the empty file up to one byte short of the whole, must give null.
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_EQ(png.Load(dir.MakeFile("cut.png", whole.substr(0, length))), nullptr) << length;
  }
}

// CRC-32 of a chunk's type and data, as PNG stores it.
uint32_t ChunkCrc(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    // The reflected CRC-32 polynomial; 0 - (crc & 1) is all ones only when the low bit is set, so
    // the XOR applies without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

void PutBigEndian(std::string& bytes, size_t offset, uint32_t value) {
  // Most significant byte first, the order PNG uses for its integers.
  for (int i = 0; i < 4; ++i) bytes[offset + i] = char(value >> (24 - 8 * i));
}

// rgb.png with other sides in its header (and the header's CRC mended).
std::string WithSides(uint32_t width, uint32_t height) {
  std::string file = Fixture("rgb.png");
  // The IHDR type follows the 8-byte signature and the 4-byte length; width and height open its 13
  // data bytes, and the CRC over type and data (17 bytes) follows at 29.
  constexpr size_t kIhdrType = 12, kIhdrData = 16, kIhdrCrc = 29;
  PutBigEndian(file, kIhdrData, width);
  PutBigEndian(file, kIhdrData + 4, height);
  PutBigEndian(file, kIhdrCrc, ChunkCrc(file.substr(kIhdrType, 4 + 13)));
  return file;
}

TEST(PngTest, CorruptFilesAndHugeSidesFailWithALogLine) {
  CFormatPNG png;
  test::TestDirectory dir;
  std::string badCrc = Fixture("rgb.png");
  // An empty expected text always matches, since find("") returns 0; only the single line and its
  // prefix are checked here.
  badCrc[45] = char(badCrc[45] ^ 0x40);  // inside the image data
  std::string notPng = Fixture("rgb.png");
  notPng[1] = 'X';

  struct Case {
    std::string name, contents, logged;
  };
  // 8192 x 8192 is exactly the 67108864-pixel budget, so that case passes the budget and fails on
  // the file's short data. The "ok" case rewrites the 2 x 2 sides rgb.png already has, which shows
  // that the patching alone keeps a file valid.
  for (const Case& c : {Case{"crc", badCrc, ""}, Case{"signature", notPng, "is not a PNG file"},
                        Case{"side_beyond_31_bits", WithSides(0x80000000u, 1), "PNG unsigned integer out of range"},
                        Case{"tall_with_data_for_2x2", WithSides(1, 16385), "Not enough image data"},
                        Case{"promise", WithSides(8192, 8192), "more pixels than the file can hold"},
                        Case{"ok", WithSides(2, 2), ""}}) {
    test::ViewerListener viewer;
    const auto result = png.Load(dir.MakeFile(c.name + ".png", c.contents));
    if (c.name == "ok") {
      EXPECT_NE(result, nullptr);
      continue;
    }
    EXPECT_EQ(result, nullptr) << c.name;
    const std::vector<std::string> lines = viewer.Lines();
    ASSERT_EQ(lines.size(), 1u) << c.name;
    // rfind at position 0 returning 0 means the line begins with the loader name and the path.
    EXPECT_EQ(lines[0].rfind("CFormatPNG::Load " + dir.PathOf(c.name + ".png"), 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
  }
}

// The sides in the header are checked before libpng or the loader take
// memory for the rows.
TEST(PngTest, PicturesAboveTheBudgetAreRefusedWithALogLine) {
  CFormatPNG png;
  test::TestDirectory dir;
  // Each pair goes one pixel or more past 67108864 = 8192 * 8192, e.g. 8193 * 8192 = 67117056.
  for (const auto& [width, height] : {std::pair{8193u, 8192u}, std::pair{8192u, 8193u}, std::pair{16384u, 16384u},
                                      std::pair{67108865u, 1u}, std::pair{1u, 67108865u}}) {
    test::ViewerListener viewer;
    const std::string path = dir.MakeFile("big.png", WithSides(width, height));
    EXPECT_EQ(png.Load(path), nullptr) << width << " x " << height;
    EXPECT_EQ(viewer.Lines(), test::ErrorLine(path, std::to_string(width) + " x " + std::to_string(height) +
                                                        " pixels is too large a picture (at most 67108864 pixels)"));
  }
}

}  // namespace
}  // namespace corvane
