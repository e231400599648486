// Every pair of the conversion table, one row of a few pixels each, with the
// expected target bytes worked out by hand from the per-pixel rules.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "imaging/ImageData.h"
#include "imaging/ImagingTestSupport.h"
#include "imaging/Palette.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

using test::Bytes;
using test::Le16;
using test::Le32;

// The key used throughout: 0x081018 reduces to 0x0443 (5-5-5) and 0x0883
// (5-6-5). 0x0C1419 differs in 24 bits but reduces to the same 0x0443.
constexpr uint32_t kKey = 0x081018;
// Palette and X1 sources converted to X8R8G8B8 can leave the fourth byte unwritten, which is why
// 0xEE shows up inside some expected words.
constexpr uint8_t kUntouched = 0xEE;  // target bytes before the conversion

// On and Off convert with and without the key flag; Either does both and
// expects the same bytes (rows where the key takes no part).
enum class Key { Off, On, Either };

// One row conversion: source format, width and bytes, target format, how the key flag is
// exercised, the key value, and the full target row expected.
struct ConversionCase {
  const char* name;
  ImageFormat from;
  int width;
  Bytes source;  // one row
  ImageFormat to;
  Key useKey;
  uint32_t key;
  Bytes expected;  // the whole target row
};
// gtest looks up this PrintTo overload to show a parameter in failure output; only the case name
// is printed.
void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.name; }

// Palette of the palette sources: 0 = (10,20,30), 1 = (FF,80,08), 2 = the key
// colour (08,10,18); further entries stay black.
void SetTestPalette(ImageData& image) {
  // ASSERT_NE returns from this void helper when the format has no palette.
  Palette* palette = image.GetPalette();
  ASSERT_NE(palette, nullptr);
  palette->SetColor(0, 0x10, 0x20, 0x30);
  palette->SetColor(1, 0xFF, 0x80, 0x08);
  // Entry 2 is set only when the palette has room for it, which guards palettes of two entries or
  // fewer.
  if (palette->GetCount() > 2) palette->SetColor(2, 0x08, 0x10, 0x18);
}

class ConversionTableTest : public ::testing::TestWithParam<ConversionCase> {};

// Builds a one-row source and a same-width target filled with kUntouched, converts the whole
// image, and returns every target byte. EXPECT is used because the function returns a value.
Bytes Convert(const ConversionCase& c, bool useKey, uint32_t key) {
  ImageData source;
  EXPECT_TRUE(source.CreateData(c.width, 1, c.from));
  test::FillRows(source, {c.source});
  if (source.GetPalette()) SetTestPalette(source);
  ImageData target;
  EXPECT_TRUE(target.CreateData(c.width, 1, c.to));
  std::memset(target.GetData(), kUntouched, size_t(target.GetDataSize()));
  EXPECT_TRUE(source.ConvertInto(&target, useKey, key));
  return test::AllBytes(target);
}

TEST_P(ConversionTableTest, WritesTheExpectedTargetRow) {
  const ConversionCase& c = GetParam();
  // Key::On and Key::Either run once with the flag set and c.key.
  if (c.useKey != Key::Off) EXPECT_EQ(Convert(c, true, c.key), c.expected) << "with key";
  // Key::Off runs without the flag but still passes c.key, because some rows depend on the key
  // value even then. Key::Either runs a second time without the flag and with key 0, and must give
  // the same bytes.
  if (c.useKey != Key::On) EXPECT_EQ(Convert(c, false, c.useKey == Key::Either ? 0 : c.key), c.expected);
}

// Palette sources: P8 indices 0, 1, 2; P4 indices 1, 0, 2 (bytes 0x10, 0x20);
// P2 indices 2, 1, 0, 1 (byte 0x91); P1 indices 1, 0, 1 (byte 0xA0).
const Bytes kP8{0, 1, 2};
// 0x10 0x20 hold nibbles 1,0,2,0; with width 3, the last nibble is not a pixel.
const Bytes kP4{0x10, 0x20};
// 0x91 splits as 10 01 00 01.
const Bytes kP2{0x91};
// 0xA0 is 1010; only the top three bits are pixels.
const Bytes kP1{0xA0};

