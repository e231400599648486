/*
 * Formats the line into a 1024-byte stack buffer, so vsnprintf cuts longer text to 1023
 * characters, then hands it to the service registered as "Logger".
 */
#include "base/Logger.h"

#include <cstdarg>
#include <cstdio>

#include "base/Environment.h"

namespace corvane {

void LogToChannel(IEnvironment* environment, const char* channel, const char* format, ...) {
  if (!environment) return;
  const auto* logger = static_cast<const ILogger*>(environment->GetService("Logger"));
  if (!logger) return;
  char text[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  logger->LogChannel(channel, text);
}

}  // namespace corvane
