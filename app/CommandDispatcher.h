#pragma once
// The application's internal notifications: console lines, the console shown
// or hidden, the window resized, a plug-in switched, shutting down. They are
// handed to every command listener at once.
#include <list>
#include <string>

namespace corvane {

namespace command_type {
constexpr int RendererSwitched = 1;
constexpr int SoundSwitched = 2;
constexpr int WindowResized = 3;
constexpr int InputSwitched = 4;
constexpr int ConsoleLine = 6;
constexpr int ConsoleToggled = 7;  // p1: 1 shown, 0 hidden
constexpr int ShuttingDown = 8;
constexpr int MusicSwitched = 9;
}  // namespace command_type

struct AppCommand {
  int type = 0;
  int p1 = 0;
  int p2 = 0;
  std::string text;
};

class CommandListener {
 public:
  virtual ~CommandListener() = default;
  // Returns true when the command was taken care of.
  virtual bool Handle(const AppCommand& command) = 0;

  // Commands kept for the main loop to hand over between frames.
  void Post(const AppCommand& command) { pending.push_back(command); }
  // Hands the pending commands to Handle in order; stops after the first one
  // handled, leaving the rest for the next drain.
  void DrainPending();

  std::list<AppCommand> pending;
};

class CommandDispatcher {
 public:
  // Both are deferred while a dispatch runs; a listener is never added twice.
  void AddListener(CommandListener* listener);
  void RemoveListener(CommandListener* listener);
  bool Contains(const CommandListener* listener) const;

  // Every listener sees the command; true when any of them handled it.
  bool Dispatch(const AppCommand& command);
  // Lets every listener drain its pending commands.
  void DrainPending();

 private:
  void ApplyPendingChanges();
  bool IsPendingRemoval(const CommandListener* listener) const;

  std::list<CommandListener*> listeners_;
  std::list<CommandListener*> pendingAdditions_;
  std::list<CommandListener*> pendingRemovals_;
  bool changed_ = false;
  int depth_ = 0;
};

}  // namespace corvane
