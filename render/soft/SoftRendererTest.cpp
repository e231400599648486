// The software renderer in a headless window: drawing read back from what the
// window shows, textures, screenshots and the lifecycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/Paint.h"
#include "platform/Window.h"
#include "platform/WindowTestSupport.h"
#include "render/soft/SoftRenderClass.h"
#include "render/soft/SoftWindowTest.h"
#include "tests/support/ChannelLines.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

// Opaque colours as 0xAARRGGBB, the form in which the tests compare what the window shows; black
// is also what an untouched page shows.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;

using test::WholeSection;

// Uses SoftWindowTest's window, renderer, environment, Create and Show unchanged; the screenshot
// tests below derive from it.
class SoftRendererTest : public test::SoftWindowTest {};

TEST_F(SoftRendererTest, CreateMakesThePageOfTheRequestedDepth) {
  struct Case {
    int requested, depth;
    uint32_t shownRed;
  };
  // A request for 24 bits gets a 32-bit page, and 16 stays 16. The test expects pure red back at
  // every depth, so even the 16-bit page's narrower red must reach the window as 0xFF.
  for (const Case& c : {Case{32, 32, kRed}, Case{24, 32, kRed}, Case{16, 16, kRed}}) {
    Create(c.requested);
    EXPECT_TRUE(renderer.IsCreated());
    EXPECT_EQ(renderer.GetWidth(), 640);
    EXPECT_EQ(renderer.GetHeight(), 480);
    EXPECT_EQ(renderer.GetDepth(), c.depth);
    renderer.FillRect(0, 0, 1, 1, kRed);
    Show();
    EXPECT_EQ(ShownAt(0, 0), c.shownRed) << "depth " << c.requested;
    // The 1 x 1 fill touches only its own pixel, so its right neighbour keeps the untouched page's
    // black.
    EXPECT_EQ(ShownAt(1, 0), kBlack);
    // The page is destroyed before the next case's Create, so each depth starts from a new page.
    renderer.Destroy();
  }
}

TEST_F(SoftRendererTest, CreateTellsTheRendererChannelWhatPageItMade) {
  test::ChannelLines logger;
  // The logger sees only what Create sends while it is registered.
  environment.SetService("Logger", &logger);
  Create(16);
  // The logger is removed while the local object still exists, so the environment keeps no pointer
  // to it after the test.
  environment.RemoveService("Logger");
  // Exactly one line is expected, naming the page's width, height and depth and that it is
  // windowed.
  EXPECT_EQ(logger.lines, std::vector<std::string>{"Renderer.Full: CSoftRenderClass: page 640x480x16 in memory, windowed"});
}

TEST_F(SoftRendererTest, FillRectIsMovedByTheOriginAndCutByTheViewport) {
  Create();
  const Point origin{10, 20};
  // From here on every FillRect is moved by (10, 20), so the fill at (0, 0) lands on (10, 20).
  renderer.SetOrigin(&origin);
  renderer.FillRect(0, 0, 1, 1, kRed);
  const Viewport viewport{100, 100, 5, 5, 0.0f, 1.0f};
  // The viewport is in page coordinates. Moved by the origin, the fill spans x 90..139 and y
  // 100..149, and only the 5 x 5 square from (100, 100) to (104, 104) is kept.
  renderer.SetViewport(&viewport);
  renderer.FillRect(80, 80, 50, 50, kGreen);
  Show();
  EXPECT_EQ(ShownAt(10, 20), kRed);
  EXPECT_EQ(ShownAt(0, 0), kBlack);
  EXPECT_EQ(ShownAt(100, 100), kGreen);
  EXPECT_EQ(ShownAt(104, 104), kGreen);
  // (105, 104) is one past the viewport's right edge, and (99, 100) is one before its left edge.
  EXPECT_EQ(ShownAt(105, 104), kBlack);
  EXPECT_EQ(ShownAt(99, 100), kBlack);
  Point read;
  // The getters hand back a pointer through which the stored origin and viewport are read.
  EXPECT_EQ(renderer.GetOrigin(&read)->x, 10);
  Viewport stored;
  EXPECT_EQ(renderer.GetViewport(&stored)->width, 5);
}

