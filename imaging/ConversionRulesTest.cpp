// ConvertInto and ConvertSelfTo beyond the per-pixel table: temporary
// palettes, the row rule of P4/P1 sources, clipping, and replacing pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imaging/ImageData.h"
#include "imaging/ImagingTestSupport.h"
#include "imaging/Palette.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

using test::Bytes;
using Lines = std::vector<std::string>;
// Fill byte for target buffers, so the expected bytes can tell what a conversion wrote from what
// it left alone: every 0xEE in an expectation is a byte nobody touched.
constexpr uint8_t kUntouched = 0xEE;

// Uses EXPECT_TRUE rather than ASSERT_TRUE because gtest's ASSERT macros can only be used in
// functions returning void, and this helper returns the image.
ImageData Filled(int width, int height, ImageFormat format, const std::vector<Bytes>& rows) {
  ImageData image;
  EXPECT_TRUE(image.CreateData(width, height, format));
  test::FillRows(image, rows);
  return image;
}

// memset covers GetDataSize() bytes, so pitch padding is marked as well as the pixels.
ImageData Untouched(int width, int height, ImageFormat format) {
  ImageData image;
  EXPECT_TRUE(image.CreateData(width, height, format));
  std::memset(image.GetData(), kUntouched, size_t(image.GetDataSize()));
  return image;
}

// 4 x 3 R8G8B8 whose byte i of row r is 0x10 * r + i.
ImageData Rgb4x3() {
  // Each pixel takes three bytes, so pixel x of row r starts at byte 3 * x; pixel (2,1), for
  // example, is 0x16, 0x17, 0x18.
  return Filled(4, 3, IF_R8G8B8,
                {Bytes{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B},
                 Bytes{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B},
                 Bytes{0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B}});
}

// With the palette removed, the conversion makes up a grey palette in which index i reads as
// (i,i,i); P8 indices 0, 7, 255 come out as those grey levels.
TEST(TemporaryPaletteTest, PaletteSourcesWithoutPaletteReadGreys) {
  ImageData p8 = Filled(3, 1, IF_P8, {Bytes{0, 7, 255}});
  p8.SetPalette(nullptr);
  ImageData rgb = Untouched(3, 1, IF_R8G8B8);
  ASSERT_TRUE(p8.ConvertInto(&rgb, false, 0));
  EXPECT_EQ(test::AllBytes(rgb), (Bytes{0, 0, 0, 7, 7, 7, 255, 255, 255}));

  // P1 stores pixel 0 in the top bit, so 0x40 is indices 0 and 1; the made-up palette maps index 1
  // to grey 1, not white.
  ImageData p1 = Filled(2, 1, IF_P1, {Bytes{0x40}});
  p1.SetPalette(nullptr);
  ImageData rgb2 = Untouched(2, 1, IF_R8G8B8);
  ASSERT_TRUE(p1.ConvertInto(&rgb2, false, 0));
  EXPECT_EQ(test::AllBytes(rgb2), (Bytes{0, 0, 0, 1, 1, 1}));
}

TEST(TemporaryPaletteTest, IndicesBeyondAShortPaletteReadBlack) {
  ImageData p8 = Filled(2, 1, IF_P8, {Bytes{3, 200}});
  Palette four;
  four.Create(4);
  four.SetColor(3, 1, 2, 3);
  p8.SetPalette(&four);
  ImageData rgb = Untouched(2, 1, IF_R8G8B8);
  ASSERT_TRUE(p8.ConvertInto(&rgb, false, 0));
  // Entry 3 is (1,2,3) and is written blue first as 3,2,1; index 200 lies past the four entries
  // and reads as black.
  EXPECT_EQ(test::AllBytes(rgb), (Bytes{3, 2, 1, 0, 0, 0}));
}

TEST(TemporaryPaletteTest, TheTargetPaletteIsNotTouched) {
  ImageData p4 = Filled(2, 1, IF_P4, {Bytes{0x10}});
  p4.GetPalette()->SetColor(1, 200, 100, 50);
  ImageData p8 = Untouched(2, 1, IF_P8);
  ASSERT_TRUE(p4.ConvertInto(&p8, false, 0));
  // A P4 to P8 conversion copies indices, not colours: byte 0x10 gives indices 1 and 0. The
  // target's entry 1 keeps red 0 although the source's entry 1 is 200.
  EXPECT_EQ(test::AllBytes(p8), (Bytes{1, 0}));
  EXPECT_EQ(p8.GetPalette()->GetRed(1), 0);
}

