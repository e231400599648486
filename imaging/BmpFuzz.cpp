// Fuzzes the BMP loader over a file holding the input; whatever loads is
// saved again and must load back with the same pixels.
#include <cstdint>
#include <cstring>

#include "imaging/FormatBMP.h"
#include "imaging/FormatFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Width and height are the signed 32-bit fields at offsets 18 and 22.
  int32_t width = 0;
  int32_t height = 0;
  if (size >= 26) {
    std::memcpy(&width, data + 18, 4);
    std::memcpy(&height, data + 22, 4);
  }
  if (corvane::fuzz::TooLargeToFuzz(width, height)) return 0;
  corvane::CFormatBMP bmp;
  corvane::fuzz::LoadAndSaveAgain(bmp, corvane::fuzz::WriteInput("input.bmp", data, size), "copy.bmp");
  return 0;
}
