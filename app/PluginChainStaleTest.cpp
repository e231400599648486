// A render_gl.so built for another plug-in interface version (a stale file
// left in the program directory) beside a current render_soft.so.
#include <string>

#include "app/PluginChainTest.h"
#include "base/PluginExports.h"
#include "tests/support/ViewerListener.h"

namespace corvane::test {
namespace {

// This scenario pairs a render_gl.so of another interface version with a current render_soft.so.
class PluginChainStaleTest : public PluginChainTest {};

// The expected warning is built from PluginInterfaceVersion, so it follows the current value. If
// that were 7, the line would say render_gl.so is built for 8 and this program for 7.
TEST_F(PluginChainStaleTest, StaleLibraryIsRefusedWithAWarningAndTheSoftwareRendererTakesOver) {
  ViewerListener viewer;
  ASSERT_TRUE(Create());
  const std::string warning = "render_gl.so is built for plug-in interface version " +
                              std::to_string(PluginInterfaceVersion + 1) + ", this program for " +
                              std::to_string(PluginInterfaceVersion) + ": not used";
  EXPECT_TRUE(viewer.WaitForLine(warning, 5));
  EXPECT_FALSE(IsLoaded("render_gl.so"));
  ASSERT_NE(app.GetRenderer(), nullptr);
  EXPECT_EQ(app.GetRenderer(), LoadedRenderer("render_soft.so"));
  EXPECT_FALSE(app.IsAccelerated());
}

// ToggleAcceleration(true) returns false and leaves the very same renderer object in place, so the
// refused library never costs the working one.
TEST_F(PluginChainStaleTest, SwitchingToTheStaleLibraryKeepsTheWorkingRenderer) {
  ASSERT_TRUE(Create());
  IRenderer2d* working = app.GetRenderer();
  EXPECT_FALSE(app.ToggleAcceleration(true));
  EXPECT_EQ(app.GetRenderer(), working);
  EXPECT_FALSE(IsLoaded("render_gl.so"));
}

}  // namespace
}  // namespace corvane::test
