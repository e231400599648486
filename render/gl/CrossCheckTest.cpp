// The cross-check: one scene using every kind of drawing, drawn by the
// software and the GL renderer on the offscreen driver at 32 and at 16 bits,
// their screenshots compared cell by cell. Unrotated, unzoomed, unblended
// drawings without a colour must give the same pixels (colours whose
// channels are all 0 or 255, like the text's, count as none). Elsewhere the
// renderers may differ by the rounding of colour products and blending (GL
// rounds, the software truncates): at most 2 in a channel at 32 bits, one
// step of a 5-bit channel (9 in 8-bit terms) at 16 bits. Turned and zoomed
// sections may differ in which source pixel lands on a pixel along their
// edges: there at most 15% of the pixels may differ by more than 2 in a
// channel (GL samples at pixel centres, the software turns about whole
// pixels).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/ServiceRegistry.h"
#include "imaging/Format.h"
#include "platform/Window.h"
#include "render/common/BasicFont.h"
#include "render/gl/GLRenderClass.h"
#include "render/gl/GLWindowTest.h"
#include "render/soft/SoftRenderClass.h"

namespace corvane {
namespace {

// The 640 x 480 screen holds a grid of 80-pixel cells, 8 across and 6 down; the 16 cells of
// Cells() fill the top two rows. kMagenta is the key colour of the keyed drawings, given without
// alpha.
constexpr int kWidth = 640, kHeight = 480, kCell = 80;
constexpr uint32_t kMagenta = 0xFF00FF;

// Writes one pixel as a 32-bit word, as the pictures here are made in 32-bit formats.
void Put(ImageData& picture, int x, int y, uint32_t argb) {
  *reinterpret_cast<uint32_t*>(picture.GetPixelAddress(x, y)) = argb;
}

// Opaque blocks of many colours.
ImageData Blocks() {
  ImageData picture;
  picture.CreateData(64, 32, IF_X8R8G8B8);
  for (int y = 0; y < 32; ++y) {
    // Red grows along x, green down y, blue with x XOR y, so neighbouring pixels differ and a
    // shifted or mirrored sample shows. At x 3, y 5: red 12, green 40, blue (3 ^ 5) * 8 = 48,
    // giving 0xFF0C2830.
    for (int x = 0; x < 64; ++x) Put(picture, x, y, 0xFF000000u | (x * 4) << 16 | (y * 8) << 8 | ((x ^ y) * 8 & 0xFF));
  }
  return picture;
}

// A ring on the key colour.
ImageData Keyed() {
  ImageData picture;
  picture.CreateData(32, 32, IF_X8R8G8B8);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Squared distance from (16, 16); 60 < d < 200 is the ring, the rest is the key colour. At
      // (16, 8) d is 64, so the pixel is 0xFF20C040 plus 16 * 4, 0xFF20C080.
      const int d = (x - 16) * (x - 16) + (y - 16) * (y - 16);
      Put(picture, x, y, d > 60 && d < 200 ? 0xFF20C040u + x * 4 : 0xFF000000u | kMagenta);
    }
  }
  return picture;
}

// Colours with alpha growing from left to right, 0 in the first column.
ImageData Translucent() {
  ImageData picture;
  picture.CreateData(32, 32, IF_A8R8G8B8);
  for (int y = 0; y < 32; ++y) {
    // Alpha is x * 8, so column 31 has 248; the colour shifts with y from 0xE0A020 in the top row
    // to 0xE0A05E in row 31.
    for (int x = 0; x < 32; ++x) Put(picture, x, y, static_cast<uint32_t>(x * 8) << 24 | 0xE0A020u + y * 2);
  }
  return picture;
}

// blocks is the left 32 x 32 of the block picture, block its 16 x 16 at (32, 0), wide the whole 64
// x 32; keyed and translucent cover their own textures.
struct Textures {
  TextureSection blocks, block, keyed, translucent, wide;
};

Textures MakeTextures(IRenderer2d& renderer) {
  ImageData blocks = Blocks(), keyed = Keyed(), translucent = Translucent();
  // One texture backs three sections, which differ only in their place and size in it.
  RenderTexture* blockTexture = renderer.CreateTextureFromImage(&blocks);
  return {MakeSection(blockTexture, 0, 0, 32, 32), MakeSection(blockTexture, 32, 0, 16, 16),
          MakeSection(renderer.CreateTextureFromImage(&keyed), 0, 0, 32, 32),
          MakeSection(renderer.CreateTextureFromImage(&translucent), 0, 0, 32, 32),
          MakeSection(blockTexture, 0, 0, 64, 32)};
}

