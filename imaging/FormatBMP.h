#pragma once
// Windows bitmap files ("BMP Image", "*.bmp"): 1, 4, 8, 16, 24 and 32 bits
// per pixel, uncompressed, run-length (RLE8, RLE4) or with bit fields, and
// OS/2 bitmaps (12-byte header, 3-byte palette entries). Loading honours the
// information header's size (12, or 40 and more) and the offset of the pixel
// data; saving writes a 40-byte header, rows bottom-up.
#include <memory>
#include <string>

#include "imaging/Format.h"

namespace corvane {

class CFormatBMP : public CFormat {
 public:
  // The first two bytes are "BM".
  bool CanLoad(const std::string& path) override;
  bool CanSaveAnimation(int /*frames*/) override { return false; }
  // IF_P1, IF_P4, IF_P8, IF_X1R5G5B5, IF_R8G8B8 and IF_X8R8G8B8.
  bool CanSave(const ImageData* image) override;
  std::string GetName() override { return "BMP Image"; }
  std::string GetPattern() override { return "*.bmp"; }
  // One sequence holding one frame. 16-bit files load as IF_X1R5G5B5 (5-6-5
  // bit fields are converted), 32-bit ones as IF_X8R8G8B8; bit fields of any
  // other layout are decoded to IF_X8R8G8B8, or to IF_A8R8G8B8 when the file
  // has an alpha mask (standard 8-8-8-8 ones load as they are). Refused (logged):
  // a picture above kMaxPicturePixels, a file that cannot hold the pixel rows
  // it declares (the last row's padding may be missing), and run-length data
  // that ends before the last pixel without an end-of-bitmap code.
  std::unique_ptr<LoadResult> Load(const std::string& path) override;
  bool SaveAnimation(const std::string& /*path*/, const LoadResult* /*result*/) override { return false; }
  // The alpha image is ignored.
  bool Save(const std::string& path, const ImageData* image, const ImageData* alpha) override;
};

}  // namespace corvane
