/*
 * Keeps an animation's frames, each owning its image together with a display time, and writes them
 * all to one file. Save writes a short header, then each frame in order, with the image body
 * written by the image itself.
 */
#include "imaging/Animation.h"

#include <utility>

#include "base/Log.h"
#include "text/DiskFile.h"

namespace corvane {

void Animation::Clear() {
  frames_.clear();
  current_ = 0;
  mode_ = 0;
}

bool Animation::AddFrame(std::unique_ptr<Image> image, float time) {
  if (!image) return false;
  frames_.push_back(Frame{std::move(image), time});
  return true;
}

bool Animation::Save(const std::string& path) const {
  DiskFile file;
  if (!file.Open(path, FILE_WRITE)) {
    LogInfo("Fehler: Animation.Save Could'nt save %s.", path.c_str());
    return false;
  }
  constexpr uint8_t kKindAnimation = 8;
  const uint8_t depth = frames_.empty() ? 0 : frames_.front().image->GetDepth();
  bool written = file.WriteByte(kKindAnimation) == 1 && file.WriteByte(depth) == 1 &&
                 file.WriteDword(static_cast<uint32_t>(frames_.size())) == 4 && file.WriteDword(mode_) == 4;
  for (const Frame& frame : frames_) {
    // The first failed write ends the loop with false; the file is still closed afterwards.
    if (!written) break;
    written = file.WriteFloat(frame.time) == 4 && file.WriteDword(0) == 4 && frame.image->SaveAt(&file);
  }
  file.Close();
  return written;
}

}  // namespace corvane
