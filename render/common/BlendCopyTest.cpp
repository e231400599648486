/*
 * Checks the blending copies of ContextDescriptor on one-row surfaces. Make builds source and
 * target in one format, so no copy converts anything. Each test compares the target's stored
 * values with numbers from the truncated per-channel formulas of ColourMath, or from the packed
 * fields of the 16-bit formats.
 */
#include <gtest/gtest.h>

#include "render/common/ContextDescriptor.h"
#include "render/common/SurfaceTestSupport.h"

namespace corvane {
namespace {

using test::MakeSurface;
using test::Pixels;
using test::ReadSurface;

class BlendCopyTest : public ::testing::Test {
 protected:
  // A one-row source and destination of the same format.
  void Make(ImageFormat format, const Pixels& sourceValues, const Pixels& targetValues) {
    MakeSurface(source, int(sourceValues.size()), 1, format, sourceValues);
    MakeSurface(target, int(targetValues.size()), 1, format, targetValues);
  }
  ContextDescriptor source, target;
};

TEST_F(BlendCopyTest, AlphaBlendsEveryChannel) {
  // Alpha 128 blends the first pixel. The second pair is equal, and AlphaStep leaves equal pixels
  // as they are.
  Make(IF_A8R8G8B8, {0xFFFF8000, 0x11223344}, {0x00000080, 0x11223344});
  source.CopyAreaAlpha(0, 0, 2, 1, 0, 0, &target, 128);
  // alpha 128*255/255, red 128*255/255, green 128*128/255, blue 127*128/255
  EXPECT_EQ(ReadSurface(target), (Pixels{0x8080403F, 0x11223344}));

  Make(IF_A8R8G8B8, {0xFFFF8000}, {0x00000080});
  // Alpha 0 returns before copying, and alpha 255 becomes a plain CopyArea, so the two ends give
  // exactly the destination and exactly the source.
  source.CopyAreaAlpha(0, 0, 1, 1, 0, 0, &target, 0);
  EXPECT_EQ(ReadSurface(target), (Pixels{0x00000080}));
  source.CopyAreaAlpha(0, 0, 1, 1, 0, 0, &target, 255);
  EXPECT_EQ(ReadSurface(target), (Pixels{0xFFFF8000}));
}

TEST_F(BlendCopyTest, KeyedAlphaBlendsThePackedChannels) {
  // 0xF81F is the key 0xFF00FF stored in R5G6B5, so the first pixel is skipped and the target
  // keeps 0x0000.
  Make(IF_R5G6B5, {0xF81F, 0xFFFF}, {0x0000, 0x0000});
  source.CopyAreaColorKeyedAlpha(0, 0, 2, 1, 0, 0, &target, 128, 0xFF00FF);
  // 31 -> 128*31/255 = 15, 63 -> 128*63/255 = 31
  EXPECT_EQ(ReadSurface(target), (Pixels{0x0000, 15u << 11 | 31u << 5 | 15u}));
  source.CopyAreaColorKeyedAlpha(0, 0, 2, 1, 0, 0, &target, 255, 0xFF00FF);
  EXPECT_EQ(ReadSurface(target), (Pixels{0x0000, 0xFFFF}));
  Make(IF_R5G6B5, {0xFFFF}, {0x1234});
  source.CopyAreaColorKeyedAlpha(0, 0, 1, 1, 0, 0, &target, 0, 0xFF00FF);
  EXPECT_EQ(ReadSurface(target), (Pixels{0x1234}));
}

// Each keyed value is magenta in that format's storage. The key still matches when the alpha or
// unused bits are set (0xFC1F, 0xFFFF00FF, 0x80FF00FF), so only the colour bits are compared; the
// target's 1 survives where the key skips.
TEST_F(BlendCopyTest, ColourKeysAreReducedToEachDepth) {
  const struct {
    ImageFormat format;
    uint32_t keyed, other;
  } cases[] = {
      {IF_X1R5G5B5, 0x7C1F, 0x03E0},
      {IF_A1R5G5B5, 0xFC1F, 0x83E0},
      {IF_R5G6B5, 0xF81F, 0x07E0},
      {IF_R8G8B8, 0xFF00FF, 0x00FF00},
      {IF_X8R8G8B8, 0xFFFF00FF, 0xFF00FF00},
      {IF_A8R8G8B8, 0x80FF00FF, 0x8000FF00},
      {IF_P8, 0, 5},  // palette depths reduce every key to index 0
  };
  for (const auto& c : cases) {
    Make(c.format, {c.keyed, c.other}, {1, 1});
    source.CopyAreaColorKeyedAlpha(0, 0, 2, 1, 0, 0, &target, 255, 0xFF00FF);
    EXPECT_EQ(ReadSurface(target), (Pixels{1, c.other})) << c.format;
  }
}

TEST_F(BlendCopyTest, AdditiveSaturatesEachChannel) {
  // Alpha 0x80 + 0x90 and red 0xC0 + 0x50 both pass 255 and stop there; green and blue sum to
  // 0x30.
  Make(IF_A8R8G8B8, {0x80C01020}, {0x90502010});
  source.CopyAreaAdditive(0, 0, 1, 1, 0, 0, &target);
  EXPECT_EQ(ReadSurface(target), (Pixels{0xFFFF3030}));

  // 0x8410 holds red 16, green 32 and blue 16; doubled, each passes its field's maximum, giving
  // 0xFFFF. A black source adds nothing to 0x0801.
  Make(IF_R5G6B5, {0x8410, 0x0000}, {0x8410, 0x0801});
  source.CopyAreaAdditive(0, 0, 2, 1, 0, 0, &target);
  EXPECT_EQ(ReadSurface(target), (Pixels{0xFFFF, 0x0801}));
}

TEST_F(BlendCopyTest, AdditiveKeyedAndColourised) {
  // The first source pixel has magenta colour bits and is skipped even with alpha 0; the second
  // adds 1 to each colour channel.
  Make(IF_A8R8G8B8, {0x00FF00FF, 0xFF402010}, {0x00010101, 0x00010101});
  source.CopyAreaAdditiveColorKeyed(0, 0, 2, 1, 0, 0, &target, 0xFF00FF);
  EXPECT_EQ(ReadSurface(target), (Pixels{0x00010101, 0xFF412111}));

  Make(IF_A8R8G8B8, {0x00FF00FF, 0xFF402010}, {0x00010101, 0x00010101});
  source.CopyAreaAdditiveColorKeyedColorized(0, 0, 2, 1, 0, 0, &target, 0xFF00FF, 0x80808080);
  // 0xFF402010 times 0x80: 0x80, 0x20, 0x10, 0x08
  EXPECT_EQ(ReadSurface(target), (Pixels{0x00010101, 0x80211109}));
}

TEST_F(BlendCopyTest, ColourisedWritesTheModulatedSource) {
  // Red 0x80 times 0xFF stays 0x80, and green 0x40 times 0x80 truncates to 0x20. The target's old
  // value takes no part.
  Make(IF_A8R8G8B8, {0xFF804020}, {0x12345678});
  source.CopyAreaColorized(0, 0, 1, 1, 0, 0, &target, 0x80FF8000);
  EXPECT_EQ(ReadSurface(target), (Pixels{0x80802000}));
  source.CopyAreaColorized(0, 0, 1, 1, 0, 0, &target, 0xFFFFFFFF);
  EXPECT_EQ(ReadSurface(target), (Pixels{0xFF804020}));
}

TEST_F(BlendCopyTest, AlphaMaskedBlendsByTheMaskAtTheSourcePosition) {
  ImageData mask;
  ASSERT_TRUE(mask.CreateData(3, 1, IF_A8));
  mask.GetData()[0] = 255;
  mask.GetData()[1] = 0;
  mask.GetData()[2] = 51;
  // Mask alphas 255, 0 and 51 give the source, the destination, and blue 51*255/255 = 0x33 over
  // black.
  Make(IF_A8R8G8B8, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}, {0xFF000000, 0xFF000000, 0xFF000000});
  source.CopyAreaAlphaMasked(0, 0, 3, 1, 0, 0, &target, &mask, 0xFFFFFFFF);
  EXPECT_EQ(ReadSurface(target), (Pixels{0xFFFF0000, 0xFF000000, 0xFF000033}));