TEST_F(SoftRendererTest, FillRectBelowFullAlphaBlends) {
  Create();
  // White goes down first, so the blends below have a known page under them.
  renderer.FillRect(0, 0, 4, 4, 0xFFFFFFFF);
  renderer.FillRect(0, 0, 2, 2, 0x80000000);  // black at alpha 128
  renderer.FillRect(2, 0, 2, 2, 0x00FF0000);  // alpha 0 leaves the page
  Show();
  // Black at alpha 128 over white keeps 255 - 128 = 127 parts in 255 of the white, which is 0x7F
  // in each channel, and the result is opaque.
  EXPECT_EQ(ShownAt(1, 1), 0xFF7F7F7Fu);
  // Under the alpha-0 red the white is unchanged; (0, 2) lies below both small fills.
  EXPECT_EQ(ShownAt(2, 0), 0xFFFFFFFFu);
  EXPECT_EQ(ShownAt(0, 2), 0xFFFFFFFFu);
}

TEST_F(SoftRendererTest, DrawRectOutlinesWithFourLines) {
  Create();
  const Point at{5, 5};
  const Size size{4, 3};
  // A 4 x 3 outline at (5, 5) covers x 5..8 and y 5..7.
  renderer.DrawRect(&at, &size, kBlue);
  Show();
  EXPECT_EQ(ShownAt(5, 5), kBlue);
  // The bottom-right corner and the right edge are drawn, the inside (6, 6) stays black, and (9,
  // 5) is one past the width.
  EXPECT_EQ(ShownAt(8, 7), kBlue);
  EXPECT_EQ(ShownAt(8, 6), kBlue);
  EXPECT_EQ(ShownAt(6, 6), kBlack);
  EXPECT_EQ(ShownAt(9, 5), kBlack);
}

TEST_F(SoftRendererTest, TextureOfSizeZeroIsNull) {
  Create();
  // A width or a height of 0 gives no texture, and nothing is added to the renderer's list.
  EXPECT_EQ(renderer.CreateTexture(0, 4, IF_X8R8G8B8), nullptr);
  EXPECT_EQ(renderer.CreateTexture(4, 0, IF_X8R8G8B8), nullptr);
  EXPECT_TRUE(renderer.Textures().empty());
  // A size that is not a power of two, in a 16-bit format, is still made.
  RenderTexture* texture = renderer.CreateTexture(3, 5, IF_R5G6B5);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->allocatedWidth, 3);  // exact size, no rounding
  EXPECT_EQ(texture->allocatedHeight, 5);
  EXPECT_EQ(renderer.Textures().size(), 1u);
  // DestroyTexture takes the texture off the list again.
  renderer.DestroyTexture(texture);
  EXPECT_TRUE(renderer.Textures().empty());
}

TEST_F(SoftRendererTest, SetModeIsRefused) {
  Create();
  const DisplayMode mode{800, 600, IF_X8R8G8B8};
  // The renderer keeps the page it was created with: SetMode returns false and the width stays
  // 640.
  EXPECT_FALSE(renderer.SetMode(&mode));
  EXPECT_EQ(renderer.GetWidth(), 640);
}

TEST_F(SoftRendererTest, ColorKeyedSectionLeavesKeyPixelsOut) {
  Create();
  ImageData image;
  ASSERT_TRUE(image.CreateData(2, 1, IF_X8R8G8B8));
  // Pixel 0 is the key colour and pixel 1 is green.
  reinterpret_cast<uint32_t*>(image.GetData())[0] = 0x00FF00FF;  // the key
  reinterpret_cast<uint32_t*>(image.GetData())[1] = 0x0000FF00;
  RenderTexture* texture = renderer.CreateTextureFromImage(&image);
  ASSERT_NE(texture, nullptr);
  const TextureSection section = WholeSection(texture);
  renderer.FillRect(0, 0, 20, 20, kBlue);
  // Both keyed drawings leave pixel 0 out, so the blue under it shows; colourising by white leaves
  // the green unchanged.
  renderer.RenderTextureSectionColorKeyed(5, 5, &section, 0xFF00FF, 1);
  renderer.RenderTextureSectionColorKeyedColorized(5, 8, &section, 0xFF00FF, 0xFFFFFFFF, 1);
  // The plain drawing on row 11 does not use the key.
  renderer.RenderTextureSection(5, 11, &section);
  Show();
  for (int y : {5, 8}) {
    EXPECT_EQ(ShownAt(5, y), kBlue) << y;
    EXPECT_EQ(ShownAt(6, y), kGreen) << y;
  }
  // The key pixel shows as opaque magenta: the zero top byte of the X8R8G8B8 picture does not make
  // it transparent on the page.
  EXPECT_EQ(ShownAt(5, 11), 0xFFFF00FFu);
}

