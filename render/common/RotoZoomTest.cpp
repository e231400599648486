#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "render/common/ColourMath.h"
#include "render/common/ContextDescriptor.h"
#include "render/common/PixelRoutines.h"
#include "render/common/SurfaceTestSupport.h"

namespace corvane {
namespace {

using test::MakeSurface;
using test::Pixels;
using test::ReadSurface;

const Pixels kNine = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// A 5 x 5 destination with `inner` written at (1, 1), 3 x 3.
Pixels Framed(const Pixels& inner) {
  Pixels all(25, 0);
  for (int i = 0; i < 9; ++i) all[size_t((1 + i / 3) * 5 + 1 + i % 3)] = inner[size_t(i)];
  return all;
}

class RotoZoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeSurface(source, 3, 3, IF_X8R8G8B8, kNine);
    MakeSurface(target, 5, 5, IF_X8R8G8B8);
  }
  void Turn(float angle, int dstX = 1, int dstY = 1, uint32_t key = 0) {
    source.CopyAreaRotoZoom(0, 0, 3, 3, dstX, dstY, &target, 1.5f, 1.5f, angle, 1.0f, 1.0f, key);
  }
  ContextDescriptor source, target;
};

TEST_F(RotoZoomTest, NoTurnLandsWhereCopyAreaDoes) {
  Turn(0);
  ContextDescriptor plain;
  MakeSurface(plain, 5, 5, IF_X8R8G8B8);
  source.CopyArea(0, 0, 3, 3, 1, 1, &plain);
  EXPECT_EQ(ReadSurface(target), ReadSurface(plain));
  EXPECT_EQ(ReadSurface(target), Framed(kNine));
}

// The angle turns the picture the other way round: with y growing
// downwards, +90 takes its right end up (the right column becomes the top
// row), as the game's block positions expect.
TEST_F(RotoZoomTest, QuarterAndHalfTurnsLandPixelForPixel) {
  Turn(90);
  EXPECT_EQ(ReadSurface(target), Framed({3, 6, 9, 2, 5, 8, 1, 4, 7}));
  MakeSurface(target, 5, 5, IF_X8R8G8B8);
  Turn(180);
  EXPECT_EQ(ReadSurface(target), Framed({9, 8, 7, 6, 5, 4, 3, 2, 1}));
  MakeSurface(target, 5, 5, IF_X8R8G8B8);
  Turn(-90);
  EXPECT_EQ(ReadSurface(target), Framed({7, 4, 1, 8, 5, 2, 9, 6, 3}));
}

TEST_F(RotoZoomTest, NonSquareQuarterTurn) {
  ContextDescriptor tall;
  MakeSurface(tall, 2, 3, IF_P8, {1, 2, 3, 4, 5, 6});
  ContextDescriptor wide;
  MakeSurface(wide, 4, 3, IF_P8);
  tall.CopyAreaRotoZoom(0, 0, 2, 3, 1, 1, &wide, 1.0f, 1.0f, 90, 1.0f, 1.0f, 0);
  EXPECT_EQ(ReadSurface(wide), (Pixels{0, 0, 0, 0, 0, 2, 4, 6, 0, 1, 3, 5}));
}

TEST_F(RotoZoomTest, SkipsTheKeyAndClipsToTheDestination) {
  ASSERT_NO_FATAL_FAILURE(MakeSurface(source, 3, 3, IF_X8R8G8B8, {1, 2, 3, 4, 0xFF00FF, 6, 7, 8, 9}));
  Turn(180, -1, -1, 0xFF00FF);
  Pixels expected(25, 0);
  expected[1] = 4;  // (0, 0) would take the key pixel
  expected[5] = 2;
  expected[6] = 1;
  EXPECT_EQ(ReadSurface(target), expected);

  MakeSurface(target, 5, 5, IF_X8R8G8B8);
  target.SetClip(0, 0, 1, 4);
  Turn(0);
  EXPECT_EQ(ReadSurface(target), Framed({1, 0, 0, 4, 0, 0, 7, 0, 0}));
}

