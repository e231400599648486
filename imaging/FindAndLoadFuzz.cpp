// Fuzzes the loader registry: the first input byte picks the file name (one
// extension per format, and one that none of them knows), the rest is the
// file. Whatever loads must be an image the caller can use.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "imaging/FormatFuzzSupport.h"

using corvane::fuzz::Check;
using corvane::fuzz::TooLargeToFuzz;

namespace {

// BMP and TGA honestly allocate what their headers declare: such inputs are
// skipped as in their own fuzz targets. BMP is recognised by its signature,
// TGA by its name or its footer.
bool DeclaresTooManyPixels(const std::string& name, const uint8_t* file, size_t size) {
  if (size >= 26 && file[0] == 'B' && file[1] == 'M') {
    int32_t width = 0;
    int32_t height = 0;
    std::memcpy(&width, file + 18, 4);
    std::memcpy(&height, file + 22, 4);
    if (TooLargeToFuzz(width, height)) return true;
  }
  const bool tga = name.ends_with(".tga") || (size >= 26 && std::memcmp(file + size - 18, "TRUEVISION-XFILE", 16) == 0);
  return tga && size >= 16 && TooLargeToFuzz(file[12] | file[13] << 8, file[14] | file[15] << 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kNames[] = {"image.bmp", "image.igf", "image.png", "image.tga", "image.dat"};
  const std::string name = kNames[data[0] % std::size(kNames)];
  if (DeclaresTooManyPixels(name, data + 1, size - 1)) return 0;

  corvane::CFormat* format = nullptr;
  const auto image =
      corvane::ImageLoaderRegistry::Instance().FindAndLoad(corvane::fuzz::WriteInput(name, data + 1, size - 1), &format);
  Check((image != nullptr) == (format != nullptr));
  if (image && image->GetData()) {
    Check(image->GetDataSize() >= image->GetNaturalPitch() * image->GetHeight());
    // Read the last byte, so a short allocation shows.
    volatile uint8_t last = image->GetLine(image->GetHeight() - 1)[image->GetNaturalPitch() - 1];
    (void)last;
  }
  return 0;
}