TEST_F(SoftRendererTest, KeyMaskIsKeptPerKeyAndRemadeForNewPixels) {
  Create();
  ImageData image;
  ASSERT_TRUE(image.CreateData(2, 1, IF_X8R8G8B8));
  auto* pixels = reinterpret_cast<uint32_t*>(image.GetData());
  pixels[0] = 0x00FF00FF;
  pixels[1] = 0x0000FF00;
  RenderTexture* texture = renderer.CreateTextureFromImage(&image);
  ASSERT_NE(texture, nullptr);
  const TextureSection section = WholeSection(texture);
  // Two keys on one texture: each keeps its own mask.
  renderer.RenderTextureSectionColorKeyed(0, 0, &section, 0xFF00FF, 1);
  // Row 1 keys out green instead, so pixel 0's magenta shows and pixel 1 is dropped.
  renderer.RenderTextureSectionColorKeyed(0, 1, &section, 0x00FF00, 1);
  // Row 2 must match row 0; if the green mask had replaced the magenta one, the result would
  // differ here.
  renderer.RenderTextureSectionColorKeyed(0, 2, &section, 0xFF00FF, 1);  // the first mask again
  // New pixels under the same key: the kept mask must not outlive them.
  pixels[0] = 0x000000FF;
  // Pixel 0 becomes blue and pixel 1 takes the key colour.
  pixels[1] = 0x00FF00FF;
  // Copying new pixels in must drop the kept masks. With the old magenta mask, row 3 would still
  // leave pixel 0 out and show pixel 1.
  ASSERT_TRUE(renderer.CopyDataToTexture(texture, &image, 0));
  renderer.RenderTextureSectionColorKeyed(0, 3, &section, 0xFF00FF, 1);
  Show();
  // The page is never filled in this test, so pixels left out show black.
  EXPECT_EQ(ShownAt(0, 0), kBlack);
  EXPECT_EQ(ShownAt(1, 0), kGreen);
  EXPECT_EQ(ShownAt(0, 1), 0xFFFF00FFu);
  EXPECT_EQ(ShownAt(1, 1), kBlack);
  EXPECT_EQ(ShownAt(0, 2), kBlack);
  EXPECT_EQ(ShownAt(1, 2), kGreen);
  EXPECT_EQ(ShownAt(0, 3), kBlue);
  EXPECT_EQ(ShownAt(1, 3), kBlack);
}

TEST_F(SoftRendererTest, RotatedKeyedColourisedKeysAndColours) {
  Create();
  ImageData image;
  ASSERT_TRUE(image.CreateData(2, 1, IF_X8R8G8B8));
  reinterpret_cast<uint32_t*>(image.GetData())[0] = 0x00FF00FF;  // the key
  reinterpret_cast<uint32_t*>(image.GetData())[1] = 0x00FFFFFF;
  RenderTexture* texture = renderer.CreateTextureFromImage(&image);
  ASSERT_NE(texture, nullptr);
  const TextureSection section = WholeSection(texture);
  renderer.FillRect(0, 0, 20, 20, kBlue);
  // Collects any line the drawing logs; the test expects none.
  test::ViewerListener viewer;
  // Centred on (5, 4): the pixels land at (4, 4) and (5, 4).
  renderer.RenderTextureSectionRotatedZoomedColorKeyedColorized(5, 4, &section, 0, 1, 1, 0xFF00FF, kGreen);
  Show();
  EXPECT_EQ(ShownAt(4, 4), kBlue) << "the key is left out";
  EXPECT_EQ(ShownAt(5, 4), kGreen) << "white times the colour";
  EXPECT_TRUE(viewer.Lines().empty());
}

TEST_F(SoftRendererTest, CopyDataToTextureRefusesAnotherFormat) {
  Create();
  // A 1 x 1 X8R8G8B8 texture first takes a red picture, then is offered a 2 x 2 R5G6B5 one.
  RenderTexture* texture = renderer.CreateTexture(1, 1, IF_X8R8G8B8);
  ASSERT_NE(texture, nullptr);
  ImageData red, other;
  ASSERT_TRUE(red.CreateData(1, 1, IF_X8R8G8B8));
  reinterpret_cast<uint32_t*>(red.GetData())[0] = 0x00FF0000;
  ASSERT_TRUE(renderer.CopyDataToTexture(texture, &red, 0));
  ASSERT_TRUE(other.CreateData(2, 2, IF_R5G6B5));
  // The picture in another format is refused, and the texture keeps its size of 1 and its red
  // pixel, as the read-back shows.
  EXPECT_FALSE(renderer.CopyDataToTexture(texture, &other, 0));
  EXPECT_EQ(texture->allocatedWidth, 1);
  ImageData back;
  ASSERT_TRUE(back.CreateData(1, 1, IF_X8R8G8B8));
  ASSERT_TRUE(renderer.CopyTextureToData(texture, &back));
  EXPECT_EQ(back.GetPixel(0, 0), kRed);
}

