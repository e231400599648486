// Showing pixels drawn in memory, read back as the window shows them.
#include <SDL.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
