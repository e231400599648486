// The GL renderer on the offscreen driver: the device and its log, textures
// (sizes, refusal, tiling, loss and restore), drawing read back from the
// back buffer, batching and screenshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/SdlWindow.h"
#include "render/common/BasicFont.h"
#include "render/common/ScreenshotTga.h"
#include "render/common/TiledImage.h"
#include "render/gl/GLWindowTest.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

// Colours as ReadBackBuffer returns them, 0xAARRGGBB; kBlack is what a freshly begun scene reads
// everywhere (see the first test).
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;

// A picture whose pixel (x, y) is 0xFF000000 | x << 8 | y, so that every
// pixel drawn says where in the picture it came from.
ImageData Gradient(int width, int height) {
  // Example: pixel (15, 9) is 0xFF000F09. Only the low byte of x and y is kept, so the colours
  // repeat every 256 columns or rows.
  ImageData picture;
  picture.CreateData(width, height, IF_X8R8G8B8);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      *reinterpret_cast<uint32_t*>(picture.GetPixelAddress(x, y)) = 0xFF000000u | (x & 0xFF) << 8 | (y & 0xFF);
    }
  }
  return picture;
}

// Every test runs on the fixture's 640x480 window; Create() also begins a scene, so drawing can
// follow at once.
class GLRendererTest : public test::GLWindowTest {};

// Create asks for 640x480 at depth 32 and windowed; the expected log lines show that the adapter
// count, the mode list and the chosen device go to the "Renderer.Full" channel.
TEST_F(GLRendererTest, CreateOpensTheAcceleratedDeviceAndTellsTheRendererChannel) {
  Create();
  EXPECT_TRUE(renderer.IsCreated());
  EXPECT_EQ(renderer.DeviceName(), "HAL");
  EXPECT_EQ(renderer.GetWidth(), 640);
  EXPECT_EQ(renderer.GetHeight(), 480);
  EXPECT_EQ(renderer.GetDepth(), 32);
  EXPECT_FALSE(renderer.Modes().empty());
  EXPECT_TRUE(logger.Has("Renderer.Full: 1 Adapters found"));
  EXPECT_TRUE(logger.Has("Renderer.Full: Possible Mode "));
  EXPECT_TRUE(logger.Has("Renderer.Full: RGL - device HAL: " + renderer.GLRenderer()));
  EXPECT_EQ(PixelAt(0, 0), kBlack);
}

// With the origin at (10, 20), FillRect(0, 0) lands on pixel (10, 20). The viewport is not moved
// by the origin: the fill at (80, 80) becomes 90..139 by 100..149 and is cut to the viewport's
// 100..104 square.
TEST_F(GLRendererTest, FillRectIsMovedByTheOriginAndCutByTheViewportAndBlendsBelowFullAlpha) {
  Create();
  const Point origin{10, 20};
  renderer.SetOrigin(&origin);
  renderer.FillRect(0, 0, 1, 1, kRed);
  renderer.FillRect(1, 0, 1, 1, 0x80FFFFFF);
  const Viewport viewport{100, 100, 5, 5, 0.0f, 1.0f};
  renderer.SetViewport(&viewport);
  renderer.FillRect(80, 80, 50, 50, kGreen);
  const std::vector<uint32_t> pixels = renderer.ReadBackBuffer();
  const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * 640 + x]; };
  EXPECT_EQ(at(10, 20), kRed);
  const uint32_t grey = at(11, 20) & 0xFF;
  // Alpha 0x80 over black gives 255 * 128 / 255, about 128; GL's rounding may differ by one.
  EXPECT_NEAR(static_cast<int>(grey), 128, 1);
  EXPECT_EQ(at(100, 100), kGreen);
  EXPECT_EQ(at(104, 104), kGreen);
  EXPECT_EQ(at(99, 100), kBlack);
  EXPECT_EQ(at(105, 104), kBlack);
}