TEST_F(SoftRendererTest, SectionsWithAlphaAreMaskedAndBlended) {
  Create();
  // A 2 x 1 texture: opaque red, then red at alpha 0.
  ImageData image;
  // A8R8G8B8, so the texture keeps an alpha for each pixel.
  ASSERT_TRUE(image.CreateData(2, 1, IF_A8R8G8B8));
  reinterpret_cast<uint32_t*>(image.GetData())[0] = 0xFFFF0000;
  reinterpret_cast<uint32_t*>(image.GetData())[1] = 0x00FF0000;
  RenderTexture* texture = renderer.CreateTextureFromImage(&image);
  ASSERT_NE(texture, nullptr);
  const TextureSection section = WholeSection(texture);
  renderer.FillRect(0, 0, 20, 20, kBlue);
  renderer.RenderTextureSectionColorKeyed(2, 2, &section, 0, 1);  // no key: the alpha decides
  // Blending with opaque white keeps the colours and uses the pixels' own alpha, so both rows show
  // red at x 2 and blue at x 3.
  renderer.RenderTextureSectionBlended(2, 4, &section, 0xFFFFFFFF);
  renderer.RenderTextureSectionSilhouette(0, 6, 20, 1, 2, 6, &section, kGreen, 0);
  Show();
  for (int y : {2, 4}) {
    EXPECT_EQ(ShownAt(2, y), kRed) << y;
    EXPECT_EQ(ShownAt(3, y), kBlue) << y;
  }
  // The silhouette paints every covered pixel whose colour is not the key.
  EXPECT_EQ(ShownAt(2, 6), kGreen);
  // Both pixels are red, not key 0, so even the alpha-0 pixel at x 3 turns green; x 4 lies past
  // the two-pixel section.
  EXPECT_EQ(ShownAt(3, 6), kGreen);
  EXPECT_EQ(ShownAt(4, 6), kBlue);
}

TEST_F(SoftRendererTest, MaskedSectionDrawsWhereBothOverlapAndTheMaskIsOpaque) {
  Create();
  ImageData maskImage, greenImage;
  ASSERT_TRUE(maskImage.CreateData(2, 1, IF_A8R8G8B8));
  reinterpret_cast<uint32_t*>(maskImage.GetData())[0] = 0xFF000000;  // opaque
  reinterpret_cast<uint32_t*>(maskImage.GetData())[1] = 0x00000000;  // transparent
  ASSERT_TRUE(greenImage.CreateData(2, 1, IF_X8R8G8B8));
  // Both pixels of the colour picture are green.
  std::fill_n(reinterpret_cast<uint32_t*>(greenImage.GetData()), 2, 0x0000FF00u);
  const TextureSection mask = WholeSection(renderer.CreateTextureFromImage(&maskImage));
  const TextureSection green = WholeSection(renderer.CreateTextureFromImage(&greenImage));
  renderer.FillRect(0, 0, 20, 20, kBlue);
  // With the green and the mask both at (2, 2) they overlap fully, and only the mask's opaque
  // first pixel, at x 2, lets green through.
  renderer.RenderTextureSectionMasked(2, 2, &green, 2, 2, &mask, 0xFFFFFFFF, 0);
  renderer.RenderTextureSectionMasked(2, 4, &green, 3, 4, &mask, 0xFFFFFFFF, 0);  // overlap: x = 3 only
  Show();
  EXPECT_EQ(ShownAt(2, 2), kGreen);
  EXPECT_EQ(ShownAt(3, 2), kBlue);
  // In the second drawing the mask's opaque first pixel lies under the green's second pixel at x
  // 3; x 2 has no mask over it and stays blue.
  EXPECT_EQ(ShownAt(2, 4), kBlue);
  EXPECT_EQ(ShownAt(3, 4), kGreen);
}