TEST_F(RotoZoomTest, ZoomScalesAboutTheCentre) {
  ContextDescriptor small;
  MakeSurface(small, 2, 2, IF_X8R8G8B8, {1, 2, 3, 4});
  ContextDescriptor big;
  MakeSurface(big, 4, 4, IF_X8R8G8B8);
  small.CopyAreaRotoZoom(0, 0, 2, 2, 1, 1, &big, 1.0f, 1.0f, 0, 2.0f, 2.0f, 0);
  EXPECT_EQ(ReadSurface(big), (Pixels{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
}

TEST_F(RotoZoomTest, RefusesUnusableZoomAndAngle) {
  const float nan = std::nanf("");
  source.CopyAreaRotoZoom(0, 0, 3, 3, 1, 1, &target, 1.5f, 1.5f, 0, 0.0f, 1.0f, 0);
  source.CopyAreaRotoZoom(0, 0, 3, 3, 1, 1, &target, 1.5f, 1.5f, 0, 1.0f, -1.0f, 0);
  source.CopyAreaRotoZoom(0, 0, 3, 3, 1, 1, &target, 1.5f, 1.5f, nan, 1.0f, 1.0f, 0);
  source.CopyAreaRotoZoom(0, 0, 3, 3, 1, 1, &target, 1.5f, 1.5f, INFINITY, 1.0f, 1.0f, 0);
  EXPECT_EQ(ReadSurface(target), Pixels(25, 0));
}

TEST_F(RotoZoomTest, AnyAngleStaysInsideBothImages) {
  for (float angle = -720; angle <= 720; angle += 7.5f) {
    source.CopyAreaRotoZoom(-2, -2, 9, 9, -3, 2, &target, 0.3f, 7.0f, angle, 0.7f, 3.1f, 0);
  }
  EXPECT_NE(ReadSurface(target), Pixels(25, 0));
}

TEST_F(RotoZoomTest, ColourisedAndAdditiveTurns) {
  ContextDescriptor dot, canvas;
  MakeSurface(dot, 1, 1, IF_A8R8G8B8, {0xFF804020});
  MakeSurface(canvas, 1, 1, IF_A8R8G8B8, {0x00900000});
  dot.CopyAreaRotoZoomColorized(0, 0, 1, 1, 0, 0, &canvas, 0.5f, 0.5f, 180, 1.0f, 1.0f, 0, 0xFF808080);
  EXPECT_EQ(ReadSurface(canvas), (Pixels{0xFF402010}));
  dot.CopyAreaRotoZoomAdditive(0, 0, 1, 1, 0, 0, &canvas, 0.5f, 0.5f, 90, 1.0f, 1.0f, 0, 0xFFFFFFFF);
  EXPECT_EQ(ReadSurface(canvas), (Pixels{0xFFC06030}));
}

// Every source pixel differs, and none is 0, so a written pixel shows.
void FillNumbered(ContextDescriptor& surface, int width, int height, ImageFormat format) {
  Pixels values;
  for (int i = 0; i < width * height; ++i) values.push_back(0x010203u * static_cast<uint32_t>(i + 1) & 0xFFFFFF);
  MakeSurface(surface, width, height, format, values);
}

TEST(RotoZoomClipTest, ClippedTurnsMatchTheSameTurnUnclipped) {
  // The same turn drawn onto a large canvas and onto a small one it crosses
  // the edges of: where both exist their pixels agree, for the direct 32-bit
  // colourised path and the general path (24-bit target) alike.
  ContextDescriptor source;
  FillNumbered(source, 7, 5, IF_X8R8G8B8);
  for (ImageFormat format : {IF_X8R8G8B8, IF_R8G8B8}) {
    for (float zoom : {1.0f, 1.6f, 0.7f}) {
      for (float angle = 0; angle < 360; angle += 13) {
        for (uint32_t colour : {0xFFFFFFFFu, 0xFF80C040u}) {
          ContextDescriptor large, small;
          MakeSurface(large, 40, 40, format);
          MakeSurface(small, 9, 9, format);
          source.CopyAreaRotoZoomColorized(0, 0, 7, 5, 16, 17, &large, 3.5f, 2.5f, angle, zoom, zoom, 0, colour);
          // On the small canvas the centre lies at (2.5, 1.5): the sprite
          // crosses the top and left edges.
          source.CopyAreaRotoZoomColorized(0, 0, 7, 5, -1, -1, &small, 3.5f, 2.5f, angle, zoom, zoom, 0, colour);
          const Pixels big = ReadSurface(large), cut = ReadSurface(small);
          for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
              ASSERT_EQ(cut[size_t(y * 9 + x)], big[size_t((y + 18) * 40 + x + 17)])
                  << "format " << format << " zoom " << zoom << " angle " << angle << " at " << x << "," << y;
            }
          }
        }
      }
    }
  }
}

TEST(RotoZoomClipTest, TurnedSpriteCoversItsOwnArea) {
  ContextDescriptor source;
  FillNumbered(source, 32, 32, IF_X8R8G8B8);
  for (float angle = 0; angle < 360; angle += 11) {
    ContextDescriptor canvas;
    MakeSurface(canvas, 64, 64, IF_X8R8G8B8);
    source.CopyAreaRotoZoomColorized(0, 0, 32, 32, 16, 16, &canvas, 16, 16, angle, 1, 1, 0, 0xFF808080u);
    const Pixels pixels = ReadSurface(canvas);
    const auto written = std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return p != 0; });
    EXPECT_NEAR(static_cast<double>(written), 1024.0, 20.0) << "angle " << angle;
  }
}

