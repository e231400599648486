// Showing pixels drawn in memory, read back as the window shows them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/PagePresenter.h"
#include "platform/Paint.h"
#include "platform/PictureScaling.h"
#include "platform/WindowTestSupport.h"

namespace platform {
namespace {

using test_support::SurfacePixel;

// Fully opaque ARGB words, as the shown pixels are compared against.
constexpr uint32_t Black = 0xFF000000, Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF;

// Each test gets a fresh visible 64 x 48 window served by DefWindowProc, destroyed afterwards.
class PagePresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = CreateAppWindow("Page", 64, 48, style::Visible | style::Caption, DefWindowProc, nullptr);
    ASSERT_NE(window, nullptr) << LastError();
  }
  void TearDown() override { DestroyAppWindow(window); }

  Window* window = nullptr;
};

TEST_F(PagePresenterTest, BothLayoutsShowAsOpaqueArgb) {
  // Rows wider than the picture: the pitch is honoured.
  const std::vector<uint32_t> wide{0x00123456, 0x00ABCDEF, 0xDEADBEEF, 0x00000000, 0x00FFFFFF, 0xDEADBEEF};
  // A pitch of 12 bytes is three words, so each row's third word is skipped: 0xDEADBEEF never
  // shows, and the second row starts at 0x00000000.
  ASSERT_TRUE(PresentPixels(window, wide.data(), 2, 2, 12, PixelLayout::X8R8G8B8));
  std::vector<uint32_t> shown;
  int width = 0, height = 0;
  ASSERT_TRUE(ReadWindowPixels(window, &shown, &width, &height));
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);
  // The top byte becomes 0xFF whatever it held, so 0x00123456 shows as 0xFF123456.
  EXPECT_EQ(shown, (std::vector<uint32_t>{0xFF123456, 0xFFABCDEF, 0xFF000000, 0xFFFFFFFF}));

  const std::vector<uint16_t> words{0xF800, 0x07E0, 0x001F};
  // Full 5-bit red 31 widens to 31 x 1053 >> 7 = 255 and full 6-bit green 63 to 63 x 4145 >> 10 =
  // 255; the pitch of 6 is three 16-bit words.
  ASSERT_TRUE(PresentPixels(window, words.data(), 3, 1, 6, PixelLayout::R5G6B5));
  ASSERT_TRUE(ReadWindowPixels(window, &shown, &width, &height));
  EXPECT_EQ(shown, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF}));
}

TEST_F(PagePresenterTest, RefusesWhatCannotBeShown) {
  const uint32_t pixel = 0;
  // A null window, null pixels and a zero width are each refused; ReadWindowPixels with no outputs
  // and no picture presented yet fails too.
  EXPECT_FALSE(PresentPixels(nullptr, &pixel, 1, 1, 4, PixelLayout::X8R8G8B8));
  EXPECT_FALSE(PresentPixels(window, nullptr, 1, 1, 4, PixelLayout::X8R8G8B8));
  EXPECT_FALSE(PresentPixels(window, &pixel, 0, 1, 4, PixelLayout::X8R8G8B8));
  EXPECT_FALSE(ReadWindowPixels(window, nullptr, nullptr, nullptr));
}

TEST_F(PagePresenterTest, WindowMadeForOpenGlIsRecreatedForPages) {
  // The window becomes an OpenGL one, which PresentPixels must replace by a fresh SDL window
  // before it can draw on a surface.
  ASSERT_NE(RecreateSdlWindow(window, SDL_WINDOW_OPENGL), nullptr) << LastError();
  const uint32_t pixel = 0x00FF8000;
  ASSERT_TRUE(PresentPixels(window, &pixel, 1, 1, 4, PixelLayout::X8R8G8B8));
  // SdlWindowOf is asked again because the window now holds a different SDL window.
  EXPECT_EQ(SDL_GetWindowFlags(SdlWindowOf(window)) & SDL_WINDOW_OPENGL, 0u);
  std::vector<uint32_t> shown;
  ASSERT_TRUE(ReadWindowPixels(window, &shown, nullptr, nullptr));
  EXPECT_EQ(shown, std::vector<uint32_t>{0xFFFF8000});
}