// Each kind of section drawing reaches the page as its copy does: a 2 x 2
// texture of magenta (the key), green, red and white drawn over blue.
TEST_F(SoftRendererTest, EverySectionDrawingTakesItsOwnCopy) {
  Create();
  ImageData image;
  ASSERT_TRUE(image.CreateData(2, 2, IF_X8R8G8B8));
  // Left to right, top to bottom: magenta and green on the first row, red and white on the second.
  const uint32_t given[] = {0x00FF00FF, 0x0000FF00, 0x00FF0000, 0x00FFFFFF};
  std::copy(std::begin(given), std::end(given), reinterpret_cast<uint32_t*>(image.GetData()));
  const TextureSection section = WholeSection(renderer.CreateTextureFromImage(&image));
  // Cyan is what green added to the blue page gives.
  constexpr uint32_t kMagenta = 0xFFFF00FF, kWhite = 0xFFFFFFFF, kCyan = 0xFF00FFFF;
  // Each case is a drawing and its four expected pixels. Every keyed case leaves the magenta pixel
  // out, so blue shows at (5, 5). The keyed blend takes alpha 0x80 from its colour's top byte, so
  // its other pixels match the alpha 128 case.
  struct Case {
    const char* what;
    std::function<void(IRenderer2d&, const TextureSection*)> draw;  // at (5, 5) top-left
    uint32_t expected[4];  // left to right, top to bottom
  };
  // Worked numbers over blue (0, 0, FF). Colourising multiplies channels, so magenta times green
  // is black and white times green is green. Alpha 128 keeps 128/255 of the texture and 127/255 of
  // the blue, so green gives G 0x80 and B 0x7F. Additive adds with saturation, so green plus blue
  // is cyan and magenta plus blue stays magenta. Mirrored swaps the columns and flipped swaps the
  // rows.
  const Case cases[] = {
      {"plain", [](IRenderer2d& r, auto s) { r.RenderTextureSection(5, 5, s); }, {kMagenta, kGreen, kRed, kWhite}},
      {"colourised", [](IRenderer2d& r, auto s) { r.RenderTextureSectionColorized(5, 5, s, kGreen); },
       {kBlack, kGreen, kBlack, kGreen}},
      {"mirrored", [](IRenderer2d& r, auto s) { r.RenderTextureSectionMirrored(5, 5, s); },
       {kGreen, kMagenta, kWhite, kRed}},
      {"flipped", [](IRenderer2d& r, auto s) { r.RenderTextureSectionFlipped(5, 5, s); },
       {kRed, kWhite, kMagenta, kGreen}},
      {"alpha 128", [](IRenderer2d& r, auto s) { r.RenderTextureSectionAlpha(5, 5, s, 128); },
       {0xFF8000FF, 0xFF00807F, 0xFF80007F, 0xFF8080FF}},
      {"keyed at the colour's alpha",
       [](IRenderer2d& r, auto s) { r.RenderTextureSectionColorKeyedBlended(5, 5, s, 0x80000000, 0xFF00FF); },
       {kBlue, 0xFF00807F, 0xFF80007F, 0xFF8080FF}},
      {"additive", [](IRenderer2d& r, auto s) { r.RenderTextureSectionAdditive(5, 5, s); },
       {kMagenta, kCyan, kMagenta, kWhite}},
      {"additive keyed",
       [](IRenderer2d& r, auto s) { r.RenderTextureSectionAdditiveColorKeyed(5, 5, 0xFF00FF, s, 0xFFFFFFFF); },
       {kBlue, kCyan, kMagenta, kWhite}},
      // Turned by nothing, the centre (1, 1) lands on (6, 6).
      {"rotated keyed",
       [](IRenderer2d& r, auto s) { r.RenderTextureSectionRotatedZoomedColorKeyed(6, 6, s, 0, 1, 1, 0xFF00FF); },
       {kBlue, kGreen, kRed, kWhite}},
      {"rotated additive keyed",
       [](IRenderer2d& r, auto s) {
         // Centred on (6, 6) like the keyed rotation, this leaves the key pixel out and adds the
         // others to the blue.
         r.RenderTextureSectionAdditiveRotatedZoomedColorKeyed(6, 6, 0, 1, 1, 0xFF00FF, s, 0xFFFFFFFF);
       },
       {kBlue, kCyan, kMagenta, kWhite}},
  };
  for (const Case& c : cases) {
    // The page is refilled before each case, so no drawing shows through into the next.
    renderer.FillRect(0, 0, 20, 20, kBlue);
    c.draw(renderer, &section);
    Show();
    // The four pixels of the 2 x 2 drawing at (5, 5), in the order of `expected`.
    const uint32_t shownPixels[] = {ShownAt(5, 5), ShownAt(6, 5), ShownAt(5, 6), ShownAt(6, 6)};
    // On a failure, the message gives the case's name and the shown pixels in hex.
    EXPECT_TRUE(std::equal(std::begin(shownPixels), std::end(shownPixels), std::begin(c.expected)))
        << c.what << ": " << std::hex << shownPixels[0] << " " << shownPixels[1] << " " << shownPixels[2] << " "
        << shownPixels[3];
  }
}

