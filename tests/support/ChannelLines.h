#pragma once
// Stands in for the program's "Logger" service: keeps every line sent to a
// log channel as "channel: text".
#include <string>
#include <vector>

#include "base/Logger.h"

namespace corvane::test {

class ChannelLines : public ILogger {
 public:
  void LogChannel(const std::string& channel, const char* text) const override {
    lines.push_back(channel + ": " + text);
  }
  bool Has(const std::string& part) const {
    for (const std::string& line : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  mutable std::vector<std::string> lines;
};

}  // namespace corvane::test