TEST(RotoZoomClipTest, FiveSixFiveColouringMatchesThePixelRoutines) {
  // Every 5-6-5 value once, coloured onto a 5-6-5 page: each result is the
  // format's own widening, the colour modulation and the packing back.
  Pixels values;
  for (uint32_t v = 0; v < 65536; ++v) values.push_back(v);
  ContextDescriptor source;
  MakeSurface(source, 256, 256, IF_R5G6B5, values);
  const PixelRoutines& format = *RoutinesForFormat(IF_R5G6B5);
  for (uint32_t colour : {0xFF808080u, 0xFFFF0000u, 0xFF13C7F1u, 0xFFFFFFFEu, 0xFF000000u}) {
    ContextDescriptor page;
    MakeSurface(page, 256, 256, IF_R5G6B5);
    source.CopyAreaRotoZoomColorized(0, 0, 256, 256, 0, 0, &page, 128, 128, 0, 1, 1, 0, colour);
    const Pixels coloured = ReadSurface(page);
    for (uint32_t v = 0; v < 65536; ++v) {
      ASSERT_EQ(coloured[v], format.fromArgb(ModulateColour(format.toArgb(v), colour)))
          << "colour " << std::hex << colour << " source " << v;
    }
  }
}

// A colour's alpha below 255 blends the coloured picture over the page (a
// fading spark); 255 overwrites and 0 leaves the page as it was.
TEST(RotoZoomClipTest, ColourAlphaBlendsOverThePage) {
  struct Case {
    ImageFormat format;
    uint32_t colour;
    uint32_t expected;  // the page pixel as stored
  };
  for (const Case& c : {Case{IF_X8R8G8B8, 0x80FF0000u, 0x80007Fu}, Case{IF_X8R8G8B8, 0xFFFF0000u, 0xFF0000u},
                        Case{IF_X8R8G8B8, 0x00FF0000u, 0x0000FFu}, Case{IF_R5G6B5, 0x80FF0000u, 0x800Fu},
                        Case{IF_R5G6B5, 0xFFFF0000u, 0xF800u}, Case{IF_R5G6B5, 0x00FF0000u, 0x001Fu}}) {
    const PixelRoutines& format = *RoutinesForFormat(c.format);
    ContextDescriptor white, page;
    MakeSurface(white, 2, 2, c.format, Pixels(4, format.fromArgb(0xFFFFFFFFu)));
    MakeSurface(page, 4, 4, c.format, Pixels(16, format.fromArgb(0xFF0000FFu)));  // blue
    white.CopyAreaRotoZoomColorized(0, 0, 2, 2, 1, 1, &page, 1, 1, 30, 1, 1, 0, c.colour);
    EXPECT_EQ(page.GetDirectPixel(1, 1) & 0xFFFFFFu, c.expected)
        << "format " << c.format << " colour " << std::hex << c.colour;
    EXPECT_EQ(page.GetDirectPixel(3, 3) & 0xFFFFFFu, format.fromArgb(0xFF0000FFu) & 0xFFFFFFu) << "outside";
  }
}

}  // namespace
}  // namespace corvane