TEST_F(SoftRendererTest, AnchorFlagsAndRotationPlaceTheSection) {
  Create();
  RenderTexture* texture = renderer.CreateTexture(3, 3, IF_X8R8G8B8);
  ASSERT_NE(texture, nullptr);
  ImageData green;
  ASSERT_TRUE(green.CreateData(3, 3, IF_X8R8G8B8));
  // All nine pixels of the 3 x 3 picture are green.
  std::fill_n(reinterpret_cast<uint32_t*>(green.GetData()), 9, 0x0000FF00u);
  ASSERT_TRUE(renderer.CopyDataToTexture(texture, &green, 0));
  TextureSection section = WholeSection(texture);
  // Anchored right and bottom, (10, 10) is the last pixel, so the texture covers 8..10 and starts
  // two less than the given point for a size of 3.
  section.flags = section_flags::AnchorRight | section_flags::AnchorBottom;
  renderer.RenderTextureSection(10, 10, &section);  // ends at (10, 10)
  section.flags = 0;
  // With no flags, the rotated drawing centres the 3 x 3 on (30, 30), covering 29..31.
  renderer.RenderTextureSectionRotatedZoomedColorized(30, 30, &section, 0xFFFFFFFF, 0.0f, 1.0f, 1.0f);
  // The anchor flags move (x, y) before the centre lands there.
  section.flags = section_flags::AnchorRight | section_flags::AnchorBottom;
  // The anchors first take 2 from each coordinate, as they do for the plain drawing, giving (50,
  // 50); centred there the texture covers 49..51, so (52, 52) and (48, 50) stay black.
  renderer.RenderTextureSectionRotatedZoomedColorized(52, 52, &section, 0xFFFFFFFF, 0.0f, 1.0f, 1.0f);
  Show();
  EXPECT_EQ(ShownAt(49, 49), kGreen);
  EXPECT_EQ(ShownAt(51, 51), kGreen);
  EXPECT_EQ(ShownAt(52, 52), kBlack);
  EXPECT_EQ(ShownAt(48, 50), kBlack);
  EXPECT_EQ(ShownAt(8, 8), kGreen);
  EXPECT_EQ(ShownAt(10, 10), kGreen);
  EXPECT_EQ(ShownAt(11, 10), kBlack);
  // Centred on (30, 30).
  EXPECT_EQ(ShownAt(29, 29), kGreen);
  EXPECT_EQ(ShownAt(31, 31), kGreen);
  EXPECT_EQ(ShownAt(28, 30), kBlack);
  EXPECT_EQ(ShownAt(32, 30), kBlack);
}

TEST_F(SoftRendererTest, DefaultFontDrawsTextInItsColour) {
  Create();
  CBasicFont* font = renderer.CreateDefaultFont();
  ASSERT_NE(font, nullptr);
  // "HW" is drawn at (10, 10) in green, and the test gives it a 30 x 20 box from that point.
  renderer.DrawText(font, 10, 10, "HW", kGreen);
  Show();
  int coloured = 0, outside = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      // Every non-black pixel counts: green inside the box adds towards the required 11, and
      // anything outside the box is an error.
      if (ShownAt(x, y) == kBlack) continue;
      const bool inside = x >= 10 && x < 40 && y >= 10 && y < 30;
      if (inside && ShownAt(x, y) == kGreen) ++coloured;
      if (!inside) ++outside;
    }
  }
  EXPECT_GT(coloured, 10);
  EXPECT_EQ(outside, 0);
}

TEST_F(SoftRendererTest, AlignedTextEndsOrCentresOnX) {
  Create();
  CBasicFont* font = renderer.CreateDefaultFont();
  ASSERT_NE(font, nullptr);
  // Right-aligned at x 100, the text must end within the ten pixels before 100.
  renderer.DrawTextRight(font, 100, 10, "HW", kGreen);
  // Centred on x 300, the red must lie on both sides of it.
  renderer.DrawTextCentered(font, 300, 40, "HW", kRed);
  Show();
  int rightmostGreen = -1, leftmostRed = 640, rightmostRed = -1;
  // Rows 0..79 take in both lines, drawn from y 10 and y 40.
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (ShownAt(x, y) == kGreen) rightmostGreen = std::max(rightmostGreen, x);
      if (ShownAt(x, y) == kRed) {
        leftmostRed = std::min(leftmostRed, x);
        rightmostRed = std::max(rightmostRed, x);
      }
    }
  }
  EXPECT_LT(rightmostGreen, 100);
  EXPECT_GT(rightmostGreen, 90);
  EXPECT_LT(leftmostRed, 300);
  EXPECT_GT(rightmostRed, 300);
}

TEST_F(SoftRendererTest, RenderTriangleOnlyLogs) {
  Create();
  test::ViewerListener viewer;
  renderer.RenderTriangle(0, 0, 10, 0, 0, 10, kRed);
  Show();
  EXPECT_EQ(ShownAt(1, 1), kBlack);
  const std::vector<std::string> lines = viewer.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("DDraw RenderTriangle not implemented yet!!!!"), std::string::npos);
}

