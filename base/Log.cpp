#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/System.h"

namespace corvane {
namespace {

// Warning and error messages are cut at this many characters.
constexpr size_t MaxLevelMessage = 4999;

std::string FormatMessage(const char* format, va_list args, size_t limit) {
  va_list copy;
  va_copy(copy, args);
  int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (needed <= 0) return {};
  std::string text(static_cast<size_t>(needed), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  if (text.size() > limit) text.resize(limit);
  return text;
}

bool Send(const char* prefix, const std::string& message) {
  std::string line;
  line.reserve(message.size() + 12);
  line += prefix;
  line += message;
  line += '\n';
  return platform::SendToViewer(line.c_str());
}

// Warnings and errors also go to standard error, so that they are seen
// without a viewer. One line each: control characters (a line break, a
// terminal's escape codes from a data file) are shown as \xNN.
void WriteToStandardError(const char* label, const std::string& message) {
  std::string line = label;
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      line += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      line += escaped;
    }
  }
  line += '\n';
  std::fputs(line.c_str(), stderr);
}

bool LogAtLevel(int flag, const char* prefix, const char* label, size_t limit, const char* format, va_list args) {
  if (!(ModuleLogSettings().flags & flag)) return false;
  const std::string message = FormatMessage(format, args, limit);
  if (label) WriteToStandardError(label, message);
  return Send(prefix, message);
}

}  // namespace

LogSettings& ModuleLogSettings() {
  static LogSettings settings;
  return settings;
}

bool LogInfo(const char* format, ...) {
  va_list args;
  va_start(args, format);
  bool sent = LogAtLevel(log_flags::Info, "", nullptr, std::string::npos, format, args);
  va_end(args);
  return sent;
}

bool LogWarning(const char* format, ...) {
  va_list args;
  va_start(args, format);
  bool sent = LogAtLevel(log_flags::Warnings, "[Warning]", "warning: ", MaxLevelMessage, format, args);
  va_end(args);
  return sent;
}

bool LogError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  bool sent = LogAtLevel(log_flags::Errors, "[Error]", "error: ", MaxLevelMessage, format, args);
  va_end(args);
  return sent;
}

bool LogInfoText(const char* text) {
  if (!(ModuleLogSettings().flags & log_flags::Info)) return false;
  return Send("", text ? text : "");
}

}  // namespace corvane