// The requested start (2,1) is not used for sub-byte sources. Rows are read from row 0, and once
// the source runs out, target rows start again from source row 0.
TEST(TopRowsRuleTest, SubBytePalettesIgnoreXAndYAndRepeatRowZeroBelowTheSource) {
  // 0x12 0x30 unpack to indices 1,2,3 and 0x45 0x60 to 4,5,6; target row 2 is below the source's
  // two rows and repeats 1,2,3.
  ImageData p4 = Filled(3, 2, IF_P4, {Bytes{0x12, 0x30}, Bytes{0x45, 0x60}});
  ImageData p8 = Untouched(3, 3, IF_P8);
  ASSERT_TRUE(p4.ConvertInto(&p8, false, 0, 2, 1, 0, 3));
  EXPECT_EQ(test::AllBytes(p8), (Bytes{1, 2, 3, 4, 5, 6, 1, 2, 3}));

  // 0x80 0x80 set only pixels 0 and 8 of the 9, and both target rows receive that same row.
  ImageData p1 = Filled(9, 1, IF_P1, {Bytes{0x80, 0x80}});
  ImageData wide = Untouched(9, 2, IF_P8);
  ASSERT_TRUE(p1.ConvertInto(&wide, false, 0, 5, 0, 0, 2));
  EXPECT_EQ(test::AllBytes(wide), (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1}));

  // 0x1B is 00 01 10 11 and 0x80 gives 10, so row 0 is 0,1,2,3,2. 0xE4 0x40 give 3,2,1,0,1. Target
  // row 2 repeats row 0.
  ImageData p2 = Filled(5, 2, IF_P2, {Bytes{0x1B, 0x80}, Bytes{0xE4, 0x40}});
  ImageData fromP2 = Untouched(5, 3, IF_P8);
  ASSERT_TRUE(p2.ConvertInto(&fromP2, false, 0, 3, 1, 0, 3));
  EXPECT_EQ(test::AllBytes(fromP2), (Bytes{0, 1, 2, 3, 2, 3, 2, 1, 0, 1, 0, 1, 2, 3, 2}));
}