// The 400x400 fill is well over LargeArea, so it takes the ClearRect path, which must keep the
// same rules as small fills.
TEST_F(GLRendererTest, LargeOpaqueFillsKeepToTheOriginAndTheViewportToo) {
  Create();
  const Point origin{-10, 5};
  renderer.SetOrigin(&origin);
  const Viewport viewport{100, 100, 300, 200, 0.0f, 1.0f};
  renderer.SetViewport(&viewport);
  renderer.FillRect(150, 150, 400, 400, kRed);
  const std::vector<uint32_t> pixels = renderer.ReadBackBuffer();
  const auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * 640 + x]; };
  // Traced: the origin (-10, 5) moves the fill to 140..539 by 155..554, and the viewport 100..399
  // by 100..299 cuts it to 140..399 by 155..299. Each check sits just inside or just outside one
  // of those edges.
  EXPECT_EQ(at(140, 155), kRed);
  EXPECT_EQ(at(139, 155), kBlack);
  EXPECT_EQ(at(140, 154), kBlack);
  EXPECT_EQ(at(399, 299), kRed);
  EXPECT_EQ(at(400, 299), kBlack);
  EXPECT_EQ(at(399, 300), kBlack);
}

TEST_F(GLRendererTest, AFullscreenSizeNoDisplayListsFailsWithTheRequestInTheLine) {
  test::ViewerListener viewer;
  // 1234x567 is not among the display modes, so a fullscreen request can find no mode and Create
  // fails.
  EXPECT_FALSE(renderer.Create(1234, 567, 16, window, true, &environment));
  EXPECT_FALSE(renderer.IsCreated());
  // The line carries the requested width, height, depth and windowed flag.
  EXPECT_TRUE(viewer.WaitForLine("Create: failed to find suitable mode (1234x567x16 Windowed 0)", 2));
}

TEST_F(GLRendererTest, SetModeRefusesAModeTheListLacks) {
  Create();
  test::ViewerListener viewer;
  const DisplayMode unknown{1234, 567, IF_R5G6B5};
  // A mode missing from Modes() is refused, and the renderer stays windowed.
  EXPECT_FALSE(renderer.SetMode(&unknown));
  EXPECT_FALSE(renderer.IsFullscreen());
  EXPECT_TRUE(viewer.WaitForLine("CGLRenderClass::SetMode Try to set invalid mode 1234x567,4", 2));
}

TEST_F(GLRendererTest, FullscreenAndBackKeepsTheDeviceAndItsPictures) {
  Create();
  ImageData picture = Gradient(16, 16);
  const TextureSection section = MakeSection(renderer.CreateTextureFromImage(&picture), 0, 0, 16, 16);
  // Going fullscreen keeps the context, so a texture made before the toggle still draws after it.
  ASSERT_TRUE(renderer.ToggleFullscreen());
  EXPECT_TRUE(renderer.IsFullscreen());
  EXPECT_TRUE(platform::IsFullscreen(window));
  ASSERT_TRUE(renderer.BeginScene());
  renderer.RenderTextureSection(3, 4, &section);
  renderer.Present(nullptr, nullptr);
  // Traced: the section drawn at (3, 4) puts picture pixel (15, 9) at (18, 13). The width stays
  // 640 because the back buffer keeps the requested size whatever the window's size.
  EXPECT_EQ(PixelAt(3 + 15, 4 + 9), picture.GetPixel(15, 9));
  EXPECT_EQ(renderer.GetWidth(), 640);
  ASSERT_TRUE(renderer.ToggleFullscreen());
  EXPECT_FALSE(platform::IsFullscreen(window));
  // A mode of the list is taken fullscreen.
  ASSERT_TRUE(renderer.SetMode(&renderer.Modes().front()));
  EXPECT_TRUE(platform::IsFullscreen(window));
  // Destroy itself must take the window out of fullscreen; the test leaves no other step between.
  renderer.Destroy();
  EXPECT_FALSE(platform::IsFullscreen(window)) << "the window goes back to the desktop with the renderer";
}

