// The software texture's key masks: built on demand, kept per key, dropped
// with the pixels they came from.
#include "render/soft/SoftTexture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "render/common/ContextDescriptor.h"
#include "render/common/SurfaceTestSupport.h"

namespace corvane {
namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kKey = 0xFF00FF;

// A 2 x 1 picture of the two stored values.
ContextDescriptor Picture(ImageFormat format, uint32_t left, uint32_t right) {
  ContextDescriptor picture;
  test::MakeSurface(picture, 2, 1, format, {left, right});
  return picture;
}

// The mask's record of its one row (see TransparencyMask.h).
Bytes Row(const TransparencyMask* mask) { return Bytes(mask->GetData(), mask->GetData() + mask->GetLength()); }

const Bytes kLeftOut{2, 0, 0x81, 0x01};  // left transparent, right opaque
const Bytes kRightOut{2, 0, 0x01, 0x81};
const Bytes kNoneOut{1, 0, 0x00};

TEST(SoftTextureTest, MasksAreKeptPerKeyUntilThePixelsChange) {
  SoftTexture texture;
  ASSERT_TRUE(texture.Allocate(2, 1, IF_A8R8G8B8, IF_X8R8G8B8));
  ASSERT_TRUE(texture.Assign(Picture(IF_A8R8G8B8, 0x80FF00FF, 0xFF00FF00), 0, IF_X8R8G8B8));
  const TransparencyMask* keyed = texture.KeyMask(kKey);
  EXPECT_EQ(Row(keyed), kLeftOut);
  // Key 0: the alpha the pixels came with, which the page's format has lost.
  EXPECT_EQ(Row(texture.KeyMask(0)), (Bytes{2, 0, 0x41, 0x01}));
  EXPECT_EQ(texture.KeyMask(kKey), keyed) << "built once";

  ASSERT_TRUE(texture.Assign(Picture(IF_A8R8G8B8, 0xFF00FF00, 0xFFFF00FF), 0, IF_X8R8G8B8));
  EXPECT_EQ(Row(texture.KeyMask(kKey)), kRightOut);
  EXPECT_EQ(Row(texture.KeyMask(0)), kNoneOut);
}

// A colour next to the key becomes the key in 5-6-5 pixels: the texture's
// own key was applied to the pixels as given, a key asked for later applies
// to the pixels as kept.
TEST(SoftTextureTest, TheOwnKeysMaskComesFromThePixelsAsGiven) {
  const ContextDescriptor picture = Picture(IF_X8R8G8B8, kKey, 0xFE00FE);
  SoftTexture own, later;
  ASSERT_TRUE(own.Allocate(2, 1, IF_X8R8G8B8, IF_R5G6B5));
  ASSERT_TRUE(own.Assign(picture, kKey, IF_R5G6B5));
  ASSERT_TRUE(later.Allocate(2, 1, IF_X8R8G8B8, IF_R5G6B5));
  ASSERT_TRUE(later.Assign(picture, 0, IF_R5G6B5));
  EXPECT_EQ(own.Pixels().GetFormat(), IF_R5G6B5);
  EXPECT_EQ(own.colorKey, kKey);
  EXPECT_EQ(Row(own.KeyMask(kKey)), kLeftOut);
  EXPECT_EQ(Row(later.KeyMask(kKey)), (Bytes{1, 0, 0x80}));
}

}  // namespace
}  // namespace corvane
