/*
 * Tests of the TGA loader and saver, run through one CFormatTGA in a scratch directory. Synthetic
 * files are an 18-byte TgaHeader followed by raw bytes, written by LoadBytes and checked row by
 * row, while fixture files cover the same layouts end to end. Parameterised suites walk refused
 * files with their log lines, run-length packets, 16-bit depths, saved formats and saved headers.
 * Plain tests cover CanLoad, colour maps, merging an alpha image on save, and the formats the
 * saver refuses.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "imaging/BmpTgaTestSupport.h"
#include "imaging/FormatTGA.h"
#include "tests/support/ViewerListener.h"
#include "text/TestDirectory.h"

namespace corvane {
namespace {

using test::Bytes;
using test::Le16;
using Lines = std::vector<std::string>;
using Rows = std::vector<Bytes>;

// Builds a file header whose defaults describe an uncompressed type 2 picture of 2 x 2 pixels at
// 24 bits, so each test sets only the fields it varies.
struct TgaHeader {
  uint8_t idLength = 0;
  uint8_t colourMapType = 0;
  uint8_t imageType = 2;
  uint16_t mapFirst = 0;
  uint16_t mapLength = 0;
  uint8_t mapBits = 0;
  uint16_t width = 2;
  uint16_t height = 2;
  uint8_t bits = 24;
  uint8_t descriptor = 0;

  // Layout: id length, map type, image type, map first and length as little-endian words, map
  // entry bits, an x and y origin written as zero words, width, height, bits per pixel,
  // descriptor; 3 + 4 + 1 + 8 + 2 = 18 bytes.
  Bytes Build() const {
    return test::Concat({{idLength, colourMapType, imageType},
                         Le16({mapFirst, mapLength}),
                         {mapBits},
                         Le16({0, 0, width, height}),
                         {bits, descriptor}});
  }
};

// The grey picture with alpha of the 16-bit grey fixtures: alpha
// 255 - 30 * x - 5 * y, but row 2 grey 100 with alpha 200 throughout.
test::Picture GreyOfGreyAlpha() {
  // Starts from the grey fixture picture, seven pixels wide and five rows tall.
  test::Picture picture = test::Grey();
  // Row 2 becomes seven pixels of grey 100 in each of the three channels.
  picture[2].assign(7, 100 * 0x010101);
  return picture;
}
test::Picture AlphaOfGreyAlpha() {
  test::Picture picture(5);
  for (uint32_t y = 0; y < 5; ++y) {
    // For example x = 2, y = 1 gives 255 - 60 - 5 = 190, and the far corner x = 6, y = 4 still
    // leaves 255 - 180 - 20 = 55.
    for (uint32_t x = 0; x < 7; ++x) picture[y].push_back(y == 2 ? 200 : 255 - 30 * x - 5 * y);
  }
  return picture;
}

class TgaTest : public ::testing::Test {
 protected:
  // Writes the bytes as picture.tga in the scratch directory and loads its single image; the
  // refused suite checks its log lines against that same path.
  std::unique_ptr<ImageData> LoadBytes(const Bytes& bytes) {
    return test::LoadOne(tga, directory.MakeFile("picture.tga", test::AsText(bytes)));
  }

  CFormatTGA tga;
  // Scratch directory; every written and loaded file in these tests lives inside it.
  test::TestDirectory directory;
};

struct FixtureCase {
  const char* file;
  ImageFormat format;
  test::Picture picture;
  // Left empty, the alpha channel is not compared.
  test::Picture alphas = {};  // checked when given
};
// Names each case by its fixture file in test output.
void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.file; }

class TgaFixtureTest : public TgaTest, public ::testing::WithParamInterface<FixtureCase> {};

// Files written by another program load with every pixel in place.
TEST_P(TgaFixtureTest, LoadsThePicture) {
  const FixtureCase& c = GetParam();
  std::unique_ptr<ImageData> image = test::LoadOne(tga, test::FixturePath(c.file));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetFormat(), c.format);
  EXPECT_EQ(test::ColoursOf(*image), c.picture);
  // Alphas are compared only for the cases that give them.
  if (!c.alphas.empty()) EXPECT_EQ(test::AlphasOf(*image), c.alphas);
}

// Sixteen-bit colour loads as X1R5G5B5 without attribute bits and as A1R5G5B5 with one, whose rows
// alternate full and zero alpha; colour-mapped and grey 8-bit files stay IF_P8; 16-bit grey files
// widen to A8R8G8B8 whether run-length or not; right-to-left and top-right files give the same
// bars as the plain ones.
INSTANTIATE_TEST_SUITE_P(Fixtures, TgaFixtureTest,
                         ::testing::Values(FixtureCase{"tga/tga16.tga", IF_X1R5G5B5, test::Bars()},
                                           FixtureCase{"tga/tga24.tga", IF_R8G8B8, test::Bars()},
                                           FixtureCase{"tga/tga24_rle_topdown.tga", IF_R8G8B8, test::Bars()},
                                           FixtureCase{"tga/tga32.tga", IF_A8R8G8B8, test::Bars(),
                                                       test::AlphaRows({0, 51, 102, 153, 204})},
                                           FixtureCase{"tga/tga8_colormap.tga", IF_P8, test::Bars()},
                                           FixtureCase{"tga/tga8_colormap_rle.tga", IF_P8, test::Bars()},
                                           FixtureCase{"tga/tga8_grey.tga", IF_P8, test::Grey()},
                                           FixtureCase{"tga/tga24_right_to_left.tga", IF_R8G8B8, test::Bars()},
                                           FixtureCase{"tga/tga24_top_right.tga", IF_R8G8B8, test::Bars()},
                                           FixtureCase{"tga/tga16_alpha.tga", IF_A1R5G5B5, test::Bars(),
                                                       test::AlphaRows({255, 0, 255, 0, 255})},
                                           FixtureCase{"tga/tga16_grey_alpha.tga", IF_A8R8G8B8, GreyOfGreyAlpha(),
                                                       AlphaOfGreyAlpha()},
                                           FixtureCase{"tga/tga16_grey_alpha_rle.tga", IF_A8R8G8B8,
                                                       GreyOfGreyAlpha(), AlphaOfGreyAlpha()}));

TEST_F(TgaTest, CanLoadTakesTheFooterOrTheName) {
  // Eight zero bytes, the signature and a dot; the case that should count appends the closing zero
  // byte itself.
  const std::string footer = std::string(8, '\0') + "TRUEVISION-XFILE" + ".";
  // A .tga name is enough whatever the contents, even none, and the extension matches in any
  // letter case.
  EXPECT_TRUE(tga.CanLoad(directory.MakeFile("picture.tga", "no footer")));
  EXPECT_TRUE(tga.CanLoad(directory.MakeFile("PICTURE.TgA", "")));
  // Under another name the footer decides: 40 filler bytes, then the footer with its closing zero
  // byte, is accepted.
  EXPECT_TRUE(tga.CanLoad(directory.MakeFile("picture.dat", std::string(40, 'x') + footer + '\0')));
  EXPECT_FALSE(tga.CanLoad(directory.MakeFile("other.dat", std::string(40, 'x'))));
  // The footer alone, with nothing before it and no closing zero byte, is not enough.
  EXPECT_FALSE(tga.CanLoad(directory.MakeFile("short.dat", footer)));
  // A missing file is neither claimed nor loaded.
  EXPECT_FALSE(tga.CanLoad(directory.PathOf("missing.tga")));
  EXPECT_EQ(tga.Load(directory.PathOf("missing.tga")), nullptr);
}

TEST_F(TgaTest, OtherDepthsAreRefused) {
  // 12 bits per pixel maps to no format, so loading stops right after the header.
  EXPECT_EQ(LoadBytes(test::Concat({TgaHeader{.bits = 12}.Build(), Bytes(8, 1)})), nullptr);
}

// The identification field and a colour map beside true-colour pixels are
// skipped, whatever the size of the map's entries.
TEST_F(TgaTest, TrueColourSkipsTheColourMap) {
  for (uint8_t entryBits : {16, 24, 32}) {
    const uint16_t entries = 3;
    // Each map is 6, 9 or 12 bytes of 0xAA, bytes that would show up in the rows if any were taken
    // for pixels.
    const Bytes map(size_t(entries) * (entryBits / 8), 0xAA);
    // A 2 x 1 picture at 24 bits after a 2-byte id field and the map, so the six pixel bytes end
    // the file.
    const Bytes file = test::Concat(
        {TgaHeader{.idLength = 2, .colourMapType = 1, .mapLength = entries, .mapBits = entryBits, .height = 1}.Build(),
         {'i', 'd'},
         map,
         {1, 2, 3, 4, 5, 6}});
    std::unique_ptr<ImageData> image = LoadBytes(file);
    ASSERT_NE(image, nullptr);
    // The rows must be the raw stored bytes, untouched by any map entry; the entry size is printed
    // on failure.
    EXPECT_EQ(test::RowsOf(*image), (Rows{{1, 2, 3, 4, 5, 6}})) << int(entryBits);
  }
}

TEST_F(TgaTest, ColourMapEntriesFillThePaletteFromTheirFirstIndex) {
  // 32-bit entries from index 254; the third would be entry 256 and is skipped.
  const Bytes map = {0x00, 0x00, 0xFF, 0x80, 0xFF, 0x00, 0x00, 0x80, 0x11, 0x22, 0x33, 0x44};
  // Entries are stored blue, green, red, alpha: 00 00 FF 80 is red at index 254 and FF 00 00 80
  // blue at 255, which the pixels 254 and 255 pick.
  std::unique_ptr<ImageData> wide = LoadBytes(test::Concat(
      {TgaHeader{
           .colourMapType = 1, .imageType = 1, .mapFirst = 254, .mapLength = 3, .mapBits = 32, .height = 1, .bits = 8}
           .Build(),
       map,
       {254, 255}}));
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(test::ColoursOf(*wide), (test::Picture{{test::kRed, test::kBlue}}));

  // 16-bit entries are 5-5-5 words.
  std::unique_ptr<ImageData> narrow = LoadBytes(test::Concat(
      {TgaHeader{.colourMapType = 1, .imageType = 1, .mapLength = 2, .mapBits = 16, .height = 1, .bits = 8}.Build(),
       Le16({0x03E0, 0x001F}),
       {1, 0}}));
  ASSERT_NE(narrow, nullptr);
  // 0x03E0 sets only the middle five bits, green, at index 0, and 0x001F only the low five, blue,
  // at index 1; pixels 1 then 0 give blue then green.
  EXPECT_EQ(test::ColoursOf(*narrow), (test::Picture{{test::kBlue, test::kGreen}}));
}

struct RefusedCase {
  const char* name;
  Bytes file;
  const char* message;  // after "[Error]<path>: "
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class TgaRefusedTest : public TgaTest, public ::testing::WithParamInterface<RefusedCase> {};

// A picture above the budget is refused, whatever the file holds; so is a
// file that cannot hold the pixels it declares. Both before the picture is
// allocated. Run-length packets that end before the last pixel leave pixels
// missing: refused too.
TEST_P(TgaRefusedTest, WithALogLine) {
  const RefusedCase& c = GetParam();
  test::ViewerListener viewer;
  // Refusal returns null and the log holds just the error line naming the scratch file.
  EXPECT_EQ(LoadBytes(c.file), nullptr);
  EXPECT_EQ(viewer.Lines(), test::ErrorLine(directory.PathOf("picture.tga"), c.message));
}

// A 2 x 2 run-length file of the depth holding `data`.
Bytes RunLength(uint8_t bits, const Bytes& data) {
  // Type 10 at the header's default 2 x 2; only the depth and the bytes after the header vary.
  return test::Concat({TgaHeader{.imageType = 10, .bits = bits}.Build(), data});
}
// Shared by every case whose packets pass the size check but run out before the fourth pixel.
constexpr char kRunLengthCut[] = "run-length data ends before the last of 2 x 2 pixels";

// Worked sizes: 2 x 2 at 24 bits needs 12 bytes; a 256-entry 24-bit map puts the pixels 768 bytes
// in, past the 40 that follow the header, so none are held; the budget is 67108864 pixels, which
// 8192 x 8192 meets exactly and 8192 x 8193 exceeds; run-length needs a packet byte plus a pixel
// per 128 pixels, 524288 x 5 = 2621440 bytes at 32 bits, and 2 bytes for 2 x 2 at 8 bits, so
// {0x81, 5} passes yet fills one row.
INSTANTIATE_TEST_SUITE_P(
    Files, TgaRefusedTest,
    ::testing::Values(
        RefusedCase{"top row missing", test::Concat({TgaHeader{}.Build(), Bytes(6, 1)}),
                    "2 x 2 pixels need at least 12 bytes, the file holds 6"},
        RefusedCase{"top row cut short", test::Concat({TgaHeader{}.Build(), Bytes(9, 1)}),
                    "2 x 2 pixels need at least 12 bytes, the file holds 9"},
        RefusedCase{
            "pixels behind a colour map cut short",
            test::Concat(
                {TgaHeader{.colourMapType = 1, .imageType = 1, .mapLength = 256, .mapBits = 24, .bits = 8}.Build(),
                 Bytes(40, 1)}),
            "2 x 2 pixels need at least 4 bytes, the file holds 0"},
        RefusedCase{"65535 x 8191 in 82 bytes",
                    test::Concat({TgaHeader{.width = 65535, .height = 8191}.Build(), Bytes(64, 0)}),
                    "65535 x 8191 pixels is too large a picture (at most 67108864 pixels)"},
        RefusedCase{"8192 x 8192 at 32 bits in 82 bytes",
                    test::Concat({TgaHeader{.width = 8192, .height = 8192, .bits = 32}.Build(), Bytes(64, 0)}),
                    "8192 x 8192 pixels need at least 268435456 bytes, the file holds 64"},
        RefusedCase{"one row above the budget", TgaHeader{.width = 8192, .height = 8193, .bits = 8}.Build(),
                    "8192 x 8193 pixels is too large a picture (at most 67108864 pixels)"},
        RefusedCase{"run-length 8192 x 8192 at 32 bits in 82 bytes",
                    test::Concat({TgaHeader{.imageType = 10, .width = 8192, .height = 8192, .bits = 32}.Build(),
                                  Bytes(64, 0xFF)}),
                    "8192 x 8192 pixels need at least 2621440 bytes, the file holds 64"},
        RefusedCase{"run-length, one row above the budget",
                    test::Concat({TgaHeader{.imageType = 11, .width = 8192, .height = 8193, .bits = 8}.Build(),
                                  Bytes(64, 0xFF)}),
                    "8192 x 8193 pixels is too large a picture (at most 67108864 pixels)"},
        RefusedCase{"run-length data ends a row short", RunLength(8, {0x81, 5}), kRunLengthCut},
        RefusedCase{"run-length data ends inside a literal packet", RunLength(8, {0x02, 1, 2}), kRunLengthCut},
        RefusedCase{"run-length data ends before a packet's pixel", RunLength(16, {0x81, 0x34, 0x12, 0x81, 0x78}),
                    kRunLengthCut},
        RefusedCase{"grey and alpha a byte short",
                    test::Concat({TgaHeader{.imageType = 3, .bits = 16, .descriptor = 8}.Build(), Bytes(7, 1)}),
                    "2 x 2 pixels need at least 8 bytes, the file holds 7"},
        RefusedCase{"largest", TgaHeader{.width = 65535, .height = 65535, .bits = 32}.Build(),
                    "65535 x 65535 pixels is too large a picture (at most 67108864 pixels)"}));

TEST_F(TgaTest, SidesOfZeroAreRefusedWithALogLine) {
  test::ViewerListener viewer;
  EXPECT_EQ(LoadBytes(TgaHeader{.width = 0, .height = 5}.Build()), nullptr);
  // The zero side is caught by ImageData::CreateData, whose own log line appears in place of the
  // loader's error line.
  EXPECT_EQ(viewer.Lines(), (Lines{"ImageData::CreateData cannot hold 0 x 5 pixels of format 5 at pitch 0\n"}));
}

struct RleCase {
  const char* name;
  uint8_t imageType;
  uint8_t bits;
  uint8_t descriptor;
  Bytes data;
  Rows rows;  // top row first
};
void PrintTo(const RleCase& c, std::ostream* out) { *out << c.name; }

class TgaRleTest : public TgaTest, public ::testing::WithParamInterface<RleCase> {};

// Packets decode into a 2 x 2 image; nothing a file says writes outside it.
TEST_P(TgaRleTest, DecodesWithinTheImage) {
  const RleCase& c = GetParam();
  std::unique_ptr<ImageData> image = LoadBytes(
      test::Concat({TgaHeader{.imageType = c.imageType, .bits = c.bits, .descriptor = c.descriptor}.Build(), c.data}));
  ASSERT_NE(image, nullptr);
  // Rows are compared top row first, after any mirroring and grey widening.
  EXPECT_EQ(test::RowsOf(*image), c.rows);
}

// Bottom-up unless 0x20 is set: 0x82 repeats 5 three times, filling the bottom row and the first
// top pixel, then 0x00 adds one literal 6; 0xFF and 0x7F ask for 128 pixels but decoding stops at
// the fourth, leaving 5, 6 and 7 unread; with 0x10 each row is reversed after decoding; 16-bit
// grey widens each pixel to grey, grey, grey, alpha.
INSTANTIATE_TEST_SUITE_P(
    Rle, TgaRleTest,
    ::testing::Values(
        RleCase{"packets run across rows", 11, 8, 0, {0x82, 5, 0x00, 6}, {{5, 6}, {5, 5}}},
        RleCase{"top-down rows", 11, 8, 0x20, {0x01, 1, 2, 0x81, 3}, {{1, 2}, {3, 3}}},
        RleCase{"repeated packet longer than the image", 11, 8, 0, {0xFF, 7}, {{7, 7}, {7, 7}}},
        RleCase{"literal packet longer than the image", 11, 8, 0, {0x7F, 1, 2, 3, 4, 5, 6, 7}, {{3, 4}, {1, 2}}},
        RleCase{"sixteen bits",
                10,
                16,
                0,
                {0x81, 0x34, 0x12, 0x01, 0x78, 0x56, 0xBC, 0x9A},
                {{0x78, 0x56, 0xBC, 0x9A}, {0x34, 0x12, 0x34, 0x12}}},
        RleCase{"thirty-two bits",
                10,
                32,
                0,
                {0x81, 1, 2, 3, 4, 0x81, 5, 6, 7, 8},
                {{5, 6, 7, 8, 5, 6, 7, 8}, {1, 2, 3, 4, 1, 2, 3, 4}}},
        RleCase{"right to left", 11, 8, 0x10, {0x01, 1, 2, 0x81, 3}, {{3, 3}, {2, 1}}},
        RleCase{"right to left, top-down", 11, 8, 0x30, {0x02, 1, 2, 3, 0x00, 4}, {{2, 1}, {4, 3}}},
        RleCase{"sixteen bits of grey and alpha",
                11,
                16,
                8,
                {0x81, 0x40, 0xFF, 0x01, 0x80, 0x00, 0x10, 0x20},
                {{0x80, 0x80, 0x80, 0x00, 0x10, 0x10, 0x10, 0x20}, {0x40, 0x40, 0x40, 0xFF, 0x40, 0x40, 0x40, 0xFF}}}));

struct SixteenBitCase {
  const char* name;
  uint8_t imageType;
  uint8_t bits;
  uint8_t descriptor;
  ImageFormat format;
  Rows rows;  // the one row of 0x7C00, 0x83E0 as loaded
};
void PrintTo(const SixteenBitCase& c, std::ostream* out) { *out << c.name; }

class TgaSixteenBitTest : public TgaTest, public ::testing::WithParamInterface<SixteenBitCase> {};

// Two-byte pixels: 5-5-5 colours whose top bit is alpha only when the
// descriptor names one attribute bit, or grey with alpha in grey images.
TEST_P(TgaSixteenBitTest, LoadsWhatTheHeaderSays) {
  const SixteenBitCase& c = GetParam();
  // The row's bytes are 00 7C E0 83.
  std::unique_ptr<ImageData> image = LoadBytes(test::Concat(
      {TgaHeader{.imageType = c.imageType, .width = 2, .height = 1, .bits = c.bits, .descriptor = c.descriptor}
           .Build(),
       Le16({0x7C00, 0x83E0})}));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetFormat(), c.format);
  EXPECT_EQ(test::RowsOf(*image), c.rows);
}

// Colour cases keep the stored bytes and only the format shows the alpha bit: 15 bits stays
// X1R5G5B5 even with one attribute bit, and 16 bits is A1R5G5B5 only with it. Grey at 16 bits
// widens whatever the descriptor: 00 7C becomes grey 0 with alpha 0x7C, E0 83 grey 0xE0 with alpha
// 0x83. The name generator uses the case names, which hold only letters and underscores as test
// names require.
INSTANTIATE_TEST_SUITE_P(
    Depths, TgaSixteenBitTest,
    ::testing::Values(
        SixteenBitCase{"fifteen_bits", 2, 15, 0, IF_X1R5G5B5, Rows{Le16({0x7C00, 0x83E0})}},
        SixteenBitCase{"sixteen_bits", 2, 16, 0, IF_X1R5G5B5, Rows{Le16({0x7C00, 0x83E0})}},
        SixteenBitCase{"one_attribute_bit", 2, 16, 1, IF_A1R5G5B5, Rows{Le16({0x7C00, 0x83E0})}},
        SixteenBitCase{"fifteen_bits_name_no_alpha", 2, 15, 1, IF_X1R5G5B5, Rows{Le16({0x7C00, 0x83E0})}},
        SixteenBitCase{"one_attribute_bit_right_to_left", 2, 16, 0x11, IF_A1R5G5B5, Rows{Le16({0x83E0, 0x7C00})}},
        SixteenBitCase{"grey_and_alpha", 3, 16, 8, IF_A8R8G8B8, Rows{{0, 0, 0, 0x7C, 0xE0, 0xE0, 0xE0, 0x83}}},
        SixteenBitCase{"grey_and_alpha_without_attribute_bits", 3, 16, 0, IF_A8R8G8B8,
                       Rows{{0, 0, 0, 0x7C, 0xE0, 0xE0, 0xE0, 0x83}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RoundTripCase {
  ImageFormat format;
  ImageFormat loadedAs;
};
void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << "format " << c.format; }

class TgaRoundTripTest : public TgaTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(TgaRoundTripTest, SavedImagesLoadBackUnchanged) {
  ImageData image;
  test::FillWithPattern(image, GetParam().format);
  // A fatal failure inside the fill helper stops only the helper, so the test checks for it and
  // returns.
  if (HasFatalFailure()) return;
  EXPECT_TRUE(tga.CanSave(&image));
  const std::string path = directory.PathOf("saved.tga");
  ASSERT_TRUE(tga.Save(path, &image, nullptr));

  std::unique_ptr<ImageData> loaded = test::LoadOne(tga, path);
  ASSERT_NE(loaded, nullptr);
  // Every 32-bit file loads as A8R8G8B8, so an X8R8G8B8 image comes back in that format, its rows
  // still equal byte for byte.
  EXPECT_EQ(loaded->GetFormat(), GetParam().loadedAs);
  EXPECT_EQ(test::RowsOf(*loaded), test::RowsOf(image));
  // Palette images also compare their colours, since equal indices alone do not show the map was
  // saved.
  if (image.GetPalette()) EXPECT_EQ(test::ColoursOf(*loaded), test::ColoursOf(image));
}

INSTANTIATE_TEST_SUITE_P(Formats, TgaRoundTripTest,
                         ::testing::Values(RoundTripCase{IF_P8, IF_P8}, RoundTripCase{IF_X1R5G5B5, IF_X1R5G5B5},
                                           RoundTripCase{IF_R8G8B8, IF_R8G8B8}, RoundTripCase{IF_X8R8G8B8, IF_A8R8G8B8},
                                           RoundTripCase{IF_A8R8G8B8, IF_A8R8G8B8}));

TEST_F(TgaTest, AlphaImageIsMergedIntoATwentyFourBitImage) {
  ImageData image;
  ASSERT_TRUE(image.CreateData(3, 2, IF_R8G8B8));
  test::FillRows(image, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {11, 12, 13, 14, 15, 16, 17, 18, 19}});
  ImageData alpha;
  ASSERT_TRUE(alpha.CreateData(3, 2, IF_P8, 8));  // a wider pitch than the rows need
  test::FillRows(alpha, {{0xA1, 0xA2, 0xA3}, {0xB1, 0xB2, 0xB3}});
  ASSERT_TRUE(tga.Save(directory.PathOf("alpha.tga"), &image, &alpha));

  std::unique_ptr<ImageData> loaded = test::LoadOne(tga, directory.PathOf("alpha.tga"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetFormat(), IF_A8R8G8B8);
  // Each three-byte pixel is followed by the alpha byte of the same place; the padding of the
  // alpha image's wider pitch never appears.
  EXPECT_EQ(test::RowsOf(*loaded), (Rows{{1, 2, 3, 0xA1, 4, 5, 6, 0xA2, 7, 8, 9, 0xA3},
                                         {11, 12, 13, 0xB1, 14, 15, 16, 0xB2, 17, 18, 19, 0xB3}}));

  // An alpha image that does not cover the picture is refused.
  ImageData small;
  ASSERT_TRUE(small.CreateData(2, 2, IF_P8));
  test::ViewerListener viewer;
  EXPECT_FALSE(tga.Save(directory.PathOf("refused.tga"), &image, &small));
  EXPECT_EQ(viewer.Lines(), Lines{"CFormatTGA::Save alpha image 2 x 2 does not cover the image 3 x 2\n\n"});
  // The refused save leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(directory.PathOf("refused.tga")));
}

struct HeaderCase {
  ImageFormat format;
  bool palette;
  Bytes header;
};
void PrintTo(const HeaderCase& c, std::ostream* out) {
  *out << "format " << c.format << (c.palette ? " with palette" : "");
}

class TgaHeaderTest : public TgaTest, public ::testing::WithParamInterface<HeaderCase> {};

// Saved files start with a plain header: origin 0, bottom-up rows, alpha bits
// only where there is alpha, and grey indices where there is no palette.
TEST_P(TgaHeaderTest, SavedHeaderDescribesTheImage) {
  const HeaderCase& c = GetParam();
  ImageData image;
  ASSERT_TRUE(image.CreateData(2, 1, c.format));
  // Without a palette the saver writes the grey layout instead of a colour map.
  if (!c.palette) image.SetPalette(nullptr);
  ASSERT_TRUE(tga.Save(directory.PathOf("header.tga"), &image, nullptr));
  // Only the first 18 bytes, the header, are compared.
  EXPECT_EQ(directory.Contents("header.tga").substr(0, 18), test::AsText(c.header));
}

// Bytes 12 to 15 hold width 2 and height 1, byte 16 the depth, and a final 8 marks eight alpha
// bits for A8R8G8B8. A P8 image with a palette writes map type 1, image type 1 and 256 (bytes 0,
// 1) entries of 24 bits; without one it is saved as grey type 3 with no map.
INSTANTIATE_TEST_SUITE_P(
    Formats, TgaHeaderTest,
    ::testing::Values(HeaderCase{IF_R8G8B8, false, {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 24, 0}},
                      HeaderCase{IF_X1R5G5B5, false, {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 16, 0}},
                      HeaderCase{IF_A8R8G8B8, false, {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 32, 8}},
                      HeaderCase{IF_P8, true, {0, 1, 1, 0, 0, 0, 1, 24, 0, 0, 0, 0, 2, 0, 1, 0, 8, 0}},
                      HeaderCase{IF_P8, false, {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 8, 0}}));

TEST_F(TgaTest, SavingStopsAtFormatsItCannotStore) {
  // Each of these formats can be created, yet the saver neither offers nor performs a save.
  for (ImageFormat format : {IF_P4, IF_R5G6B5, IF_A8}) {
    ImageData image;
    ASSERT_TRUE(image.CreateData(2, 2, format));
    EXPECT_FALSE(tga.CanSave(&image)) << format;
    EXPECT_FALSE(tga.Save(directory.PathOf("refused.tga"), &image, nullptr)) << format;
  }
  // A null image is refused too, and no failed attempt leaves a file.
  EXPECT_FALSE(tga.Save(directory.PathOf("refused.tga"), nullptr, nullptr));
  EXPECT_FALSE(std::filesystem::exists(directory.PathOf("refused.tga")));
}

}  // namespace
}  // namespace corvane