// How close the screenshots must be in a cell: Exact allows no difference, Rounded bounds the
// largest channel difference, Turned bounds the share of pixels off by more than 2.
enum class Match { Exact, Rounded, Turned };

struct Cell {
  const char* name;
  Match match;
  // Draws the cell with its top-left at (x, y), using the shared sections and the default font.
  std::function<void(IRenderer2d&, const Textures&, CBasicFont*, int x, int y)> draw;
};

// Each cell draws on a grey background at its own place.
const std::vector<Cell>& Cells() {
  // Built once and shared by DrawScene and the test, so both walk the cells in the same order and
  // place them alike.
  static const std::vector<Cell> cells = {
      {"plain", Match::Exact,
       [](IRenderer2d& r, const Textures& t, CBasicFont*, int x, int y) {
         r.RenderTextureSection(x + 4, y + 4, &t.blocks);
         r.RenderTextureSection(x + 40, y + 40, &t.block);
       }},
      {"mirrored and flipped", Match::Exact,
       [](IRenderer2d& r, const Textures& t, CBasicFont*, int x, int y) {
         r.RenderTextureSectionMirrored(x + 4, y + 4, &t.blocks);
         r.RenderTextureSectionFlipped(x + 40, y + 40, &t.blocks);
       }},
      {"keyed", Match::Exact,
       [](IRenderer2d& r, const Textures& t, CBasicFont*, int x, int y) {
         r.RenderTextureSectionColorKeyed(x + 4, y + 4, &t.keyed, kMagenta, 1);
         // Colourising with 0xFFFF00FF keeps red and blue and zeroes green, all channels 0 or 255,
         // so the cell stays exact.
         r.RenderTextureSectionColorKeyedColorized(x + 40, y + 40, &t.keyed, kMagenta, 0xFFFF00FF, 1);
       }},
      {"colourised", Match::Rounded,
       [](IRenderer2d& r, const Textures& t, CBasicFont*, int x, int y) {
         r.RenderTextureSectionColorized(x + 4, y + 4, &t.wide, 0xFF80C0FF);
         r.RenderTextureSectionColorKeyedColorized(x + 40, y + 40, &t.keyed, kMagenta, 0xFFFF8040, 1);
       }},
      {"lines and rectangles", Match::Exact,
       [](IRenderer2d& r, const Textures&, CBasicFont*, int x, int y) {
         r.FillRect(x + 2, y + 2, 30, 20, 0xFF3060F0);
         const Point from{x + 5, y + 70}, to{x + 75, y + 30};
         r.DrawLine(&from, &to, 0xFFFFFF00);
         const Point corner{x + 40, y + 5};
         const Size size{30, 20};
         r.DrawRect(&corner, &size, 0xFF00FFFF);
       }},
      {"text", Match::Exact,
       [](IRenderer2d& r, const Textures&, CBasicFont* font, int x, int y) {
         r.DrawText(font, x + 2, y + 10, "Wave 7", 0xFFFFFFFF);
         // Both text colours have only 0 and 255 channels, which keeps the text cell exact.
         r.DrawText(font, x + 2, y + 40, "SCORE", 0xFFFF00FF);
       }},
      {"alpha", Match::Rounded,
       [](IRenderer2d& r, const Textures& t, CBasicFont*, int x, int y) {
         r.RenderTextureSectionAlpha(x + 4, y + 4, &t.blocks, 128);
         r.RenderTextureSectionColorKeyedBlended(x + 40, y + 40, &t.keyed, 0x60FFFFFF, kMagenta);
       }},
      {"texture alpha", Match::Rounded,
       [](IRenderer2d& r, const Textures& t, CBasicFont*, int x, int y) {
         r.RenderTextureSectionBlended(x + 4, y + 4, &t.translucent, 0xFFFFFFFF);
         r.RenderTextureSectionBlended(x + 40, y + 40, &t.translucent, 0xC0FF8080);
       }},
      {"additive", Match::Rounded,
       [](IRenderer2d& r, const Textures& t, CBasicFont*, int x, int y) {
         r.RenderTextureSectionAdditive(x + 4, y + 4, &t.blocks);
         // The second copy overlaps the first by 16 x 16 pixels, so sums of two additive drawings
         // are compared too.
         r.RenderTextureSectionAdditive(x + 20, y + 20, &t.blocks);
         r.RenderTextureSectionAdditiveColorKeyed(x + 40, y + 40, kMagenta, &t.keyed, 0xFF8080FF);
       }},
      {"masked", Match::Rounded,
       [](IRenderer2d& r, const Textures& t, CBasicFont*, int x, int y) {
         // The mask lies 16 pixels right of and 6 below the section, so only their overlap is
         // drawn.
         r.RenderTextureSectionMasked(x + 4, y + 4, &t.blocks, x + 20, y + 10, &t.translucent, 0xFFFFFFFF, 0);
       }},
      {"silhouette", Match::Rounded,
       [](IRenderer2d& r, const Textures& t, CBasicFont*, int x, int y) {
         r.RenderTextureSectionSilhouette(x + 10, y + 10, 40, 40, x + 4, y + 4, &t.keyed, 0xA0FF2020, kMagenta);
       }},
      {"translucent fill", Match::Rounded,
       [](IRenderer2d& r, const Textures&, CBasicFont*, int x, int y) {
         r.FillRect(x + 10, y + 10, 50, 50, 0x80FF8000);
       }},
      {"rotated", Match::Turned,
       [](IRenderer2d& r, const Textures& t, CBasicFont*, int x, int y) {
         r.RenderTextureSectionRotatedZoomedColorized(x + 40, y + 40, &t.blocks, 0xFFFFFFFF, 30.0f, 1.0f, 1.0f);
       }},
      {"zoomed", Match::Turned,
       [](IRenderer2d& r, const Textures& t, CBasicFont*, int x, int y) {
         r.RenderTextureSectionRotatedZoomed(x + 40, y + 40, &t.blocks, 0.0f, 2.0f, 1.5f);
       }},
      {"turned and keyed", Match::Turned,
       [](IRenderer2d& r, const Textures& t, CBasicFont*, int x, int y) {
         r.RenderTextureSectionRotatedZoomedColorKeyedColorized(x + 40, y + 40, &t.keyed, 45.0f, 1.5f, 1.5f, kMagenta,
                                                                0xFFC0FFC0);
       }},
      {"turned, faded and additive", Match::Turned,
       [](IRenderer2d& r, const Textures& t, CBasicFont*, int x, int y) {
         r.RenderTextureSectionRotatedZoomedColorized(x + 30, y + 30, &t.block, 0x80FFFFFF, 10.0f, 1.0f, 1.0f);
         r.RenderTextureSectionAdditiveRotatedZoomedColorKeyed(x + 50, y + 50, 90.0f, 1.0f, 1.0f, kMagenta, &t.keyed,
                                                               0xFFFFFFFF);
       }},
  };
  return cells;
}

