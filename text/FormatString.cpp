#include "text/FormatString.h"

#include <algorithm>
#include <utility>

#include "text/Strings.h"

namespace corvane {
namespace {

// Field numbers saturate here: no argument list or shown text comes near it,
// and it keeps a runaway digit string from overflowing.
constexpr int64_t MaxFieldNumber = 9999;
// A 64-bit value has 16 hexadecimal digits.
constexpr size_t MaxHexDigits = 16;

struct Placeholder {
  int64_t index = 0;
  int64_t width = 0;
  bool hex = false;
  char pad = '\0';  // '\0': no pad character, fill with blanks at the end
};

// Field 0 is the index, field 1 the width; field 2 (precision) has no effect
// on integer arguments and later ones are ignored.
void StoreField(Placeholder& placeholder, int field, int64_t value) {
  if (field == 0) placeholder.index = value;
  if (field == 1) placeholder.width = value;
}

Placeholder ParseSpecification(const std::string& specification) {
  Placeholder placeholder;
  int field = 0;
  int64_t value = 0;
  bool negative = false;
  for (size_t i = 0; i < specification.size(); ++i) {
    const char c = specification[i];
    if (c == '-') {
      negative = true;
    } else if (c == '0' && i == 0) {
      placeholder.pad = '0';
    } else if (c >= '0' && c <= '9') {
      value = std::min(value * 10 + (c - '0'), MaxFieldNumber);
    } else if (c == ':') {
      StoreField(placeholder, field++, negative ? -value : value);
      value = 0;
      negative = false;
    } else if (c == 'x') {
      placeholder.hex = true;
    } else if (i == 0) {
      placeholder.pad = c;
    }
  }
  StoreField(placeholder, field, negative ? -value : value);
  return placeholder;
}

// Upper-case hexadecimal of the low `width` digits of the value (all 16 for
// width 0 or above 16; odd widths take that many digits too), without
// leading zeros: the value 0 gives an empty text.
std::string HexDigits(int64_t value, size_t width) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  const size_t count = (width == 0 || width > MaxHexDigits) ? MaxHexDigits : width;
  std::string text(count, '0');
  auto bits = static_cast<uint64_t>(value);
  for (size_t i = count; i > 0; --i, bits >>= 4) text[i - 1] = Digits[bits & 15];
  return text.substr(std::min(text.find_first_not_of('0'), text.size()));
}

// Pads the text to the width: with a pad character in front (zeros after a
// leading minus sign), otherwise with blanks at the end.
void Fill(std::string& text, size_t width, char pad) {
  if (text.size() >= width) return;
  const size_t missing = width - text.size();
  if (pad == '\0') {
    text.append(missing, ' ');
  } else {
    const size_t at = (pad == '0' && !text.empty() && text[0] == '-') ? 1 : 0;
    text.insert(at, missing, pad);
  }
}

}  // namespace

FormatString::FormatString(std::string pattern) : pattern_(std::move(pattern)) {}

FormatString FormatString::operator%(int32_t value) const { return WithArgument(IntToString(value)); }

FormatString FormatString::operator%(uint32_t value) const { return WithArgument(IntToString(value)); }

FormatString FormatString::WithArgument(std::string text) const {
  FormatString result = *this;
  result.arguments_.push_back(std::move(text));
  return result;
}

std::string FormatString::Str() const {
  std::string output;
  std::string specification;
  bool insidePlaceholder = false;
  for (const char c : pattern_) {
    if (!insidePlaceholder) {
      if (c == '%') {
        insidePlaceholder = true;
        specification.clear();
      } else {
        output += c;
      }
    } else if (c != '%') {
      specification += c;
    } else {
      output += specification.empty() ? std::string("%") : Expand(specification);
      insidePlaceholder = false;
    }
  }
  return output;
}

std::string FormatString::Expand(const std::string& specification) const {
  const Placeholder placeholder = ParseSpecification(specification);
  if (placeholder.index <= 0 || static_cast<size_t>(placeholder.index) > arguments_.size()) {
    return {};
  }
  std::string text = arguments_[static_cast<size_t>(placeholder.index) - 1];
  const bool cutToWidth = placeholder.width < 0;
  const auto width = static_cast<size_t>(cutToWidth ? -placeholder.width : placeholder.width);
  if (placeholder.hex) text = HexDigits(StringToInt(text, 10), width);
  if (width == 0) return text;
  Fill(text, width, placeholder.pad);
  if (cutToWidth && text.size() > width) text.erase(0, text.size() - width);
  return text;
}

}  // namespace corvane
