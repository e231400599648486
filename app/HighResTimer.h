#pragma once
// The program's timer: a process-wide clock that can be reset, paused,
// advanced while paused and read as absolute, application or lap time.

namespace corvane {

namespace timer_command {
constexpr int Reset = 0;
constexpr int Start = 1;
constexpr int Stop = 2;
constexpr int Advance = 3;  // while stopped: a tenth of a second further
constexpr int AbsoluteTime = 4;
constexpr int ApplicationTime = 5;
constexpr int LapTime = 6;
constexpr int Reinitialise = 7;
}  // namespace timer_command

double HighResTimer(int command);

// The clock the timer reads, in seconds. The monotonic clock of the platform
// by default; a test may put a clock of its own in its place (null restores
// the default).
using ClockSource = double (*)();
void SetHighResClockSource(ClockSource source);

}  // namespace corvane