TEST_F(PagePresenterTest, FullscreenShowsThePictureScaledToFitOnBlack) {
  ASSERT_TRUE(SetFullscreen(window, true)) << LastError();
  EXPECT_TRUE(IsFullscreen(window));
  // A 4 x 3 picture: left half red, right half blue.
  std::vector<uint32_t> pixels(12);
  // Columns 0 and 1 of each row are red, columns 2 and 3 blue.
  for (int i = 0; i < 12; ++i) pixels[i] = i % 4 < 2 ? 0x00FF0000 : 0x000000FF;
  ASSERT_TRUE(PresentPixels(window, pixels.data(), 4, 3, 16, PixelLayout::X8R8G8B8));
  SDL_Surface* surface = SDL_GetWindowSurface(SdlWindowOf(window));
  ASSERT_NE(surface, nullptr);
  int screenWidth = 0, screenHeight = 0;
  // In fullscreen the surface covers the whole screen, not the window's 64 x 48.
  GetScreenSize(&screenWidth, &screenHeight);
  ASSERT_EQ(surface->w, screenWidth);
  ASSERT_EQ(surface->h, screenHeight);
  // The picture keeps its proportions: as tall as the screen when the screen
  // is wider than 4:3, centred between black bars.
  const int shownWidth = std::min(screenWidth, screenHeight * 4 / 3);
  const int shownHeight = shownWidth * 3 / 4;
  const int left = (screenWidth - shownWidth) / 2, top = (screenHeight - shownHeight) / 2;
  EXPECT_EQ(SurfacePixel(window, left + 1, top + 1), Red);
  EXPECT_EQ(SurfacePixel(window, left + shownWidth - 2, top + shownHeight - 2), Blue);
  // A bar exists only on a side the picture does not reach, so each is checked only when present.
  if (left > 0) EXPECT_EQ(SurfacePixel(window, left - 1, screenHeight / 2), Black);
  if (top > 0) EXPECT_EQ(SurfacePixel(window, screenWidth / 2, top - 1), Black);

  ASSERT_TRUE(SetFullscreen(window, false));
  EXPECT_FALSE(IsFullscreen(window));
  // Leaving fullscreen gives back the window's 64-pixel client width.
  EXPECT_EQ(GetClientRect(window).Width(), 64);
}

// A picture of `width` x `height` pixels made by colourAt(x, y), in a window
// of its own of the given size and scaling.
class ScaledPicture {
 public:
  // The constructor cannot fail a test itself: a null window or a false presented is left for the
  // test to assert.
  template <typename Colour>
  ScaledPicture(int windowWidth, int windowHeight, PictureScaling scaling, int width, int height, Colour colourAt) {
    window = CreateAppWindow("Scaled", windowWidth, windowHeight, style::Visible | style::Caption, DefWindowProc,
                             nullptr);
    if (!window) return;
    SetPictureScaling(window, scaling);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels.push_back(colourAt(x, y) & 0xFFFFFF);
    }
    // A pitch of width x 4 bytes means rows packed with no padding.
    presented = PresentPixels(window, pixels.data(), width, height, width * 4, PixelLayout::X8R8G8B8);
  }
  ~ScaledPicture() { DestroyAppWindow(window); }
  // Copying is deleted so that each window is destroyed once, by the one object that made it.
  ScaledPicture(const ScaledPicture&) = delete;
  ScaledPicture& operator=(const ScaledPicture&) = delete;

  Window* window = nullptr;
  bool presented = false;
};

struct ScaledCase {
  const char* label;
  int windowWidth, windowHeight;
  PictureScaling scaling;
  Rect shown;  // where the 640 x 480 picture lands
};

// Lets gtest name a failing case by its label.
void PrintTo(const ScaledCase& c, std::ostream* out) { *out << c.label; }

class PictureScalingTest : public ::testing::TestWithParam<ScaledCase> {};

