// Fuzzes the IGF loader over a file holding the input; whatever loads is
// saved again and must load back with the same pixels. The loader itself
// refuses sizes the file cannot hold, so no input is skipped.
#include <cstdint>

#include "imaging/FormatFuzzSupport.h"
#include "imaging/FormatIGF.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  corvane::CFormatIGF igf;
  corvane::fuzz::LoadAndSaveAgain(igf, corvane::fuzz::WriteInput("input.igf", data, size), "copy.igf");
  return 0;
}