// 5-5-5 takes the top five bits of each channel: (10,20,30) becomes 2,4,6 = 0x0886, and the key
// becomes 1,2,3 = 0x0443. A1 sets bit 15 except on the key colour with the flag set. 5-6-5 keeps
// six green bits: 0x1106. P8 to X8R8G8B8 leaves the fourth byte at 0xEE, while P4, P2 and P1 write
// 0xFF. A8R8G8B8 from a palette is opaque even for the key colour.
INSTANTIATE_TEST_SUITE_P(
    FromPalette, ConversionTableTest,
    ::testing::Values(
        ConversionCase{"P8_A1_noKey", IF_P8, 3, kP8, IF_A1R5G5B5, Key::Off, kKey, Le16({0x8886, 0xFE01, 0x8443})},
        ConversionCase{"P8_A1_key", IF_P8, 3, kP8, IF_A1R5G5B5, Key::On, kKey, Le16({0x8886, 0xFE01, 0x0443})},
        ConversionCase{"P8_X1", IF_P8, 3, kP8, IF_X1R5G5B5, Key::Either, kKey, Le16({0x0886, 0x7E01, 0x0443})},
        ConversionCase{"P8_565", IF_P8, 3, kP8, IF_R5G6B5, Key::Either, kKey, Le16({0x1106, 0xFC01, 0x0883})},
        ConversionCase{"P8_RGB", IF_P8, 3, kP8, IF_R8G8B8, Key::Either, kKey,
                       Bytes{0x30, 0x20, 0x10, 0x08, 0x80, 0xFF, 0x18, 0x10, 0x08}},
        ConversionCase{"P8_X8", IF_P8, 3, kP8, IF_X8R8G8B8, Key::Either, kKey,
                       Bytes{0x30, 0x20, 0x10, 0xEE, 0x08, 0x80, 0xFF, 0xEE, 0x18, 0x10, 0x08, 0xEE}},
        ConversionCase{"P8_A8R8G8B8", IF_P8, 3, kP8, IF_A8R8G8B8, Key::Either, kKey,
                       Le32({0xFF102030, 0xFFFF8008, 0xFF081018})},
        ConversionCase{"P4_P8", IF_P4, 3, kP4, IF_P8, Key::Either, kKey, Bytes{1, 0, 2}},
        ConversionCase{"P4_X1", IF_P4, 3, kP4, IF_X1R5G5B5, Key::Either, kKey, Le16({0x7E01, 0x0886, 0x0443})},
        ConversionCase{"P4_565", IF_P4, 3, kP4, IF_R5G6B5, Key::Either, kKey, Le16({0xFC01, 0x1106, 0x0883})},
        ConversionCase{"P4_RGB", IF_P4, 3, kP4, IF_R8G8B8, Key::Either, kKey,
                       Bytes{0x08, 0x80, 0xFF, 0x30, 0x20, 0x10, 0x18, 0x10, 0x08}},
        ConversionCase{"P4_X8", IF_P4, 3, kP4, IF_X8R8G8B8, Key::Either, kKey,
                       Le32({0xFFFF8008, 0xFF102030, 0xFF081018})},
        ConversionCase{"P4_A8R8G8B8", IF_P4, 3, kP4, IF_A8R8G8B8, Key::Either, kKey,
                       Le32({0xFFFF8008, 0xFF102030, 0xFF081018})},
        ConversionCase{"P2_P8", IF_P2, 4, kP2, IF_P8, Key::Either, kKey, Bytes{2, 1, 0, 1}},
        ConversionCase{"P2_X1", IF_P2, 4, kP2, IF_X1R5G5B5, Key::Either, kKey,
                       Le16({0x0443, 0x7E01, 0x0886, 0x7E01})},
        ConversionCase{"P2_565", IF_P2, 4, kP2, IF_R5G6B5, Key::Either, kKey,
                       Le16({0x0883, 0xFC01, 0x1106, 0xFC01})},
        ConversionCase{"P2_RGB", IF_P2, 4, kP2, IF_R8G8B8, Key::Either, kKey,
                       Bytes{0x18, 0x10, 0x08, 0x08, 0x80, 0xFF, 0x30, 0x20, 0x10, 0x08, 0x80, 0xFF}},
        ConversionCase{"P2_X8", IF_P2, 4, kP2, IF_X8R8G8B8, Key::Either, kKey,
                       Le32({0xFF081018, 0xFFFF8008, 0xFF102030, 0xFFFF8008})},
        ConversionCase{"P2_A8R8G8B8", IF_P2, 4, kP2, IF_A8R8G8B8, Key::Either, kKey,
                       Le32({0xFF081018, 0xFFFF8008, 0xFF102030, 0xFFFF8008})},
        ConversionCase{"P1_P8", IF_P1, 3, kP1, IF_P8, Key::Either, kKey, Bytes{1, 0, 1}},
        ConversionCase{"P1_X1", IF_P1, 3, kP1, IF_X1R5G5B5, Key::Either, kKey, Le16({0x7E01, 0x0886, 0x7E01})},
        ConversionCase{"P1_565", IF_P1, 3, kP1, IF_R5G6B5, Key::Either, kKey, Le16({0xFC01, 0x1106, 0xFC01})},
        ConversionCase{"P1_RGB", IF_P1, 3, kP1, IF_R8G8B8, Key::Either, kKey,
                       Bytes{0x08, 0x80, 0xFF, 0x30, 0x20, 0x10, 0x08, 0x80, 0xFF}},
        ConversionCase{"P1_X8", IF_P1, 3, kP1, IF_X8R8G8B8, Key::Either, kKey,
                       Le32({0xFFFF8008, 0xFF102030, 0xFFFF8008})},
        ConversionCase{"P1_A8R8G8B8", IF_P1, 3, kP1, IF_A8R8G8B8, Key::Either, kKey,
                       Le32({0xFFFF8008, 0xFF102030, 0xFFFF8008})}),
    [](const auto& info) { return std::string(info.param.name); });

