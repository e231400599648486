#pragma once
// The service "Logger": named log channels ("Renderer.Full") that the
// command line sends to the log viewer, to log.txt, or both. The program
// implements it (app/LogSwitches.h); plug-ins reach it through the
// environment, so their verbose lines follow the program's switches.
#include <string>

#include "base/Service.h"

namespace corvane {

class IEnvironment;

class ILogger : public IService {
 public:
  // Sends the text as it stands wherever the channel is switched on;
  // nowhere when it is off.
  virtual void LogChannel(const std::string& channel, const char* text) const = 0;

 protected:
  ~ILogger() = default;
};

// printf-style line on a channel of the environment's "Logger"; nothing
// without an environment or a logger.
void LogToChannel(IEnvironment* environment, const char* channel, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace corvane
