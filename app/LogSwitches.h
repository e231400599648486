#pragma once
// Named log channels (service "Logger", base/Logger.h): each channel can be sent to the log
// viewer, to the file "log.txt" in the program directory (the user's data
// folder when installed: MakeWritePath), or both. The
// command line switches them on.
#include <cstdint>
#include <map>
#include <string>

#include "base/Logger.h"

namespace corvane {

class CLogSwitches : public ILogger {
 public:
  void SetViewerSwitch(const std::string& channel, bool on) { channels_[channel].toViewer = on; }
  void SetFileSwitch(const std::string& channel, bool on) { channels_[channel].toFile = on; }
  bool IsViewerOn(const std::string& channel) const;
  bool IsFileOn(const std::string& channel) const;
  // Sends the text as it stands to the viewer and/or appends it with CR LF
  // to log.txt, as the channel's switches say.
  void LogChannel(const std::string& channel, const char* text) const override;

 private:
  struct Switches {
    uint8_t toViewer = 0;
    uint8_t toFile = 0;
  };
  const Switches* Find(const std::string& channel) const;

  std::map<std::string, Switches> channels_;
};

}  // namespace corvane