// A1R5G5B5: key colour transparent, key colour opaque, 0x7E01 transparent,
// 0xFE01 opaque, 0x8886 opaque. X1R5G5B5: the key, the key with bit 15 set,
// 0x7E01, 0x0886. R5G6B5: the key, 0xFC21, 0x1106, white.
const Bytes kA1 = Le16({0x0443, 0x8443, 0x7E01, 0xFE01, 0x8886});
// 0x8443 is the key colour with bit 15 set; X1 sources are tested to see how that bit affects key
// matching.
const Bytes kX1 = Le16({0x0443, 0x8443, 0x7E01, 0x0886});
// 0xFC21 is (31,33,1) and reduces to 0x7E01 in 5-5-5.
const Bytes k565 = Le16({0x0883, 0xFC21, 0x1106, 0xFFFF});

// Widening 5 bits to 8 matches v * 255 / 31 rounded down: 1, 2, 3 become 08, 10, 18; 16 becomes
// 0x83; 6 becomes 0x31. 5 to 6 bits for green repeats the top bit: 16 becomes 33, and 4 becomes 8.
// For A1 sources, transparent pixels and key pixels become 0 in X1 or 565 targets even with the
// flag off. With key 0, opaque black is cleared. In X1_X8_key and X1_A8R8G8B8_key the key pixel
// gets only its first byte zeroed. 4444 keeps the top four bits, so (2,4,6) becomes 0xF123.
INSTANTIATE_TEST_SUITE_P(
    From16Bit, ConversionTableTest,
    ::testing::Values(ConversionCase{"A1_A1_key", IF_A1R5G5B5, 5, kA1, IF_A1R5G5B5, Key::On, kKey,
                                     Le16({0, 0, 0xFE01, 0xFE01, 0x8886})},
                      ConversionCase{"A1_X1_keyAlways", IF_A1R5G5B5, 5, kA1, IF_X1R5G5B5, Key::Off, kKey,
                                     Le16({0, 0, 0x7E01, 0xFE01, 0x8886})},
                      ConversionCase{"A1_X1_zeroKeyClearsBlack", IF_A1R5G5B5, 3, Le16({0x8000, 0x0443, 0xFE01}),
                                     IF_X1R5G5B5, Key::Off, 0, Le16({0, 0x0443, 0xFE01})},
                      ConversionCase{"A1_565_keyAlways", IF_A1R5G5B5, 5, kA1, IF_R5G6B5, Key::Off, kKey,
                                     Le16({0, 0, 0, 0xFC21, 0x1106})},
                      ConversionCase{"A1_565_zeroKey", IF_A1R5G5B5, 5, kA1, IF_R5G6B5, Key::Off, 0,
                                     Le16({0, 0x0883, 0, 0xFC21, 0x1106})},
                      ConversionCase{"A1_RGB", IF_A1R5G5B5, 5, kA1, IF_R8G8B8, Key::Either, kKey,
                                     Bytes{0x18, 0x10, 0x08, 0x18, 0x10, 0x08, 0x08, 0x83, 0xFF, 0x08, 0x83, 0xFF, 0x31,
                                           0x20, 0x10}},
                      ConversionCase{"A1_X8", IF_A1R5G5B5, 5, kA1, IF_X8R8G8B8, Key::Either, kKey,
                                     Le32({0xFF081018, 0xFF081018, 0xFFFF8308, 0xFFFF8308, 0xFF102031})},
                      ConversionCase{"A1_A8R8G8B8_noKey", IF_A1R5G5B5, 5, kA1, IF_A8R8G8B8, Key::Off, kKey,
                                     Le32({0x00081018, 0xFF081018, 0x00FF8308, 0xFFFF8308, 0xFF102031})},
                      ConversionCase{"A1_A8R8G8B8_key", IF_A1R5G5B5, 5, kA1, IF_A8R8G8B8, Key::On, kKey,
                                     Le32({0x00081018, 0x00081018, 0x00FF8308, 0xFFFF8308, 0xFF102031})},
                      ConversionCase{"X1_A1_noKey", IF_X1R5G5B5, 4, kX1, IF_A1R5G5B5, Key::Off, kKey,
                                     Le16({0x8443, 0x8443, 0xFE01, 0x8886})},
                      ConversionCase{"X1_A1_key", IF_X1R5G5B5, 4, kX1, IF_A1R5G5B5, Key::On, kKey,
                                     Le16({0x0443, 0x8443, 0xFE01, 0x8886})},
                      ConversionCase{"X1_X1_key", IF_X1R5G5B5, 4, kX1, IF_X1R5G5B5, Key::On, kKey,
                                     Le16({0, 0, 0x7E01, 0x0886})},
                      ConversionCase{"X1_565", IF_X1R5G5B5, 4, kX1, IF_R5G6B5, Key::Either, kKey,
                                     Le16({0x0883, 0x0883, 0xFC21, 0x1106})},
                      ConversionCase{"X1_RGB", IF_X1R5G5B5, 4, kX1, IF_R8G8B8, Key::Either, kKey,
                                     Bytes{0x18, 0x10, 0x08, 0x18, 0x10, 0x08, 0x08, 0x83, 0xFF, 0x31, 0x20, 0x10}},
                      ConversionCase{"X1_X8_noKey", IF_X1R5G5B5, 4, kX1, IF_X8R8G8B8, Key::Off, kKey,
                                     Le32({0xEE081018, 0xEE081018, 0xEEFF8308, 0xEE102031})},
                      ConversionCase{"X1_X8_key", IF_X1R5G5B5, 4, kX1, IF_X8R8G8B8, Key::On, kKey,
                                     Le32({0xEEEEEE00, 0xFF081018, 0xFFFF8308, 0xFF102031})},
                      ConversionCase{"X1_A8R8G8B8_noKey", IF_X1R5G5B5, 4, kX1, IF_A8R8G8B8, Key::Off, kKey,
                                     Le32({0xFF081018, 0xFF081018, 0xFFFF8308, 0xFF102031})},
                      ConversionCase{"X1_A8R8G8B8_key", IF_X1R5G5B5, 4, kX1, IF_A8R8G8B8, Key::On, kKey,
                                     Le32({0xEEEEEE00, 0xFF081018, 0xFFFF8308, 0xFF102031})},
                      ConversionCase{"X1_4444", IF_X1R5G5B5, 4, kX1, IF_A4R4G4B4, Key::Either, kKey,
                                     Le16({0xF011, 0xF011, 0xFF80, 0xF123})},
                      ConversionCase{"565_X1", IF_R5G6B5, 4, k565, IF_X1R5G5B5, Key::Either, kKey,
                                     Le16({0x0443, 0x7E01, 0x0886, 0x7FFF})},
                      ConversionCase{"565_A1_noKey", IF_R5G6B5, 4, k565, IF_A1R5G5B5, Key::Off, kKey,
                                     Le16({0x8443, 0xFE01, 0x8886, 0xFFFF})},
                      ConversionCase{"565_A1_key", IF_R5G6B5, 4, k565, IF_A1R5G5B5, Key::On, kKey,
                                     Le16({0, 0xFE01, 0x8886, 0xFFFF})}),
    [](const auto& info) { return std::string(info.param.name); });

