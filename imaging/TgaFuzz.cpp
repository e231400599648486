// Fuzzes the TGA loader over a file holding the input; whatever loads is
// saved again and must load back with the same pixels. The loader itself
// refuses sizes the file cannot hold, so no input is skipped.
#include <cstdint>

#include "imaging/FormatFuzzSupport.h"
#include "imaging/FormatTGA.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  corvane::CFormatTGA tga;
  corvane::fuzz::LoadAndSaveAgain(tga, corvane::fuzz::WriteInput("input.tga", data, size), "copy.tga");
  return 0;
}
