// Only the software renderer, render_soft.so, in the program directory.
#include "app/EventQueue.h"
#include "app/PluginChainTest.h"

namespace corvane::test {
namespace {

// This scenario's directory holds only render_soft.so.
class PluginChainSoftOnlyTest : public PluginChainTest {};

// PostEvent only queues the event. ProcessEvents dispatches it at once, so the caller can check
// its effect right after this returns.
void SendAppEvent(const char* name) {
  CEventQueue::Instance().PostEvent(name);
  CEventQueue::Instance().ProcessEvents();
}

// render_gl.so is absent, so the first attempt fails and render_soft.so is created with the
// window. Its environment pointer is the program environment, the same one the services are
// registered in.
TEST_F(PluginChainSoftOnlyTest, CreateFallsBackToTheSoftwareRenderer) {
  ASSERT_TRUE(Create());
  IRenderer2d* renderer = app.GetRenderer();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer, LoadedRenderer("render_soft.so"));
  EXPECT_FALSE(IsLoaded("render_gl.so"));
  EXPECT_FALSE(app.IsAccelerated());
  EXPECT_EQ(Recording(renderer)->CallsNamed("Create"),
            std::vector<std::string>{"Create(640,480,16,window,false,environment)"});
  EXPECT_EQ(RegisteredService("Renderer"), renderer);
  EXPECT_EQ(renderer->environment, &ProgramEnvironment());
  ExpectSilentAudioAndNoInput(app);
  EXPECT_EQ(app.Attempts(), FullFallBackAttempts);
}

// The attempts logged after `before` are exactly the two renderer attempts: the event leaves the
// software renderer, tries render_gl.so and falls back. A Create count of 1 on the result shows a
// freshly loaded object, not the old one created a second time.
TEST_F(PluginChainSoftOnlyTest, ToggleAccelerationEventTriesTheAcceleratedRendererAgainAndFallsBack) {
  ASSERT_TRUE(Create());
  const size_t before = app.Attempts().size();
  SendAppEvent("App.ToggleAcceleration");
  const std::vector<std::string> attempts = app.Attempts();
  EXPECT_EQ(std::vector<std::string>(attempts.begin() + static_cast<std::ptrdiff_t>(before), attempts.end()),
            RendererFallBackAttempts);
  EXPECT_FALSE(app.IsAccelerated());
  ASSERT_NE(app.GetRenderer(), nullptr);
  EXPECT_EQ(app.GetRenderer(), LoadedRenderer("render_soft.so"));
  EXPECT_EQ(Recording(app.GetRenderer())->Count("Create"), 1u);  // the library was loaded afresh
  EXPECT_EQ(RegisteredService("Renderer"), app.GetRenderer());
}

// Turning acceleration off when it is already off returns true and tries no library, so the
// attempt count is unchanged. Turning it on returns false because render_gl.so cannot be loaded,
// and the software renderer stays.
TEST_F(PluginChainSoftOnlyTest, ToggleAccelerationReportsWhetherTheAcceleratedRendererCouldBeUsed) {
  ASSERT_TRUE(Create());
  EXPECT_TRUE(app.ToggleAcceleration(false));  // already off: nothing to do
  EXPECT_EQ(app.Attempts().size(), FullFallBackAttempts.size());
  EXPECT_FALSE(app.ToggleAcceleration(true));
  EXPECT_FALSE(app.IsAccelerated());
  EXPECT_EQ(app.GetRenderer(), LoadedRenderer("render_soft.so"));
}

// Each event flips IsWindowed, and the first event reaches the renderer's ToggleFullscreen once.
TEST_F(PluginChainSoftOnlyTest, ToggleWindowModeEventFollowsTheRenderersFullScreenState) {
  ASSERT_TRUE(Create());
  ASSERT_TRUE(app.IsWindowed());
  SendAppEvent("App.ToggleWindowMode");
  EXPECT_FALSE(app.IsWindowed());
  EXPECT_EQ(Recording(app.GetRenderer())->Count("ToggleFullscreen"), 1u);
  SendAppEvent("App.ToggleWindowMode");
  EXPECT_TRUE(app.IsWindowed());
}

// A 2dRenderer element without Windowed leaves the app not windowed, so the switch passes the
// renderer different Create arguments than the windowed Create in the tests above. SetSize
// supplies the 640x480.
TEST_F(PluginChainSoftOnlyTest, OriginalRendererNameLoadsTheSoftwareRendererFullScreenWhenNotWindowed) {
  app.SetSize(640, 480);
  ConfigFile file("<CorvaneConfig><2dRenderer/></CorvaneConfig>");
  app.ReadConfiguration(file.Path());
  IRenderer2d* renderer = app.SwitchRenderer("RENDER_DDRAW.DLL");
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer, LoadedRenderer("render_soft.so"));
  EXPECT_EQ(Recording(renderer)->CallsNamed("Create"),
            std::vector<std::string>{"Create(640,480,0,null,true,environment)"});
  EXPECT_EQ(CommandTypes(), std::vector<int>{command_type::RendererSwitched});
}

// Switching to nullptr unloads the library. Each of the two switches dispatches its own
// RendererSwitched.
TEST_F(PluginChainSoftOnlyTest, SwitchingTheRendererOffUnloadsItAndAnnouncesTheSwitch) {
  IRenderer2d* renderer = app.SwitchRenderer("render_soft.so");
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(app.SwitchRenderer(nullptr), nullptr);
  EXPECT_EQ(app.GetRenderer(), nullptr);
  EXPECT_EQ(RegisteredService("Renderer"), nullptr);
  EXPECT_FALSE(IsLoaded("render_soft.so"));
  EXPECT_EQ(CommandTypes(), (std::vector<int>{command_type::RendererSwitched, command_type::RendererSwitched}));
}

// Every plug-in exports GetInterface as void* (*)(), the type the loader
// calls it through (a call through another function type would be
// undefined): a library loaded by another name passes the sanitizer's
// function-type check too.
TEST_F(PluginChainSoftOnlyTest, LoadsALibraryUnderTheFunctionTypeCheck) {
  // "checked_render.so" is not one of the mapped Windows names, so it is loaded under its own
  // name.
  IRenderer2d* renderer = app.SwitchRenderer("checked_render.so");
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer, LoadedRenderer("checked_render.so"));
}

}  // namespace
}  // namespace corvane::test
