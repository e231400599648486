// Fuzzes the BMP loader over a file holding the input; whatever loads is
// saved again and must load back with the same pixels.
#include <cstdint>

#include "imaging/FormatBMP.h"
#include "imaging/FormatFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (corvane::fuzz::LargeRunLengthBmp(data, size)) return 0;
  corvane::CFormatBMP bmp;
  corvane::fuzz::LoadAndSaveAgain(bmp, corvane::fuzz::WriteInput("input.bmp", data, size), "copy.bmp");
  return 0;
}
