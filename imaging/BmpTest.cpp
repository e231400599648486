/*
 * Builds BMP files in memory or takes fixture files, loads them through CFormatBMP and checks the
 * format, raw rows, palette indices, colours or logged lines that come out; the rest saves images
 * and loads them back or checks the saved bytes. BmpFile and Os2File assemble a file field by
 * field so one header value, palette, mask set, gap or offset can change at a time. Each
 * parameterised suite derives from the BmpTest fixture, whose LoadBytes writes every built file
 * under one name in a test directory. The run-length cases trace DecodeBmpRunLength through
 * clipping at the edges, deltas, line ends, end codes and data cut short.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "imaging/BmpTgaTestSupport.h"
#include "imaging/FormatBMP.h"
#include "tests/support/ViewerListener.h"
#include "text/TestDirectory.h"

namespace corvane {
namespace {

using test::Bytes;
using test::Le16;
using test::Le32;
using Lines = std::vector<std::string>;
using Indices = std::vector<std::vector<int>>;

// A bitmap put together field by field: the file header, an information
// header of headerSize bytes (the 40 standard ones, then `headerTail`, then
// zeros), then masks or palette, a gap, and the pixel data.
struct BmpFile {
  // The 40 standard bytes are always built. A larger size pads them with zeros after headerTail; a
  // smaller one, as the 16 in the refusal test, only changes the stored field and not the bytes
  // written.
  uint32_t headerSize = 40;
  Bytes headerTail;
  // Signed as in the header: a negative height asks for top-down rows, and the uint32_t casts in
  // Build store negative values in two's complement.
  int32_t width = 3;
  int32_t height = 2;
  uint16_t bits = 8;
  uint32_t compression = 0;
  uint32_t coloursUsed = 0;
  Bytes afterHeader;
  Bytes gap;
  Bytes pixels;
  int64_t pixelOffset = -1;  // -1: where the pixels really are

  std::string Build() const {
    // Header fields in order: size, width, height, then one plane and the bit count, then
    // compression, image size, two resolutions, colours used and important colours; 12 + 4 + 24 =
    // 40 bytes, with 0 in every field the struct does not set.
    Bytes info = test::Concat({Le32({headerSize, uint32_t(width), uint32_t(height)}), Le16({1, bits}),
                               Le32({compression, 0, 0, 0, coloursUsed, 0}), headerTail});
    if (headerSize > info.size()) info.resize(headerSize);
    // Where the pixels really start: after the 14-byte file header, the information header, the
    // masks or palette and the gap. For the default 3 x 2 with nothing after the header that is
    // 54.
    const auto pixelsAt = static_cast<uint32_t>(14 + info.size() + afterHeader.size() + gap.size());
    // An explicit offset replaces the real one, so cases can point into the headers or past the
    // end of the file.
    const uint32_t offset = pixelOffset < 0 ? pixelsAt : uint32_t(pixelOffset);
    // File header: the signature, the total size, a reserved 0 and the pixel offset, 2 + 12 = 14
    // bytes.
    const Bytes file = test::Concat(
        {{'B', 'M'}, Le32({uint32_t(pixelsAt + pixels.size()), 0, offset}), info, afterHeader, gap, pixels});
    return test::AsText(file);
  }
};

// Palette entries as stored: blue, green, red, 0.
Bytes Bgrx(std::initializer_list<uint32_t> colours) {
  Bytes bytes;
  // Low byte first, so a colour held as 0x123456 is stored as 56 34 12 00.
  for (uint32_t c : colours) bytes.insert(bytes.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), 0});
  return bytes;
}

// One vector per image row, top row first, with palette indices as ints so cases can list them as
// plain numbers.
Indices IndicesOf(const ImageData& image) {
  Indices rows(static_cast<size_t>(image.GetHeight()));
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) rows[size_t(y)].push_back(test::IndexAt(image, x, y));
  }
  return rows;
}

class BmpTest : public ::testing::Test {
 protected:
  // Every call writes the same name, picture.bmp, which is the path the expected error lines are
  // built from.
  std::unique_ptr<ImageData> LoadBytes(const std::string& bytes) {
    return test::LoadOne(bmp, directory.MakeFile("picture.bmp", bytes));
  }

  CFormatBMP bmp;
  test::TestDirectory directory;
};

// One file from the fixture directory with the format and picture it must load as.
struct FixtureCase {
  const char* file;
  ImageFormat format;
  test::Picture picture;
  test::Picture alphas = {};  // checked when given
};
// gtest prints parameters through this overload, so a failure names the file.
void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.file; }

class BmpFixtureTest : public BmpTest, public ::testing::WithParamInterface<FixtureCase> {};

// Files written by another program load with every pixel in place.
TEST_P(BmpFixtureTest, LoadsThePicture) {
  const FixtureCase& c = GetParam();
  // CanLoad is checked on the same path the load then reads.
  EXPECT_TRUE(bmp.CanLoad(test::FixturePath(c.file)));
  std::unique_ptr<ImageData> image = test::LoadOne(bmp, test::FixturePath(c.file));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetFormat(), c.format);
  EXPECT_EQ(test::ColoursOf(*image), c.picture);
  // Alpha is compared only for cases that list it; the rest check colours alone.
  if (!c.alphas.empty()) EXPECT_EQ(test::AlphasOf(*image), c.alphas);
}

// bmp24_v5 and bmp4_v5 have 124-byte headers; bmp4_rle4 names 6 colours used;
// the *_os2 files have OS/2's 12-byte header.
const test::Picture kBarsAlpha = test::AlphaRows({0, 51, 102, 153, 204});
INSTANTIATE_TEST_SUITE_P(Fixtures, BmpFixtureTest,
                         ::testing::Values(FixtureCase{"bmp/bmp24_v5.bmp", IF_R8G8B8, test::Bars()},
                                           FixtureCase{"bmp/bmp32_v5_alpha.bmp", IF_A8R8G8B8, test::Bars(), kBarsAlpha},
                                           FixtureCase{"bmp/bmp32_rgba_masks.bmp", IF_A8R8G8B8, test::Bars(),
                                                       kBarsAlpha},
                                           FixtureCase{"bmp/bmp16_argb4444.bmp", IF_A8R8G8B8, test::Bars(),
                                                       kBarsAlpha},
                                           FixtureCase{"bmp/bmp24_os2.bmp", IF_R8G8B8, test::Bars()},
                                           FixtureCase{"bmp/bmp8_os2.bmp", IF_P8, test::Grey()},
                                           FixtureCase{"bmp/bmp4_os2.bmp", IF_P4, test::Bars()},
                                           FixtureCase{"bmp/bmp1_os2.bmp", IF_P1, test::Mono()},
                                           FixtureCase{"bmp/bmp4_v5.bmp", IF_P4, test::Bars()},
                                           FixtureCase{"bmp/bmp8_rle8.bmp", IF_P8, test::Bars()},
                                           FixtureCase{"bmp/bmp4_rle4.bmp", IF_P4, test::Bars()},
                                           FixtureCase{"bmp/bmp16_565.bmp", IF_X1R5G5B5, test::Bars()},
                                           FixtureCase{"bmp/bmp24_topdown.bmp", IF_R8G8B8, test::Bars()},
                                           FixtureCase{"bmp/bmp1.bmp", IF_P1, test::Mono()}));

// Only the leading "BM" decides: an odd extension still passes, while reversed letters, a single
// byte or a missing file do not, and a missing file also loads as null.
TEST_F(BmpTest, CanLoadLooksForTheSignature) {
  EXPECT_TRUE(bmp.CanLoad(directory.MakeFile("a.dat", "BMxx")));
  EXPECT_FALSE(bmp.CanLoad(directory.MakeFile("b.bmp", "MBxx")));
  EXPECT_FALSE(bmp.CanLoad(directory.MakeFile("c.bmp", "B")));
  EXPECT_FALSE(bmp.CanLoad(directory.PathOf("missing.bmp")));
  EXPECT_EQ(bmp.Load(directory.PathOf("missing.bmp")), nullptr);
}

struct HeaderCase {
  const char* name;
  uint32_t headerSize;
  Bytes gap;
  int64_t pixelOffset;
};
void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

class BmpHeaderTest : public BmpTest, public ::testing::WithParamInterface<HeaderCase> {};

// The palette follows the header, whatever its size; the pixels are where
// the file header says, unless that points back into the headers.
TEST_P(BmpHeaderTest, PaletteAndPixelsAreFound) {
  const HeaderCase& c = GetParam();
  // 3 x 2 at 8 bits: each 3-byte row is padded to 4 and the bottom row comes first, so 1 0 1 is
  // the bottom row and 0 0 1 the top.
  BmpFile file{.headerSize = c.headerSize,
               .coloursUsed = 2,
               .afterHeader = Bgrx({test::kRed, test::kBlue}),
               .gap = c.gap,
               .pixels = {1, 0, 1, 0, 0, 0, 1, 0},
               .pixelOffset = c.pixelOffset};
  std::unique_ptr<ImageData> image = LoadBytes(file.Build());
  ASSERT_NE(image, nullptr);
  using test::kBlue, test::kRed;
  // With entry 0 red and entry 1 blue, the top row 0 0 1 gives red, red, blue and the bottom row 1
  // 0 1 gives blue, red, blue.
  EXPECT_EQ(test::ColoursOf(*image), (test::Picture{{kRed, kRed, kBlue}, {kBlue, kRed, kBlue}}));
}

// Offset 20 lies inside the 14 + 40 header bytes, so the pixels must be taken from straight after
// the palette; the gap case needs the offset honoured to skip six bytes of 9.
INSTANTIATE_TEST_SUITE_P(Headers, BmpHeaderTest,
                         ::testing::Values(HeaderCase{"header of 108 bytes", 108, {}, -1},
                                           HeaderCase{"header of 124 bytes", 124, {}, -1},
                                           HeaderCase{"gap before the pixels", 40, {9, 9, 9, 9, 9, 9}, -1},
                                           HeaderCase{"offset into the headers", 40, {}, 20}));

TEST_F(BmpTest, PaletteHoldsTheColoursUsedOrTheWholeTable) {
  // Colours used 0: all 256 entries are read.
  Bytes table;
  // 255 red entries and green at index 255, so the pixel only turns green when all 256 entries are
  // read for colours used 0.
  for (uint32_t i = 0; i < 256; ++i) table = test::Concat({table, Bgrx({i == 255 ? test::kGreen : test::kRed})});
  std::unique_ptr<ImageData> full =
      LoadBytes(BmpFile{.width = 1, .height = 1, .afterHeader = table, .pixels = {255, 0, 0, 0}}.Build());
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(test::ColourAt(*full, 0, 0), test::kGreen);

  // Colours used 1: the bytes behind the one entry are pixels, not colours.
  std::unique_ptr<ImageData> one = LoadBytes(
      BmpFile{.width = 1, .height = 1, .coloursUsed = 1, .afterHeader = Bgrx({test::kWhite}), .pixels = {1, 2, 3, 4}}
          .Build());
  ASSERT_NE(one, nullptr);
  // Entry 0 holds the white given in the file.
  EXPECT_EQ(one->GetPalette()->GetRed(0), 0xFF);
  EXPECT_EQ(test::ColourAt(*one, 0, 0), test::kBlack);  // entry 1 stays black
}

TEST_F(BmpTest, SixteenBitsLoadAsX1R5G5B5) {
  // Full red and full green in 5-6-5.
  const Bytes pixels = Le16({0xF800, 0x07E0});
  // 5-6-5 masks behind a 40-byte header are converted; 5-5-5 ones are kept.
  std::unique_ptr<ImageData> from565 = LoadBytes(BmpFile{.width = 2,
                                                         .height = 1,
                                                         .bits = 16,
                                                         .compression = 3,
                                                         .afterHeader = Le32({0xF800, 0x07E0, 0x001F}),
                                                         .pixels = pixels}
                                                     .Build());
  ASSERT_NE(from565, nullptr);
  EXPECT_EQ(from565->GetFormat(), IF_X1R5G5B5);
  // Red 0xF800 moves to 0x7C00, and green 0x07E0 loses its sixth bit to become 0x03E0; both stay
  // at full strength.
  EXPECT_EQ(test::RowsOf(*from565), std::vector<Bytes>{Le16({0x7C00, 0x03E0})});

  std::unique_ptr<ImageData> from555 = LoadBytes(BmpFile{.width = 2,
                                                         .height = 1,
                                                         .bits = 16,
                                                         .compression = 3,
                                                         .afterHeader = Le32({0x7C00, 0x03E0, 0x001F}),
                                                         .pixels = pixels}
                                                     .Build());
  ASSERT_NE(from555, nullptr);
  // The same bytes come back because these masks already describe X1R5G5B5.
  EXPECT_EQ(test::RowsOf(*from555), std::vector<Bytes>{pixels});
}

struct MaskCase {
  const char* name;
  uint32_t headerSize;
  uint16_t bits;
  uint32_t compression;
  Bytes masks;   // inside the header from byte 40, or behind a 40-byte one
  Bytes pixels;  // one row of two pixels
  ImageFormat format;
  Bytes loaded;  // the row as loaded
};
void PrintTo(const MaskCase& c, std::ostream* out) { *out << c.name; }

class BmpMaskTest : public BmpTest, public ::testing::WithParamInterface<MaskCase> {};

// Bit fields say where each channel lies; alpha is kept when there is an
// alpha mask. Layouts of the formats themselves load as they are stored.
TEST_P(BmpMaskTest, ChannelsComeFromTheirMasks) {
  const MaskCase& c = GetParam();
  // A header over 40 bytes carries the masks inside it from byte 40; a 40-byte header is followed
  // by them where a palette would go.
  const bool inHeader = c.headerSize > 40;
  std::unique_ptr<ImageData> image = LoadBytes(BmpFile{.headerSize = c.headerSize,
                                                       .headerTail = inHeader ? c.masks : Bytes{},
                                                       .width = 2,
                                                       .height = 1,
                                                       .bits = c.bits,
                                                       .compression = c.compression,
                                                       .afterHeader = inHeader ? Bytes{} : c.masks,
                                                       .pixels = c.pixels}
                                                   .Build());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetFormat(), c.format);
  EXPECT_EQ(test::RowsOf(*image), std::vector<Bytes>{c.loaded});
}

// In rgba_in_the_top_bytes_v3 the masks red 0xFF000000, green 0xFF0000, blue 0xFF00 and alpha 0xFF
// read 0x11223344 as red 0x11, green 0x22, blue 0x33, alpha 0x44, stored as ARGB 0x44112233. In
// ten_bits_keep_their_top_eight red 0x100 of 10 bits loads as 0x40 and the 2-bit alpha 1 as 0x55,
// while argb4444 widens 4 bits by repeating them, 0x8 to 0x88. Without an alpha mask the spare
// byte loads as 0xFF, unless the layout is kept as stored.
INSTANTIATE_TEST_SUITE_P(
    Masks, BmpMaskTest,
    ::testing::Values(
        MaskCase{"rgba_in_the_top_bytes_v3", 56, 32, 3, Le32({0xFF000000, 0xFF0000, 0xFF00, 0xFF}),
                 Le32({0x11223344, 0xFF000080}), IF_A8R8G8B8, Le32({0x44112233, 0x80FF0000})},
        MaskCase{"rgba_in_the_top_bytes_v5", 124, 32, 3, Le32({0xFF000000, 0xFF0000, 0xFF00, 0xFF}),
                 Le32({0x11223344, 0x0000FF00}), IF_A8R8G8B8, Le32({0x44112233, 0x000000FF})},
        MaskCase{"bgr_behind_a_40_byte_header", 40, 32, 3, Le32({0xFF00, 0xFF0000, 0xFF000000}),
                 Le32({0x11223344, 0xFF000000}), IF_X8R8G8B8, Le32({0xFF332211, 0xFF0000FF})},
        MaskCase{"alpha_bit_fields_behind_a_40_byte_header", 40, 32, 6,
                 Le32({0xFF000000, 0xFF0000, 0xFF00, 0xFF}), Le32({0x11223344, 0}), IF_A8R8G8B8,
                 Le32({0x44112233, 0})},
        MaskCase{"argb_kept_as_stored", 108, 32, 3, Le32({0xFF0000, 0xFF00, 0xFF, 0xFF000000}),
                 Le32({0x11223344, 0x80FFFFFF}), IF_A8R8G8B8, Le32({0x11223344, 0x80FFFFFF})},
        MaskCase{"xrgb_kept_as_stored", 108, 32, 3, Le32({0xFF0000, 0xFF00, 0xFF, 0}), Le32({0x11223344, 0x80FFFFFF}),
                 IF_X8R8G8B8, Le32({0x11223344, 0x80FFFFFF})},
        MaskCase{"masks_without_bit_fields_are_no_part", 124, 32, 0, Le32({0xFF000000, 0xFF0000, 0xFF00, 0xFF}),
                 Le32({0x11223344, 0x80FFFFFF}), IF_X8R8G8B8, Le32({0x11223344, 0x80FFFFFF})},
        MaskCase{"zero_masks_mean_the_plain_layout", 56, 32, 3, Le32({0, 0, 0, 0}), Le32({0x11223344, 0x80FFFFFF}),
                 IF_X8R8G8B8, Le32({0x11223344, 0x80FFFFFF})},
        MaskCase{"ten_bits_keep_their_top_eight", 56, 32, 3, Le32({0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000}),
                 Le32({0xFFF003FF, 0x500803FC}), IF_A8R8G8B8, Le32({0xFFFF00FF, 0x554080FF})},
        MaskCase{"argb4444", 124, 16, 3, Le32({0xF00, 0xF0, 0xF, 0xF000}), Le16({0x8F31, 0xF0F0}), IF_A8R8G8B8,
                 Le32({0x88FF3311, 0xFF00FF00})},
        MaskCase{"argb1555", 124, 16, 3, Le32({0x7C00, 0x3E0, 0x1F, 0x8000}), Le16({0xFC00, 0x001F}), IF_A8R8G8B8,
                 Le32({0xFFFF0000, 0x000000FF})},
        MaskCase{"xrgb4444", 40, 16, 3, Le32({0xF00, 0xF0, 0xF}), Le16({0xF31, 0xF0F0}), IF_X8R8G8B8,
                 Le32({0xFFFF3311, 0xFF00FF00})}),
    [](const auto& info) { return std::string(info.param.name); });

// Bit counts 2 and 64 and a 16-byte header each log one line, double newline included, and give no
// image.
TEST_F(BmpTest, UnsupportedDepthsAndHeadersAreRefusedWithALogLine) {
  test::ViewerListener viewer;
  EXPECT_EQ(LoadBytes(BmpFile{.bits = 2}.Build()), nullptr);
  EXPECT_EQ(LoadBytes(BmpFile{.bits = 64}.Build()), nullptr);
  EXPECT_EQ(LoadBytes(BmpFile{.headerSize = 16}.Build()), nullptr);
  EXPECT_EQ(viewer.Lines(), (Lines{"CFormatBMP::Load  biBitCount 2 not supported yet.\n\n",
                                   "CFormatBMP::Load  biBitCount 64 not supported yet.\n\n",
                                   "CFormatBMP::Load  biSize 16 not supported.\n\n"}));
}

// OS/2 bitmap of 3 x 2 pixels at `bits`: the 12-byte header (16-bit sides),
// then `rest` (palette entries of blue, green, red, and pixels).
std::string Os2File(uint16_t bits, const Bytes& rest, uint32_t pixelOffset = 0) {
  // 26 bytes are the 14-byte file header and the 12-byte OS/2 header, whose size field is 12 and
  // whose width, height, planes and bits are 16 bits each. The default offset 0 lies inside those
  // headers.
  return test::AsText(test::Concat({{'B', 'M'}, Le32({uint32_t(26 + rest.size()), 0, pixelOffset, 12}),
                                    Le16({3, 2, 1, bits}), rest}));
}

// OS/2 files: 3-byte palette entries, rows bottom-up, the pixel offset
// honoured; pixels the file cannot hold are refused before allocating.
TEST_F(BmpTest, Os2FilesHaveThreeBytePaletteEntries) {
  const Bytes palette = {0, 0, 255, 255, 0, 0};  // red, blue
  // 1-bit rows padded to 4 bytes: the bottom row 0xA0 is the bits 1 0 1, the top row 0x40 is 0 1
  // 0.
  std::unique_ptr<ImageData> image = LoadBytes(Os2File(1, test::Concat({palette, {0xA0, 0, 0, 0, 0x40, 0, 0, 0}})));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetFormat(), IF_P1);
  using test::kBlue, test::kRed;
  // Top row first: red, blue, red, then blue, red, blue.
  EXPECT_EQ(test::ColoursOf(*image), (test::Picture{{kRed, kBlue, kRed}, {kBlue, kRed, kBlue}}));

  std::unique_ptr<ImageData> behindAGap =
      LoadBytes(Os2File(24, test::Concat({Bytes(4, 9), Bytes(12, 0x11), Bytes(12, 0x22)}), 30));
  ASSERT_NE(behindAGap, nullptr);
  EXPECT_EQ(test::RowsOf(*behindAGap), (std::vector<Bytes>{Bytes(9, 0x22), Bytes(9, 0x11)}));

  test::ViewerListener viewer;
  // At 24 bits a 3 x 2 picture needs one padded 12-byte row plus the 9 bytes of the last row, 21
  // in all, so 20 are refused.
  EXPECT_EQ(LoadBytes(Os2File(24, Bytes(20, 1))), nullptr);
  EXPECT_EQ(viewer.Lines(),
            test::ErrorLine(directory.PathOf("picture.bmp"), "3 x 2 pixels need at least 21 bytes, the file holds 20"));
}

// Header sizes with the exact log line each must produce.
struct HugeCase {
  int32_t width;
  int32_t height;
  uint16_t bits;
  const char* message;
};
void PrintTo(const HugeCase& c, std::ostream* out) { *out << c.width << "x" << c.height << "x" << c.bits; }

class BmpHugeTest : public BmpTest, public ::testing::WithParamInterface<HugeCase> {};

// Sizes no picture can have are refused before anything is allocated.
TEST_P(BmpHugeTest, IsRefusedWithALogLine) {
  const HugeCase& c = GetParam();
  test::ViewerListener viewer;
  EXPECT_EQ(LoadBytes(BmpFile{.width = c.width, .height = c.height, .bits = c.bits, .pixels = {1, 2, 3}}.Build()),
            nullptr);
  EXPECT_EQ(viewer.Lines(), Lines{c.message});
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BmpHugeTest,
    ::testing::Values(HugeCase{1, INT_MIN, 8, "CFormatBMP::Load  biHeight -2147483648 not supported.\n\n"},
                      HugeCase{-3, 2, 8, "ImageData::CreateData cannot hold -3 x 2 pixels of format 1 at pitch 0\n"}));

// A 3 x 2 run-length file of 8 or 4 bits with one palette entry.
BmpFile RunLengthFile(uint16_t bits, const Bytes& data) {
  // Compression 1 is RLE8 and 2 is RLE4. The one palette entry does not matter, as these cases
  // compare indices, not colours.
  const uint32_t compression = bits == 8 ? 1 : 2;
  return BmpFile{.bits = bits, .compression = compression, .coloursUsed = 1, .afterHeader = Bgrx({0}), .pixels = data};
}

struct RefusedCase {
  const char* name;
  BmpFile file;
  const char* message;  // after "[Error]<path>: "
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class BmpRefusedTest : public BmpTest, public ::testing::WithParamInterface<RefusedCase> {};

// A picture above the budget is refused, whatever the file holds; so is a
// file that cannot hold the pixels it declares. Both before the picture is
// allocated. Run-length data that ends before the last pixel, without an
// end-of-bitmap code, leaves pixels missing: refused too.
TEST_P(BmpRefusedTest, WithALogLine) {
  const RefusedCase& c = GetParam();
  test::ViewerListener viewer;
  EXPECT_EQ(LoadBytes(c.file.Build()), nullptr);
  EXPECT_EQ(viewer.Lines(), test::ErrorLine(directory.PathOf("picture.bmp"), c.message));
}

// Each case using it stops before row 1 has its third pixel; {3, 4, 0, 0, 2, 5} fills the bottom
// row, moves up and stops at x 2 of 3.
constexpr char kRunLengthCut[] = "run-length data ends before the last of 3 x 2 pixels";

// 23170 squared is 536848900 pixels, over the budget of 67108864, which is 8192 x 8192. That size
// sits exactly on the budget and is refused by its byte count instead: 8192 * 4 * 8192 = 268435456
// at 32 bits, half that at 16 bits. In "pixels behind a palette cut short" offset 20 points into
// the headers, and the palette fills the rest of the file, so 0 pixel bytes remain. "rle8 cut
// inside a delta" reads dx 1 and then finds no dy.
INSTANTIATE_TEST_SUITE_P(
    Files, BmpRefusedTest,
    ::testing::Values(
        RefusedCase{"top row missing", BmpFile{.bits = 24, .pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}},
                    "3 x 2 pixels need at least 21 bytes, the file holds 12"},
        RefusedCase{"top row cut short",
                    BmpFile{.bits = 24, .pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 11, 12, 13, 14}},
                    "3 x 2 pixels need at least 21 bytes, the file holds 16"},
        RefusedCase{"pixel offset past the end",
                    BmpFile{.bits = 8, .pixels = {1, 2, 3, 0, 4, 5, 6, 0}, .pixelOffset = 500},
                    "3 x 2 pixels need at least 7 bytes, the file holds 0"},
        RefusedCase{"pixels behind a palette cut short",
                    BmpFile{.height = 1, .afterHeader = Bgrx({test::kRed, test::kBlue}), .pixelOffset = 20},
                    "3 x 1 pixels need at least 3 bytes, the file holds 0"},
        RefusedCase{"23170 x 23170 in 70 bytes",
                    BmpFile{.width = 23170, .height = 23170, .bits = 24, .pixels = Bytes(16, 7)},
                    "23170 x 23170 pixels is too large a picture (at most 67108864 pixels)"},
        RefusedCase{"8192 x 8192 at 32 bits in 70 bytes",
                    BmpFile{.width = 8192, .height = 8192, .bits = 32, .pixels = Bytes(16, 7)},
                    "8192 x 8192 pixels need at least 268435456 bytes, the file holds 16"},
        RefusedCase{"8192 x 8192 with alpha bit fields in 5 KB",
                    BmpFile{.headerSize = 124,
                            .headerTail = Le32({0xFF000000, 0xFF0000, 0xFF00, 0xFF}),
                            .width = 8192,
                            .height = 8192,
                            .bits = 32,
                            .compression = 3,
                            .pixels = Bytes(5000, 7)},
                    "8192 x 8192 pixels need at least 268435456 bytes, the file holds 5000"},
        RefusedCase{"8192 x 8192 of 4-4-4-4 bit fields in 5 KB",
                    BmpFile{.headerSize = 124,
                            .headerTail = Le32({0xF00, 0xF0, 0xF, 0xF000}),
                            .width = 8192,
                            .height = 8192,
                            .bits = 16,
                            .compression = 3,
                            .pixels = Bytes(5000, 7)},
                    "8192 x 8192 pixels need at least 134217728 bytes, the file holds 5000"},
        RefusedCase{"one row above the budget, top-down", BmpFile{.width = 8192, .height = -8193, .bits = 1},
                    "8192 x 8193 pixels is too large a picture (at most 67108864 pixels)"},
        RefusedCase{"run-length, one row above the budget",
                    BmpFile{.width = 8192, .height = 8193, .compression = 1, .pixels = {0, 1}},
                    "8192 x 8193 pixels is too large a picture (at most 67108864 pixels)"},
        RefusedCase{"rle8 no data", RunLengthFile(8, {}), kRunLengthCut},
        RefusedCase{"rle8 ends on the first row", RunLengthFile(8, {2, 4}), kRunLengthCut},
        RefusedCase{"rle8 ends after a line", RunLengthFile(8, {3, 4, 0, 0}), kRunLengthCut},
        RefusedCase{"rle8 ends one pixel short", RunLengthFile(8, {3, 4, 0, 0, 2, 5}), kRunLengthCut},
        RefusedCase{"rle8 cut inside a run", RunLengthFile(8, {3, 4, 0, 0, 3}), kRunLengthCut},
        RefusedCase{"rle8 cut inside a literal", RunLengthFile(8, {3, 4, 0, 0, 0, 3, 1, 2}), kRunLengthCut},
        RefusedCase{"rle8 cut inside a delta", RunLengthFile(8, {0, 2, 1}), kRunLengthCut},
        RefusedCase{"rle4 ends one pixel short", RunLengthFile(4, {3, 0x12, 0, 0, 2, 0x34}), kRunLengthCut},
        RefusedCase{"65536 x 65536", BmpFile{.width = 65536, .height = 65536, .bits = 32, .pixels = {1, 2, 3}},
                    "65536 x 65536 pixels is too large a picture (at most 67108864 pixels)"},
        RefusedCase{"widest", BmpFile{.width = INT_MAX, .height = 1, .bits = 24, .pixels = {1, 2, 3}},
                    "2147483647 x 1 pixels is too large a picture (at most 67108864 pixels)"},
        RefusedCase{"tallest, top-down", BmpFile{.width = 2, .height = -INT_MAX, .bits = 32, .pixels = {1, 2, 3}},
                    "2 x 2147483647 pixels is too large a picture (at most 67108864 pixels)"}));

// Every pixel is there: the last row's padding may be left out, and bytes
// behind the pixels are no part of them.
TEST_F(BmpTest, CompletePixelsLoadWithoutTheLastRowsPadding) {
  const Bytes bottom = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const Bytes top = {11, 12, 13, 14, 15, 16, 17, 18, 19};
  // The tail is nothing, the last row's padding, or that padding and two stray bytes; each must
  // load the same rows.
  for (const Bytes& tail : {Bytes{}, Bytes{0, 0, 0}, Bytes{0, 0, 0, 9, 9}}) {
    std::unique_ptr<ImageData> image =
        LoadBytes(BmpFile{.bits = 24, .pixels = test::Concat({bottom, {0, 0, 0}, top, tail})}.Build());
    ASSERT_NE(image, nullptr) << tail.size();
    // Rows come back top first, so the file's second row is the image's first.
    EXPECT_EQ(test::RowsOf(*image), (std::vector<Bytes>{top, bottom}));
  }

  // Only the start of the file header: nothing to go on.
  test::ViewerListener viewer;
  // Three bytes end before the information header, whose size is then logged as 0.
  EXPECT_EQ(LoadBytes("BM\x10"), nullptr);
  EXPECT_EQ(viewer.Lines(), Lines{"CFormatBMP::Load  biSize 0 not supported.\n\n"});
}

struct RleCase {
  const char* name;
  uint16_t bits;
  Bytes data;
  Indices indices;  // top row first
};
void PrintTo(const RleCase& c, std::ostream* out) { *out << c.name; }

class BmpRleTest : public BmpTest, public ::testing::WithParamInterface<RleCase> {};

// Run-length data decodes into a 3 x 2 image, rows bottom-up; nothing a file
// says can write outside the image.
TEST_P(BmpRleTest, DecodesWithinTheImage) {
  const RleCase& c = GetParam();
  // Every run-length case is 3 x 2 with bottom-up rows; IndicesOf lists the top row first.
  std::unique_ptr<ImageData> image = LoadBytes(RunLengthFile(c.bits, c.data).Build());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(IndicesOf(*image), c.indices);
}

// In "rle4 run alternates nibbles" a run of 255 of 0x12 is cut at the edge to 1 2 1, then a line
// end and 2 of 0x34 give 3 4, leaving the third top pixel 0. In "rle8 delta past the last row" dy
// 255 moves the row past 2, so decoding stops and the later run is never read. In "rle4 last
// literal without its pad byte" 5 nibbles take 3 bytes, the pad skip runs off the file, and the
// top row is already full, so the load succeeds. "rle8 a stray byte after the last pixel" reads a
// count 7 with no code byte, accepted because every pixel is written.
INSTANTIATE_TEST_SUITE_P(
    Rle, BmpRleTest,
    ::testing::Values(
        RleCase{"rle8 rows and end of line", 8, {2, 4, 0, 0, 3, 5, 0, 1}, {{5, 5, 5}, {4, 4, 0}}},
        RleCase{"rle8 run past the right edge", 8, {255, 7, 0, 1}, {{0, 0, 0}, {7, 7, 7}}},
        RleCase{"rle8 literal past the right edge", 8, {0, 5, 1, 2, 3, 4, 5, 0, 0, 1}, {{0, 0, 0}, {1, 2, 3}}},
        RleCase{"rle8 delta within the image", 8, {0, 2, 1, 1, 1, 9, 0, 1}, {{0, 9, 0}, {0, 0, 0}}},
        RleCase{"rle8 delta to the edge", 8, {0, 2, 2, 0, 4, 9, 0, 1}, {{0, 0, 0}, {0, 0, 9}}},
        RleCase{"rle8 delta past the right edge", 8, {0, 2, 255, 0, 3, 9, 0, 0, 1, 8, 0, 1}, {{8, 0, 0}, {0, 0, 0}}},
        RleCase{"rle8 delta past the last row", 8, {0, 2, 0, 255, 3, 9, 0, 0, 3, 9}, {{0, 0, 0}, {0, 0, 0}}},
        RleCase{"rle8 lines past the last row", 8, {0, 0, 0, 0, 0, 0, 3, 9}, {{0, 0, 0}, {0, 0, 0}}},
        RleCase{"rle8 nothing after the end of bitmap", 8, {1, 4, 0, 1, 3, 9}, {{0, 0, 0}, {4, 0, 0}}},
        RleCase{"rle8 last pixel without end codes", 8, {3, 4, 0, 0, 1, 5, 2, 6}, {{5, 6, 6}, {4, 4, 4}}},
        RleCase{"rle8 a stray byte after the last pixel", 8, {3, 4, 0, 0, 3, 5, 7}, {{5, 5, 5}, {4, 4, 4}}},
        RleCase{"rle4 run alternates nibbles", 4, {255, 0x12, 0, 0, 2, 0x34, 0, 1}, {{3, 4, 0}, {1, 2, 1}}},
        RleCase{"rle4 literal past the right edge", 4, {0, 7, 0x12, 0x34, 0x56, 0x70, 0, 1}, {{0, 0, 0}, {1, 2, 3}}},
        RleCase{
            "rle4 literal with its pad byte", 4, {0, 5, 0x12, 0x34, 0x50, 0xEE, 0, 0, 3, 0x77}, {{7, 7, 7}, {1, 2, 3}}},
        RleCase{"rle4 last literal without its pad byte",
                4,
                {6, 0x12, 0, 0, 0, 5, 0x45, 0x67, 0x80},
                {{4, 5, 6}, {1, 2, 1}}},
        RleCase{"rle4 delta past the right edge", 4, {0, 2, 5, 0, 2, 0x11, 0, 1}, {{0, 0, 0}, {0, 0, 0}}}));

struct RoundTripCase {
  ImageFormat format;
};
void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << "format " << c.format; }

class BmpRoundTripTest : public BmpTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(BmpRoundTripTest, SavedImagesLoadBackUnchanged) {
  ImageData image;
  // FillWithPattern may fail an assertion, and HasFatalFailure stops the test there rather than
  // saving.
  test::FillWithPattern(image, GetParam().format);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(bmp.CanSave(&image));
  const std::string path = directory.PathOf("saved.bmp");
  ASSERT_TRUE(bmp.Save(path, &image, nullptr));

  std::unique_ptr<ImageData> loaded = test::LoadOne(bmp, path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetFormat(), image.GetFormat());
  // Raw rows and resolved colours are both compared, so a palette changed behind unchanged indices
  // still fails.
  EXPECT_EQ(test::RowsOf(*loaded), test::RowsOf(image));
  EXPECT_EQ(test::ColoursOf(*loaded), test::ColoursOf(image));
}

INSTANTIATE_TEST_SUITE_P(Formats, BmpRoundTripTest,
                         ::testing::Values(RoundTripCase{IF_P1}, RoundTripCase{IF_P4}, RoundTripCase{IF_P8},
                                           RoundTripCase{IF_X1R5G5B5}, RoundTripCase{IF_R8G8B8},
                                           RoundTripCase{IF_X8R8G8B8}));

// Indices without a palette mean greys; the saved table says so.
TEST_F(BmpTest, PaletteLessImagesAreSavedWithGreys) {
  ImageData image;
  ASSERT_TRUE(image.CreateData(3, 1, IF_P8));
  test::FillRows(image, {{0, 7, 200}});
  // With the palette removed, the indices themselves must be read as greys.
  image.SetPalette(nullptr);
  ASSERT_TRUE(bmp.Save(directory.PathOf("grey.bmp"), &image, nullptr));
  std::unique_ptr<ImageData> loaded = test::LoadOne(bmp, directory.PathOf("grey.bmp"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(test::RowsOf(*loaded), test::RowsOf(image));
  // Each index i becomes the grey i, i, i: 7 is 0x070707, 200 is 0xC8C8C8.
  EXPECT_EQ(test::ColoursOf(*loaded), (test::Picture{{0x000000, 0x070707, 0xC8C8C8}}));
}

TEST_F(BmpTest, SavedFileHasTheStandardLayout) {
  ImageData image;
  ASSERT_TRUE(image.CreateData(3, 2, IF_R8G8B8));
  test::FillRows(image, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {11, 12, 13, 14, 15, 16, 17, 18, 19}});
  ASSERT_TRUE(bmp.Save(directory.PathOf("layout.bmp"), &image, nullptr));
  // Size 78 is 54 header bytes plus two 12-byte rows, and the offset is 54. The header is 40 bytes
  // for 3 x 2, one plane, 24 bits, with compression and the rest 0. The image's second row is
  // written first, each row padded from 9 to 12 bytes with zeros.
  const Bytes expected = test::Concat({{'B', 'M'},
                                       Le32({78, 0, 54, 40, 3, 2}),
                                       Le16({1, 24}),
                                       Le32({0, 0, 0, 0, 0, 0}),
                                       {11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0},
                                       {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}});
  EXPECT_EQ(directory.Contents("layout.bmp"), test::AsText(expected));
}

TEST_F(BmpTest, SavingStopsAtFormatsItCannotStore) {
  ImageData image;
  // A8R8G8B8 is refused by CanSave and Save, as is a null image; a directory that does not exist
  // also makes Save fail.
  ASSERT_TRUE(image.CreateData(2, 2, IF_A8R8G8B8));
  EXPECT_FALSE(bmp.CanSave(&image));
  EXPECT_FALSE(bmp.Save(directory.PathOf("argb.bmp"), &image, nullptr));
  EXPECT_FALSE(bmp.CanSave(nullptr));
  EXPECT_FALSE(bmp.Save(directory.PathOf("none.bmp"), nullptr, nullptr));
  ASSERT_TRUE(image.CreateData(2, 2, IF_R8G8B8));
  EXPECT_FALSE(bmp.Save(directory.PathOf("no/such/dir/x.bmp"), &image, nullptr));
  // The refused A8R8G8B8 save must leave no file behind.
  EXPECT_FALSE(std::filesystem::exists(directory.PathOf("argb.bmp")));
}

}  // namespace
}  // namespace corvane
