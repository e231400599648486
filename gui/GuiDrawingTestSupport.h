#pragma once
// The fixture of the GUI drawing tests: a root drawing through the software
// renderer into its 640 x 480 page, and reading the page back.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "base/ServiceRegistry.h"
#include "gui/GuiManager.h"
#include "imaging/ImageData.h"
#include "platform/Window.h"
#include "render/soft/SoftRenderClass.h"

namespace corvane::test {

// The page's colour where nothing was drawn.
constexpr uint32_t Untouched = 0x123456;
constexpr uint32_t Blue = 0xFF0000FF;

class GuiDrawingFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    window = platform::CreateAppWindow("GUI", 640, 480, platform::style::Visible, platform::DefWindowProc, nullptr);
    ASSERT_NE(window, nullptr) << platform::LastError();
    ASSERT_TRUE(renderer.Create(640, 480, 32, window, false, &environment));
    root.SetRenderer(&renderer);
    root.SetSize(640, 480);
  }
  void TearDown() override {
    renderer.Destroy();
    platform::DestroyAppWindow(window);
  }
  // Clears the page to a colour no control uses, then draws the GUI.
  void Draw() {
    renderer.FillRect(0, 0, 640, 480, 0xFF000000 | Untouched);
    root.Draw();
  }
  uint32_t Rgb(int x, int y) const { return renderer.Page().GetPixel(x, y) & 0xFFFFFF; }
  // A texture of one colour.
  TextureSection Solid(int width, int height, uint32_t rgb) {
    ImageData image;
    EXPECT_TRUE(image.CreateData(width, height, IF_X8R8G8B8));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) *reinterpret_cast<uint32_t*>(image.GetPixelAddress(x, y)) = rgb;
    }
    TextureSection section;
    section.texture = renderer.CreateTextureFromImage(&image);
    section.width = width;
    section.height = height;
    return section;
  }
  // The box around the pixels of one colour inside an area.
  Rect BoxOf(uint32_t rgb, const Rect& area) const {
    Rect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (Rgb(x, y) != rgb) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
      }
    }
    return box;
  }

  ServiceRegistry environment;
  platform::Window* window = nullptr;
  CSoftRenderClass renderer;
  GuiManager root;
};

}  // namespace corvane::test