TEST_F(GLRendererTest, TexturesArePowersOfTwoAndTooLargeOnesAreRefusedWithALine) {
  Create();
  // 100x30 rounds up to powers of two, 128x32. The section's right and bottom edges then fall at
  // 100/128 = 0.78125 and 30/32 = 0.9375 of the texture.
  RenderTexture* texture = renderer.CreateTexture(100, 30, IF_A8R8G8B8);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->allocatedWidth, 128);
  EXPECT_EQ(texture->allocatedHeight, 32);
  const TextureSection section = MakeSection(texture, 0, 0, 100, 30);
  EXPECT_FLOAT_EQ(section.uRight, 100.0f / 128);
  EXPECT_FLOAT_EQ(section.vBottom, 30.0f / 32);
  // A size of 0 and the IF_A8 format are both refused with null.
  EXPECT_EQ(renderer.CreateTexture(0, 30, IF_A8R8G8B8), nullptr);
  EXPECT_EQ(renderer.CreateTexture(16, 16, IF_A8), nullptr);

  test::ViewerListener viewer;
  const int tooWide = renderer.MaxTextureSize() + 1;
  // One pixel wider than the context allows is refused, with the logged line that points to
  // tiling.
  EXPECT_EQ(renderer.CreateTexture(tooWide, 16, IF_X8R8G8B8), nullptr);
  EXPECT_TRUE(viewer.WaitForLine("is larger than the context's largest texture", 2));
  // Only the 100x30 texture was kept: refused textures never enter the list.
  EXPECT_EQ(renderer.Textures().size(), 1u);
}

TEST_F(GLRendererTest, ALargePictureIsDrawnInTilesOfTextures) {
  Create();
  const std::string path = test::TempPath("gl-tiles.tga");
  const ImageData picture = Gradient(300, 40);
  // The picture goes through a TGA file so that LoadTiledImage reads it as any other file.
  ASSERT_TRUE(WriteScreenshotTga(path.c_str(), picture));
  TiledImage* tiled = renderer.LoadTiledImage(path.c_str(), 0, 0);
  ASSERT_NE(tiled, nullptr);
  // Traced: 300 columns make two tiles across, and 40 rows fit in one.
  EXPECT_EQ(tiled->columns, 2);
  EXPECT_EQ(tiled->rows, 1);
  for (RenderTexture* texture : renderer.Textures()) EXPECT_LE(texture->allocatedWidth, TiledImage::TileSize);
  renderer.RenderTiledImage(5, 7, tiled);
  const std::vector<uint32_t> pixels = renderer.ReadBackBuffer();
  // The samples cover the picture's first and last columns and rows, and columns 255 and 256 in
  // between. Drawn at (5, 7), picture pixel (x, y) lands at (x + 5, y + 7).
  for (int x : {0, 255, 256, 299}) {
    for (int y : {0, 39}) {
      EXPECT_EQ(pixels[static_cast<size_t>(y + 7) * 640 + x + 5], picture.GetPixel(x, y)) << x << "," << y;
    }
  }
  std::remove(path.c_str());
}

TEST_F(GLRendererTest, TexturesComeBackFromTheirKeptPixelsAfterTheContextIsLost) {
  Create();
  ImageData picture = Gradient(32, 32);
  RenderTexture* texture = renderer.CreateTextureFromImage(&picture);
  ASSERT_NE(texture, nullptr);
  const TextureSection section = MakeSection(texture, 0, 0, 32, 32);
  // Another presenter takes the window over: SDL's window is replaced.
  ASSERT_NE(platform::RecreateSdlWindow(window, 0), nullptr);
  // BeginScene notices the replaced window, logs the loss and makes a new context before the
  // texture is drawn again.
  ASSERT_TRUE(renderer.BeginScene());
  EXPECT_TRUE(logger.Has("context is lost"));
  renderer.RenderTextureSection(40, 50, &section);
  EXPECT_EQ(PixelAt(40, 50), picture.GetPixel(0, 0));
  EXPECT_EQ(PixelAt(40 + 31, 50 + 17), picture.GetPixel(31, 17));
  ImageData back;
  // Reading the texture back after the loss must still give the picture's pixels; `back` starts
  // empty.
  ASSERT_TRUE(renderer.CopyTextureToData(texture, &back));
  EXPECT_EQ(back.GetPixel(31, 17), picture.GetPixel(31, 17));
}

