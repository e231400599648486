#pragma once
// Shared by the BMP and TGA fuzz targets: a scratch directory per process,
// the input written to a file there, and the check that whatever loads is
// saved again and loads back with the same pixels.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "imaging/Format.h"

namespace corvane::fuzz {

// The loaders allocate pictures only for pixels the file holds, with one
// exception: a run-length BMP may leave pixels undecoded behind an
// end-of-bitmap code, so a tiny file can ask for a picture as large as the
// budget. Such inputs declaring more pixels than this are skipped, or the
// fuzzer would spend its time zeroing memory.
constexpr int64_t kMaxPixels = int64_t{1} << 18;

// True for a run-length BMP file (RLE8 or RLE4) of more than kMaxPixels.
inline bool LargeRunLengthBmp(const uint8_t* file, size_t size) {
  // Read as the loader reads: bytes past the end are zeros.
  uint8_t header[34] = {};
  std::memcpy(header, file, std::min(size, sizeof header));
  if (header[0] != 'B' || header[1] != 'M') return false;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t bits = 0;
  uint32_t compression = 0;
  std::memcpy(&width, header + 18, 4);
  std::memcpy(&height, header + 22, 4);
  std::memcpy(&bits, header + 28, 2);
  std::memcpy(&compression, header + 30, 4);
  const bool runLength = (bits == 8 && compression == 1) || (bits == 4 && compression == 2);
  return runLength && std::llabs(width) * std::llabs(int64_t{height}) > kMaxPixels;
}

inline void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// A scratch directory of this process, removed at exit. The path is never
// destroyed, so the exit handler can still use it.
inline const std::string& ScratchDirectory() {
  static const std::string* const path = [] {
    std::string name = (std::filesystem::temp_directory_path() / "format-fuzz-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    std::atexit([] { std::filesystem::remove_all(ScratchDirectory()); });
    return new std::string(name);
  }();
  return *path;
}

// Writes the input to the file `name` in the scratch directory; its path.
inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = ScratchDirectory() + "/" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  return path;
}

// Loads the input through the format; an image that loads is saved and must
// load back in the same format with the same rows.
// Pictures of any size are loaded; only those up to RoundTripPixels go
// through the save and load again: a few hundred bytes of run-length data
// make a picture of tens of megapixels, whose copy takes longer to write
// under the sanitizers than the fuzzer allows one input, and finds nothing
// a smaller picture would not.
constexpr int64_t RoundTripPixels = 1 << 20;

inline void LoadAndSaveAgain(CFormat& format, const std::string& path, const std::string& copyName) {
  format.CanLoad(path);
  const std::unique_ptr<ImageData> image = format.LoadImage(path);
  if (!image || !format.CanSave(image.get())) return;
  if (int64_t{image->GetWidth()} * image->GetHeight() > RoundTripPixels) return;
  const std::string copy = ScratchDirectory() + "/" + copyName;
  Check(format.Save(copy, image.get(), nullptr));
  const std::unique_ptr<ImageData> again = format.LoadImage(copy);
  Check(again && again->GetWidth() == image->GetWidth() && again->GetHeight() == image->GetHeight());
  for (int y = 0; y < image->GetHeight(); ++y) {
    Check(std::memcmp(again->GetLine(y), image->GetLine(y), size_t(image->GetNaturalPitch())) == 0);
  }
}

}  // namespace corvane::fuzz