// Colours: the key, (FF,80,08), (10,20,30), and 0x0C1419 (reduces to key555
// but is not the key). X8R8G8B8 carries junk in its fourth byte; A8R8G8B8
// has alphas 0x80, 0, 0xFF, 0x40.
const Bytes kRgb{0x18, 0x10, 0x08, 0x08, 0x80, 0xFF, 0x30, 0x20, 0x10, 0x19, 0x14, 0x0C};
// The fourth byte of each word is junk that X8R8G8B8 sources must ignore; RGB and 565 targets drop
// it.
const Bytes kXrgb = Le32({0x55081018, 0x00FF8008, 0xAA102030, 0x000C1419});
// Alpha 0 on (FF,80,08) still gives an opaque A1 pixel, 0xFE01, so A1 targets ignore source alpha.
const Bytes kArgb = Le32({0x80081018, 0x00FF8008, 0xFF102030, 0x400C1419});

// 0x0C1419 gives 1,5,3 = 0x08A3 in 5-6-5 but 1,2,3 = 0x0443 in 5-5-5. RGB_A1_keyAlways makes it
// transparent like the key, so that case compares after reduction. X8 and A8R8G8B8 to A1 with the
// flag, and every A8R8G8B8 or 4444 target, clear only the exact 24-bit key. 4444 alpha is the top
// nibble: 0x80, 0, 0xFF, 0x40 become 8, 0, F, 4.
INSTANTIATE_TEST_SUITE_P(
    From24And32Bit, ConversionTableTest,
    ::testing::Values(
        ConversionCase{"RGB_565", IF_R8G8B8, 4, kRgb, IF_R5G6B5, Key::Either, kKey,
                       Le16({0x0883, 0xFC01, 0x1106, 0x08A3})},
        ConversionCase{"RGB_X1", IF_R8G8B8, 4, kRgb, IF_X1R5G5B5, Key::Either, kKey,
                       Le16({0x0443, 0x7E01, 0x0886, 0x0443})},
        ConversionCase{"RGB_A1_keyAlways", IF_R8G8B8, 4, kRgb, IF_A1R5G5B5, Key::Off, kKey,
                       Le16({0x0443, 0xFE01, 0x8886, 0x0443})},
        ConversionCase{"RGB_A1_zeroKey", IF_R8G8B8, 4, kRgb, IF_A1R5G5B5, Key::Off, 0,
                       Le16({0x8443, 0xFE01, 0x8886, 0x8443})},
        ConversionCase{"RGB_X8", IF_R8G8B8, 4, kRgb, IF_X8R8G8B8, Key::Either, kKey,
                       Le32({0xFF081018, 0xFFFF8008, 0xFF102030, 0xFF0C1419})},
        ConversionCase{"RGB_A8R8G8B8_noKey", IF_R8G8B8, 4, kRgb, IF_A8R8G8B8, Key::Off, kKey,
                       Le32({0xFF081018, 0xFFFF8008, 0xFF102030, 0xFF0C1419})},
        ConversionCase{"RGB_A8R8G8B8_key", IF_R8G8B8, 4, kRgb, IF_A8R8G8B8, Key::On, kKey,
                       Le32({0x00081018, 0xFFFF8008, 0xFF102030, 0xFF0C1419})},
        ConversionCase{"X8_A8R8G8B8_noKey", IF_X8R8G8B8, 4, kXrgb, IF_A8R8G8B8, Key::Off, kKey,
                       Le32({0xFF081018, 0xFFFF8008, 0xFF102030, 0xFF0C1419})},
        ConversionCase{"X8_A8R8G8B8_key", IF_X8R8G8B8, 4, kXrgb, IF_A8R8G8B8, Key::On, kKey,
                       Le32({0x00081018, 0xFFFF8008, 0xFF102030, 0xFF0C1419})},
        ConversionCase{"X8_RGB", IF_X8R8G8B8, 4, kXrgb, IF_R8G8B8, Key::Either, kKey, kRgb},
        ConversionCase{"X8_A1_noKey", IF_X8R8G8B8, 4, kXrgb, IF_A1R5G5B5, Key::Off, kKey,
                       Le16({0x8443, 0xFE01, 0x8886, 0x8443})},
        ConversionCase{"X8_A1_key", IF_X8R8G8B8, 4, kXrgb, IF_A1R5G5B5, Key::On, kKey,
                       Le16({0x0443, 0xFE01, 0x8886, 0x8443})},
        ConversionCase{"X8_X1", IF_X8R8G8B8, 4, kXrgb, IF_X1R5G5B5, Key::Either, kKey,
                       Le16({0x0443, 0x7E01, 0x0886, 0x0443})},
        ConversionCase{"X8_565", IF_X8R8G8B8, 4, kXrgb, IF_R5G6B5, Key::Either, kKey,
                       Le16({0x0883, 0xFC01, 0x1106, 0x08A3})},
        ConversionCase{"X8_A8_noKey", IF_X8R8G8B8, 4, kXrgb, IF_A8, Key::Off, kKey, Bytes{0xFF, 0xFF, 0xFF, 0xFF}},
        ConversionCase{"X8_A8_key", IF_X8R8G8B8, 4, kXrgb, IF_A8, Key::On, kKey, Bytes{0x00, 0xFF, 0xFF, 0xFF}},
        ConversionCase{"X8_4444_noKey", IF_X8R8G8B8, 4, kXrgb, IF_A4R4G4B4, Key::Off, kKey,
                       Le16({0xF011, 0xFF80, 0xF123, 0xF011})},
        ConversionCase{"X8_4444_key", IF_X8R8G8B8, 4, kXrgb, IF_A4R4G4B4, Key::On, kKey,
                       Le16({0x0011, 0xFF80, 0xF123, 0xF011})},
        ConversionCase{"A8R8G8B8_A8R8G8B8_key", IF_A8R8G8B8, 4, kArgb, IF_A8R8G8B8, Key::On, kKey,
                       Le32({0x00081018, 0x00FF8008, 0xFF102030, 0x400C1419})},
        ConversionCase{"A8R8G8B8_RGB", IF_A8R8G8B8, 4, kArgb, IF_R8G8B8, Key::Either, kKey, kRgb},
        ConversionCase{"A8R8G8B8_A1_noKey", IF_A8R8G8B8, 4, kArgb, IF_A1R5G5B5, Key::Off, kKey,
                       Le16({0x8443, 0xFE01, 0x8886, 0x8443})},
        ConversionCase{"A8R8G8B8_A1_key", IF_A8R8G8B8, 4, kArgb, IF_A1R5G5B5, Key::On, kKey,
                       Le16({0x0443, 0xFE01, 0x8886, 0x8443})},
        ConversionCase{"A8R8G8B8_X1", IF_A8R8G8B8, 4, kArgb, IF_X1R5G5B5, Key::Either, kKey,
                       Le16({0x0443, 0x7E01, 0x0886, 0x0443})},
        ConversionCase{"A8R8G8B8_565", IF_A8R8G8B8, 4, kArgb, IF_R5G6B5, Key::Either, kKey,
                       Le16({0x0883, 0xFC01, 0x1106, 0x08A3})},
        ConversionCase{"A8R8G8B8_A8_noKey", IF_A8R8G8B8, 4, kArgb, IF_A8, Key::Off, kKey,
                       Bytes{0x80, 0x00, 0xFF, 0x40}},
        ConversionCase{"A8R8G8B8_A8_key", IF_A8R8G8B8, 4, kArgb, IF_A8, Key::On, kKey, Bytes{0x00, 0x00, 0xFF, 0x40}},
        ConversionCase{"A8R8G8B8_4444", IF_A8R8G8B8, 4, kArgb, IF_A4R4G4B4, Key::Either, kKey,
                       Le16({0x8011, 0x0F80, 0xF123, 0x4011})}),
    [](const auto& info) { return std::string(info.param.name); });