TEST_F(GLRendererTest, ThousandsOfSpritesOfOneTextureCostOneDrawCall) {
  Create();
  ImageData picture = Gradient(16, 16);
  const TextureSection section = MakeSection(renderer.CreateTextureFromImage(&picture), 0, 0, 16, 16);
  // EndScene first sends whatever was queued before, so that the count starts at zero after the
  // reset.
  renderer.EndScene();
  renderer.ResetDrawCalls();
  // Each sprite has its own place, tint and angle, but all share one texture. Every tint stays
  // opaque, since i * 77 is at most 230923, below 2^24.
  for (int i = 0; i < 3000; ++i) {
    renderer.RenderTextureSectionRotatedZoomedColorized(i % 640, i % 480, &section, 0xFF000000u | i * 77u,
                                                        static_cast<float>(i), 1.0f, 1.0f);
  }
  renderer.EndScene();
  // Every quad goes into the one batch, so a single draw call carries them all.
  EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(GLRendererTest, KeyZeroLeavesOutWhatTheTexturesOwnAlphaLeavesOut) {
  Create();
  ImageData picture;
  picture.CreateData(4, 1, IF_A1R5G5B5);
  // In A1R5G5B5 the top bit is alpha: 0xFFFF is opaque white and 0x7FFF is white with alpha 0.
  const uint16_t opaqueWhite = 0xFFFF, clearWhite = 0x7FFF;
  std::memcpy(picture.GetPixelAddress(0, 0), &opaqueWhite, 2);
  std::memcpy(picture.GetPixelAddress(1, 0), &clearWhite, 2);
  const TextureSection section = MakeSection(renderer.CreateTextureFromImage(&picture), 0, 0, 4, 1);
  renderer.FillRect(0, 0, 8, 8, kGreen);
  renderer.RenderTextureSectionColorKeyed(0, 0, &section, 0, 1);
  renderer.RenderTextureSectionColorKeyedColorized(0, 1, &section, 0, 0xFFFF0000, 1);
  // The opaque pixel is drawn as it is, and the clear one leaves the green fill below it showing.
  EXPECT_EQ(PixelAt(0, 0), 0xFFFFFFFF);
  EXPECT_EQ(PixelAt(1, 0), kGreen);
  EXPECT_EQ(PixelAt(2, 0), kGreen);
  // The tint 0xFFFF0000 over white reads as pure red, while the clear pixel is still left out.
  EXPECT_EQ(PixelAt(0, 1), kRed);
  EXPECT_EQ(PixelAt(1, 1), kGreen);
}

TEST_F(GLRendererTest, SectionFlagsMirrorAndTurnTheSectionByQuarters) {
  Create();
  ImageData picture = Gradient(4, 2);
  TextureSection section = MakeSection(renderer.CreateTextureFromImage(&picture), 0, 0, 4, 2);
  section.flags = section_flags::Mirror;
  renderer.RenderTextureSection(0, 0, &section);
  // Mirror flips the section left to right: the leftmost column shows the picture's rightmost one.
  EXPECT_EQ(PixelAt(0, 0), picture.GetPixel(3, 0));
  EXPECT_EQ(PixelAt(3, 1), picture.GetPixel(0, 1));
  // A quarter turn clockwise: 2 wide, 4 high, the bottom-left pixel at the
  // top-left.
  section.flags = 1;
  renderer.RenderTextureSection(10, 10, &section);
  EXPECT_EQ(PixelAt(10, 10), picture.GetPixel(0, 1));
  EXPECT_EQ(PixelAt(11, 10), picture.GetPixel(0, 0));
  EXPECT_EQ(PixelAt(10, 13), picture.GetPixel(3, 1));
  // The turned section covers only 2 columns and 4 rows, so the pixels just past x 11 and y 13
  // stay black.
  EXPECT_EQ(PixelAt(12, 10), kBlack);
  EXPECT_EQ(PixelAt(10, 14), kBlack);
}

TEST_F(GLRendererTest, MaskedSectionsThatDoNotOverlapDrawNothing) {
  Create();
  ImageData picture = Gradient(16, 16);
  const TextureSection section = MakeSection(renderer.CreateTextureFromImage(&picture), 0, 0, 16, 16);
  // The mask is the same 16x16 section placed at (100, 100), which does not overlap (0, 0)..(15,
  // 15), so not one pixel is drawn.
  renderer.RenderTextureSectionMasked(0, 0, &section, 100, 100, &section, 0xFFFFFFFF, 0);
  const std::vector<uint32_t> pixels = renderer.ReadBackBuffer();
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint32_t pixel) { return pixel == kBlack; }));
  // With the mask at (8, 8), only the overlap 8..15 by 8..15 is drawn, and it shows the drawn
  // section's own pixels there.
  renderer.RenderTextureSectionMasked(0, 0, &section, 8, 8, &section, 0xFFFFFFFF, 0);
  EXPECT_EQ(PixelAt(7, 7), kBlack);
  EXPECT_EQ(PixelAt(8, 8), picture.GetPixel(8, 8));
}

