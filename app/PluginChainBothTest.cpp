// Both renderers, render_gl.so and render_soft.so, in the program directory.
#include <cstdlib>

#include "app/PluginChainTest.h"
#include "tests/support/ViewerListener.h"

namespace corvane::test {
namespace {

// Adds nothing to PluginChainTest: each test still gets a fresh ChainApp, and TearDown's ShutDown
// lets the plug-ins go, so neither renderer library stays loaded into the next test.
class PluginChainBothTest : public PluginChainTest {};

// Makes the named test renderers fail their Create while the test runs.
class FailingRenderers {
 public:
  // setenv with overwrite 1 replaces any earlier value. The destructor removes the variable
  // outright, so when an inner FailingRenderers ends, an outer one would lose its setting.
  explicit FailingRenderers(const char* files) { setenv("TEST_RENDERER_CREATE_FAILS", files, 1); }
  ~FailingRenderers() { unsetenv("TEST_RENDERER_CREATE_FAILS"); }
};

// With both libraries present, render_gl.so's Create succeeds on the first attempt, so
// render_soft.so is never loaded. The app's renderer is the very object the loaded library hands
// out.
TEST_F(PluginChainBothTest, CreatePrefersTheAcceleratedRenderer) {
  ASSERT_TRUE(Create());
  IRenderer2d* renderer = app.GetRenderer();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer, LoadedRenderer("render_gl.so"));
  EXPECT_FALSE(IsLoaded("render_soft.so"));
  EXPECT_TRUE(app.IsAccelerated());
  EXPECT_EQ(Recording(renderer)->CallsNamed("Create"),
            std::vector<std::string>{"Create(640,480,16,window,false,environment)"});
  EXPECT_EQ(RegisteredService("Renderer"), renderer);
  ExpectSilentAudioAndNoInput(app);
}

// `failing` must outlive Create. FullFallBackAttempts shows render_gl.so tried first, then
// render_soft.so, then the sound, input and music libraries this directory lacks.
TEST_F(PluginChainBothTest, AcceleratedRendererFailingItsCreateIsUnloadedForTheSoftwareOne) {
  FailingRenderers failing("render_gl.so");
  ASSERT_TRUE(Create());
  EXPECT_EQ(app.Attempts(), FullFallBackAttempts);
  EXPECT_FALSE(IsLoaded("render_gl.so"));
  ASSERT_NE(app.GetRenderer(), nullptr);
  EXPECT_EQ(app.GetRenderer(), LoadedRenderer("render_soft.so"));
  EXPECT_EQ(RegisteredService("Renderer"), app.GetRenderer());
  EXPECT_FALSE(app.IsAccelerated());
}

// When both Creates fail, Create returns false, the error line reaches the viewer, and neither
// library is left loaded.
TEST_F(PluginChainBothTest, BothRenderersFailingTheirCreateLeaveNoRenderDevice) {
  FailingRenderers failing("render_gl.so render_soft.so");
  ViewerListener viewer;
  EXPECT_FALSE(Create());
  EXPECT_TRUE(viewer.WaitForLine("No Render Device", 5));
  EXPECT_EQ(app.GetRenderer(), nullptr);
  EXPECT_EQ(RegisteredService("Renderer"), nullptr);
  EXPECT_FALSE(IsLoaded("render_gl.so"));
  EXPECT_FALSE(IsLoaded("render_soft.so"));
}

// Each toggle unloads the current library before the other is loaded, and a Create count of 1
// shows the new renderer was created once.
TEST_F(PluginChainBothTest, ToggleAccelerationSwitchesBetweenTheRenderers) {
  ASSERT_TRUE(Create());
  EXPECT_TRUE(app.ToggleAcceleration(false));
  EXPECT_FALSE(app.IsAccelerated());
  EXPECT_EQ(app.GetRenderer(), LoadedRenderer("render_soft.so"));
  EXPECT_FALSE(IsLoaded("render_gl.so"));
  EXPECT_EQ(Recording(app.GetRenderer())->Count("Create"), 1u);

  EXPECT_TRUE(app.ToggleAcceleration(true));
  EXPECT_TRUE(app.IsAccelerated());
  EXPECT_EQ(app.GetRenderer(), LoadedRenderer("render_gl.so"));
  EXPECT_FALSE(IsLoaded("render_soft.so"));
  EXPECT_EQ(RegisteredService("Renderer"), app.GetRenderer());
}

}  // namespace
}  // namespace corvane::test
