// Reading corvane.cfg: window mode, picture scaling, frame cap, and the
// sound and music libraries it names.
#include <strings.h>
#include <sys/stat.h>

#include "app/TesselApp2d.h"
#include "base/Log.h"
#include "platform/Window.h"
#include "text/Paths.h"
#include "text/Strings.h"
#include "text/XML.h"
#include "text/XMLElement.h"

namespace corvane {
namespace {

// "display" (the display's own rate), "off" (no cap) or frames a second;
// anything else, with a warning, the display's rate.
int FrameCapFrom(const std::string& text) {
  const std::string value = Trim(' ', text);
  if (strcasecmp(value.c_str(), "display") == 0) return CTesselApp2d::FrameCapDisplay;
  if (strcasecmp(value.c_str(), "off") == 0) return 0;
  if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos && value.size() <= 4) {
    const int rate = static_cast<int>(StringToInt(value, 10));
    if (rate > 0) return rate;
  }
  LogWarning("corvane.cfg: FrameCap \"%s\" is not display, off or frames a second; the display's rate is used",
             value.c_str());
  return CTesselApp2d::FrameCapDisplay;
}

}  // namespace

void CTesselApp2d::ReadConfiguration(const std::string& path) {
  // Only a file is read: opening a fifo would wait for a writer, a device
  // may never end.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return;
  if (!S_ISREG(info.st_mode)) {
    LogWarning("corvane.cfg: %s is no file; the settings stay as they are", path.c_str());
    return;
  }
  XML configuration(false);
  if (!configuration.Load(path)) return;
  XMLElement* root = configuration.FindElement("CorvaneConfig");
  if (!root) return;
  if (XMLElement* renderer = root->FindElement("2dRenderer")) {
    windowed_ = renderer->GetAttribute("Windowed") == "Yes";
    const bool smooth = strcasecmp(renderer->GetAttribute("Scale").c_str(), "Smooth") == 0;
    pictureScaling_ = smooth ? platform::PictureScaling::Smooth : platform::PictureScaling::Sharp;
  }
  if (XMLElement* cap = root->FindElement("FrameCap")) frameCap_ = FrameCapFrom(cap->GetText());
  if (window_) platform::SetPictureScaling(window_, pictureScaling_);
  // Library names are written Windows-style: the extension becomes "dll",
  // which the loader maps to this platform's libraries.
  if (XMLElement* sound = root->FindElement("Sound")) SwitchSound(ReplaceExtension(sound->GetText(), "dll").c_str());
  if (XMLElement* music = root->FindElement("Music")) SwitchMusic(ReplaceExtension(music->GetText(), "dll").c_str());
}

}  // namespace corvane
