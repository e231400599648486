#pragma once
// Small helpers for the imaging tests: byte lists written as little-endian
// words, and images filled from such lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "imaging/ImageData.h"
#include "text/TestDirectory.h"

namespace corvane::test {

using Bytes = std::vector<uint8_t>;

inline Bytes Le16(std::initializer_list<uint16_t> words) {
  Bytes bytes;
  for (uint16_t w : words) bytes.insert(bytes.end(), {uint8_t(w & 0xFF), uint8_t(w >> 8)});
  return bytes;
}

inline Bytes Le32(std::initializer_list<uint32_t> words) {
  Bytes bytes;
  for (uint32_t w : words) bytes.insert(bytes.end(), {uint8_t(w), uint8_t(w >> 8), uint8_t(w >> 16), uint8_t(w >> 24)});
  return bytes;
}

// Copies `rows` into the image, one list per row from the row start.
inline void FillRows(ImageData& image, const std::vector<Bytes>& rows) {
  for (size_t y = 0; y < rows.size(); ++y) {
    ASSERT_LE(rows[y].size(), size_t(image.GetPitch()));
    if (!rows[y].empty()) std::memcpy(image.GetLine(int(y)), rows[y].data(), rows[y].size());
  }
}

// All bytes of the image, pitch times height.
inline std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The one line a loader logs when it refuses the file at `path`.
inline std::vector<std::string> ErrorLine(const std::string& path, const std::string& message) {
  return {"[Error]" + path + ": " + message + "\n"};
}

// The bytes of a file the test wrote into its directory.
inline Bytes FileBytes(const TestDirectory& dir, const std::string& name) {
  const std::string text = dir.Contents(name);
  return Bytes(text.begin(), text.end());
}

inline Bytes AllBytes(const ImageData& image) { return Bytes(image.GetData(), image.GetData() + image.GetDataSize()); }

}  // namespace corvane::test