TEST_F(GLRendererTest, PresentWritesThePendingScreenshotOfTheBackBuffer) {
  Create();
  renderer.FillRect(0, 0, 2, 1, 0xFF102030);
  renderer.FillRect(0, 479, 1, 1, 0xFF405060);
  const std::string path = test::TempPath("gl-shot.tga");
  // A null path is refused. A real one is only noted here: the file is written at the next
  // Present.
  EXPECT_FALSE(renderer.SaveScreenshot(nullptr));
  ASSERT_TRUE(renderer.SaveScreenshot(path.c_str()));
  renderer.Present(nullptr, nullptr);
  std::ifstream file(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // An 18-byte header, then 640 x 480 pixels of 3 bytes each, with nothing after them.
  ASSERT_EQ(bytes.size(), 18u + 640 * 480 * 3);
  // Rows from the bottom up, blue, green, red.
  EXPECT_EQ((std::vector<uint8_t>(bytes.begin() + 18, bytes.begin() + 21)), (std::vector<uint8_t>{0x60, 0x50, 0x40}));
  // Row 0 of the screen is the last row in the file; its first two pixels are the 2x1 fill of
  // 0xFF102030.
  const size_t top = 18 + size_t{479} * 640 * 3;
  EXPECT_EQ((std::vector<uint8_t>(bytes.begin() + top, bytes.begin() + top + 6)),
            (std::vector<uint8_t>{0x30, 0x20, 0x10, 0x30, 0x20, 0x10}));
  std::filesystem::remove(path);
}

TEST_F(GLRendererTest, DestroyLeavesTheWindowToTheNextRendererAndCanBeRepeated) {
  Create();
  EXPECT_TRUE(renderer.Destroy());
  EXPECT_FALSE(renderer.IsCreated());
  // After Destroy there is no device, so BeginScene fails rather than making one.
  EXPECT_FALSE(renderer.BeginScene());
  EXPECT_TRUE(renderer.Destroy());
  // The same renderer object can be created again, this time at depth 16, and it draws on the same
  // window.
  Create(16);
  EXPECT_EQ(renderer.GetDepth(), 16);
  renderer.FillRect(0, 0, 1, 1, kRed);
  EXPECT_EQ(PixelAt(0, 0), kRed);
}

}  // namespace
}  // namespace corvane
