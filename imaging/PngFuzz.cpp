// Fuzzes the PNG loader over a file holding the input: every input either
// fails cleanly or gives one frame whose alpha image matches its colour image.
#include <cstdint>

#include "imaging/FormatFuzzSupport.h"
#include "imaging/FormatPNG.h"

using corvane::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  corvane::CFormatPNG png;
  const auto result = png.Load(corvane::fuzz::WriteInput("input.png", data, size));
  if (!result) return 0;
  Check(result->sequences.size() == 1 && result->sequences[0].frames.size() == 1);
  const corvane::LoadedFrame& frame = result->sequences[0].frames[0];
  Check(frame.image != nullptr);
  if (frame.alpha) {
    Check(frame.alpha->GetWidth() == frame.image->GetWidth() && frame.alpha->GetHeight() == frame.image->GetHeight());
  }
  return 0;
}
