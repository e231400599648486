/*
 * Checks ImageData's sizing, size refusals and their log lines, caller-owned memory, row and pixel
 * addressing, copying, palette handling, pixel reads per format and the format table functions.
 * Parameterised suites use PrintTo for readable case names. ViewerListener captures logged lines,
 * so messages are compared exactly, including the [Error] prefix that size errors carry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "imaging/ImageData.h"
#include "imaging/ImagingTestSupport.h"
#include "imaging/Palette.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

using test::Bytes;
using Lines = std::vector<std::string>;

// One CreateData call, with the pitch, natural pitch and palette size it must produce.
struct CreateCase {
  int width, height;
  ImageFormat format;
  int pitch;
  int expectedPitch, expectedNaturalPitch;
  uint32_t paletteEntries;  // 0: no palette
};
// Names each case in gtest output by its size and format code.
void PrintTo(const CreateCase& c, std::ostream* out) { *out << c.width << "x" << c.height << " format " << c.format; }

class CreateDataTest : public ::testing::TestWithParam<CreateCase> {};

TEST_P(CreateDataTest, SetsSizesZeroesThePixelsAndAttachesABlackPalette) {
  const CreateCase& c = GetParam();
  ImageData image;
  ASSERT_TRUE(image.CreateData(c.width, c.height, c.format, c.pitch));
  EXPECT_EQ(image.GetWidth(), c.width);
  EXPECT_EQ(image.GetHeight(), c.height);
  EXPECT_EQ(image.GetFormat(), c.format);
  EXPECT_EQ(image.GetPitch(), c.expectedPitch);
  EXPECT_EQ(image.GetNaturalPitch(), c.expectedNaturalPitch);
  EXPECT_EQ(image.GetDataSize(), c.expectedPitch * c.height);
  // Every byte of the buffer, including any padding beyond the natural pitch, must be zero.
  EXPECT_EQ(test::AllBytes(image), Bytes(size_t(c.expectedPitch * c.height), 0));
  if (c.paletteEntries == 0) {
    EXPECT_EQ(image.GetPalette(), nullptr);
  } else {
    ASSERT_NE(image.GetPalette(), nullptr);
    EXPECT_EQ(image.GetPalette()->GetCount(), c.paletteEntries);
    const Palette& palette = *image.GetPalette();
    EXPECT_EQ(Bytes(palette.GetEntries(), palette.GetEntries() + 3 * c.paletteEntries), Bytes(3 * c.paletteEntries, 0));
  }
}

// Sub-byte widths round up: P4 at width 10 is 40 bits, so 5 bytes; P1 at width 9 is 2 bytes; P2 at
// width 5 is 10 bits, so 2 bytes. An explicit pitch of 20 for 5 R8G8B8 pixels is kept, while the
// natural pitch stays 15.
INSTANTIATE_TEST_SUITE_P(Formats, CreateDataTest,
                         ::testing::Values(CreateCase{10, 3, IF_P4, 0, 5, 5, 16}, CreateCase{9, 2, IF_P1, 0, 2, 2, 2},
                                           CreateCase{5, 2, IF_P2, 0, 2, 2, 4}, CreateCase{3, 2, IF_P8, 0, 3, 3, 256},
                                           CreateCase{5, 2, IF_R8G8B8, 0, 15, 15, 0},
                                           CreateCase{5, 2, IF_R8G8B8, 20, 20, 15, 0},
                                           CreateCase{3, 1, IF_X1R5G5B5, 0, 6, 6, 0},
                                           CreateCase{3, 4, IF_A8R8G8B8, 0, 12, 12, 0}));

// R5G6B5 has no palette entries, so the red palette survives; P1 replaces it with a fresh black
// 2-entry palette.
TEST(ImageDataTest, DirectFormatsKeepTheirPaletteAndPaletteFormatsReplaceIt) {
  ImageData image;
  Palette red;
  red.SetColor(0, 255, 0, 0);
  image.SetPalette(&red);
  ASSERT_TRUE(image.CreateData(2, 2, IF_R5G6B5));
  ASSERT_NE(image.GetPalette(), nullptr);
  EXPECT_EQ(image.GetPalette()->GetRed(0), 255);
  ASSERT_TRUE(image.CreateData(2, 2, IF_P1));
  EXPECT_EQ(image.GetPalette()->GetCount(), 2u);
  EXPECT_EQ(image.GetPalette()->GetRed(0), 0);
}

struct RefusedCase {
  int width, height;
  ImageFormat format;
  int pitch;
  const char* message;
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.width << "x" << c.height << " format " << c.format; }

class RefusedSizeTest : public ::testing::TestWithParam<RefusedCase> {};

// Sizes whose byte count would wrap in 32 bits, and nonsense sizes, fail
// before anything is allocated; the image is left empty.
TEST_P(RefusedSizeTest, CreateDataFailsWithTheMessageAndLeavesTheImageEmpty) {
  const RefusedCase& c = GetParam();
  ImageData image;
  // The image holds pixels first, so the test shows that a refused call empties it.
  ASSERT_TRUE(image.CreateData(4, 4, IF_A8R8G8B8));
  test::ViewerListener viewer;
  // The call must fail and log exactly the one expected line.
  EXPECT_FALSE(image.CreateData(c.width, c.height, c.format, c.pitch));
  EXPECT_EQ(viewer.Lines(), Lines{c.message});
  EXPECT_EQ(image.GetData(), nullptr);
  EXPECT_EQ(image.GetWidth(), 0);
  EXPECT_EQ(image.GetHeight(), 0);
  EXPECT_EQ(image.GetDataSize(), 0);
}

// Byte counts: 70000 * 70000 * 4 = 19600000000, and 65536 * 65536, 0x40000000 * 4 and 4096 *
// 0x100000 each equal 4294967296. Pitch 10 is below the natural 12 of four R8G8B8 pixels. Format
// 10 has natural pitch 0, so a pitch of 8 is still refused.
INSTANTIATE_TEST_SUITE_P(
    Sizes, RefusedSizeTest,
    ::testing::Values(
        RefusedCase{70000, 70000, IF_A8R8G8B8, 0,
                    "[Error]ImageData::CreateData new failed to alloc 19600000000 bytes\n"},
        RefusedCase{65536, 65536, IF_P8, 0, "[Error]ImageData::CreateData new failed to alloc 4294967296 bytes\n"},
        RefusedCase{0x40000000, 1, IF_A8R8G8B8, 0,
                    "[Error]ImageData::CreateData new failed to alloc 4294967296 bytes\n"},
        RefusedCase{1, 0x100000, IF_R8G8B8, 4096,
                    "[Error]ImageData::CreateData new failed to alloc 4294967296 bytes\n"},
        RefusedCase{0, 5, IF_P8, 0, "ImageData::CreateData cannot hold 0 x 5 pixels of format 1 at pitch 0\n"},
        RefusedCase{5, -1, IF_P8, 0, "ImageData::CreateData cannot hold 5 x -1 pixels of format 1 at pitch 0\n"},
        RefusedCase{4, 2, IF_R8G8B8, 10, "ImageData::CreateData cannot hold 4 x 2 pixels of format 5 at pitch 10\n"},
        RefusedCase{4, 2, IF_R8G8B8, -12, "ImageData::CreateData cannot hold 4 x 2 pixels of format 5 at pitch -12\n"},
        RefusedCase{4, 2, IF_NONE, 0, "ImageData::CreateData cannot hold 4 x 2 pixels of format 0 at pitch 0\n"},
        RefusedCase{4, 2, ImageFormat(10), 8,
                    "ImageData::CreateData cannot hold 4 x 2 pixels of format 10 at pitch 8\n"}));

// 40 bytes hold two rows at pitch 20; three R8G8B8 pixels give a natural pitch of 9.
TEST(ImageDataTest, SetDataAttachesCallerMemoryWithoutOwningIt) {
  std::vector<uint8_t> pixels(40, 7);
  ImageData image;
  ASSERT_TRUE(image.CreateData(2, 2, IF_P8));  // owned storage is freed first
  ASSERT_TRUE(image.SetData(3, 2, 0, IF_R8G8B8, pixels.data()));
  EXPECT_EQ(image.GetData(), pixels.data());
  EXPECT_EQ(image.GetPitch(), 9);
  EXPECT_EQ(image.GetNaturalPitch(), 9);
  ASSERT_NE(image.GetPalette(), nullptr);  // the palette stays
  ASSERT_TRUE(image.SetData(3, 2, 20, IF_R8G8B8, pixels.data()));
  EXPECT_EQ(image.GetPitch(), 20);
  // Destroying the image leaves the caller's memory alone (ASan would see a bad free).
}

// Pitch 3 is below the natural pitch of 4; the 65536 x 65536 size is refused before the 16-byte
// vector is touched.
TEST(ImageDataTest, SetDataRefusesMissingMemoryAndBadSizes) {
  std::vector<uint8_t> pixels(16);
  ImageData image;
  test::ViewerListener viewer;
  EXPECT_FALSE(image.SetData(4, 4, 0, IF_P8, nullptr));
  EXPECT_FALSE(image.SetData(4, 4, 3, IF_P8, pixels.data()));
  EXPECT_FALSE(image.SetData(65536, 65536, 0, IF_P8, pixels.data()));
  EXPECT_EQ(viewer.Lines(), (Lines{"ImageData::SetData no data given\n",
                                   "ImageData::SetData cannot hold 4 x 4 pixels of format 1 at pitch 3\n",
                                   "[Error]ImageData::SetData new failed to alloc 4294967296 bytes\n"}));
  EXPECT_EQ(image.GetData(), nullptr);
  EXPECT_EQ(image.GetWidth(), 0);
}

// At pitch 20, row 2 starts at byte 40, and pixel 3 of that row adds 3 * 3 bytes, giving 49. Rows
// -1 and 3 and columns -1 and 4 fall back to the first byte.
TEST(ImageDataTest, AddressesRowsAndPixelsAndFallsBackToTheFirstByte) {
  ImageData image;
  ASSERT_TRUE(image.CreateData(4, 3, IF_R8G8B8, 20));
  uint8_t* data = image.GetData();
  EXPECT_EQ(image.GetLine(2), data + 40);
  EXPECT_EQ(image.GetPixelAddress(3, 2), data + 49);
  for (int y : {-1, 3}) EXPECT_EQ(image.GetLine(y), data) << y;
  for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 3}}) EXPECT_EQ(image.GetPixelAddress(x, y), data);

  // P4 at width 10 has pitch 5, and x 3 is bit 12, byte 1; P1 at width 10 has pitch 2, and x 9 is
  // bit 9, byte 1.
  ASSERT_TRUE(image.CreateData(10, 3, IF_P4));
  EXPECT_EQ(image.GetPixelAddress(3, 1), image.GetData() + 5 + 1);
  ASSERT_TRUE(image.CreateData(10, 2, IF_P1));
  EXPECT_EQ(image.GetPixelAddress(9, 1), image.GetData() + 2 + 1);
}

// A 3 x 2 X8R8G8B8 image at pitch 16 (natural 12) with a palette and a key.
ImageData MakeOriginal() {
  ImageData image;
  EXPECT_TRUE(image.CreateData(3, 2, IF_R8G8B8));
  test::FillRows(image, {Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9}, Bytes{11, 12, 13, 14, 15, 16, 17, 18, 19}});
  // Converting to X8R8G8B8 at pitch 16 leaves 4 padding bytes per row (natural pitch 12) and
  // stores the key. The palette is set only afterwards, because this conversion replaces the
  // palette.
  EXPECT_TRUE(image.ConvertSelfTo(IF_X8R8G8B8, 16, false, 0x060504));
  Palette palette;
  palette.SetColor(5, 1, 2, 3);
  image.SetPalette(&palette);
  return image;
}

void ExpectCopyOf(const ImageData& copy, const ImageData& original) {
  EXPECT_EQ(copy.GetWidth(), 3);
  EXPECT_EQ(copy.GetHeight(), 2);
  EXPECT_EQ(copy.GetFormat(), IF_X8R8G8B8);
  EXPECT_EQ(copy.GetPitch(), 12);  // natural pitch, not the original's 16
  EXPECT_EQ(copy.GetColorKey(), 0x060504u);
  // The fourth byte of each pixel comes out as 0xFF after the conversion from R8G8B8.
  EXPECT_EQ(test::AllBytes(copy), (Bytes{1,  2,  3,  0xFF, 4,  5,  6,  0xFF, 7,  8,  9,  0xFF,  //
                                         11, 12, 13, 0xFF, 14, 15, 16, 0xFF, 17, 18, 19, 0xFF}));
  ASSERT_NE(copy.GetPalette(), nullptr);
  // The copy must hold its own palette, not share the original's pointer.
  EXPECT_NE(copy.GetPalette(), original.GetPalette());
  EXPECT_EQ(copy.GetPalette()->GetBlue(5), 3);
}

TEST(ImageDataTest, CopyConstructionCopiesRowsAtNaturalPitchPaletteAndKey) {
  const ImageData original = MakeOriginal();
  ASSERT_EQ(original.GetPitch(), 16);
  const ImageData copy(original);
  ExpectCopyOf(copy, original);
}

TEST(ImageDataTest, AssignmentReplacesEverythingAndSelfAssignmentKeepsTheImage) {
  const ImageData original = MakeOriginal();
  // The image first holds caller memory; assignment must replace it without freeing that memory.
  std::vector<uint8_t> foreign(8);
  ImageData image;
  ASSERT_TRUE(image.SetData(2, 2, 0, IF_R5G6B5, foreign.data()));
  image = original;
  ExpectCopyOf(image, original);
  EXPECT_NE(image.GetData(), original.GetData());
  ImageData& same = image;
  // Self-assignment through a reference must leave the copied image intact.
  image = same;
  ExpectCopyOf(image, original);
}

TEST(ImageDataTest, CopyOfAnEmptyImageIsEmpty) {
  const ImageData empty;
  // Copying an image with no pixels and no palette allocates neither.
  const ImageData copy(empty);
  EXPECT_EQ(copy.GetData(), nullptr);
  EXPECT_EQ(copy.GetWidth(), 0);
  EXPECT_EQ(copy.GetPalette(), nullptr);
}

TEST(ImageDataTest, SetPaletteStoresACopyOrNone) {
  ImageData image;
  Palette palette;
  palette.SetColor(1, 9, 8, 7);
  image.SetPalette(&palette);
  // Changing the source after SetPalette must not reach the stored copy.
  palette.SetColor(1, 0, 0, 0);
  ASSERT_NE(image.GetPalette(), nullptr);
  EXPECT_EQ(image.GetPalette()->GetRed(1), 9);
  image.SetPalette(nullptr);
  EXPECT_EQ(image.GetPalette(), nullptr);
}

// Stored bytes of one pixel, whether to attach a palette, and the expected GetPixel and
// GetRawPixel results.
struct PixelCase {
  ImageFormat format;
  Bytes stored;
  bool withPalette;  // entry 7 = (0x11, 0x22, 0x33)
  uint32_t pixel;
  uint32_t raw;
};
void PrintTo(const PixelCase& c, std::ostream* out) {
  *out << "format " << c.format << " raw " << c.raw << (c.withPalette ? " with palette" : "");
}

class PixelReadTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelReadTest, ReadsTheSecondPixelOfTheSecondRow) {
  const PixelCase& c = GetParam();
  ImageData image;
  ASSERT_TRUE(image.CreateData(2, 2, c.format));
  Bytes row(size_t(image.GetPitch()), 0);
  // The bytes start one pixel in, making them pixel (1, 1); row 0 stays zero.
  std::copy(c.stored.begin(), c.stored.end(), row.begin() + image.GetBytesPerPixel());
  test::FillRows(image, {Bytes{}, row});
  // CreateData gave P8 a black palette; removing it lets the palette-less P8 case read the index
  // itself.
  image.SetPalette(nullptr);
  if (c.withPalette) {
    Palette palette;
    palette.SetColor(7, 0x11, 0x22, 0x33);
    image.SetPalette(&palette);
  }
  EXPECT_EQ(image.GetPixel(1, 1), c.pixel);
  EXPECT_EQ(image.GetRawPixel(1, 1), c.raw);
}

// A1R5G5B5 0x7E01 and 0xFE01 differ only in the top bit, which gives alpha 0x00 or 0xFF, while
// X1R5G5B5 reads 0x7E01 with alpha 0xFF. R8G8B8 bytes 0x30, 0x20, 0x10 read as 0x102030. X8R8G8B8
// keeps 0x55 in the raw value but reports 0xFF as alpha.
INSTANTIATE_TEST_SUITE_P(
    Formats, PixelReadTest,
    ::testing::Values(PixelCase{IF_P8, {7}, true, 0xFF112233, 7}, PixelCase{IF_P8, {7}, false, 7, 7},
                      PixelCase{IF_A8, {0x40}, false, 0x40, 0x40},
                      PixelCase{IF_A1R5G5B5, test::Le16({0x7E01}), false, 0x00FF8308, 0x7E01},
                      PixelCase{IF_A1R5G5B5, test::Le16({0xFE01}), false, 0xFFFF8308, 0xFE01},
                      PixelCase{IF_X1R5G5B5, test::Le16({0x7E01}), false, 0xFFFF8308, 0x7E01},
                      PixelCase{IF_R5G6B5, test::Le16({0xFC21}), false, 0xFFFF8508, 0xFC21},
                      PixelCase{IF_R8G8B8, {0x30, 0x20, 0x10}, false, 0xFF102030, 0x102030},
                      PixelCase{IF_X8R8G8B8, test::Le32({0x55102030}), false, 0xFF102030, 0x55102030},
                      PixelCase{IF_A8R8G8B8, test::Le32({0x40102030}), false, 0x40102030, 0x40102030},
                      PixelCase{IF_A4R4G4B4, test::Le16({0x8F31}), false, 0x88FF3311, 0x8F31}));

TEST(ImageDataTest, PixelReadsOfOtherFormatsLogAndGiveZero) {
  ImageData image;
  // P4 is read by neither GetPixel nor GetRawPixel: each call logs format 11 and gives 0.
  ASSERT_TRUE(image.CreateData(4, 1, IF_P4));
  image.GetData()[0] = 0x12;
  test::ViewerListener viewer;
  EXPECT_EQ(image.GetPixel(0, 0), 0u);
  EXPECT_EQ(image.GetRawPixel(1, 0), 0u);
  EXPECT_EQ(viewer.Lines(),
            (Lines{"ImageData::GetPixel unsupported format 11\n\n", "ImageData::GetPixel unsupported format 11\n\n"}));
  // An image without pixels also reads 0.
  const ImageData empty;
  EXPECT_EQ(empty.GetPixel(0, 0), 0u);
}

TEST(ImageFormatTest, BitsBytesAndNaturalPitchFollowTheFormatTable) {
  // Indexed by format code 0 to 13. Width 7 at 4, 1 and 2 bits needs 28, 7 and 14 bits, so 4, 1
  // and 2 bytes.
  const int bits[] = {0, 8, 16, 15, 16, 24, 32, 32, 8, 16, 0, 4, 1, 2};
  const int bytes[] = {0, 1, 2, 2, 2, 3, 4, 4, 1, 2, 0, 0, 0, 0};
  const int64_t pitchOf7[] = {0, 7, 14, 14, 14, 21, 28, 28, 7, 14, 0, 4, 1, 2};
  for (int code = 0; code < 14; ++code) {
    EXPECT_EQ(GetBitsPerPixel(ImageFormat(code)), bits[code]) << code;
    EXPECT_EQ(GetBytesPerPixel(ImageFormat(code)), bytes[code]) << code;
    EXPECT_EQ(GetNaturalPitch(ImageFormat(code), 7), pitchOf7[code]) << code;
  }
  // Codes outside the table give 0 bits.
  EXPECT_EQ(GetBitsPerPixel(ImageFormat(99)), 0);
  EXPECT_EQ(GetBitsPerPixel(ImageFormat(-1)), 0);
  // The natural pitch is 64-bit, so 0x7FFFFFFF pixels of 4 bytes do not wrap.
  EXPECT_EQ(GetNaturalPitch(IF_A8R8G8B8, 0x7FFFFFFF), int64_t{0x7FFFFFFF} * 4);
}

TEST(ImageFormatTest, FormatFromDepthAndFormatHasAlpha) {
  // Depths without a matching format, such as 0, 12 and 64, map to IF_NONE.
  const std::pair<int, ImageFormat> depths[] = {{1, IF_P1},        {2, IF_P2},      {4, IF_P4},      {8, IF_P8},
                                                {15, IF_X1R5G5B5}, {16, IF_R5G6B5}, {24, IF_R8G8B8}, {32, IF_X8R8G8B8},
                                                {0, IF_NONE},      {12, IF_NONE},   {64, IF_NONE}};
  for (auto [bits, format] : depths) EXPECT_EQ(FormatFromDepth(bits), format) << bits;
  for (int code = 0; code < 14; ++code) {
    // Only codes 2, 7, 8 and 9 have alpha.
    const bool alpha = code == 2 || code == 7 || code == 8 || code == 9;
    EXPECT_EQ(FormatHasAlpha(ImageFormat(code)), alpha) << code;
  }
}

}  // namespace
}  // namespace corvane