// Alpha values 0, 0x40 and 0xFF.
const Bytes kA8{0x00, 0x40, 0xFF};

// A8 to A8R8G8B8 is white with the source alpha. For 16-bit targets, alpha 0 gives 0 and any other
// alpha gives a fixed colour: white 0x7FFF, or 0xF81F (full red and blue, no green) in 5-6-5. A8
// to A8 with the flag copies the bytes unchanged.
INSTANTIATE_TEST_SUITE_P(
    FromA8, ConversionTableTest,
    ::testing::Values(ConversionCase{"A8_A8R8G8B8", IF_A8, 3, kA8, IF_A8R8G8B8, Key::Either, kKey,
                                     Le32({0x00FFFFFF, 0x40FFFFFF, 0xFFFFFFFF})},
                      ConversionCase{"A8_A8_key", IF_A8, 3, kA8, IF_A8, Key::On, kKey, kA8},
                      ConversionCase{"A8_X1", IF_A8, 3, kA8, IF_X1R5G5B5, Key::Either, kKey, Le16({0, 0x7FFF, 0x7FFF})},
                      ConversionCase{"A8_565", IF_A8, 3, kA8, IF_R5G6B5, Key::Either, kKey, Le16({0, 0xF81F, 0xF81F})}),
    [](const auto& info) { return std::string(info.param.name); });