// Draws the scene and returns the screenshot's pixels as 0x00RRGGBB, rows
// from the top.
std::vector<uint32_t> DrawScene(IRenderer2d& renderer, int depth, platform::Window* window, IEnvironment* environment,
                                const std::string& shot) {
  std::vector<uint32_t> pixels;
  // Every failure returns an empty vector, which the test's size assertions report.
  if (!renderer.Create(kWidth, kHeight, depth, window, false, environment)) return pixels;
  const Textures textures = MakeTextures(renderer);
  CBasicFont* font = renderer.CreateDefaultFont();
  if (!renderer.BeginScene()) return pixels;
  // An opaque grey background over the whole screen, so translucent and keyed drawings compare
  // against a known base.
  renderer.FillRect(0, 0, kWidth, kHeight, 0xFF404040);
  const std::vector<Cell>& cells = Cells();
  for (size_t index = 0; index < cells.size(); ++index) {
    // Index 13 lands in column 5, row 1, at (400, 80).
    const int x = static_cast<int>(index % 8) * kCell, y = static_cast<int>(index / 8) * kCell;
    cells[index].draw(renderer, textures, font, x, y);
  }
  renderer.EndScene();
  // The screenshot is taken after EndScene and before Present, and read from its file only after
  // the renderer is destroyed.
  renderer.SaveScreenshot(shot.c_str());
  renderer.Present(nullptr, nullptr);
  renderer.Destroy();
  std::ifstream file(shot, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // The file is removed as soon as it is read, whatever its size.
  std::remove(shot.c_str());
  // The size of an uncompressed 24-bit TGA of the screen: an 18-byte header and 3 bytes per pixel,
  // 921618 bytes at 640 x 480.
  if (bytes.size() != 18 + size_t{kWidth} * kHeight * 3) return pixels;
  pixels.resize(size_t{kWidth} * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    // Rows are stored bottom first, so screen row y is file row 479 - y; each pixel's bytes are
    // blue, green, red.
    const uint8_t* row = bytes.data() + 18 + size_t(kHeight - 1 - y) * kWidth * 3;
    for (int x = 0; x < kWidth; ++x) {
      pixels[size_t(y) * kWidth + x] = uint32_t{row[3 * x + 2]} << 16 | uint32_t{row[3 * x + 1]} << 8 | row[3 * x];
    }
  }
  return pixels;
}

// The largest absolute difference among the blue, green and red bytes; the top byte is ignored.
// 0x102030 against 0x122E30 gives 2.
int ChannelDifference(uint32_t a, uint32_t b) {
  int largest = 0;
  for (int shift : {0, 8, 16})
    largest = std::max(largest, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return largest;
}

class CrossCheckTest : public ::testing::TestWithParam<int> {};

TEST_P(CrossCheckTest, BothRenderersDrawTheSceneAlike) {
  ServiceRegistry environment;
  // Registered before either renderer is created and removed only after both are destroyed.
  environment.SetService("ImageLoader", &ImageLoaderRegistry::Instance());
  const auto open = [](const char* title) {
    return platform::CreateAppWindow(title, kWidth, kHeight, platform::style::Visible, platform::DefWindowProc,
                                     nullptr);
  };
  // Both windows are opened before drawing; if either failed, the test stops with the platform's
  // error.
  platform::Window* softWindow = open("soft");
  platform::Window* glWindow = open("gl");
  ASSERT_TRUE(softWindow && glWindow) << platform::LastError();
  CSoftRenderClass soft;
  CGLRenderClass gl;
  // The software renderer's pixels are the reference; each DrawScene creates, draws and destroys
  // its renderer before the next one starts.
  const std::vector<uint32_t> expected =
      DrawScene(soft, GetParam(), softWindow, &environment, test::TempPath("cross-check-soft.tga"));
  const std::vector<uint32_t> drawn =
      DrawScene(gl, GetParam(), glWindow, &environment, test::TempPath("cross-check-gl.tga"));
  platform::DestroyAppWindow(glWindow);
  platform::DestroyAppWindow(softWindow);
  environment.RemoveService("ImageLoader");
  ASSERT_EQ(expected.size(), size_t{kWidth} * kHeight);
  ASSERT_EQ(drawn.size(), expected.size());

  const std::vector<Cell>& cells = Cells();
  for (size_t index = 0; index < cells.size(); ++index) {
    const int left = static_cast<int>(index % 8) * kCell, top = static_cast<int>(index / 8) * kCell;
    // Per cell: the largest channel difference, the pixels differing at all, and those differing
    // by more than 2.
    int largest = 0, far = 0, differing = 0;
    for (int y = top; y < top + kCell; ++y) {
      for (int x = left; x < left + kCell; ++x) {
        const int difference = ChannelDifference(expected[size_t(y) * kWidth + x], drawn[size_t(y) * kWidth + x]);
        largest = std::max(largest, difference);
        differing += difference > 0;
        far += difference > 2;
      }
    }
    const Cell& cell = cells[index];
    // The share of a cell's 6400 pixels; the 15% bound allows 960 far pixels.
    const double farShare = far / double(kCell * kCell);
    switch (cell.match) {
      case Match::Exact: EXPECT_EQ(differing, 0) << cell.name << ": largest difference " << largest; break;
      case Match::Rounded:
        // The far count in the message shows how widespread a failure is.
        EXPECT_LE(largest, GetParam() == 16 ? 9 : 2) << cell.name << ": " << far << " pixels differ by more than 2";
        break;
      case Match::Turned:
        EXPECT_LE(farShare, 0.15) << cell.name << ": " << far << " pixels differ by more than 2";
        break;
    }
  }
}

// Runs the test at both depths, named 32Bits and 16Bits.
INSTANTIATE_TEST_SUITE_P(Depths, CrossCheckTest, ::testing::Values(32, 16),
                         [](const ::testing::TestParamInfo<int>& depth) {
                           return std::to_string(depth.param) + "Bits";
                         });

}  // namespace
}  // namespace corvane