// Gives each screenshot test its own directory under the system's temporary path, named from the
// run's random seed and the fixture's address, and removes it afterwards with any files in it.
class SoftScreenshotTest : public SoftRendererTest {
 protected:
  void SetUp() override {
    SoftRendererTest::SetUp();
    directory = std::filesystem::temp_directory_path() /
                ("soft_shot_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(directory);
  }
  // remove_all also succeeds when no shot was written.
  void TearDown() override {
    std::filesystem::remove_all(directory);
    SoftRendererTest::TearDown();
  }
  // Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
  static std::vector<uint8_t> Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path directory;
};

TEST_F(SoftScreenshotTest, NullPathIsRefused) {
  Create();
  // SaveScreenshot returns false for a null path.
  EXPECT_FALSE(renderer.SaveScreenshot(nullptr));
}

TEST_F(SoftScreenshotTest, OnlyTheLastRequestIsWrittenAtPresent) {
  Create();
  const std::filesystem::path first = directory / "shot1.tga", second = directory / "shot2.tga";
  // Each request returns true without writing anything, and the second request replaces the first.
  EXPECT_TRUE(renderer.SaveScreenshot(first.c_str()));
  EXPECT_TRUE(renderer.SaveScreenshot(second.c_str()));
  EXPECT_FALSE(std::filesystem::exists(second));  // written at Present only
  renderer.FillRect(0, 479, 1, 1, 0xFF102030);    // bottom-left: the first pixel of the file
  renderer.FillRect(639, 0, 1, 1, 0xFF405060);    // top-right: the last
  // Present writes only the last request, shot2.
  renderer.Present(nullptr, nullptr);
  EXPECT_FALSE(std::filesystem::exists(first));
  const std::vector<uint8_t> bytes = Read(second);
  // An 18-byte header plus 3 bytes per pixel with no alpha: 18 + 640 * 480 * 3 = 921618 bytes.
  ASSERT_EQ(bytes.size(), 18u + 640u * 480u * 3u);
  const std::vector<uint8_t> header(bytes.begin(), bytes.begin() + 18);
  EXPECT_EQ(header, (std::vector<uint8_t>{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0xE0, 0x01, 0x80, 0x02, 0xE0, 0x01, 24, 0}));
  // The bottom row is written first, each pixel as blue, green, red, so 0xFF102030 at the
  // bottom-left becomes 0x30, 0x20, 0x10.
  EXPECT_EQ(bytes[18], 0x30);
  EXPECT_EQ(bytes[19], 0x20);
  EXPECT_EQ(bytes[20], 0x10);
  // The top-right 0xFF405060 is the last pixel in the file: 0x60 comes first and 0x40 last.
  EXPECT_EQ(bytes[bytes.size() - 3], 0x60);
  EXPECT_EQ(bytes[bytes.size() - 1], 0x40);
  // The request is forgotten once written.
  std::filesystem::remove(second);
  // With nothing left to write, this Present does not recreate the removed file.
  renderer.Present(nullptr, nullptr);
  EXPECT_FALSE(std::filesystem::exists(second));
}

TEST_F(SoftScreenshotTest, ScreenshotLoadsBackAsKeyedTexture) {
  Create();
  const std::filesystem::path path = directory / "page.tga";
  // A magenta page with one green pixel at (1, 0) is saved as a screenshot.
  renderer.FillRect(0, 0, 640, 480, 0xFFFF00FF);
  renderer.FillRect(1, 0, 1, 1, kGreen);
  ASSERT_TRUE(renderer.SaveScreenshot(path.c_str()));
  renderer.Present(nullptr, nullptr);
  RenderTexture* texture = renderer.LoadTexture(path.c_str(), IF_NONE, 0xFF00FF);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->name, path.string());
  EXPECT_EQ(texture->colorKey, 0xFF00FFu);
  // Only the top-left 2 x 1 is used: magenta, then green.
  TextureSection section = WholeSection(texture);
  section.width = 2;
  section.height = 1;
  renderer.FillRect(0, 0, 640, 480, kBlue);
  // Drawn keyed over blue, the magenta pixel is left out and the green one shows.
  renderer.RenderTextureSectionColorKeyed(50, 50, &section, 0xFF00FF, 1);
  Show();
  EXPECT_EQ(ShownAt(50, 50), kBlue);
  EXPECT_EQ(ShownAt(51, 50), kGreen);
  // A file that does not exist gives null.
  EXPECT_EQ(renderer.LoadTexture((directory / "missing.tga").c_str(), IF_NONE, 0), nullptr);
}

