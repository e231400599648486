#pragma once
// PNG reading through libpng: grey and palette images of 1 to 8 bits keep
// their depth (IF_P1 ... IF_P8, grey with a grey-ramp palette), colour
// becomes IF_R8G8B8, and alpha (or a transparency chunk) comes as a separate
// IF_P8 alpha image. 16-bit channels are reduced to 8 bits.
#include "imaging/Format.h"

namespace corvane {

class CFormatPNG : public CFormat {
 public:
  // Only the name is looked at: it must end in "png" in any case.
  bool CanLoad(const std::string& path) override;
  bool CanSaveAnimation(int /*frames*/) override { return false; }
  bool CanSave(const ImageData* /*image*/) override { return false; }
  std::string GetName() override { return "PNG Image"; }
  std::string GetPattern() override { return "*.png"; }
  // A corrupt or truncated file, or one above kMaxPicturePixels in all
  // (logged as "too large"; any side within that count is fine), is a failed
  // load (logged).
  std::unique_ptr<LoadResult> Load(const std::string& path) override;
  bool SaveAnimation(const std::string& /*path*/, const LoadResult* /*result*/) override { return false; }
  bool Save(const std::string& /*path*/, const ImageData* /*image*/, const ImageData* /*alpha*/) override {
    return false;
  }
};

}  // namespace corvane
