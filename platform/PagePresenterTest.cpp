// Showing pixels drawn in memory, read back as the window shows them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/PagePresenter.h"
#include "platform/Paint.h"
#include "platform/SdlWindow.h"
#include "platform/Window.h"

namespace platform {
namespace {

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
  ASSERT_TRUE(PresentPixels(window, wide.data(), 2, 2, 12, PixelLayout::X8R8G8B8));
  std::vector<uint32_t> shown;
  int width = 0, height = 0;
  ASSERT_TRUE(ReadWindowPixels(window, &shown, &width, &height));
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(shown, (std::vector<uint32_t>{0xFF123456, 0xFFABCDEF, 0xFF000000, 0xFFFFFFFF}));

  const std::vector<uint16_t> words{0xF800, 0x07E0, 0x001F};
  ASSERT_TRUE(PresentPixels(window, words.data(), 3, 1, 6, PixelLayout::R5G6B5));
  ASSERT_TRUE(ReadWindowPixels(window, &shown, &width, &height));
  EXPECT_EQ(shown, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF}));
}

TEST_F(PagePresenterTest, RefusesWhatCannotBeShown) {
  const uint32_t pixel = 0;
  EXPECT_FALSE(PresentPixels(nullptr, &pixel, 1, 1, 4, PixelLayout::X8R8G8B8));
  EXPECT_FALSE(PresentPixels(window, nullptr, 1, 1, 4, PixelLayout::X8R8G8B8));
  EXPECT_FALSE(PresentPixels(window, &pixel, 0, 1, 4, PixelLayout::X8R8G8B8));
  EXPECT_FALSE(ReadWindowPixels(window, nullptr, nullptr, nullptr));
}

TEST_F(PagePresenterTest, WindowMadeForOpenGlIsRecreatedForPages) {
  ASSERT_NE(RecreateSdlWindow(window, SDL_WINDOW_OPENGL), nullptr) << LastError();
  const uint32_t pixel = 0x00FF8000;
  ASSERT_TRUE(PresentPixels(window, &pixel, 1, 1, 4, PixelLayout::X8R8G8B8));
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
  for (int i = 0; i < 12; ++i) pixels[i] = i % 4 < 2 ? 0x00FF0000 : 0x000000FF;
  ASSERT_TRUE(PresentPixels(window, pixels.data(), 4, 3, 16, PixelLayout::X8R8G8B8));
  SDL_Surface* surface = SDL_GetWindowSurface(SdlWindowOf(window));
  ASSERT_NE(surface, nullptr);
  int screenWidth = 0, screenHeight = 0;
  GetScreenSize(&screenWidth, &screenHeight);
  ASSERT_EQ(surface->w, screenWidth);
  ASSERT_EQ(surface->h, screenHeight);
  auto shownAt = [surface](int x, int y) {
    uint32_t value = 0;
    SDL_ConvertPixels(1, 1, surface->format->format,
                      static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel,
                      surface->pitch, SDL_PIXELFORMAT_ARGB8888, &value, 4);
    return value & 0xFFFFFF;
  };
  // The picture keeps its proportions: as tall as the screen when the screen
  // is wider than 4:3, centred between black bars.
  const int shownWidth = std::min(screenWidth, screenHeight * 4 / 3);
  const int shownHeight = shownWidth * 3 / 4;
  const int left = (screenWidth - shownWidth) / 2, top = (screenHeight - shownHeight) / 2;
  EXPECT_EQ(shownAt(left + 1, top + 1), 0xFF0000u);
  EXPECT_EQ(shownAt(left + shownWidth - 2, top + shownHeight - 2), 0x0000FFu);
  if (left > 0) EXPECT_EQ(shownAt(left - 1, screenHeight / 2), 0u);
  if (top > 0) EXPECT_EQ(shownAt(screenWidth / 2, top - 1), 0u);

  ASSERT_TRUE(SetFullscreen(window, false));
  EXPECT_FALSE(IsFullscreen(window));
  EXPECT_EQ(GetClientRect(window).Width(), 64);
}

}  // namespace
}  // namespace platform
