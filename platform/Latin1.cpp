#include "platform/Latin1.h"

#include <cstdint>

namespace platform {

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
  size_t i = 0;
  while (i < utf8.size()) {
    auto lead = static_cast<uint8_t>(utf8[i]);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0) {  // a stray continuation byte or an invalid lead byte
      ++i;
      continue;
    }
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    int taken = 1;
    while (taken < length && i + taken < utf8.size() && (static_cast<uint8_t>(utf8[i + taken]) & 0xC0) == 0x80) {
      code = (code << 6) | (static_cast<uint8_t>(utf8[i + taken]) & 0x3F);
      ++taken;
    }
    // Only one- and two-byte forms can hold a Latin-1 character; overlong
    // forms (a two-byte form below 0x80, longer forms below 0x100) are dropped.
    bool fits = length == 1 || (length == 2 && code >= 0x80 && code <= 0xFF);
    if (taken == length && fits) latin1 += static_cast<char>(code);
    i += taken;
  }
  return latin1;
}

}  // namespace platform
