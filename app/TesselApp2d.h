#pragma once
// The application object: owns the window, the main loop, the plug-ins, the
// console, the command dispatcher and the application's event handling, and
// is the stack of game states. A game derives its one application class
// from it and creates one static instance.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/CommandDispatcher.h"
#include "app/Console.h"
#include "app/EventQueue.h"
#include "app/GlobalRegistry.h"
#include "app/LogSwitches.h"
#include "app/PluginInterfaces.h"
#include "app/PluginSlot.h"
#include "app/SoundInterface.h"
#include "app/StateStack.h"
#include "app/SubclassManager.h"
#include "platform/PictureScaling.h"
#include "render/common/AssetHolders.h"

namespace platform {
class Window;
}  // namespace platform

namespace corvane {

namespace test {
class TestApp;
}

class IRenderer2d;
class CBasicFont;
class CAssetManager;

// The window procedure of application windows: hands every message to the
// subclass chain, or straight to the application's WindowProc when the
// chain is empty.
intptr_t ClassWindowProc(platform::Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam);

class CTesselApp2d : public CStateStack {
 public:
  CTesselApp2d();
  ~CTesselApp2d() override;

  virtual bool InitInstance();
  virtual void ExitInstance();
  virtual int Run();
  virtual void Render(IRenderer2d* renderer) = 0;
  virtual void Update(float dt) = 0;
  virtual void FixedStep() {}
  virtual intptr_t WindowProc(platform::Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam);

  bool Create(uint32_t style, int width, int height, int depth, const char* title, int splashId, int iconId,
              int menuId);
  IRenderer2d* SwitchRenderer(const char* file);
  // Load and start a sound or music library; null, or a library that cannot
  // be used, installs the silent object. A library that finds no audio device
  // turns sound off for the rest of the run: one warning says why, and from
  // then on both switches install the silent objects without trying any.
  ISoundPlugin* SwitchSound(const char* file);
  IMusicPlugin* SwitchMusic(const char* file);
  IInputPlugin* SwitchInput(const char* file);
  // Switches between the accelerated and the software renderer; false when
  // the accelerated one was asked for and could not be used.
  bool ToggleAcceleration(bool on);

  // A copy of the named image section's texture section; an empty one when
  // there is none, with an error line the first time a name is missing
  // under the current renderer.
  TextureSection Section(const std::string& name) const;
  // The named font, or null.
  CBasicFont* GetFont(const std::string& name) const;
  // The named sound, as the sound plug-in attached it, or null.
  SoundHandle* GetSound(const std::string& name) const;

  IRenderer2d* GetRenderer() const { return renderer_.Get(); }
  IInputPlugin* GetInput() const { return input_.Get(); }
  // The input the game states read: none while the console is open, since
  // every key typed then is the console's.
  IInputPlugin* GetStateInput() const { return consoleOpen_ ? nullptr : input_.Get(); }
  ISoundPlugin* GetSound() const { return sound_.Get(); }
  IMusicPlugin* GetMusic() const { return music_.Get(); }
  bool IsWindowed() const { return windowed_; }
  // The frame cap that follows the display's refresh rate.
  static constexpr int FrameCapDisplay = -1;
  int GetFrameCap() const { return frameCap_; }
  platform::PictureScaling GetPictureScaling() const { return pictureScaling_; }
  bool IsAccelerated() const { return accelerated_; }
  platform::Window* GetWindow() const { return window_; }
  CConsole& GetConsole() { return console_; }
  CommandDispatcher& GetDispatcher() { return dispatcher_; }
  CGlobalRegistry& GetRegistry() { return registry_; }
  CLogSwitches& GetLogSwitches() { return logSwitches_; }
  CSubclassManager& GetSubclassManager() { return subclassManager_; }
  const std::string& GetCommandLine() const { return commandLine_; }
  const std::vector<std::string>& GetArguments() const { return arguments_; }
  int GetExitCode() const { return exitCode_; }
  bool IsQuitRequested() const { return quitRequested_; }
  bool IsActive() const { return active_; }
  bool IsConsoleOpen() const { return consoleOpen_; }
  const std::string& GetConsoleLine() const { return consoleLine_; }

 protected:
  // The application's handling of its events and commands. A game may
  // handle commands of its own first and then call these.
  virtual void OnAppEvent(const EventRecord& event);
  virtual bool HandleCommand(const AppCommand& command);
  // The asset project file Create loads; none by default.
  void SetAssetProject(std::string name) { assetProjectName_ = std::move(name); }

  // Pieces of the main loop.
  void ActiveIteration();
  void IdleIteration();
  void TakeFixedSteps(int64_t now, int64_t backlog);
  // Waits out the rest of the frame so that frames come no faster than the
  // frame cap.
  void PaceFrame();
  void DrawFrame();
  void ShutDown();
  void PaintLoadingScreen();
  void PaintWithoutRenderer();

