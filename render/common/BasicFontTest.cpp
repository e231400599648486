#include <gtest/gtest.h>

#include <climits>

#include "render/common/BasicFont.h"
#include "render/common/FontTestRenderer.h"

namespace corvane {
namespace {

// A 256 x 128 texture of the font tests' renderer.
class SectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    texture = renderer.CreateTexture(256, 128, IF_A8);
    ASSERT_NE(texture, nullptr);
  }
  test::FontTestRenderer renderer;
  RenderTexture* texture = nullptr;
};

TEST_F(SectionTest, TextureCoordinatesAreTheEdgesOverTheTextureSize) {
  const TextureSection section = MakeSection(texture, 64, 32, 128, 64);
  EXPECT_EQ(section.texture, texture);
  EXPECT_EQ(section.x, 64);
  EXPECT_EQ(section.width, 128);
  EXPECT_FLOAT_EQ(section.uLeft, 0.25f);
  EXPECT_FLOAT_EQ(section.uRight, 0.75f);
  EXPECT_FLOAT_EQ(section.vTop, 0.25f);
  EXPECT_FLOAT_EQ(section.vBottom, 0.75f);
}

// An asset project may give any numbers: the far edge is where the size
// takes it, also past the integer range.
TEST_F(SectionTest, EdgesPastTheIntegerRangeLieWhereTheSizeTakesThem) {
  const struct {
    int start, size;
  } cases[] = {{INT_MAX, 32}, {INT_MAX, INT_MAX}, {INT_MIN, -1}, {INT_MIN, INT_MIN}, {-5, INT_MAX}};
  for (const auto& c : cases) {
    const TextureSection section = MakeSection(texture, c.start, c.start, c.size, c.size);
    EXPECT_NEAR(section.uRight - section.uLeft, c.size / 256.0, 1.0) << c.start << " + " << c.size;
    EXPECT_NEAR(section.vBottom - section.vTop, c.size / 128.0, 1.0) << c.start << " + " << c.size;
  }
}

}  // namespace
}  // namespace corvane
