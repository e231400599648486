// Every copy of the family with extreme rectangles and angles: nothing may
// be read or written outside the images (the sanitizers watch), and nothing
// outside the destination's clip rectangle changes.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "render/common/ContextDescriptor.h"
#include "render/common/SurfaceTestSupport.h"
#include "render/common/TransparencyMask.h"

namespace corvane {
namespace {

using test::MakeSurface;
using test::Pixels;
using test::ReadSurface;

using Copy = std::function<void(ContextDescriptor& source, const CopyRect& r, ContextDescriptor* target)>;

TEST(CopySweepTest, NoCopyLeavesTheDestinationClip) {
  // The rectangles include coordinates and sizes at the int limits, where srcX + width or dstX +
  // width would overflow int, a negative width, and copies lying partly or wholly off both
  // surfaces.
  const CopyRect rects[] = {
      {0, 0, 4, 4, 0, 0},
      {-3, -3, 9, 9, -2, 5},
      {3, 3, 5, 5, 4, 4},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
      {0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
      {1, 1, -5, 2, 1, 1},
      {0, 0, 4, 4, INT_MAX - 1, 2},
      {2, 2, 1, 1, -1, -1},
  };
  // A 4x4 alpha image whose values climb from 0 to 255 in steps of 17, shared by the masked copy
  // and by the mask built for the compressed copy.
  ImageData alpha;
  ASSERT_TRUE(alpha.CreateData(4, 4, IF_A8));
  for (int i = 0; i < 16; ++i) alpha.GetData()[i] = uint8_t(i * 17);
  // The angles include right angles, a negative one and 1e9 degrees; that last one is finite, so
  // the roto-zoom's range check does not turn it away.
  const float angles[] = {0, 33, 90, 180, -270, 1e9f};
  const Copy copies[] = {
      [](ContextDescriptor& s, const CopyRect& r, ContextDescriptor* t) {
        s.CopyArea(r.srcX, r.srcY, r.width, r.height, r.dstX, r.dstY, t);
      },
      [](ContextDescriptor& s, const CopyRect& r, ContextDescriptor* t) {
        s.CopyAreaMirrored(r.srcX, r.srcY, r.width, r.height, r.dstX, r.dstY, t);
      },
      [](ContextDescriptor& s, const CopyRect& r, ContextDescriptor* t) {
        s.CopyAreaFlipped(r.srcX, r.srcY, r.width, r.height, r.dstX, r.dstY, t);
      },
      [](ContextDescriptor& s, const CopyRect& r, ContextDescriptor* t) {
        s.CopyAreaAlpha(r.srcX, r.srcY, r.width, r.height, r.dstX, r.dstY, t, 99);
      },
      [](ContextDescriptor& s, const CopyRect& r, ContextDescriptor* t) {
        s.CopyAreaColorKeyedAlpha(r.srcX, r.srcY, r.width, r.height, r.dstX, r.dstY, t, 99, 0x10);
      },
      [](ContextDescriptor& s, const CopyRect& r, ContextDescriptor* t) {
        s.CopyAreaAdditiveColorKeyedColorized(r.srcX, r.srcY, r.width, r.height, r.dstX, r.dstY, t, 0x10, 0x80808080);
      },
      [](ContextDescriptor& s, const CopyRect& r, ContextDescriptor* t) {
        s.CopyAreaColorized(r.srcX, r.srcY, r.width, r.height, r.dstX, r.dstY, t, 0x80808080);
      },
      [&alpha](ContextDescriptor& s, const CopyRect& r, ContextDescriptor* t) {
        s.CopyAreaAlphaMasked(r.srcX, r.srcY, r.width, r.height, r.dstX, r.dstY, t, &alpha, 0xFFFFFFFF);
      },
      [&alpha](ContextDescriptor& s, const CopyRect& r, ContextDescriptor* t) {
        TransparencyMask mask;
        ASSERT_TRUE(mask.BuildFromAlpha(alpha));
        s.CopyAreaCompressed(r.srcX, r.srcY, r.width, r.height, r.dstX, r.dstY, &mask, &alpha, t);
      },
      [&angles](ContextDescriptor& s, const CopyRect& r, ContextDescriptor* t) {
        for (float angle : angles) {
          s.CopyAreaRotoZoomAdditive(r.srcX, r.srcY, r.width, r.height, r.dstX, r.dstY, t, 2.0f, 1.5f, angle, 0.5f,
                                     3.0f, 0, 0xFFFFFFFF);
          // Zoom 1/4096 is the least the roto-zoom accepts, and both centres lie within its
          // 16777216 bound. The call therefore passes the range check and reaches the fixed-point
          // walk at the edge of its range.
          s.CopyAreaRotoZoom(r.srcX, r.srcY, r.width, r.height, r.dstX, r.dstY, t, -1e6f, 3e6f, angle, 1.0f / 4096,
                             1e9f, 0x10);
        }
      },
  };
  // The last source pixel equals the key 0x10 given to the keyed copies, so those copies meet a
  // pixel matching their key.
  const Pixels values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0x10};
  for (const Copy& copy : copies) {
    for (const CopyRect& r : rects) {
      ContextDescriptor source, target;
      MakeSurface(source, 4, 4, IF_A8R8G8B8, values);
      MakeSurface(target, 6, 6, IF_A8R8G8B8, Pixels(36, 0x77));
      // The 6x6 target starts all 0x77 and may change only inside the inclusive clip of columns
      // and rows 1..4, which leaves a one-pixel frame to check.
      target.SetClip(1, 1, 4, 4);
      copy(source, r, &target);
      const Pixels after = ReadSurface(target);
      for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
          if (x >= 1 && x <= 4 && y >= 1 && y <= 4) continue;
          EXPECT_EQ(after[size_t(y * 6 + x)], 0x77u) << x << "," << y << " rect " << r.srcX << "," << r.dstX;
        }
      }
      // No result is checked for the copy onto the source itself; it runs the same extreme
      // rectangles with source and destination being one image.
      copy(source, r, nullptr);  // onto itself
    }
  }
}

}  // namespace
}  // namespace corvane