  // Clipped on the source's left: the mask still follows the source columns.
  Make(IF_A8R8G8B8, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}, {0xFF000000, 0xFF000000, 0xFF000000});
  // With clip columns 1-2, target column 0 keeps its value. Columns 1 and 2 take mask bytes 0 and
  // 51, both read at the source column.
  source.SetClip(1, 0, 2, 0);
  source.CopyAreaAlphaMasked(0, 0, 3, 1, 0, 0, &target, &mask, 0xFFFFFFFF);
  EXPECT_EQ(ReadSurface(target), (Pixels{0xFF000000, 0xFF000000, 0xFF000033}));
}

TEST_F(BlendCopyTest, AlphaMaskedNeedsAMatchingMaskAndAColour) {
  ImageData small;
  ASSERT_TRUE(small.CreateData(2, 1, IF_A8));
  ImageData full;
  ASSERT_TRUE(full.CreateData(3, 1, IF_A8));
  full.GetData()[0] = 255;
  Make(IF_A8R8G8B8, {0xFFFF0000, 0, 0}, {1, 1, 1});
  // A mask narrower than the source, colour 0, and no mask each return before drawing. Otherwise
  // column 0 would change, since the full mask holds 255 there.
  source.CopyAreaAlphaMasked(0, 0, 3, 1, 0, 0, &target, &small, 0xFFFFFFFF);
  source.CopyAreaAlphaMasked(0, 0, 3, 1, 0, 0, &target, &full, 0);
  source.CopyAreaAlphaMasked(0, 0, 3, 1, 0, 0, &target, nullptr, 0xFFFFFFFF);
  EXPECT_EQ(ReadSurface(target), (Pixels{1, 1, 1}));
}

}  // namespace
}  // namespace corvane
