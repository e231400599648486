// Fuzzes the loader registry: the first input byte picks the file name (one
// extension per format, and one that none of them knows), the rest is the
// file. Whatever loads must be an image the caller can use.
#include <cstdint>
#include <iterator>
#include <string>

#include "imaging/FormatFuzzSupport.h"

using corvane::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kNames[] = {"image.bmp", "image.igf", "image.png", "image.tga", "image.dat"};
  const std::string name = kNames[data[0] % std::size(kNames)];
  if (corvane::fuzz::LargeRunLengthBmp(data + 1, size - 1)) return 0;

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
