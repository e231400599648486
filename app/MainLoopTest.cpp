// The active branch of the main loop, driven by a clock the test controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/HighResTimer.h"
#include "app/TestApp.h"
#include "base/KeyCodes.h"
#include "tests/support/RecordingRenderer.h"
#include "text/Strings.h"

namespace corvane::test {
namespace {

double clockNow = 0;
double TestClock() { return clockNow; }

class MainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetHighResClockSource(TestClock);
    clockNow = 0;
    app.StartClock(0);
    app.PushState(new RecordingState("S", &app.log));
    app.log.clear();
  }
  void TearDown() override { SetHighResClockSource(nullptr); }

  int FrameAt(double now) {
    clockNow = now;
    app.fixedSteps = 0;
    app.ActiveIteration();
    return app.fixedSteps;
  }
  int StateSteps() const { return static_cast<int>(std::count(app.log.begin(), app.log.end(), "S.FixedStep")); }

  TestApp app;
};

TEST_F(MainLoopTest, StepBoundaryIsInclusiveAndBacklogCarriesOver) {
  EXPECT_EQ(FrameAt(0.049), 0);
  EXPECT_EQ(FrameAt(0.098), 1);  // 0.049 carried over plus 0.049
  EXPECT_EQ(FrameAt(0.148), 1);
}

TEST_F(MainLoopTest, FrameOfExactlyOneStepRunsOneStep) { EXPECT_EQ(FrameAt(0.05), 1); }

// The clock counts from boot: whatever its reading, frames of exactly one
// step each take exactly one step.
TEST_F(MainLoopTest, StepBoundaryHoldsAtAnyUptime) {
  for (double start : {1000.0, 12345.678, 86400.1, 2.6e6, 3.2e7}) {
    clockNow = start;
    app.StartClock(start);
    for (int frame = 1; frame <= 40; ++frame) {
      ASSERT_EQ(FrameAt(start + frame * 0.05), 1) << "started at " << start << ", frame " << frame;
    }
  }
}

TEST_F(MainLoopTest, SlowFrameIsCappedAtTwentyStepsAndDropsTheRest) {
  EXPECT_EQ(FrameAt(1.5), 20);
  EXPECT_EQ(StateSteps(), 20);  // the top state steps once per step, with the application
  EXPECT_EQ(FrameAt(1.549), 0);  // no backlog left from the slow frame
  EXPECT_EQ(FrameAt(1.55), 1);
}

TEST_F(MainLoopTest, ConsoleOpenFreezesTimeForUpdatesAndSteps) {
  app.OpenConsole(true);
  for (double now : {0.03, 0.06, 0.09, 0.12}) EXPECT_EQ(FrameAt(now), 0);
  EXPECT_TRUE(std::all_of(app.updates.begin(), app.updates.end(), [](float dt) { return dt == 0.0f; }));
  app.OpenConsole(false);
  EXPECT_EQ(FrameAt(0.17), 1);
  EXPECT_FLOAT_EQ(app.updates.back(), 0.05f);
}

TEST_F(MainLoopTest, EveryStateIsUpdatedBottomFirstOnlyTheTopWithTime) {
  app.PushState(new RecordingState("T", &app.log));
  app.PushState(new RecordingState("U", &app.log));
  app.log.clear();
  FrameAt(0.01);
  CallLog updates;
  std::copy_if(app.log.begin(), app.log.end(), std::back_inserter(updates),
               [](const std::string& call) { return call.find(".Update") != std::string::npos; });
  EXPECT_EQ(updates, (CallLog{"S.Update(0.000000)", "T.Update(0.000000)", "U.Update(0.010000)"}));
  ASSERT_EQ(app.updates.size(), 1u);
  EXPECT_FLOAT_EQ(app.updates[0], 0.01f);
}

TEST_F(MainLoopTest, EventsPostedDuringAStepAreHandledBeforeTheFrameIsDrawn) {
  RecordingRenderer renderer;
  app.UseRenderer(&renderer);
  CEventQueue::Instance().PostEvent("App.PopState");
  FrameAt(0.05);
  EXPECT_TRUE(app.IsEmpty());
  EXPECT_EQ(renderer.Count("BeginScene"), 1u);
  EXPECT_EQ(renderer.Count("Present"), 1u);
  app.UseRenderer(nullptr);
}

