// A display without OpenGL (SDL's dummy driver): the GL renderer cannot make
// a context at any depth, says so in one error line, and leaves the window
// to the software renderer. Its own executable: the video driver is chosen
// once per process.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/ServiceRegistry.h"
#include "platform/Window.h"
#include "render/gl/GLRenderClass.h"
#include "render/soft/SoftRenderClass.h"
#include "tests/support/ChannelLines.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

TEST(GLFallbackTest, WithoutOpenGLCreateFailsWithOneLineAndTheSoftwareRendererTakesTheWindow) {
  test::ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
  test::ViewerListener viewer;
  test::ChannelLines logger;
  ServiceRegistry environment;
  environment.SetService("Logger", &logger);
  platform::Window* window =
      platform::CreateAppWindow("no GL", 640, 480, platform::style::Visible, platform::DefWindowProc, nullptr);
  ASSERT_NE(window, nullptr) << platform::LastError();

  CGLRenderClass gl;
  EXPECT_FALSE(gl.Create(640, 480, 32, window, false, &environment));
  EXPECT_FALSE(gl.IsCreated());
  EXPECT_FALSE(gl.BeginScene());
  EXPECT_TRUE(gl.Destroy());
  viewer.WaitForLine("Initialize3DEnvironment failed", 2);
  const std::vector<std::string>& lines = viewer.Received();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(
      lines[0].find("[Error]Create: Initialize3DEnvironment failed: no OpenGL context for the window at any depth"),
      std::string::npos)
      << lines[0];
  // The attempts, each device at each depth, are on the verbose channel.
  EXPECT_EQ(std::count_if(logger.lines.begin(), logger.lines.end(),
                          [](const std::string& line) { return line.find("Initialize3DEnvironment: ") == 15; }),
            4);

  CSoftRenderClass soft;
  ASSERT_TRUE(soft.Create(640, 480, 32, window, false, &environment));
  EXPECT_TRUE(soft.BeginScene());
  soft.Destroy();
  environment.RemoveService("Logger");
  platform::DestroyAppWindow(window);
}

}  // namespace
}  // namespace corvane
