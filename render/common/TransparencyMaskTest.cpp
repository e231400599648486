/*
 * Checks the bytes each TransparencyMask builder writes for small images, and how
 * CopyAreaCompressed uses a mask. Transparent runs leave the target untouched, and runs are cut to
 * the copied area. Masks of another size are refused, and partial runs blend with an optional
 * shade. Each expected byte list starts with the two-byte, low-first count of its row record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/common/ContextDescriptor.h"
#include "render/common/SurfaceTestSupport.h"
#include "render/common/TransparencyMask.h"

namespace corvane {
namespace {

using test::MakeSurface;
using test::Pixels;
using test::ReadSurface;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kKey = 0xFF00FF;

Bytes MaskBytes(const TransparencyMask& mask) { return Bytes(mask.GetData(), mask.GetData() + mask.GetLength()); }

// A one-row 32-bit image: `keyed` key pixels after `opaque` other ones, or
// before them when keyFirst.
void MakeRow(ContextDescriptor& image, int opaque, int keyed, bool keyFirst) {
  Pixels row;
  for (int i = 0; i < opaque + keyed; ++i) {
    const bool isKey = keyFirst ? i < keyed : i >= opaque;
    row.push_back(isKey ? kKey : 0x123456);
  }
  MakeSurface(image, opaque + keyed, 1, IF_X8R8G8B8, row);
}

// Trace of the long run: 200 opaque then one key gives 63 + 63 + 63 + 11 opaque (0x3F three times,
// then 0x0B) and 0x81, five bytes. Half and half gives 0x88 for eight transparent and 0x08 for
// eight opaque.
TEST(TransparencyMaskTest, ColourKeyRecords) {
  const struct {
    const char* name;
    int opaque, keyed;
    bool keyFirst;
    Bytes expected;
  } cases[] = {
      {"half key, half other", 8, 8, true, {2, 0, 0x88, 0x08}},
      {"all key", 0, 16, true, {1, 0, 0x80}},
      {"all opaque", 200, 0, false, {1, 0, 0x00}},
      {"long opaque run", 200, 1, false, {5, 0, 0x3F, 0x3F, 0x3F, 0x0B, 0x81}},
      {"run of exactly two 63s", 126, 1, false, {3, 0, 0x3F, 0x3F, 0x81}},
  };
  for (const auto& c : cases) {
    ContextDescriptor image;
    MakeRow(image, c.opaque, c.keyed, c.keyFirst);
    TransparencyMask mask;
    ASSERT_TRUE(mask.BuildFromColorKey(image, kKey)) << c.name;
    EXPECT_EQ(MaskBytes(mask), c.expected) << c.name;
  }
}

// Row 0 (key, 1) splits into 0x81 and 0x01. Row 1 is wholly opaque and collapses to the single
// byte 0x00.
TEST(TransparencyMaskTest, OneRecordPerRow) {
  ContextDescriptor image;
  MakeSurface(image, 2, 2, IF_X8R8G8B8, {kKey, 1, 1, 1});
  TransparencyMask mask;
  ASSERT_TRUE(mask.BuildFromColorKey(image, kKey));
  EXPECT_EQ(MaskBytes(mask), (Bytes{2, 0, 0x81, 0x01, 1, 0, 0x00}));
  EXPECT_EQ(mask.GetWidth(), 2);
  EXPECT_EQ(mask.GetHeight(), 2);
}

TEST(TransparencyMaskTest, AlphaImagesGivePartialRuns) {
  ImageData alpha;
  ASSERT_TRUE(alpha.CreateData(4, 1, IF_A8));
  const uint8_t values[] = {0, 255, 128, 7};
  std::copy(values, values + 4, alpha.GetData());
  TransparencyMask mask;
  ASSERT_TRUE(mask.BuildFromAlpha(alpha));
  // Alpha 0 is one transparent pixel and 255 one opaque one. 128 and 7 share a partial run of 2,
  // written 0x42.
  EXPECT_EQ(MaskBytes(mask), (Bytes{3, 0, 0x81, 0x01, 0x42}));

  ImageData bits;
  ASSERT_TRUE(bits.CreateData(3, 1, IF_P1));
  bits.GetData()[0] = 0x60;  // 0, 1, 1
  ASSERT_TRUE(mask.BuildFromAlpha(bits));
  EXPECT_EQ(MaskBytes(mask), (Bytes{2, 0, 0x81, 0x02}));

  ImageData wide;
  ASSERT_TRUE(wide.CreateData(2, 1, IF_R5G6B5));
  // A 16-bit image is neither 8 nor 1 bit, so the build is refused and the earlier mask emptied.
  EXPECT_FALSE(mask.BuildFromAlpha(wide));
  EXPECT_EQ(mask.GetLength(), 0u);
}

TEST(TransparencyMaskTest, A1R5G5B5UsesBit15) {
  ContextDescriptor image;
  MakeSurface(image, 3, 1, IF_A1R5G5B5, {0x8000, 0x7FFF, 0xFFFF});
  TransparencyMask mask;
  ASSERT_TRUE(mask.BuildFromA1R5G5B5(image));
  // 0x8000 and 0xFFFF have bit 15 set and are opaque; 0x7FFF does not.
  EXPECT_EQ(MaskBytes(mask), (Bytes{3, 0, 0x01, 0x81, 0x01}));
  ContextDescriptor other;
  MakeSurface(other, 3, 1, IF_X1R5G5B5);
  EXPECT_FALSE(mask.BuildFromA1R5G5B5(other));
  EXPECT_EQ(mask.GetData(), nullptr);
}

class CompressedCopyTest : public ::testing::Test {
 protected:
  // Source rows {key, 2, 3, key} and {5, key, key, 8} give records 0x81 0x02 0x81 and 0x01 0x82
  // 0x01. The target starts all zero, so an untouched pixel reads 0.
  void SetUp() override {
    MakeSurface(source, 4, 2, IF_X8R8G8B8, {kKey, 2, 3, kKey, 5, kKey, kKey, 8});
    ASSERT_TRUE(mask.BuildFromColorKey(source, kKey));
    MakeSurface(target, 4, 2, IF_X8R8G8B8);
  }
  ContextDescriptor source, target;
  TransparencyMask mask;
};

TEST_F(CompressedCopyTest, SkipsTransparentRuns) {
  source.CopyAreaCompressed(0, 0, 4, 2, 0, 0, &mask, nullptr, &target);
  EXPECT_EQ(ReadSurface(target), (Pixels{0, 2, 3, 0, 5, 0, 0, 8}));
}

TEST_F(CompressedCopyTest, ClipsRowsAndRuns) {
  // Source row 1 at x 1..3 (key, key, 8) lands on target row 0 at x 0..2, and only the 8 is
  // written.
  source.CopyAreaCompressed(1, 1, 3, 1, 0, 0, &mask, nullptr, &target);  // rows above skipped, runs cut
  EXPECT_EQ(ReadSurface(target), (Pixels{0, 0, 8, 0, 0, 0, 0, 0}));

  MakeSurface(target, 4, 2, IF_X8R8G8B8);
  // At destination x -2 source columns 0 and 1 are cut off, and columns 2..3 land at x 0..1. Row 0
  // gives 3 and a key; row 1 gives a key and 8.
  source.CopyAreaCompressed(0, 0, 4, 2, -2, 0, &mask, nullptr, &target);
  EXPECT_EQ(ReadSurface(target), (Pixels{3, 0, 0, 0, 0, 8, 0, 0}));

  MakeSurface(target, 4, 2, IF_X8R8G8B8);
  source.CopyAreaCompressed(0, 0, 4, 2, 3, 1, &mask, nullptr, &target);
  EXPECT_EQ(ReadSurface(target), (Pixels{0, 0, 0, 0, 0, 0, 0, 0}));  // only the key pixel lands
}

// A mask built from a 2 x 2 image does not fit the 4 x 2 source, and an empty mask has no data.
// Neither copy may touch the target.
TEST_F(CompressedCopyTest, RefusesAMaskOfAnotherImage) {
  ContextDescriptor other;
  MakeSurface(other, 2, 2, IF_X8R8G8B8, {1, 1, 1, 1});
  TransparencyMask small;
  ASSERT_TRUE(small.BuildFromColorKey(other, kKey));
  source.CopyAreaCompressed(0, 0, 4, 2, 0, 0, &small, nullptr, &target);
  TransparencyMask empty;
  source.CopyAreaCompressed(0, 0, 4, 2, 0, 0, &empty, nullptr, &target);
  EXPECT_EQ(ReadSurface(target), Pixels(8, 0));
}

TEST(CompressedShadeTest, PartialRunsBlendWithTheShade) {
  ContextDescriptor source, target;
  MakeSurface(source, 3, 1, IF_A8R8G8B8, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF});
  ImageData shade;
  ASSERT_TRUE(shade.CreateData(3, 1, IF_A8));
  shade.GetData()[1] = 255;
  shade.GetData()[2] = 51;
  TransparencyMask mask;
  ASSERT_TRUE(mask.BuildFromAlpha(shade));
  const Pixels black = {0xFF000000, 0xFF000000, 0xFF000000};

  MakeSurface(target, 3, 1, IF_A8R8G8B8, black);
  // Shade values 0, 255 and 51 make the mask transparent, opaque and partial. With the shade, the
  // partial blue 0xFF is weighted by 51 over black: 0xFF * 51 / 255 = 0x33.
  source.CopyAreaCompressed(0, 0, 3, 1, 0, 0, &mask, &shade, &target);
  EXPECT_EQ(ReadSurface(target), (Pixels{0xFF000000, 0xFF00FF00, 0xFF000033}));

  MakeSurface(target, 3, 1, IF_A8R8G8B8, black);
  source.CopyAreaCompressed(0, 0, 3, 1, 0, 0, &mask, nullptr, &target);  // no shade: copied
  EXPECT_EQ(ReadSurface(target), (Pixels{0xFF000000, 0xFF00FF00, 0xFF0000FF}));

  MakeSurface(target, 3, 1, IF_A8R8G8B8, black);
  // The colour scales each copied channel, so 0xFF * 0x80 / 255 = 0x80, while the transparent
  // first pixel stays black.
  source.CopyAreaCompressedColorized(0, 0, 3, 1, 0, 0, &mask, nullptr, &target, 0xFF808080);
  EXPECT_EQ(ReadSurface(target), (Pixels{0xFF000000, 0xFF008000, 0xFF000080}));
}

}  // namespace
}  // namespace corvane
