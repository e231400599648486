#pragma once
// An application and game states for the application tests: they record
// what the framework calls on them into one shared log.
#include <cmath>
#include <string>
#include <vector>

#include "app/PluginSlotAccess.h"
#include "app/TesselApp2d.h"

namespace corvane::test {

using CallLog = std::vector<std::string>;

class RecordingState : public GameState {
 public:
  RecordingState(std::string label, CallLog* log) : label_(std::move(label)), log_(log) { name = label_; }
  ~RecordingState() override { Note("deleted"); }

  GameState* Clone() override { return new RecordingState(label_, log_); }
  void Init() override { Note("Init"); }
  void Exit() override { Note("Exit"); }
  void Render(IRenderer2d*) override { Note("Render"); }
  void Update(float dt) override { Note("Update(" + std::to_string(dt) + ")"); }
  void FixedStep() override { Note("FixedStep"); }
  void Pause() override { Note("Pause"); }
  void Resume() override { Note("Resume"); }

 private:
  void Note(const std::string& what) {
    if (log_) log_->push_back(label_ + "." + what);
  }
  std::string label_;
  CallLog* log_;
};

class TestApp : public CTesselApp2d {
 public:
  // States still on the stack log into this object: take them off while it
  // is whole.
  ~TestApp() override {
    while (!IsEmpty()) PopState();
  }

  void Render(IRenderer2d*) override { log.push_back("App.Render"); }
  void Update(float dt) override { updates.push_back(dt); }
  void FixedStep() override { ++fixedSteps; }
  void ExitInstance() override {
    log.push_back("App.ExitInstance");
    CTesselApp2d::ExitInstance();
  }

  // Puts a renderer in place as if a plug-in had been loaded.
  void UseRenderer(IRenderer2d* renderer) { PluginSlotAccess::Place(renderer_, renderer); }
  void UseInput(IInputPlugin* input) { PluginSlotAccess::Place(input_, input); }
  void ListenToCommands() { dispatcher_.AddListener(&commandListener_); }
  void StartClock(double now) { frameTime_ = stepTime_ = std::llround(now * 1e6); }
  void OpenConsole(bool open) { consoleOpen_ = open; }
  void SetSize(int width, int height) { width_ = width, height_ = height; }

  using CTesselApp2d::ActiveIteration;
  using CTesselApp2d::InitInstance;
  using CTesselApp2d::DrawFrame;
  using CTesselApp2d::ParseArguments;
  using CTesselApp2d::ParseCommandLine;
  using CTesselApp2d::ShutDown;
  using CTesselApp2d::TakeRequestedScreenshot;

  CallLog log;
  std::vector<float> updates;
  int fixedSteps = 0;
};

// Records every command dispatched to it.
class CommandRecorder : public CommandListener {
 public:
  bool Handle(const AppCommand& command) override {
    commands.push_back(command);
    return false;
  }
  std::vector<AppCommand> commands;
};

}  // namespace corvane::test