// A page, red on the left and green on the right, in a window of another
// size: shown whole where PictureArea says, black around it.
TEST_P(PictureScalingTest, PageLandsWholeAndCentredOnBlack) {
  const ScaledCase& c = GetParam();
  ScaledPicture page(c.windowWidth, c.windowHeight, c.scaling, 640, 480,
                     [](int x, int) { return x < 320 ? Red : Green; });
  ASSERT_NE(page.window, nullptr) << LastError();
  ASSERT_TRUE(page.presented);
  // PictureArea must agree with the table, so the colour checks below look where the picture
  // really lands.
  const Rect shown = PictureArea(page.window, 640, 480);
  EXPECT_EQ(shown.left, c.shown.left);
  EXPECT_EQ(shown.top, c.shown.top);
  EXPECT_EQ(shown.right, c.shown.right);
  EXPECT_EQ(shown.bottom, c.shown.bottom);

  const Rect& s = c.shown;
  const int middleX = (s.left + s.right) / 2, middleY = (s.top + s.bottom) / 2;
  const auto at = [&](int x, int y) { return SurfacePixel(page.window, x, y); };
  // Corner pixels must carry the picture's own corner colours, while the quarter points lie well
  // inside each half.
  EXPECT_EQ(at(s.left, s.top), Red);
  EXPECT_EQ(at(s.left + s.Width() / 4, middleY), Red);
  EXPECT_EQ(at(s.left + s.Width() * 3 / 4, middleY), Green);
  EXPECT_EQ(at(s.right - 1, s.bottom - 1), Green);
  // Each bar is checked only where the window leaves room for one.
  if (s.left > 0) EXPECT_EQ(at(s.left - 1, middleY), Black);
  if (s.right < c.windowWidth) EXPECT_EQ(at(s.right, middleY), Black);
  if (s.top > 0) EXPECT_EQ(at(middleX, s.top - 1), Black);
  if (s.bottom < c.windowHeight) EXPECT_EQ(at(middleX, s.bottom), Black);
}

// SharpAtOne: 1000 x 800 holds 640 x 480 only once, centred at ((1000 - 640) / 2, (800 - 480) / 2)
// = (180, 160). SharpAtTwo: 1280 x 960 at (60, 20). SharpTooSmallFits: 400 / 480 of 640 is 533
// wide, at left 33. SmoothFillsTheWidth: 1000 / 640 scales 480 to 750, leaving 25 above and below;
// SmoothFillsTheHeight: 900 / 480 scales 640 to 1200, leaving 100 at each side.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureScalingTest,
    ::testing::Values(ScaledCase{"SharpAtOne", 1000, 800, PictureScaling::Sharp, {180, 160, 820, 640}},
                      ScaledCase{"SharpAtTwo", 1400, 1000, PictureScaling::Sharp, {60, 20, 1340, 980}},
                      ScaledCase{"SharpTooSmallFits", 600, 400, PictureScaling::Sharp, {33, 0, 566, 400}},
                      ScaledCase{"SmoothFillsTheWidth", 1000, 800, PictureScaling::Smooth, {0, 25, 1000, 775}},
                      ScaledCase{"SmoothFillsTheHeight", 1400, 900, PictureScaling::Smooth, {100, 0, 1300, 900}},
                      ScaledCase{"SameSize", 640, 480, PictureScaling::Smooth, {0, 0, 640, 480}}),
    [](const ::testing::TestParamInfo<ScaledCase>& info) { return std::string(info.param.label); });

// Red and green pixels alternating like a chessboard.
uint32_t Chequered(int x, int y) { return (x + y) % 2 ? Green : Red; }

// Window pixel (x, y) shows source pixel ((x - 4) / 3, (y - 3) / 3); window (10, 6), for one,
// shows source (2, 1), which is green.
TEST(PictureScalingTest, SharpRepeatsEachPixelIntoASquare) {
  // 200 x 150 holds 64 x 48 three times, at (4, 3).
  ScaledPicture board(200, 150, PictureScaling::Sharp, 64, 48, Chequered);
  ASSERT_NE(board.window, nullptr) << LastError();
  ASSERT_TRUE(board.presented);
  // Mismatches are counted over the whole shown area, so a shifted picture fails once with a count
  // rather than with thousands of messages.
  int wrong = 0;
  for (int y = 3; y < 147; ++y) {
    for (int x = 4; x < 196; ++x) wrong += SurfacePixel(board.window, x, y) != Chequered((x - 4) / 3, (y - 3) / 3);
  }
  EXPECT_EQ(wrong, 0);
}

TEST(PictureScalingTest, SmoothBlendsNeighbouringPixels) {
  ScaledPicture board(200, 150, PictureScaling::Smooth, 64, 48, Chequered);
  ASSERT_NE(board.window, nullptr) << LastError();
  ASSERT_TRUE(board.presented);
  // Filtered, the pixels between a red and a green one are mixtures of both.
  const uint32_t between = SurfacePixel(board.window, 100, 75);
  // Red and green both present with no blue: a mixture of the two neighbours, not a third colour.
  EXPECT_NE(between, Red);
  EXPECT_NE(between, Green);
  EXPECT_GT(between & 0xFF0000, 0u);
  EXPECT_GT(between & 0x00FF00, 0u);
  EXPECT_EQ(between & 0xFF, 0u);
}

}  // namespace
}  // namespace platform
