/*
 * Tests Image::GetImage against in-memory pages. One page exposes its pixels only inside
 * BeginDraw/EndDraw and counts those calls; the others are plain pages attached to a vector. The
 * cases cover clipping at each edge, the 15/16-bit depth merge, and refusals that leave the image
 * bytes untouched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "imaging/Image.h"
#include "render/common/GFXPage.h"

namespace corvane {
namespace {

using Bytes = std::vector<uint8_t>;

// A page whose pixels are reachable only between BeginDraw and EndDraw.
class LockedPage : public GFXPage {
 public:
  // Byte i holds i + 1, so each copied value names its source offset; the page is attached with no
  // pixel pointer at all.
  LockedPage(int width, int height, int pitch, int depth) : bytes_(size_t(pitch) * size_t(height)) {
    for (size_t i = 0; i < bytes_.size(); ++i) bytes_[i] = uint8_t(i + 1);
    Attach(nullptr, width, height, pitch, depth);
  }
  bool BeginDraw() override {
    ++begins;
    pixels_ = bytes_.data();
    return true;
  }
  void EndDraw() override {
    ++ends;
    pixels_ = nullptr;
  }
  int begins = 0, ends = 0;

 private:
  Bytes bytes_;
};

Bytes ImageBytes(const Image& image) { return Bytes(image.GetData(), image.GetData() + image.GetDataSize()); }

TEST(GetImageTest, CopiesTheVisiblePartAtItsOffset) {
  LockedPage page(4, 3, 10, 15);  // bytes 1..30, two per pixel, pitch 10
  Image image;
  ASSERT_TRUE(image.Create(3, 2, 16, 0, 0));
  // Clipped span: left 0, top 1, right min(-1 + 3, 4) = 2, bottom min(1 + 2, 3) = 3; page row 1
  // starts at offset 10, hence the values 11 to 14.
  ASSERT_TRUE(image.GetImage(&page, -1, 1));
  EXPECT_EQ(image.GetDepth(), 15);  // 15 and 16 bits count as one depth
  // Page columns 0..1 of rows 1..2 into image columns 1..2.
  EXPECT_EQ(ImageBytes(image), (Bytes{0, 0, 11, 12, 13, 14, 0, 0, 21, 22, 23, 24}));
  EXPECT_EQ(page.begins, 1);
  EXPECT_EQ(page.ends, 1);
}

TEST(GetImageTest, CutsAtTheRightAndBottom) {
  std::vector<uint8_t> pixels = {1, 2, 3, 4, 5, 6};
  GFXPage page;
  page.Attach(pixels.data(), 3, 2, 3, 8);
  Image image;
  ASSERT_TRUE(image.Create(2, 2, 8, 0, 0));
  // Only page pixel (2, 1), at offset 1 * 3 + 2 = 5 with value 6, lands in image pixel (0, 0).
  ASSERT_TRUE(image.GetImage(&page, 2, 1));
  EXPECT_EQ(ImageBytes(image), (Bytes{6, 0, 0, 0}));
}

TEST(GetImageTest, RefusesOtherDepthsAndEmptyRectangles) {
  std::vector<uint8_t> pixels(8, 7);
  GFXPage page;
  page.Attach(pixels.data(), 2, 2, 4, 16);
  Image image;
  ASSERT_TRUE(image.Create(2, 2, 8, 0, 0));
  EXPECT_FALSE(image.GetImage(&page, 0, 0));
  EXPECT_FALSE(image.GetImage(nullptr, 0, 0));
  ASSERT_TRUE(image.Create(2, 2, 16, 0, 0));
  EXPECT_FALSE(image.GetImage(&page, 2, 0));
  // At x = -2 the clipped right edge is min(0, 2) = 0, as empty as x = 2 is on the right.
  EXPECT_FALSE(image.GetImage(&page, -2, 0));
  EXPECT_EQ(ImageBytes(image), Bytes(8, 0));
}

}  // namespace
}  // namespace corvane