TEST(ClippingTest, ARectangleReachingPastTheSourceIsClippedToIt) {
  const ImageData source = Rgb4x3();
  ImageData target = Untouched(3, 3, IF_X8R8G8B8);
  // Start (2,1) with size 10 x 10 is clipped to the 2 x 2 pixels left in the source. The X8R8G8B8
  // fourth byte is written as 0xFF, and the third target column and row stay 0xEE.
  ASSERT_TRUE(source.ConvertInto(&target, false, 0, 2, 1, 10, 10));
  EXPECT_EQ(test::AllBytes(target), (Bytes{0x16, 0x17, 0x18, 0xFF, 0x19, 0x1A, 0x1B, 0xFF, 0xEE, 0xEE, 0xEE, 0xEE,  //
                                           0x26, 0x27, 0x28, 0xFF, 0x29, 0x2A, 0x2B, 0xFF, 0xEE, 0xEE, 0xEE, 0xEE,  //
                                           0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
}

TEST(ClippingTest, ASmallerTargetGetsOnlyWhatFits) {
  const ImageData source = Rgb4x3();
  ImageData target = Untouched(2, 2, IF_X8R8G8B8);
  // With no rectangle given, reading starts at (0,0), and only the 2 x 2 that fits in the target
  // is written.
  ASSERT_TRUE(source.ConvertInto(&target, false, 0));
  EXPECT_EQ(test::AllBytes(target), (Bytes{0x00, 0x01, 0x02, 0xFF, 0x03, 0x04, 0x05, 0xFF,  //
                                           0x10, 0x11, 0x12, 0xFF, 0x13, 0x14, 0x15, 0xFF}));
}

TEST(ClippingTest, TheSameFormatCopyStopsAtTheSourceRowEndAndTheTargetSize) {
  const ImageData source = Rgb4x3();
  ImageData target = Untouched(3, 2, IF_R8G8B8);
  // From (2,1) only two pixels (six bytes) remain in each source row, so the third target pixel of
  // each row keeps 0xEE.
  ASSERT_TRUE(source.ConvertInto(&target, false, 0, 2, 1));
  EXPECT_EQ(test::AllBytes(target), (Bytes{0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0xEE, 0xEE, 0xEE,  //
                                           0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0xEE, 0xEE, 0xEE}));
}

TEST(ClippingTest, NegativeStartsAreRefusedAndEmptyRectanglesWriteNothing) {
  const ImageData source = Rgb4x3();
  ImageData target = Untouched(4, 3, IF_X8R8G8B8);
  const Bytes before = test::AllBytes(target);
  test::ViewerListener viewer;
  // A negative start is refused with a message, and so is a null target; the listener collects
  // both messages in order.
  EXPECT_FALSE(source.ConvertInto(&target, false, 0, -1, 0));
  EXPECT_FALSE(source.ConvertInto(nullptr, false, 0));
  EXPECT_EQ(viewer.Lines(), (Lines{"ImageData::ConvertInto rectangle starts outside the source at (-1,0)\n",
                                   "ImageData::ConvertInto no targetdata\n"}));
  // A start equal to the width (4) or the height (3), or a negative height, returns true but
  // changes no byte, as the final comparison with before checks.
  EXPECT_TRUE(source.ConvertInto(&target, false, 0, 4, 0));
  EXPECT_TRUE(source.ConvertInto(&target, false, 0, 0, 3));
  EXPECT_TRUE(source.ConvertInto(&target, false, 0, 0, 0, 2, -1));
  EXPECT_EQ(test::AllBytes(target), before);
}

TEST(ConvertSelfToTest, SameFormatWithoutAlphaIsLeftAlone) {
  ImageData image = Filled(2, 1, IF_R5G6B5, {test::Le16({0x0883, 0x1234})});
  const uint8_t* before = image.GetData();
  // Same format: the image is not rewritten even with the key flag set and 0x0883 being the key in
  // 5-6-5. The data pointer stays the same, so no new buffer was made.
  EXPECT_TRUE(image.ConvertSelfTo(IF_R5G6B5, 0, true, 0x081018));
  EXPECT_EQ(image.GetData(), before);
  EXPECT_EQ(test::AllBytes(image), test::Le16({0x0883, 0x1234}));
}

TEST(ConvertSelfToTest, AlphaFormatsAreRekeyedInPlace) {
  ImageData image = Filled(2, 1, IF_A8R8G8B8, {test::Le32({0xFF081018, 0x80102030})});
  // For an alpha format, a same-format call still applies the key. The pixel whose RGB is 0x081018
  // gets alpha 0, the other keeps 0x80, and the key is stored on the image.
  EXPECT_TRUE(image.ConvertSelfTo(IF_A8R8G8B8, 0, true, 0x081018));
  EXPECT_EQ(test::AllBytes(image), test::Le32({0x00081018, 0x80102030}));
  EXPECT_EQ(image.GetColorKey(), 0x081018u);
}

TEST(ConvertSelfToTest, ReplacesPixelsAtTheGivenPitchAndDropsThePalette) {
  ImageData image = Filled(2, 1, IF_P8, {Bytes{1, 0}});
  image.GetPalette()->SetColor(1, 0x10, 0x20, 0x30);
  // Pitch 12 is wider than the natural 2 * 4 = 8 bytes. The four extra bytes of the row come out
  // zero, and so does the fourth byte of the first pixel.
  ASSERT_TRUE(image.ConvertSelfTo(IF_X8R8G8B8, 12));
  EXPECT_EQ(image.GetFormat(), IF_X8R8G8B8);
  EXPECT_EQ(image.GetPitch(), 12);
  EXPECT_EQ(image.GetNaturalPitch(), 8);
  EXPECT_EQ(image.GetPalette(), nullptr);
  EXPECT_EQ(test::AllBytes(image), (Bytes{0x30, 0x20, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ConvertSelfToTest, ToP8KeepsTheWorkingPalette) {
  ImageData image = Filled(2, 1, IF_P4, {Bytes{0x1F}});
  image.GetPalette()->SetColor(1, 200, 100, 50);
  // 0x1F unpacks to indices 1 and 15. The image keeps a 16-entry palette holding the source's
  // colours.
  ASSERT_TRUE(image.ConvertSelfTo(IF_P8));
  EXPECT_EQ(test::AllBytes(image), (Bytes{1, 15}));
  ASSERT_NE(image.GetPalette(), nullptr);
  EXPECT_EQ(image.GetPalette()->GetCount(), 16u);
  EXPECT_EQ(image.GetPalette()->GetGreen(1), 100);

  ImageData grey = Filled(2, 1, IF_P4, {Bytes{0x1F}});
  grey.SetPalette(nullptr);
  // Without a palette, the made-up grey palette becomes the image's palette, so entry 15 has blue
  // 15.
  ASSERT_TRUE(grey.ConvertSelfTo(IF_P8));
  ASSERT_NE(grey.GetPalette(), nullptr);
  EXPECT_EQ(grey.GetPalette()->GetCount(), 16u);
  EXPECT_EQ(grey.GetPalette()->GetBlue(15), 15);
}

TEST(ConvertSelfToTest, ASubRectangleBecomesTheWholeImage) {
  ImageData image = Rgb4x3();
  // The rectangle (1,1) of 2 x 5 is clipped to source rows 1 and 2. The pitch stays 16 (4 pixels *
  // 4 bytes), so each row ends in 8 zero bytes.
  ASSERT_TRUE(image.ConvertSelfTo(IF_X8R8G8B8, 0, false, 0, 1, 1, 2, 5));
  EXPECT_EQ(image.GetWidth(), 2);
  EXPECT_EQ(image.GetHeight(), 2);
  EXPECT_EQ(image.GetPitch(), 16);  // natural pitch of the former width
  EXPECT_EQ(test::AllBytes(image), (Bytes{0x13, 0x14, 0x15, 0xFF, 0x16, 0x17, 0x18, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                          0x23, 0x24, 0x25, 0xFF, 0x26, 0x27, 0x28, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ConvertSelfToTest, FailuresLeaveTheImageAsItWas) {
  ImageData image = Rgb4x3();
  const Bytes before = test::AllBytes(image);
  test::ViewerListener viewer;
  // The start y = -2 is refused before anything changes.
  EXPECT_FALSE(image.ConvertSelfTo(IF_R5G6B5, 0, true, 0x081018, 0, -2));
  EXPECT_EQ(viewer.Lines(), Lines{"ImageData::ConvertSelfTo rectangle starts outside the source at (0,-2)\n"});

  ImageData r565 = Filled(1, 1, IF_R5G6B5, {test::Le16({0xFFFF})});
  // R5G6B5 to R8G8B8 has no table entry. ConvertInto reports the missing pair, and ConvertSelfTo
  // then adds its own line with the key flag and the key in hex.
  EXPECT_FALSE(r565.ConvertSelfTo(IF_R8G8B8, 0, true, 0x081018));
  EXPECT_EQ(viewer.Lines(), (Lines{"ImageData::ConvertInto missing conversion code from 4 to 5\n",
                                   "ImageData::ConvertSelfTo Unsupported Conversion 4 to 5 (1,81018).\n\n"}));
  EXPECT_EQ(r565.GetFormat(), IF_R5G6B5);
  EXPECT_EQ(test::AllBytes(r565), test::Le16({0xFFFF}));
  EXPECT_EQ(test::AllBytes(image), before);
}

// An attached image whose conversion would need more than 2 GiB is refused
// before anything is read or allocated.
TEST(ConvertSelfToTest, ATargetSizeBeyond32BitsIsRefused) {
  uint8_t pixel = 0;
  ImageData image;
  // Attaches the caller's one-byte buffer as a 0x40000000 x 1 P8 image. At four bytes per A8R8G8B8
  // pixel, that is 4 * 2^30 = 4294967296 bytes, which does not fit in 32 bits.
  ASSERT_TRUE(image.SetData(0x40000000, 1, 0, IF_P8, &pixel));
  test::ViewerListener viewer;
  EXPECT_FALSE(image.ConvertSelfTo(IF_A8R8G8B8));
  EXPECT_EQ(viewer.Lines(), Lines{"[Error]ImageData::ConvertSelfTo new failed to alloc 4294967296 bytes\n"});
  // The attached pointer is still in place, so the image kept its data.
  EXPECT_EQ(image.GetData(), &pixel);
}

}  // namespace
}  // namespace corvane
