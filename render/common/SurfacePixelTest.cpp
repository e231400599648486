/*
 * Checks how ContextDescriptor stores single pixels at each depth, and how copies, views and page
 * attachments share or duplicate those pixels. It also checks what ModulateColour multiplies and
 * how GFXPage draws points and horizontal lines under its origin and clip. Surfaces are built and
 * read back with MakeSurface and ReadSurface, so the expected lists are stored values in row-major
 * order. The PageTest cases instead compare the raw bytes behind a page.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "render/common/ColourMath.h"
#include "render/common/ContextDescriptor.h"
#include "render/common/GFXPage.h"
#include "render/common/SurfaceTestSupport.h"

namespace corvane {
namespace {

using test::MakeSurface;
using test::Pixels;
using test::ReadSurface;

// The default clip spans the whole image, so every 3 x 2 surface reports an inclusive right of 2
// and bottom of 1.
TEST(ContextDescriptorTest, DepthFollowsTheFormat) {
  const struct {
    ImageFormat format;
    int depth;
  } cases[] = {{IF_P1, 1},      {IF_P4, 4},      {IF_P8, 8},        {IF_X1R5G5B5, 15}, {IF_A1R5G5B5, 15},
               {IF_R5G6B5, 16}, {IF_R8G8B8, 24}, {IF_X8R8G8B8, 32}, {IF_A8R8G8B8, 32}};
  for (const auto& c : cases) {
    ContextDescriptor surface;
    MakeSurface(surface, 3, 2, c.format);
    EXPECT_EQ(surface.GetDepth(), c.depth) << c.format;
    EXPECT_EQ(surface.GetClip().right, 2);
    EXPECT_EQ(surface.GetClip().bottom, 1);
  }
}

// At 4 bits two pixels share a byte, and the even x takes the high nibble. So x = 3 is the low
// nibble of byte 1, and x = 2 is its high one.
TEST(ContextDescriptorTest, DirectPixelsAreStoredByDepth) {
  ContextDescriptor p4;
  MakeSurface(p4, 6, 1, IF_P4);
  p4.GetData()[1] = 0xAB;
  p4.PutDirectPixel(3, 0, 0x5);
  EXPECT_EQ(p4.GetData()[1], 0xA5);  // only the low nibble of byte 1
  p4.PutDirectPixel(2, 0, 0xC);
  EXPECT_EQ(p4.GetData()[1], 0xC5);

  // At 1 bit the leftmost pixel is bit 7. x = 9 falls in byte 1 under mask 0x80 >> 1 = 0x40.
  // Storing 7 sets only one bit, which reads back as 1.
  ContextDescriptor p1;
  MakeSurface(p1, 10, 1, IF_P1);
  p1.PutDirectPixel(0, 0, 7);
  p1.PutDirectPixel(9, 0, 1);
  EXPECT_EQ(p1.GetData()[0], 0x80);
  EXPECT_EQ(p1.GetData()[1], 0x40);
  EXPECT_EQ(p1.GetDirectPixel(0, 0), 1u);
  p1.PutDirectPixel(0, 0, 0);
  EXPECT_EQ(p1.GetData()[0], 0x00);

  // Each pixel takes three bytes, blue first, so x = 1 starts at byte 3. The top byte 0xFF is not
  // stored and reads back as zero.
  ContextDescriptor rgb;
  MakeSurface(rgb, 2, 1, IF_R8G8B8);
  rgb.PutDirectPixel(1, 0, 0xFF112233);
  const uint8_t expected[] = {0, 0, 0, 0x33, 0x22, 0x11};
  EXPECT_EQ(std::memcmp(rgb.GetData(), expected, 6), 0);
  EXPECT_EQ(rgb.GetDirectPixel(1, 0), 0x112233u);
}

// Only (1, 1) lies inside the 2 x 2 image, so the other three writes change nothing. (1, 1) is
// written even though it lies outside the 0..0 clip.
TEST(ContextDescriptorTest, PixelsOutsideTheImageAreIgnored) {
  ContextDescriptor surface;
  MakeSurface(surface, 2, 2, IF_P8, {1, 2, 3, 4});
  surface.SetClip(0, 0, 0, 0);  // the clip is not consulted
  surface.PutDirectPixel(1, 1, 9);
  surface.PutDirectPixel(2, 0, 9);
  surface.PutDirectPixel(-1, 0, 9);
  surface.PutDirectPixel(0, 2, 9);
  EXPECT_EQ(ReadSurface(surface), (Pixels{1, 2, 3, 9}));
  EXPECT_EQ(surface.GetDirectPixel(2, 0), 0u);
  ContextDescriptor empty;
  empty.PutDirectPixel(0, 0, 1);
  EXPECT_EQ(empty.GetDirectPixel(0, 0), 0u);
}

TEST(ContextDescriptorTest, CopyConstructionCopiesRowsAndPalette) {
  ContextDescriptor source;
  MakeSurface(source, 3, 2, IF_P8, {1, 2, 3, 4, 5, 6});
  ContextDescriptor copy(source);
  source.PutDirectPixel(0, 0, 9);
  EXPECT_EQ(ReadSurface(copy), (Pixels{1, 2, 3, 4, 5, 6}));
  EXPECT_NE(copy.GetPalette(), nullptr);
  EXPECT_EQ(copy.GetDepth(), 8);
}

// The view starts at parent (2, 1), and of the 5 columns asked it keeps the 4 - 2 = 2 the parent
// has. The parent clip x 1..2, y 1..3 moves by (-2, -1) to x -1..0, y 0..2, and is then cut to the
// view as x 0..0, y 0..1. View (1, 1) is parent (3, 2).
TEST(ContextDescriptorTest, ViewSharesPixelsAndMovesTheClip) {
  ContextDescriptor parent;
  MakeSurface(parent, 4, 4, IF_P8);
  parent.SetClip(1, 1, 2, 3);
  ContextDescriptor view;
  ASSERT_TRUE(view.AttachView(parent, 2, 1, 5, 2));
  EXPECT_EQ(view.GetWidth(), 2);  // cut to what remains of the parent
  EXPECT_EQ(view.GetHeight(), 2);
  EXPECT_EQ(view.GetClip().left, 0);
  EXPECT_EQ(view.GetClip().top, 0);
  EXPECT_EQ(view.GetClip().right, 0);
  EXPECT_EQ(view.GetClip().bottom, 1);
  view.PutDirectPixel(1, 1, 7);
  EXPECT_EQ(parent.GetDirectPixel(3, 2), 7u);

  ContextDescriptor beyond;
  EXPECT_FALSE(beyond.AttachView(parent, 3, 0, 1, 1));  // right of the parent's clip
  EXPECT_TRUE(beyond.IsInvalid());
  ContextDescriptor target;
  MakeSurface(target, 2, 2, IF_P8, {5, 5, 5, 5});
  beyond.CopyArea(0, 0, 1, 1, 0, 0, &target);
  target.CopyArea(0, 0, 1, 1, 0, 0, &beyond);
  EXPECT_EQ(ReadSurface(target), (Pixels{5, 5, 5, 5}));
}

// A 16-bit page is taken as R5G6B5. Pixel (2, 1) sits at byte 1 * 8 + 2 * 2 = 12, low byte first.
TEST(ContextDescriptorTest, AttachedToAPageDrawsIntoItsPixels) {
  std::vector<uint8_t> pixels(2 * 8, 0);
  GFXPage page;
  page.Attach(pixels.data(), 3, 2, 8, 16);
  ContextDescriptor surface;
  ASSERT_TRUE(surface.AttachPage(page));
  EXPECT_EQ(surface.GetFormat(), IF_R5G6B5);
  surface.PutDirectPixel(2, 1, 0xF81F);
  EXPECT_EQ(pixels[12], 0x1F);
  EXPECT_EQ(pixels[13], 0xF8);
}

TEST(ColourMathTest, ModulateColour) {
  EXPECT_EQ(ModulateColour(0xFFFFFFFF, 0x12345678), 0x12345678u);
  EXPECT_EQ(ModulateColour(0x12345678, 0xFFFFFFFF), 0x12345678u);
  // 0x80 * 0x80 / 255 = 64.25 -> 0x40; 0xFF * 0x7F / 255 = 0x7F; 0x10 * 0x0F / 255 = 0
  EXPECT_EQ(ModulateColour(0x80FF10FF, 0x807F0F00), 0x407F0000u);
}

// Make attaches the page to a fresh zeroed buffer of pitch * height bytes. Attach takes pixels,
// width, height, pitch and depth in that order.
class PageTest : public ::testing::Test {
 protected:
  void Make(int width, int height, int depth, int pitch) {
    bytes.assign(size_t(pitch) * size_t(height), 0);
    page.Attach(bytes.data(), width, height, pitch, depth);
  }
  std::vector<uint8_t> bytes;
  GFXPage page;
};

// With the last argument false the origin is added, so (1, 0) lands on (2, 1), which is byte 6.
// With true the coordinates are used as given, so (0, 0) writes byte 0. (3, 2) is byte 2 * 4 + 3 =
// 11. Passing -1 for every corner resets the clip to the whole page.
TEST_F(PageTest, PutPixelAddsTheOriginAndHonoursTheClip) {
  Make(4, 3, 8, 4);
  page.SetOrigin(1, 1);
  page.PutPixel(1, 0, 7, false);  // lands on (2, 1)
  page.PutPixel(0, 0, 8, true);
  page.SetClip(3, 2, 1, 0);  // corners put in order: 1..3, 0..2
  page.PutPixel(0, 0, 9, true);
  page.PutPixel(3, 2, 6, true);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{8, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 6}));
  EXPECT_EQ(page.GetClipLeft(), 1);
  page.SetClip(-1, -1, -1, -1);
  EXPECT_EQ(page.GetClipLeft(), 0);
  EXPECT_EQ(page.GetClipBottom(), 2);
}

// HLine takes x1, x2, y, colour and the flag. An origin of (0, 1) with false moves y to 1, below
// the one-row page, so byte 4 keeps the 1 drawn earlier.
TEST_F(PageTest, HLineFillsBothEndsInEitherOrder) {
  Make(8, 1, 8, 8);
  page.HLine(5, 2, 0, 3, true);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 3, 3, 3, 3, 0, 0}));
  page.SetClip(4, 0, 6, 0);
  page.HLine(0, 3, 0, 9, true);  // wholly left of the clip
  page.HLine(0, 9, 0, 1, true);  // clamped to 4..6
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 3, 3, 1, 1, 1, 0}));
  page.SetOrigin(0, 1);
  page.HLine(4, 6, 0, 5, false);  // moved below the page
  EXPECT_EQ(bytes[4], 1);
}

// Drawing x = 3..20 at 1 bit fills bits for x 3-7 in byte 0 (0x1F), all of byte 1, and x 16-20 in
// byte 2 (0xF8). Clearing x = 5..6 removes masks 0x04 and 0x02, so 0x1F becomes 0x19.
TEST_F(PageTest, HLineFillsWholeBytesOfSubByteDepths) {
  Make(24, 1, 1, 3);
  page.HLine(3, 20, 0, 1, true);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x1F, 0xFF, 0xF8}));
  page.HLine(5, 6, 0, 0, true);  // inside one byte
  EXPECT_EQ(bytes[0], 0x19);

  Make(7, 1, 4, 4);
  page.HLine(1, 5, 0, 0xA, true);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x0A, 0xAA, 0xAA, 0x00}));
}

TEST_F(PageTest, HLineAndPutPixelAtWiderDepths) {
  Make(3, 1, 24, 9);
  page.HLine(0, 1, 0, 0x112233, true);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x33, 0x22, 0x11, 0x33, 0x22, 0x11, 0, 0, 0}));
  Make(2, 1, 16, 4);
  page.PutPixel(1, 0, 0xF81F, true);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 0x1F, 0xF8}));
  // Full red and full blue with no green pack into R5G6B5 as 0xF81F.
  EXPECT_EQ(page.ReduceColour(0xFF00FF), 0xF81Fu);
  Make(2, 1, 12, 4);
  page.PutPixel(0, 0, 1, true);  // unsupported depth: logged, nothing drawn
  page.HLine(0, 1, 0, 1, true);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(PageTest, RefusesAPitchTooShortForTheRow) {
  Make(4, 2, 32, 8);  // four 32-bit pixels need 16 bytes a row
  EXPECT_EQ(page.GetPixels(), nullptr);
  page.HLine(0, 3, 1, 0xFFFFFFFF, true);
  page.PutPixel(3, 1, 1, true);
  EXPECT_EQ(bytes, std::vector<uint8_t>(16, 0));
}

}  // namespace
}  // namespace corvane
