// The main loop: messages, fixed simulation steps, per-frame updates, one
// drawn frame per iteration while the window is active; a blocking wait with
// a repaint about once a second while it is not; the orderly shutdown.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "app/Environment.h"
#include "app/HighResTimer.h"
#include "app/ScriptedRun.h"
#include "app/TesselApp2d.h"
#include "assets/AssetManager.h"
#include "base/KeyCodes.h"
#include "base/Log.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "render/common/IRenderer2d.h"
#include "text/NumberedFiles.h"
#include "text/Strings.h"

namespace corvane {
namespace {
constexpr int MaxStepsPerFrame = 20;
constexpr uint32_t IdleRepaintMilliseconds = 1000;
constexpr int DefaultFrameRate = 60;  // when the display does not say its own

// The clock in whole microseconds.
int64_t Now() { return std::llround(HighResTimer(timer_command::AbsoluteTime) * 1e6); }
}  // namespace

int CTesselApp2d::Run() {
  if (!renderer_.Get()) return 0;
  PaintLoadingScreen();
  console_.Print("TesselApp Corvane 1.0 InitInstance done");
  // A scripted run counts a fixed time per frame.
  if (const std::optional<double> seconds = FixedFrameTimeFromEnvironment()) {
    fixedFrameTime_ = std::llround(std::min(*seconds, 60.0) * 1e6);  // more than 20 steps' worth changes nothing
  }
  if (!InitInstance()) return exitCode_;
  frameTime_ = stepTime_ = Now();
  while (window_) {
    if (active_) {
      ActiveIteration();
      PaceFrame();
    } else {
      IdleIteration();
    }
    if (quitRequested_ && !shutDownDone_) ShutDown();
  }
  // A window that went without being asked (destroyed from outside) still
  // leaves through the shutdown: the plug-ins are released before their
  // libraries are unloaded.
  if (!shutDownDone_) ShutDown();
  renderer_.Unload();
  sound_.Unload();
  music_.Unload();
  input_.Unload();
  return exitCode_;
}

void CTesselApp2d::ActiveIteration() {
  platform::Message message;
  while (window_ && platform::PeekMessage(&message)) {
    if (platform::GetMessage(&message) <= 0) {
      window_ = nullptr;
      break;
    }
    platform::TranslateMessage(&message);
    platform::DispatchMessage(&message);
  }

  const int64_t now = fixedFrameTime_ ? frameTime_ + *fixedFrameTime_ : Now();
  float dt = static_cast<float>(static_cast<double>(now - frameTime_) / 1e6);
  const int64_t backlog = now - stepTime_;
  if (consoleOpen_) {
    dt = 0;
    stepTime_ = now;
    frameTime_ = now;
  }
  TakeFixedSteps(now, backlog);
  frameTime_ = now;

  if (IInputPlugin* input = input_.Get()) input->GetFrameUpdate()->Update(dt);
  TakeRequestedScreenshot();
  const std::list<GameState*>& states = States();
  for (GameState* state : states) state->Update(state == states.back() ? dt : 0.0f);
  Update(dt);
  dispatcher_.DrainPending();
  CEventQueue::Instance().ProcessEvents();
  if (renderer_.Get()) DrawFrame();
}

void CTesselApp2d::PaceFrame() {
  // A scripted run counts its own time and goes as fast as it can; so does
  // a run whose configuration lifts the cap (benchmarks).
  if (fixedFrameTime_ || frameCap_ == 0) return;
  int rate = frameCap_ > 0 ? frameCap_ : platform::GetDisplayRefreshRate();
  if (rate <= 0) rate = DefaultFrameRate;
  const int64_t period = 1000000 / rate;
  const auto realNow = [] { return static_cast<int64_t>(platform::MonotonicSeconds() * 1e6); };
  const int64_t now = realNow();
  // The first frame, or one that fell behind by a whole period, starts the
  // count again rather than hurrying to catch up.
  if (nextFrame_ == 0 || now - nextFrame_ > period) nextFrame_ = now;
  nextFrame_ += period;
  platform::SleepMicroseconds(nextFrame_ - realNow());
}

void CTesselApp2d::TakeFixedSteps(int64_t now, int64_t backlog) {
  int count = 0;
  while (backlog >= stepLength_) {
    if (++count > MaxStepsPerFrame) {
      // A slow frame drops the rest of its backlog rather than carrying it.
      stepTime_ = now;
      break;
    }
    if (GameState* top = Top()) top->FixedStep();
    FixedStep();
    dispatcher_.DrainPending();
    CEventQueue::Instance().ProcessEvents();
    backlog -= stepLength_;
    stepTime_ += stepLength_;
  }
}

void CTesselApp2d::TakeRequestedScreenshot() {
  IRenderer2d* renderer = renderer_.Get();
  IInputPlugin* input = input_.Get();
  if (!renderer || !input || !input->WasKeyPressed(key::F3)) return;
  // The file is made here, exclusively, and the renderer fills it at
  // Present: a screenshot never takes the place of a file that is there,
  // from an earlier run or made by anything else meanwhile.
  const std::string stem = MakeWritePath("shot");
  const std::string path = CreateNextNumberedFile(stem, ".tga");
  if (path.empty()) {
    LogError("CTesselApp2d: no screenshot file can be made as %s<n>.tga: %s", stem.c_str(), std::strerror(errno));
    return;
  }
  renderer->SaveScreenshot(path.c_str());
}

void CTesselApp2d::IdleIteration() {
  if (!idleStarted_) {
    idleStarted_ = true;
    lastRepaintTick_ = platform::TickCount();
  }
  platform::Message message;
  if (platform::GetMessage(&message) <= 0) {  // the quit message, or no window left to wait on
    window_ = nullptr;
    return;
  }
  platform::TranslateMessage(&message);
  platform::DispatchMessage(&message);
  if (platform::TickCount() - lastRepaintTick_ > IdleRepaintMilliseconds) {
    if (window_) platform::InvalidateWindow(window_);
    lastRepaintTick_ = platform::TickCount();
  }
}

void CTesselApp2d::DrawFrame() {
  IRenderer2d* renderer = renderer_.Get();
  if (!renderer->BeginScene()) return;
  Render(renderer);
  if (consoleOpen_) {
    if (!consoleFont_) consoleFont_ = renderer->CreateDefaultFont();
    // The lines stand on the renderer's page, which a window of another
    // size shows scaled.
    else console_.Draw(renderer, consoleFont_, renderer->GetHeight(), consoleLine_);
  }
  renderer->EndScene();
  renderer->Present(nullptr, nullptr);
}

void CTesselApp2d::ShutDown() {
  shutDownDone_ = true;
  dispatcher_.Dispatch(AppCommand{command_type::ShuttingDown, 0, 0, ""});
  CEventQueue::Instance().SendEvent("App.Info.ShuttingDown", EventRecord{});
  while (!IsEmpty()) PopState();
  DeleteSplinesAndAnimations();
  if (IRenderer2d* renderer = renderer_.Get()) renderer->ReleaseAssets();
  renderer_.Release();
  consoleFont_ = nullptr;
  sound_.Release();
  music_.Release();
  input_.Release();
  if (CAssetManager* loader = AssetLoader()) {
    loader->ReleaseAll();
    ProgramEnvironment().RemoveService("AssetLoader");
  }
  CEventQueue::Instance().RemoveListener(&eventListener_);
  if (window_) {
    platform::Window* window = window_;
    platform::DestroyAppWindow(window);
  }
}

}  // namespace corvane
