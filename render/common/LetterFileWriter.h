#pragma once
// For the font tests: the bytes of a letter file.
#include <cstdint>
#include <string>
#include <vector>

namespace corvane::test {

struct TestLetter {
  uint32_t code = 0, width = 0, height = 0;
  std::string pixels;  // rows at natural pitch, top row first
};

inline void AppendDword(std::string& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
}

// Kind 3, the format byte, the count, one letters block and the end tag.
inline std::string LetterFileBytes(uint8_t format, const std::vector<TestLetter>& letters) {
  std::string bytes{'\x03', static_cast<char>(format)};
  AppendDword(bytes, static_cast<uint32_t>(letters.size()));
  AppendDword(bytes, 1);
  for (const TestLetter& letter : letters) {
    AppendDword(bytes, letter.code);
    AppendDword(bytes, letter.width);
    AppendDword(bytes, letter.height);
    bytes += letter.pixels;
  }
  AppendDword(bytes, 0);
  return bytes;
}

// A letter of one-byte pixels, each byte its own position + 1.
inline TestLetter CountingLetter(uint32_t code, uint32_t width, uint32_t height) {
  TestLetter letter{code, width, height, {}};
  for (uint32_t i = 0; i < width * height; ++i) letter.pixels += static_cast<char>(i + 1);
  return letter;
}

}  // namespace corvane::test