struct MissingCase {
  ImageFormat from;
  ImageFormat to;
  bool useKey;
  const char* message;
};
// Prints the two formats through their stream operator; the numbers in the messages below are
// those values.
void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.from << " to " << c.to; }

class MissingConversionTest : public ::testing::TestWithParam<MissingCase> {};

// The source is filled with 0x5A and the target with kUntouched. A missing pair must fail with
// exactly one message and leave every target byte as it was.
TEST_P(MissingConversionTest, FailsWithTheMessageAndWritesNothing) {
  const MissingCase& c = GetParam();
  test::ViewerListener viewer;
  ImageData source;
  ASSERT_TRUE(source.CreateData(4, 2, c.from));
  std::memset(source.GetData(), 0x5A, size_t(source.GetDataSize()));
  ImageData target;
  ASSERT_TRUE(target.CreateData(4, 2, c.to));
  std::memset(target.GetData(), kUntouched, size_t(target.GetDataSize()));

  EXPECT_FALSE(source.ConvertInto(&target, c.useKey, kKey));
  EXPECT_EQ(viewer.Lines(), std::vector<std::string>{c.message});
  EXPECT_EQ(test::AllBytes(target), Bytes(size_t(target.GetDataSize()), kUntouched));
}

// Same-format pairs fail here only because the key flag is set; R8G8B8 to R8G8B8 without the flag
// copies bytes, as the clipping tests show. The numbers follow the formats: P8 1, A1R5G5B5 2,
// R5G6B5 4, R8G8B8 5, X8R8G8B8 6, A8R8G8B8 7, A8 8, A4R4G4B4 9, P4 11, P1 12, P2 13.
INSTANTIATE_TEST_SUITE_P(
    Pairs, MissingConversionTest,
    ::testing::Values(
        MissingCase{IF_R8G8B8, IF_R8G8B8, true, "ImageData::ConvertInto missing conversion code from 5 to 5\n"},
        MissingCase{IF_X8R8G8B8, IF_X8R8G8B8, true, "ImageData::ConvertInto missing conversion code from 6 to 6\n"},
        MissingCase{IF_A8R8G8B8, IF_X8R8G8B8, false, "ImageData::ConvertInto missing conversion code from 7 to 6\n"},
        MissingCase{IF_A8R8G8B8, IF_P8, false, "ImageData::ConvertInto missing conversion code from 7 to 1\n"},
        MissingCase{IF_P8, IF_P8, true, "ImageData::ConvertInto missing conversion code from 1 to 1\n"},
        MissingCase{IF_P8, IF_A8, false, "ImageData::ConvertInto missing conversion code from 1 to 8\n"},
        MissingCase{IF_P8, IF_P4, false, "ImageData::ConvertInto missing conversion code from 1 to 11\n"},
        MissingCase{IF_R5G6B5, IF_R8G8B8, false, "ImageData::ConvertInto missing conversion code from 4 to 5\n"},
        MissingCase{IF_R5G6B5, IF_R5G6B5, true, "ImageData::ConvertInto missing conversion code from 4 to 4\n"},
        MissingCase{IF_A1R5G5B5, IF_A4R4G4B4, false, "ImageData::ConvertInto missing conversion code from 2 to 9\n"},
        MissingCase{IF_A4R4G4B4, IF_A8R8G8B8, false, "ImageData::ConvertInto missing conversion code from 9 to 7\n"},
        MissingCase{IF_A4R4G4B4, IF_A4R4G4B4, true, "ImageData::ConvertInto missing conversion code from 9 to 9\n"},
        MissingCase{IF_A8, IF_P8, false, "ImageData::ConvertInto missing conversion code from 8 to 1\n"},
        MissingCase{IF_P4, IF_P4, true, "ImageData::ConvertInto missing conversion code from 11 to 11\n"},
        MissingCase{IF_P4, IF_A8, false, "ImageData::ConvertInto missing conversion code from 11 to 8\n"},
        MissingCase{IF_P2, IF_P2, true, "ImageData::ConvertInto missing conversion code from 13 to 13\n"},
        MissingCase{IF_P8, IF_P1, false, "ImageData::ConvertInto missing conversion code from 1 to 12\n"}));

}  // namespace
}  // namespace corvane
