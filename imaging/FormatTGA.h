#pragma once
// Truevision TGA files ("TGA Image", "*.tga"): colour-mapped, true-colour and
// grey images of 8, 15/16, 24 and 32 bits per pixel, stored plainly or
// run-length encoded, bottom-up or top-down, rows left to right or right to
// left. Saving writes uncompressed bottom-up files.
#include <memory>
#include <string>

#include "imaging/Format.h"

namespace corvane {

class CFormatTGA : public CFormat {
 public:
  // The file ends in the TGA 2.0 footer, or its name ends in "tga" (any
  // case). A file that does not open is never loadable.
  bool CanLoad(const std::string& path) override;
  bool CanSaveAnimation(int /*frames*/) override { return false; }
  // IF_P8, IF_X1R5G5B5, IF_R8G8B8, IF_X8R8G8B8 and IF_A8R8G8B8.
  bool CanSave(const ImageData* image) override;
  std::string GetName() override { return "TGA Image"; }
  std::string GetPattern() override { return "*.tga"; }
  // One sequence holding one frame: 8 bits load as IF_P8 (with the colour
  // map, or a grey ramp), 15 and 16 as IF_X1R5G5B5 (IF_A1R5G5B5 when the
  // descriptor names one attribute bit), 24 as IF_R8G8B8, 32 as IF_A8R8G8B8;
  // 16-bit grey (grey and alpha bytes) as IF_A8R8G8B8 greys with their alpha.
  // Other pixel bytes are kept as stored. Refused (logged): a picture
  // above kMaxPicturePixels, a file that cannot hold the pixels it declares,
  // and run-length data that ends before the last pixel.
  std::unique_ptr<LoadResult> Load(const std::string& path) override;
  bool SaveAnimation(const std::string& /*path*/, const LoadResult* /*result*/) override { return false; }
  // A one-byte-per-pixel alpha image covering a 24-bit image is merged into
  // a 32-bit file; with other formats it is ignored. An alpha image smaller
  // than a 24-bit image is refused (logged, false).
  bool Save(const std::string& path, const ImageData* image, const ImageData* alpha) override;
};

}  // namespace corvane
