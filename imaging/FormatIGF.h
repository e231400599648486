#pragma once
// The framework's own image format: single images (kinds 1, 5, 6, 7) with an
// optional extra block and palette, and animations (kind 8) written through
// Animation.
#include "imaging/Format.h"

namespace corvane {

class CFormatIGF : public CFormat {
 public:
  // The first byte is one of the single-image kinds 1, 5, 6, 7.
  bool CanLoad(const std::string& path) override;
  bool CanSaveAnimation(int frames) override { return frames != 0; }
  // A8R8G8B8, P8, R5G6B5, R8G8B8, X1R5G5B5, X8R8G8B8.
  bool CanSave(const ImageData* image) override;
  std::string GetName() override { return "IGF Image"; }
  std::string GetPattern() override { return "*.igf"; }
  // One frame. 32-bit files load as X8R8G8B8; an unknown kind or depth gives
  // an empty image. A picture above kMaxPicturePixels, or a file shorter than
  // its header says, fails (logged).
  std::unique_ptr<LoadResult> Load(const std::string& path) override;
  // One sequence is saved as a single image, several as an animation of
  // their first frames, each shown for the sequence's display time.
  bool SaveAnimation(const std::string& path, const LoadResult* result) override;
  // Kind 6 when the image has a palette, else kind 1; the alpha image is not
  // stored.
  bool Save(const std::string& path, const ImageData* image, const ImageData* alpha) override;
};

}  // namespace corvane
