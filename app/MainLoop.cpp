// The main loop: messages, fixed simulation steps, per-frame updates, one
// drawn frame per iteration while the window is active; a blocking wait with
// a repaint about once a second while it is not; the orderly shutdown.
#include "app/Environment.h"
#include "app/HighResTimer.h"
#include "app/TesselApp2d.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "render/common/IRenderer2d.h"

namespace corvane {
namespace {
constexpr int MaxStepsPerFrame = 20;
constexpr uint32_t IdleRepaintMilliseconds = 1000;

double Now() { return HighResTimer(timer_command::AbsoluteTime); }
}  // namespace

int CTesselApp2d::Run() {
  if (!renderer_) return 0;
  PaintLoadingScreen();
  console_.Print("TesselApp Corvane 1.0 InitInstance done");
  if (!InitInstance()) return exitCode_;
  frameTime_ = stepTime_ = Now();
  while (window_) {
    if (active_) ActiveIteration();
    else IdleIteration();
    if (quitRequested_ && !shutDownDone_) ShutDown();
  }
  if (rendererModule_) platform::FreeLibrary(rendererModule_);
  rendererModule_ = nullptr;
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

  const double now = Now();
  float dt = static_cast<float>(now - frameTime_);
  const double backlog = now - stepTime_;
  if (consoleOpen_) {
    dt = 0;
    stepTime_ = now;
    frameTime_ = now;
  }
  TakeFixedSteps(now, backlog);
  frameTime_ = now;

  // Input update and the screenshot key come with the input plug-in.
  const std::list<GameState*>& states = States();
  for (GameState* state : states) state->Update(state == states.back() ? dt : 0.0f);
  Update(dt);
  dispatcher_.DrainPending();
  CEventQueue::Instance().ProcessEvents();
  if (renderer_) DrawFrame();
}

void CTesselApp2d::TakeFixedSteps(double now, double backlog) {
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
  if (!renderer_->BeginScene()) return;
  Render(renderer_);
  if (consoleOpen_) {
    if (!consoleFont_) consoleFont_ = renderer_->CreateDefaultFont();
    else console_.Draw(renderer_, consoleFont_, ClientHeight(), consoleLine_);
  }
  renderer_->EndScene();
  renderer_->Present(nullptr, nullptr);
}

void CTesselApp2d::ShutDown() {
  shutDownDone_ = true;
  dispatcher_.Dispatch(AppCommand{command_type::ShuttingDown, 0, 0, ""});
  CEventQueue::Instance().SendEvent("App.Info.ShuttingDown", EventRecord{});
  while (!IsEmpty()) PopState();
  // Animations and splines, and the sound, music and input plug-ins, are
  // released here once they exist.
  IEnvironment& environment = IEnvironment::Instance();
  if (renderer_) {
    renderer_->ReleaseAssets();
    renderer_->Destroy();
  }
  environment.RemoveService("Renderer");
  renderer_ = nullptr;
  consoleFont_ = nullptr;
  if (rendererModule_) platform::FreeLibrary(rendererModule_);
  rendererModule_ = nullptr;
  CEventQueue::Instance().RemoveListener(&eventListener_);
  if (window_) {
    platform::Window* window = window_;
    platform::DestroyAppWindow(window);
  }
}

}  // namespace corvane
