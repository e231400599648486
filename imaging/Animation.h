#pragma once
// An ordered list of Image frames, each shown for its own time, written as
// an IGF animation (kind 8).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "imaging/Image.h"

namespace corvane {

class Animation {
 public:
  struct Frame {
    std::unique_ptr<Image> image;
    float time = 0;  // seconds
  };

  explicit Animation(uint32_t mode = 0) : mode_(mode) {}
  ~Animation() { Clear(); }
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;

  // Destroys every frame; current frame and mode become 0.
  void Clear();
  // Takes the image over; a null image gives false.
  bool AddFrame(std::unique_ptr<Image> image, float time);
  // Kind 8, the first frame's depth (0 without frames), the frame count and
  // the mode; then per frame its time, a zero word and the image body.
  bool Save(const std::string& path) const;

  const std::vector<Frame>& GetFrames() const { return frames_; }
  uint32_t GetCurrent() const { return current_; }
  uint32_t GetMode() const { return mode_; }

 private:
  uint32_t current_ = 0;
  std::vector<Frame> frames_;
  uint32_t mode_ = 0;
};

}  // namespace corvane
