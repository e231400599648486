// Entities and character references in element text and attribute values.
#include <cstdint>

#include "text/XMLElement.h"

namespace corvane {
namespace {

char ToLowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view lowerCase) {
  if (a.size() != lowerCase.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ToLowerAscii(a[i]) != lowerCase[i]) return false;
  }
  return true;
}

// The character an entity stands for (its name without '&' and ';',
// compared without case), or 0 for an unknown entity.
char EntityCharacter(std::string_view name) {
  struct Entity {
    std::string_view name;
    char character;
  };
  static constexpr Entity entities[] = {
      {"lt", '<'}, {"amp", '&'}, {"gt", '>'}, {"apos", '\''}, {"quot", '"'}};
  for (const Entity& entity : entities) {
    if (EqualsIgnoringCase(name, entity.name)) return entity.character;
  }
  return 0;
}

constexpr uint32_t NoCharacter = 0;

// The code point of a character reference's name ("#233", "#xE9"), or
// NoCharacter for a malformed one or one that names no character.
uint32_t ReferencedCharacter(std::string_view name) {
  if (name.size() < 2 || name[0] != '#') return NoCharacter;
  const bool hex = name[1] == 'x';  // XML writes the x in lower case only
  const std::string_view digits = name.substr(hex ? 2 : 1);
  if (digits.empty()) return NoCharacter;
  uint32_t value = 0;
  for (const char c : digits) {
    uint32_t digit;
    if (c >= '0' && c <= '9') digit = static_cast<uint32_t>(c - '0');
    else if (hex && ToLowerAscii(c) >= 'a' && ToLowerAscii(c) <= 'f') digit = static_cast<uint32_t>(ToLowerAscii(c) - 'a' + 10);
    else return NoCharacter;
    value = value * (hex ? 16 : 10) + digit;
    if (value > 0x10FFFF) return NoCharacter;
  }
  if (value >= 0xD800 && value <= 0xDFFF) return NoCharacter;
  return value;
}

void AppendCharacter(std::string& out, uint32_t code, TextEncoding encoding) {
  if (encoding == TextEncoding::Latin1) {
    out += code <= 0xFF ? static_cast<char>(code) : '?';
  } else if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

void AppendDecodedText(std::string& out, std::string_view text, TextEncoding encoding) {
  // "#x10FFFF" with a few leading zeros; longer names are no entity at all.
  constexpr size_t LongestName = 12;
  size_t position = 0;
  while (position < text.size()) {
    const size_t ampersand = text.find('&', position);
    if (ampersand == std::string_view::npos) {
      out.append(text.substr(position));
      return;
    }
    out.append(text.substr(position, ampersand - position));
    const size_t semicolon = text.find(';', ampersand + 1);
    if (semicolon == std::string_view::npos) return;  // never closed: the rest goes
    char name[LongestName];
    size_t length = 0;
    bool fits = true;
    for (size_t i = ampersand + 1; i < semicolon && fits; ++i) {
      if (text[i] == '&') continue;  // an ampersand inside an entity is ignored
      if (length == LongestName) fits = false;
      else name[length++] = text[i];
    }
    if (fits) {
      const std::string_view entity(name, length);
      if (const char character = EntityCharacter(entity)) out += character;
      else if (const uint32_t code = ReferencedCharacter(entity); code != NoCharacter) AppendCharacter(out, code, encoding);
    }
    position = semicolon + 1;
  }
}

}  // namespace corvane
