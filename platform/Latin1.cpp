#include "platform/Latin1.h"

#include <cstdint>

namespace platform {
namespace {

// The UTF-8 sequence that starts at `at`: its code point, the bytes it
// takes (at least one) and whether it is whole, a valid lead byte with all
// its continuation bytes.
struct Sequence {
  uint32_t code = 0;
  size_t taken = 1;
  bool whole = false;
};

Sequence ReadSequence(const std::string& utf8, size_t at) {
  Sequence sequence;
  const auto lead = static_cast<uint8_t>(utf8[at]);
  const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0) return sequence;  // a stray continuation byte or an invalid lead byte
  sequence.code = length == 1 ? lead : lead & (0x7F >> length);
  while (sequence.taken < length && at + sequence.taken < utf8.size() &&
         (static_cast<uint8_t>(utf8[at + sequence.taken]) & 0xC0) == 0x80) {
    sequence.code = (sequence.code << 6) | (static_cast<uint8_t>(utf8[at + sequence.taken]) & 0x3F);
    ++sequence.taken;
  }
  sequence.whole = sequence.taken == length;
  return sequence;
}

// The least code point each length may hold: below it the form is overlong.
uint32_t LeastCodeFor(size_t length) { return length == 2 ? 0x80 : length == 3 ? 0x800 : length == 4 ? 0x10000 : 0; }

}  // namespace

std::string Latin1ToUtf8(const std::string& latin1) {
  std::string utf8;
  utf8.reserve(latin1.size());
  for (char c : latin1) {
    auto byte = static_cast<uint8_t>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

std::string Utf8ToLatin1(const std::string& utf8) {
  std::string latin1;
  for (size_t i = 0; i < utf8.size();) {
    const Sequence sequence = ReadSequence(utf8, i);
    // Only one- and two-byte forms can hold a Latin-1 character; overlong
    // forms (a two-byte form below 0x80, longer forms below 0x100) are dropped.
    const bool fits = sequence.taken == 1 || (sequence.taken == 2 && sequence.code >= 0x80 && sequence.code <= 0xFF);
    if (sequence.whole && fits) latin1 += static_cast<char>(sequence.code);
    i += sequence.taken;
  }
  return latin1;
}

bool IsUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const Sequence sequence = ReadSequence(text, i);
    const bool surrogate = sequence.code >= 0xD800 && sequence.code <= 0xDFFF;
    if (!sequence.whole || sequence.code < LeastCodeFor(sequence.taken) || surrogate || sequence.code > 0x10FFFF) {
      return false;
    }
    i += sequence.taken;
  }
  return true;
}

}  // namespace platform