  // Splits a process command line into arguments and applies the log
  // channel options of the last argument.
  void ParseCommandLine(const std::string& commandLine);
  // The same for arguments as the process was given them (no splitting: an
  // argument may hold spaces and quotes).
  void ParseArguments(std::vector<std::string> arguments);
  void ApplyLogOption();
  void LoadPlugins();
  void ToggleConsole();
  void TypeIntoConsole(uint8_t character);
  void ChangeStateFromEvent(const EventRecord& event);
  CAssetManager* AssetLoader() const;
  void BuildSplinesAndAnimations();
  void DeleteSplinesAndAnimations();
  // Turns sound off when a library's Init failed for want of a device.
  void NoteMissingAudioDevice(const char* reason);
  // Reads a corvane.cfg (the program directory's, then the user's over it):
  // each element present sets its part again. Window mode and picture
  // scaling (handed to the window, when there is one), frame cap, sound and
  // music libraries. A path that is no regular file (a fifo, a device) is
  // passed over with a warning.
  void ReadConfiguration(const std::string& path);
  void TakeRequestedScreenshot();

 private:
  friend intptr_t ClassWindowProc(platform::Window*, uint32_t, uintptr_t, intptr_t);
  // The tests' application (app/TestApp.h) sets a few members: a renderer
  // in place of a loaded one, the command listener, the clock, the
  // console's state and the size.
  friend class test::TestApp;

  class EventListener : public IEventListener {
   public:
    explicit EventListener(CTesselApp2d& app) : app_(app) {}
    void OnEvent(const EventRecord& event) override { app_.OnAppEvent(event); }

   private:
    CTesselApp2d& app_;
  };
  class AppCommandListener : public CommandListener {
   public:
    explicit AppCommandListener(CTesselApp2d& app) : app_(app) {}
    bool Handle(const AppCommand& command) override { return app_.HandleCommand(command); }

   private:
    CTesselApp2d& app_;
  };

  CConsole console_;
  CGlobalRegistry registry_;
  CommandDispatcher dispatcher_;
  AppCommandListener commandListener_{*this};
  EventListener eventListener_{*this};
  std::vector<std::vector<AnimationFrame>> animationTable_;  // one frame list per animation built
  int changeStateId_, pushStateId_, popStateId_, pushStateOnStackId_, shutDownId_, toggleWindowModeId_,
      toggleAccelerationId_, shuttingDownId_;
  platform::Window* window_ = nullptr;
  CLogSwitches logSwitches_;
  CSubclassManager subclassManager_;
  // Absolute clock readings: kept in double, since the clock counts from the
  // machine's start and single precision loses the step resolution after
  // days of uptime.
  // The loop counts time in whole microseconds: seconds in floating point
  // lose the step boundary as the clock's reading grows with uptime.
  int64_t frameTime_ = 0, stepTime_ = 0;
  int64_t stepLength_ = 50000;
  std::optional<int64_t> fixedFrameTime_;  // per frame of a scripted run
  // Frames a second at most: the display's rate (FrameCapDisplay), a number
  // from corvane.cfg, or 0 for no cap.
  int frameCap_ = FrameCapDisplay;
  int64_t nextFrame_ = 0;  // real microseconds at which the next frame may start
  int exitCode_ = 0;
  int width_ = 0, height_ = 0, depth_ = 0;
  uint32_t style_ = 0;
  std::string commandLine_;
  std::string consoleLine_;
  bool windowed_ = true;
  platform::PictureScaling pictureScaling_ = platform::PictureScaling::Sharp;
  bool active_ = false;
  bool accelerated_ = true;
  std::vector<std::string> arguments_;
  int iconId_ = 0, splashId_ = 0;
  PluginSlot<IRenderer2d> renderer_;
  PluginSlot<ISoundPlugin> sound_;
  PluginSlot<IMusicPlugin> music_;
  PluginSlot<IInputPlugin> input_;
  CBasicFont* consoleFont_ = nullptr;
  // The renderer libraries the plug-in loading tried and why each failed.
  std::vector<std::string> rendererAttempts_;
  bool consoleOpen_ = false;
  bool quitRequested_ = false;
  bool shutDownDone_ = false;
  std::string audioOff_;  // why there is no audio device; empty while there may be one
  bool showSystemCursor_ = true;
  uint32_t lastRepaintTick_ = 0;
  bool idleStarted_ = false;
  std::string assetProjectName_;
  // The section names reported missing since the renderer, which attaches
  // the sections, was last switched.
  mutable std::set<std::string> missingSections_;
};

}  // namespace corvane
