// Fuzzes the TGA loader over a file holding the input; whatever loads is
// saved again and must load back with the same pixels.
#include <cstdint>

#include "imaging/FormatFuzzSupport.h"
#include "imaging/FormatTGA.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Width and height are the 16-bit fields at offsets 12 and 14.
  if (size >= 16 && corvane::fuzz::TooLargeToFuzz(data[12] | data[13] << 8, data[14] | data[15] << 8)) return 0;
  corvane::CFormatTGA tga;
  corvane::fuzz::LoadAndSaveAgain(tga, corvane::fuzz::WriteInput("input.tga", data, size), "copy.tga");
  return 0;
}