TEST_F(MainLoopTest, FrameIsSkippedWhenBeginSceneFails) {
  RecordingRenderer renderer;
  renderer.beginSceneResult = false;
  app.UseRenderer(&renderer);
  app.DrawFrame();
  EXPECT_EQ(renderer.Count("EndScene"), 0u);
  EXPECT_EQ(renderer.Count("Present"), 0u);
  EXPECT_EQ(std::count(app.log.begin(), app.log.end(), "App.Render"), 0);
  app.UseRenderer(nullptr);
}

TEST_F(MainLoopTest, FrameSequenceDrawsConsoleFromItsSecondFrame) {
  RecordingRenderer renderer;
  app.UseRenderer(&renderer);
  app.SetSize(640, 480);
  app.OpenConsole(true);
  app.GetConsole().Print("hello");
  app.DrawFrame();
  EXPECT_EQ(renderer.Count("CreateDefaultFont"), 1u);
  EXPECT_EQ(renderer.Count("DrawText"), 0u);  // the font arrives first, the text next frame
  renderer.ClearCalls();
  app.DrawFrame();
  EXPECT_EQ(renderer.Calls().front(), "BeginScene()");
  EXPECT_EQ(renderer.CallsNamed("DrawText"),
            (std::vector<std::string>{"DrawText(font,4,450,\"hello\",0xFFFF00FF)",
                                      "DrawText(font,4,465,\"_\",0xFFFFFFFF)"}));
  EXPECT_EQ(renderer.Calls().back(), "Present(null,null)");
  app.UseRenderer(nullptr);
}

// The lines stand on the renderer's page, whatever the window's size (a
// larger window or the fullscreen desktop shows the page scaled).
TEST_F(MainLoopTest, ConsoleLinesStandOnTheRenderersPage) {
  RecordingRenderer renderer;
  renderer.height = 480;
  app.UseRenderer(&renderer);
  app.SetSize(1280, 1024);
  app.OpenConsole(true);
  app.GetConsole().Print("hello");
  app.DrawFrame();
  app.DrawFrame();
  EXPECT_EQ(renderer.CallsNamed("DrawText").front(), "DrawText(font,4,450,\"hello\",0xFFFF00FF)");
  app.UseRenderer(nullptr);
}

// An input whose only key, F3, is pressed in every frame.
class PressingF3 final : public IInputPlugin {
 public:
  bool Init(IEnvironment*, platform::Window*) override { return true; }
  void Release() override {}
  bool IsKeyDown(int key) override { return key == key::F3; }
  bool WasKeyPressed(int key) override { return key == key::F3; }
  bool IsTabBackwards() override { return false; }
  Point* GetMousePosition(Point* out) override { return out; }
  void AddInputListener(IInputListener*) override {}
  void RemoveInputListener(IInputListener*) override {}
  IFrameUpdate* GetFrameUpdate() override { return nullptr; }
  IService* GetService() override { return nullptr; }
};

// Every F3 gets a screenshot file of its own in the program directory: one
// made there by something else between two presses stays as it was, and
// the next press takes the number after it.
TEST_F(MainLoopTest, AScreenshotNeverTakesThePlaceOfAFileMadeMeanwhile) {
  namespace fs = std::filesystem;
  RecordingRenderer renderer;
  PressingF3 input;
  app.UseRenderer(&renderer);
  app.UseInput(&input);
  app.TakeRequestedScreenshot();
  const fs::path first = renderer.pendingScreenshot;
  ASSERT_TRUE(fs::exists(first));
  // The program directory may hold shots of earlier runs: count from this one.
  const std::string number = first.stem().string().substr(4);
  const auto shot = [&](int after) { return MakeDataPath("shot%lld.tga", std::stoll(number) + after); };
  EXPECT_EQ(first, shot(0));
  const fs::path planted = shot(1);
  std::ofstream(planted) << "someone else's";

  app.TakeRequestedScreenshot();
  EXPECT_EQ(renderer.pendingScreenshot, shot(2));
  std::ifstream kept(planted);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), "someone else's");
  for (int after : {0, 1, 2}) fs::remove(shot(after));
  app.UseInput(nullptr);
  app.UseRenderer(nullptr);
}

}  // namespace
}  // namespace corvane::test
