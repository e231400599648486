#pragma once
// Conversions between the system's 8-bit ISO-8859-1 strings and the UTF-8
// that SDL and terminals speak.
#include <string>

namespace platform {

std::string Latin1ToUtf8(const std::string& latin1);
// Characters above 255 and malformed bytes are dropped.
std::string Utf8ToLatin1(const std::string& utf8);
// Whether text is well-formed UTF-8 (no overlong forms, surrogates or code
// points above 0x10FFFF); plain ASCII is.
bool IsUtf8(const std::string& text);

}  // namespace platform
