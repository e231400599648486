/*
 * Keeps one process-wide timer state and answers each HighResTimer command from it, reading either
 * the installed clock source or the platform's monotonic clock. Application time is the reading
 * minus base. While the timer is stopped, the reading is frozen at stopTime.
 */
#include "app/HighResTimer.h"

#include "platform/System.h"

namespace corvane {
namespace {

struct TimerState {
  bool initialised = false;
  ClockSource source = nullptr;
  double base = 0;
  double stopTime = 0;
  bool stopped = false;
  double lastLap = 0;
};

TimerState& State() {
  static TimerState state;
  return state;
}

double RealNow() {
  TimerState& state = State();
  return state.source ? state.source() : platform::MonotonicSeconds();
}

// Resets every field but keeps the chosen clock source, so a reset never falls back to the
// platform clock.
void Initialise() {
  TimerState& state = State();
  ClockSource source = state.source;
  state = TimerState{};
  state.source = source;
  state.initialised = true;
}

}  // namespace

void SetHighResClockSource(ClockSource source) {
  State().source = source;
  Initialise();
}

double HighResTimer(int command) {
  TimerState& state = State();
  if (!state.initialised) Initialise();
  // While the timer is stopped, every command except AbsoluteTime and Start sees the frozen stop
  // time.
  const double now = state.stopped ? state.stopTime : RealNow();
  switch (command) {
    case timer_command::Reset:
      state.base = now;
      state.lastLap = now;
      return 0;
    case timer_command::Start: {
      // Resuming a running timer would shift its base by the whole clock
      // reading; only a stopped timer resumes.
      const double real = RealNow();
      // Example: base 100, stopped at 102.5, resumed at 110. Base becomes 107.5, so application
      // time still reads 2.5 and carries on from there.
      if (state.stopped) state.base += real - state.stopTime;
      state.stopped = false;
      state.stopTime = 0;
      state.lastLap = real;
      return 0;
    }
    case timer_command::Stop:
      state.stopTime = now;
      state.stopped = true;
      state.lastLap = now;
      return 0;
    case timer_command::Advance:
      if (state.stopped) state.stopTime += 0.1;
      return 0;
    case timer_command::AbsoluteTime:
      return RealNow();
    case timer_command::ApplicationTime:
      return now - state.base;
    case timer_command::LapTime: {
      double lap = now - state.lastLap;
      state.lastLap = now;
      return lap;
    }
    case timer_command::Reinitialise:
      Initialise();
      return -1;
    default:
      return -1;
  }
}

}  // namespace corvane
