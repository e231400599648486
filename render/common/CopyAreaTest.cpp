/*
 * Checks CopyArea and its mirrored, flipped and additive forms on tiny surfaces made by
 * MakeSurface and read back by ReadSurface as row-major pixel lists. Most cases copy into a
 * zero-filled target and compare every pixel. Zeros then show where clipping stopped a pixel:
 * against the copy rectangle, both surfaces' bounds or either clip rectangle. Further cases copy
 * within one image, fail or succeed at matching formats, copy 1-bit rows, and reverse columns or
 * rows.
 */
#include <gtest/gtest.h>

#include "render/common/ContextDescriptor.h"
#include "render/common/SurfaceTestSupport.h"

namespace corvane {
namespace {

using test::MakeSurface;
using test::Pixels;
using test::ReadSurface;

// Pixel (x, y) of the 4x4 source holds y * 4 + x + 1, so no source value is zero and every copied
// pixel stands out from the untouched target.
const Pixels kSixteen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

struct ClipCase {
  const char* name;
  int srcX, srcY, width, height, dstX, dstY;
  Pixels expected;
};

TEST(CopyAreaTest, ClipsOnEverySide) {
  // In the source-left-and-top case columns and rows -1..1 shrink to 0..1 and land one step in, at
  // 1..2, giving 1, 2 and 5, 6. In the right-and-bottom case columns 3..5 and rows 2..4 shrink to
  // column 3 and rows 2..3, so 12 and 16 go down column 0.
  const ClipCase cases[] = {
      {"whole", 0, 0, 4, 4, 0, 0, kSixteen},
      {"destination left and top", 0, 0, 2, 2, -1, -1, {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"destination right and bottom", 0, 0, 2, 2, 3, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"source left and top", -1, -1, 3, 3, 0, 0, {0, 0, 0, 0, 0, 1, 2, 0, 0, 5, 6, 0, 0, 0, 0, 0}},
      {"source right and bottom", 3, 2, 3, 3, 0, 0, {12, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"wholly outside", 0, 0, 4, 4, 4, 0, Pixels(16, 0)},
      {"above", 0, 0, 4, 4, 0, -4, Pixels(16, 0)},
      {"empty", 0, 0, 0, 4, 0, 0, Pixels(16, 0)},
  };
  for (const ClipCase& c : cases) {
    ContextDescriptor source, target;
    MakeSurface(source, 4, 4, IF_P8, kSixteen);
    MakeSurface(target, 4, 4, IF_P8);
    source.CopyArea(c.srcX, c.srcY, c.width, c.height, c.dstX, c.dstY, &target);
    EXPECT_EQ(ReadSurface(target), c.expected) << c.name;
  }
}

TEST(CopyAreaTest, HonoursBothClipRectangles) {
  ContextDescriptor source, target;
  MakeSurface(source, 4, 4, IF_P8, kSixteen);
  MakeSurface(target, 4, 4, IF_P8);
  // SetClip takes inclusive left, top, right and bottom, as the result shows: columns and rows
  // 1..2 survive, at their own positions since the copy has no offset.
  source.SetClip(1, 1, 2, 2);
  source.CopyArea(0, 0, 4, 4, 0, 0, &target);
  EXPECT_EQ(ReadSurface(target), (Pixels{0, 0, 0, 0, 0, 6, 7, 0, 0, 10, 11, 0, 0, 0, 0, 0}));

  ContextDescriptor narrow;
  MakeSurface(narrow, 4, 4, IF_P8);
  // Only columns 2..3 of row 0 may change; with the copy moved right by one they receive source
  // columns 1 and 2.
  narrow.SetClip(2, 0, 3, 0);
  source.SetClip(0, 0, 3, 3);
  source.CopyArea(0, 0, 4, 4, 1, 0, &narrow);
  EXPECT_EQ(ReadSurface(narrow), (Pixels{0, 0, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(CopyAreaTest, CopiesWithinOneImageWithoutSmearing) {
  ContextDescriptor surface;
  MakeSurface(surface, 4, 4, IF_P8, kSixteen);
  surface.CopyArea(0, 0, 4, 3, 0, 1, nullptr);  // down by one row
  // Rows 5..8 and 9..12 in the result show each source row was read before it was overwritten; a
  // top-down copy straight from the image would repeat 1..4 in every row.
  EXPECT_EQ(ReadSurface(surface), (Pixels{1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  surface.CopyArea(0, 0, 3, 1, 1, 0, nullptr);  // right by one column
  const Pixels moved = ReadSurface(surface);
  EXPECT_EQ((Pixels{moved.begin(), moved.begin() + 4}), (Pixels{1, 1, 2, 3}));

  ContextDescriptor row;
  MakeSurface(row, 3, 1, IF_X8R8G8B8, {1, 2, 3});
  row.CopyAreaMirrored(0, 0, 3, 1, 0, 0, nullptr);  // mirrored in place
  EXPECT_EQ(ReadSurface(row), (Pixels{3, 2, 1}));
  row.CopyAreaAdditive(0, 0, 2, 1, 1, 0, nullptr);                   // each pixel adds its left neighbour as it was
  // After the mirror the row holds 3, 2, 1: pixel 1 gets 2 + 3 = 5 and pixel 2 gets 1 + 2 = 3,
  // whereas reading the already summed 5 would have given 6.
  EXPECT_EQ(ReadSurface(row), (Pixels{3, 0xFF000005, 0xFF000003}));  // written with the opaque alpha byte
}

TEST(CopyAreaTest, FailedFormatMatchCopiesNothing) {
  ContextDescriptor source, target;
  MakeSurface(source, 2, 1, IF_R8G8B8, {0x010203, 0x040506});
  MakeSurface(target, 2, 1, IF_P8, {7, 7});  // no conversion to palette images
  source.CopyArea(0, 0, 2, 1, 0, 0, &target);
  source.CopyAreaAdditive(0, 0, 2, 1, 0, 0, &target);
  EXPECT_EQ(ReadSurface(target), (Pixels{7, 7}));
  // The failed match leaves the source in its own format as well as the target untouched, unlike
  // the converting case below.
  EXPECT_EQ(source.GetFormat(), IF_R8G8B8);
  EXPECT_EQ(ReadSurface(source), (Pixels{0x010203, 0x040506}));
}

TEST(CopyAreaTest, MatchesFormatsByConvertingTheSourceOnce) {
  ContextDescriptor source, target;
  MakeSurface(source, 2, 1, IF_R8G8B8, {0xFF0000, 0x0000FF});
  MakeSurface(target, 2, 1, IF_R5G6B5);
  source.CopyArea(0, 0, 2, 1, 0, 0, &target);
  // Pure red and pure blue become the full 5-bit red and blue fields of the 5-6-5 format.
  EXPECT_EQ(ReadSurface(target), (Pixels{0xF800, 0x001F}));
  EXPECT_EQ(source.GetFormat(), IF_R5G6B5);  // stays converted
  EXPECT_EQ(source.GetDepth(), 16);
  EXPECT_EQ(ReadSurface(source), (Pixels{0xF800, 0x001F}));
}

TEST(CopyAreaTest, CopiesOneBitRowsPixelByPixel) {
  ContextDescriptor source, target;
  MakeSurface(source, 5, 1, IF_P1, {1, 0, 1, 1, 0});
  MakeSurface(target, 10, 1, IF_P1);
  source.CopyArea(0, 0, 5, 1, 6, 0, &target);  // the last pixel is clipped
  // The first four source pixels 1, 0, 1, 1 land in columns 6..9.
  EXPECT_EQ(ReadSurface(target), (Pixels{0, 0, 0, 0, 0, 0, 1, 0, 1, 1}));
}

TEST(CopyAreaTest, MirroredTakesColumnsRightToLeft) {
  ContextDescriptor source, target;
  MakeSurface(source, 3, 2, IF_X8R8G8B8, {1, 2, 3, 4, 5, 6});
  MakeSurface(target, 3, 2, IF_X8R8G8B8);
  source.CopyAreaMirrored(0, 0, 3, 2, 0, 0, &target);
  EXPECT_EQ(ReadSurface(target), (Pixels{3, 2, 1, 6, 5, 4}));

  // Cut on the destination's left: the leftmost mirrored column is lost.
  MakeSurface(target, 3, 2, IF_X8R8G8B8);
  source.CopyAreaMirrored(0, 0, 3, 2, -1, 0, &target);
  EXPECT_EQ(ReadSurface(target), (Pixels{2, 1, 0, 5, 4, 0}));

  // Cut on the source's left: that column belonged at the far right.
  MakeSurface(target, 3, 2, IF_X8R8G8B8);
  source.SetClip(1, 0, 2, 1);
  source.CopyAreaMirrored(0, 0, 3, 2, 0, 0, &target);
  EXPECT_EQ(ReadSurface(target), (Pixels{3, 2, 0, 6, 5, 0}));
}

TEST(CopyAreaTest, FlippedTakesRowsBottomToTop) {
  ContextDescriptor source, target;
  MakeSurface(source, 2, 3, IF_R5G6B5, {1, 2, 3, 4, 5, 6});
  MakeSurface(target, 2, 3, IF_R5G6B5);
  source.CopyAreaFlipped(0, 0, 2, 3, 0, 0, &target);
  EXPECT_EQ(ReadSurface(target), (Pixels{5, 6, 3, 4, 1, 2}));

  MakeSurface(target, 2, 3, IF_R5G6B5);
  source.CopyAreaFlipped(0, 0, 2, 3, 0, -1, &target);
  // Moving the flipped image up by one drops its first row (5, 6) and leaves the bottom row
  // unwritten.
  EXPECT_EQ(ReadSurface(target), (Pixels{3, 4, 1, 2, 0, 0}));
}

}  // namespace
}  // namespace corvane
