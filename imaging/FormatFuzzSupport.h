#pragma once
// Shared by the BMP and TGA fuzz targets: a scratch directory per process,
// the input written to a file there, and the check that whatever loads is
// saved again and loads back with the same pixels.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "imaging/Format.h"

namespace corvane::fuzz {

// Inputs that declare more pixels than this are skipped: the loaders would
// honestly allocate them (the unit tests cover the size checks), and the
// fuzzer would spend its time zeroing memory.
constexpr int64_t kMaxPixels = int64_t{1} << 18;

inline bool TooLargeToFuzz(int64_t width, int64_t height) {
  return std::llabs(width) * std::llabs(height) > kMaxPixels;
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
inline void LoadAndSaveAgain(CFormat& format, const std::string& path, const std::string& copyName) {
  format.CanLoad(path);
  const std::unique_ptr<ImageData> image = format.LoadImage(path);
  if (!image || !format.CanSave(image.get())) return;
  const std::string copy = ScratchDirectory() + "/" + copyName;
  Check(format.Save(copy, image.get(), nullptr));
  const std::unique_ptr<ImageData> again = format.LoadImage(copy);
  Check(again && again->GetWidth() == image->GetWidth() && again->GetHeight() == image->GetHeight());
  for (int y = 0; y < image->GetHeight(); ++y) {
    Check(std::memcmp(again->GetLine(y), image->GetLine(y), size_t(image->GetNaturalPitch())) == 0);
  }
}

}  // namespace corvane::fuzz