TEST_F(SoftScreenshotTest, SixteenBitPagesWidenTheirChannels) {
  Create(16);
  const std::filesystem::path path = directory / "shot.tga";
  // White at the bottom-left, which is the first pixel in the file.
  renderer.FillRect(0, 479, 1, 1, 0xFFFFFFFF);
  ASSERT_TRUE(renderer.SaveScreenshot(path.c_str()));
  renderer.Present(nullptr, nullptr);
  const std::vector<uint8_t> bytes = Read(path);
  ASSERT_GE(bytes.size(), 21u);
  // Blue, green and red are each widened to 255 rather than left at the 16-bit page's smaller
  // maximum.
  EXPECT_EQ(bytes[18], 255);
  EXPECT_EQ(bytes[19], 255);
  EXPECT_EQ(bytes[20], 255);
}

TEST_F(SoftRendererTest, ResizedOrFullscreenWindowKeepsThePageAtTheAskedSize) {
  EXPECT_FALSE(renderer.MsgProc());  // no window yet
  Create();
  const Point origin{3, 3};
  renderer.SetOrigin(&origin);
  // Grows the window to 1000 x 800 through SDL.
  SDL_SetWindowSize(platform::SdlWindowOf(window), 1000, 800);
  ASSERT_EQ(platform::GetClientRect(window).Width(), 1000) << "the video driver did not resize the window";
  EXPECT_TRUE(renderer.MsgProc());  // as the application calls it on a resize
  // The page stays 640 x 480.
  EXPECT_EQ(renderer.GetWidth(), 640);
  EXPECT_EQ(renderer.GetHeight(), 480);
  Point read;
  EXPECT_EQ(renderer.GetOrigin(&read)->x, 3);  // drawing goes on as it was
  // With the origin (3, 3) still in effect, the fill from (-3, -3) covers the whole page, from (0,
  // 0) to (639, 479).
  renderer.FillRect(-3, -3, 640, 480, kRed);
  Show();
  EXPECT_EQ(shownWidth, 640);
  // Centred in 1000 x 800, the page starts at ((1000 - 640) / 2, (800 - 480) / 2) = (180, 160), so
  // its last pixel lands on (819, 639) and x 820 is past it.
  EXPECT_EQ(ShownAt(639, 479), kRed);
  // The window shows the page at its own size, centred.
  EXPECT_EQ(platform::test_support::SurfacePixel(window, 819, 639), kRed);
  EXPECT_EQ(platform::test_support::SurfacePixel(window, 820, 639), kBlack);

  EXPECT_FALSE(renderer.IsFullscreen());
  // Each toggle returns true and changes both the renderer's state and the window's.
  EXPECT_TRUE(renderer.ToggleFullscreen());
  EXPECT_TRUE(renderer.IsFullscreen());
  EXPECT_TRUE(platform::IsFullscreen(window));
  EXPECT_EQ(renderer.GetWidth(), 640) << "the page keeps its size; the window scales it";
  EXPECT_TRUE(renderer.ToggleFullscreen());
  EXPECT_FALSE(renderer.IsFullscreen());
  EXPECT_FALSE(platform::IsFullscreen(window));
  EXPECT_EQ(renderer.GetWidth(), 640);
}

TEST_F(SoftRendererTest, FullscreenCreateAndDestroyLeaveTheWindowWindowed) {
  // The final `true` creates the page straight into fullscreen.
  ASSERT_TRUE(renderer.Create(640, 480, 32, window, true, &environment));
  EXPECT_TRUE(renderer.IsFullscreen());
  EXPECT_TRUE(platform::IsFullscreen(window));
  // Destroy returns the window to windowed.
  renderer.Destroy();
  EXPECT_FALSE(platform::IsFullscreen(window));
}

TEST_F(SoftRendererTest, DestroyIsSafeTwiceAndEndsDrawing) {
  // Destroy returns true even before any Create.
  EXPECT_TRUE(renderer.Destroy());  // never created
  Create();
  // This texture is left for Destroy to release.
  ASSERT_NE(renderer.CreateTexture(2, 2, IF_X8R8G8B8), nullptr);
  EXPECT_TRUE(renderer.Destroy());
  EXPECT_FALSE(renderer.IsCreated());
  // After Destroy no scene can begin.
  EXPECT_FALSE(renderer.BeginScene());
  EXPECT_TRUE(renderer.Textures().empty());
  // A second Destroy also returns true.
  EXPECT_TRUE(renderer.Destroy());
}

}  // namespace
}  // namespace corvane
