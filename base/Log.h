#pragma once
// Log lines for the developer: each line goes to the log viewer, when one is
// listening, and is dropped otherwise; warnings and errors also go to
// standard error ("warning: ...", "error: ..."). Every module (the program
// and each renderer plug-in) has its own settings with the same defaults.

namespace corvane {

namespace log_flags {
constexpr int Warnings = 1;
constexpr int Errors = 2;
constexpr int Info = 8;
constexpr int Default = Warnings | Errors | Info;
}  // namespace log_flags

struct LogSettings {
  int flags = log_flags::Default;
};

// This module's settings, created on first use.
LogSettings& ModuleLogSettings();

// printf-style; return false when the level is switched off or no viewer
// received the line.
bool LogInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
bool LogWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
bool LogError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// An information line sent as it stands, without formatting.
bool LogInfoText(const char* text);

}  // namespace corvane
