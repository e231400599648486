// Conversion speed of the pairs the game uses most, on a 640 x 480 image,
// against memcpy of the same source bytes in the same run.
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/BestTime.h"
#include "imaging/ImageData.h"

namespace {

using corvane::ImageData;
using corvane::ImageFormat;
using corvane::bench::SecondsPerCall;

// kWidth and kHeight give every source and target the same size, so rates of different pairs
// compare directly.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr double kMegapixels = kWidth * kHeight / 1e6;

// One measured conversion; useKey is passed to ConvertInto with kKey, and the named pairs mark
// keyed ones "(key)".
struct Pair {
  const char* name;
  ImageFormat from;
  ImageFormat to;
  bool useKey;
};

// A source with varied pixels, about one in sixteen equal to the key.
void FillSource(ImageData& image, uint32_t key) {
  // A fixed seed and a linear congruential step give every run and every pair the same bytes; the
  // byte is taken from bits 16 to 23 of the state.
  uint32_t state = 12345;
  for (int y = 0; y < image.GetHeight(); ++y) {
    uint8_t* row = image.GetLine(y);
    for (int i = 0; i < image.GetNaturalPitch(); ++i) {
      state = state * 1103515245u + 12345u;
      row[i] = static_cast<uint8_t>(state >> 16);
    }
    const int bytes = image.GetBytesPerPixel();
    // Each sixteenth pixel of a row is overwritten with the first bytes of key in memory, at most
    // three, so a four-byte pixel keeps its random fourth byte.
    for (int x = 0; x < image.GetWidth(); x += 16) std::memcpy(row + x * bytes, &key, size_t(bytes < 3 ? bytes : 3));
  }
}

}  // namespace

int main() {
  constexpr uint32_t kKey = 0xFF00FF;
  const Pair pairs[] = {
      {"A8R8G8B8 -> R5G6B5", corvane::IF_A8R8G8B8, corvane::IF_R5G6B5, false},
      {"A8R8G8B8 -> X1R5G5B5", corvane::IF_A8R8G8B8, corvane::IF_X1R5G5B5, false},
      {"A8R8G8B8 -> A1R5G5B5 (key)", corvane::IF_A8R8G8B8, corvane::IF_A1R5G5B5, true},
      {"R8G8B8 -> X8R8G8B8", corvane::IF_R8G8B8, corvane::IF_X8R8G8B8, false},
      {"R8G8B8 -> A8R8G8B8 (key)", corvane::IF_R8G8B8, corvane::IF_A8R8G8B8, true},
      {"A8R8G8B8 -> A8R8G8B8 (key)", corvane::IF_A8R8G8B8, corvane::IF_A8R8G8B8, true},
      {"X8R8G8B8 -> A8R8G8B8 (key)", corvane::IF_X8R8G8B8, corvane::IF_A8R8G8B8, true},
      {"P8 -> X8R8G8B8", corvane::IF_P8, corvane::IF_X8R8G8B8, false},
      {"A8R8G8B8 -> A8R8G8B8 (copy)", corvane::IF_A8R8G8B8, corvane::IF_A8R8G8B8, false},
  };
  std::printf("%-30s %10s %10s %12s %8s\n", "pair (640 x 480)", "ms", "Mpx/s", "memcpy Mpx/s", "x memcpy");
  for (const Pair& pair : pairs) {
    ImageData source;
    ImageData target;
    // Both images are created anew for every pair; a failed creation ends the run with status 1.
    if (!source.CreateData(kWidth, kHeight, pair.from) || !target.CreateData(kWidth, kHeight, pair.to)) return 1;
    FillSource(source, kKey);
    bool ok = true;
    // ConvertInto is called first so every timed call converts; ok stays false once any call
    // fails.
    const double convert = SecondsPerCall([&] { ok = source.ConvertInto(&target, pair.useKey, kKey) && ok; });
    if (!ok) return 1;
    // The copy covers GetDataSize bytes, the whole source buffer, matching what memcpy is compared
    // on.
    std::vector<uint8_t> copy(size_t(source.GetDataSize()));
    const double copyTime = SecondsPerCall([&] {
      std::memcpy(copy.data(), source.GetData(), copy.size());
      // An empty asm with a memory clobber makes the compiler treat the copied bytes as used, so
      // the memcpy is not dropped.
      asm volatile("" : : "r"(copy.data()) : "memory");
    });
    // The last column is conversion time over copy time: 2.00 means the conversion takes twice as
    // long as copying the source.
    std::printf("%-30s %10.3f %10.1f %12.1f %8.2f\n", pair.name, convert * 1e3, kMegapixels / convert,
                kMegapixels / copyTime, convert / copyTime);
  }
  return 0;
}
