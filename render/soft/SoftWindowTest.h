#pragma once
// A software renderer on a headless window, for tests that draw and read back
// what the window shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/ServiceRegistry.h"
#include "imaging/Format.h"
#include "platform/Paint.h"
#include "platform/Window.h"
#include "render/soft/SoftRenderClass.h"

namespace corvane::test {

// The section covering the whole of a texture.
inline TextureSection WholeSection(RenderTexture* texture) {
  TextureSection section;
  section.texture = texture;
  section.width = texture->allocatedWidth;
  section.height = texture->allocatedHeight;
  return section;
}

class SoftWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    environment.SetService("ImageLoader", &ImageLoaderRegistry::Instance());
    window = platform::CreateAppWindow("Soft", 640, 480, platform::style::Visible | platform::style::Caption,
                                       platform::DefWindowProc, nullptr);
    ASSERT_NE(window, nullptr) << platform::LastError();
  }
  void TearDown() override {
    renderer.Destroy();
    platform::DestroyAppWindow(window);
    environment.RemoveService("ImageLoader");
  }
  void Create(int depth = 32) {
    ASSERT_TRUE(renderer.Create(640, 480, depth, window, false, &environment));
  }
  // Presents the page and reads back what the window shows.
  void Show() {
    renderer.Present(nullptr, nullptr);
    ASSERT_TRUE(platform::ReadWindowPixels(window, &shown, &shownWidth, nullptr));
  }
  uint32_t ShownAt(int x, int y) const { return shown[static_cast<size_t>(y) * shownWidth + x]; }

  ServiceRegistry environment;
  platform::Window* window = nullptr;
  CSoftRenderClass renderer;
  std::vector<uint32_t> shown;
  int shownWidth = 0;
};

}  // namespace corvane::test
