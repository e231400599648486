#pragma once
// A GL renderer on a headless window (the offscreen driver's Mesa context),
// with the image loader and a logger that keeps the "Renderer.Full" lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/ServiceRegistry.h"
#include "imaging/Format.h"
#include "platform/Window.h"
#include "render/gl/GLRenderClass.h"
#include "tests/support/ChannelLines.h"

namespace corvane::test {

// A file name in the temporary directory that no other test process uses
// at the same time (ctest runs every test case in a process of its own).
inline std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + std::to_string(getpid()) + "-" + name;
}

class GLWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    environment.SetService("ImageLoader", &ImageLoaderRegistry::Instance());
    environment.SetService("Logger", &logger);
    window = platform::CreateAppWindow("GL", 640, 480, platform::style::Visible | platform::style::Caption,
                                       platform::DefWindowProc, nullptr);
    ASSERT_NE(window, nullptr) << platform::LastError();
  }
  void TearDown() override {
    renderer.Destroy();
    platform::DestroyAppWindow(window);
    environment.RemoveService("Logger");
    environment.RemoveService("ImageLoader");
  }
  void Create(int depth = 32) {
    ASSERT_TRUE(renderer.Create(640, 480, depth, window, false, &environment));
    ASSERT_TRUE(renderer.BeginScene());
  }
  uint32_t PixelAt(int x, int y) { return renderer.ReadBackBuffer()[static_cast<size_t>(y) * 640 + x]; }

  ServiceRegistry environment;
  ChannelLines logger;
  platform::Window* window = nullptr;
  CGLRenderClass renderer;
};

}  // namespace corvane::test
