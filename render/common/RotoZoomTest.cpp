#include <gtest/gtest.h>

#include <cmath>

#include "render/common/ContextDescriptor.h"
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

TEST_F(RotoZoomTest, QuarterAndHalfTurnsLandPixelForPixel) {
  Turn(90);
  EXPECT_EQ(ReadSurface(target), Framed({7, 4, 1, 8, 5, 2, 9, 6, 3}));
  MakeSurface(target, 5, 5, IF_X8R8G8B8);
  Turn(180);
  EXPECT_EQ(ReadSurface(target), Framed({9, 8, 7, 6, 5, 4, 3, 2, 1}));
  MakeSurface(target, 5, 5, IF_X8R8G8B8);
  Turn(-90);
  EXPECT_EQ(ReadSurface(target), Framed({3, 6, 9, 2, 5, 8, 1, 4, 7}));
}

TEST_F(RotoZoomTest, NonSquareQuarterTurn) {
  ContextDescriptor tall;
  MakeSurface(tall, 2, 3, IF_P8, {1, 2, 3, 4, 5, 6});
  ContextDescriptor wide;
  MakeSurface(wide, 4, 3, IF_P8);
  tall.CopyAreaRotoZoom(0, 0, 2, 3, 2, 1, &wide, 1.0f, 1.0f, 90, 1.0f, 1.0f, 0);
  EXPECT_EQ(ReadSurface(wide), (Pixels{0, 0, 0, 0, 0, 5, 3, 1, 0, 6, 4, 2}));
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

}  // namespace
}  // namespace corvane
