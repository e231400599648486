/*
 * Provides the default single-image load built on the full Load, and the case-insensitive
 * three-letter extension test that the formats share.
 */
#include "imaging/Format.h"

#include <cctype>
#include <cstring>
#include <utility>

namespace corvane {

std::unique_ptr<ImageData> CFormat::LoadImage(const std::string& path) {
  std::unique_ptr<LoadResult> result = Load(path);
  // A null result, no sequences, or a first sequence without frames all give null, never an empty
  // image.
  if (!result || result->sequences.empty()) return nullptr;
  std::vector<LoadedFrame>& frames = result->sequences.front().frames;
  if (frames.empty()) return nullptr;
  // The rest of the result, the first frame's alpha image too, goes with it.
  return std::move(frames.front().image);
}

bool CFormat::HasExtension(const std::string& path, const char* extension) {
  constexpr size_t kLength = 3;
  // Extensions of any other length never match; the dot is not checked, so for "image.png" only
  // "png" is compared with "PNG".
  if (path.size() < kLength || std::strlen(extension) != kLength) return false;
  const char* tail = path.c_str() + path.size() - kLength;
  for (size_t i = 0; i < kLength; ++i) {
    const auto letter = static_cast<unsigned char>(tail[i]);
    if (std::toupper(letter) != std::toupper(static_cast<unsigned char>(extension[i]))) return false;
  }
  return true;
}

}  // namespace corvane
