#include "app/LogSwitches.h"

#include <cstdio>

#include "base/Log.h"
#include "text/Strings.h"

namespace corvane {

const CLogSwitches::Switches* CLogSwitches::Find(const std::string& channel) const {
  auto found = channels_.find(channel);
  return found == channels_.end() ? nullptr : &found->second;
}

bool CLogSwitches::IsViewerOn(const std::string& channel) const {
  const Switches* switches = Find(channel);
  return switches && switches->toViewer;
}

bool CLogSwitches::IsFileOn(const std::string& channel) const {
  const Switches* switches = Find(channel);
  return switches && switches->toFile;
}

void CLogSwitches::LogChannel(const std::string& channel, const char* text) const {
  if (IsViewerOn(channel)) LogInfoText(text);
  if (!IsFileOn(channel)) return;
  // Opened and closed for every line, so the file is complete even if the
  // program dies right after.
  if (std::FILE* file = std::fopen(MakeWritePath("log.txt"), "ab")) {
    std::fputs(text, file);
    std::fputs("\r\n", file);
    std::fclose(file);
  }
}

}  // namespace corvane
