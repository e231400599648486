#include "text/Strings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "base/Log.h"
#include "platform/System.h"

namespace corvane {
namespace {

// Room for every message this system formats, with plenty to spare.
constexpr size_t FormatBufferSize = 4096;
// The longest path the operating system accepts (PATH_MAX on Linux).
constexpr size_t PathBufferSize = 4096;
// Lengths above this are taken for a caller's mistake and logged.
constexpr size_t MaxSubStrLength = 999999;
// Larger decimal exponents over- or underflow a double anyway.
constexpr long MaxExponent = 9999;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a hexadecimal digit, -1 for any other character.
int HexDigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Values are accumulated unsigned so that overlong digit runs wrap around
// instead of overflowing a signed type.
int64_t WithSign(uint64_t magnitude, bool negative) {
  return static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
}

struct DigitsStart {
  size_t position;
  int base;
};

// Skips a "0x" or "#" prefix (which selects base 16) and then any blanks.
DigitsStart SkipPrefixAndBlanks(const std::string& text, int base) {
  DigitsStart start{0, base == 16 ? 16 : 10};
  if (text.size() >= 2 && text[0] == '0' && text[1] == 'x') {
    start = {2, 16};
  } else if (!text.empty() && text[0] == '#') {
    start = {1, 16};
  }
  while (start.position < text.size() && text[start.position] == ' ') ++start.position;
  return start;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

void FormatInto(char* buffer, size_t size, const char* pattern, va_list args) {
  if (std::vsnprintf(buffer, size, pattern, args) < 0) buffer[0] = '\0';
}

}  // namespace

int64_t StringToInt(const std::string& text, int base) {
  auto [position, digitsBase] = SkipPrefixAndBlanks(text, base);
  if (position < text.size()) {
    const char first = text[position];
    const bool isDigit = digitsBase == 16 ? HexDigitValue(first) >= 0 : IsDigit(first);
    if (!isDigit && first != '-') return 0;
  }
  uint64_t value = 0;
  if (digitsBase == 16) {
    for (; position < text.size(); ++position) {
      const int digit = HexDigitValue(text[position]);
      if (digit < 0) break;
      value = value * 16 + static_cast<uint64_t>(digit);
    }
    return WithSign(value, false);
  }
  bool negative = false;
  for (; position < text.size(); ++position) {
    const char c = text[position];
    if (c == '-') {
      if (position == 0) negative = true;
      continue;
    }
    if (!IsDigit(c)) break;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return WithSign(value, negative);
}

int64_t StringToIntLoose(const std::string& text, int base) {
  auto [position, digitsBase] = SkipPrefixAndBlanks(text, base);
  uint64_t value = 0;
  bool negative = false;
  for (; position < text.size(); ++position) {
    const char c = text[position];
    if (digitsBase == 16) {
      value = value * 16 + static_cast<uint64_t>(std::max(HexDigitValue(c), 0));
    } else if (position == 0 && c == '-') {
      negative = true;
    } else {
      value = value * 10 + static_cast<uint64_t>(IsDigit(c) ? c - '0' : 0);
    }
  }
  return WithSign(value, negative);
}

double StringToFloat(const std::string& text) {
  // The digits are collected into one mantissa and scaled once at the end,
  // which keeps short decimal fractions exact ("1.25" is 125 / 100).
  double mantissa = 0.0;
  long fractionDigits = 0;
  bool inFraction = false;
  bool negative = false;
  bool inExponent = false;
  bool exponentNegative = false;
  long exponent = 0;
  for (const char c : text) {
    if (c == ' ') continue;
    if (inExponent) {
      if (c == '-') {
        exponentNegative = !exponentNegative;
      } else if (IsDigit(c)) {
        exponent = std::min(exponent * 10 + (c - '0'), MaxExponent);
      } else if (c != '+') {
        break;
      }
    } else if (c == '-') {
      negative = !negative;
    } else if (c == '.') {
      inFraction = true;
    } else if (IsDigit(c)) {
      mantissa = mantissa * 10.0 + (c - '0');
      if (inFraction) ++fractionDigits;
    } else if (c == 'e' || c == 'E') {
      inExponent = true;
    } else {
      break;
    }
  }
  const long scale = (exponentNegative ? -exponent : exponent) - fractionDigits;
  const double value = scale < 0 ? mantissa / std::pow(10.0, static_cast<double>(-scale))
                                 : mantissa * std::pow(10.0, static_cast<double>(scale));
  return negative ? -value : value;
}

int64_t ClampedInt(const std::string& text, int base, int64_t low, int64_t high) {
  return std::clamp(StringToInt(text, base), low, high);
}

double ClampedFloat(const std::string& text, double low, double high) {
  const double value = StringToFloat(text);
  return std::clamp(std::isfinite(value) ? value : 0.0, low, high);
}

std::string IntToString(int64_t value) { return std::to_string(value); }

std::string Trim(char c, const std::string& text) {
  const size_t first = text.find_first_not_of(c);
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(c);
  return text.substr(first, last - first + 1);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

std::string SubStr(const std::string& text, size_t offset, size_t length) {
  const size_t size = text.size();
  if (offset >= size) LogInfo("SubStr Offset zu gross!");
  if (length > MaxSubStrLength) LogInfo("L\xE4nge zu gross");
  if (offset > size || length > size - offset) {
    LogInfo("L\xE4nge \xFC" "ber den Originalstring raus!");
  }
  if (offset >= size) return {};
  return text.substr(offset, length);
}

std::string SubStr(const std::string& text, size_t offset) {
  if (offset >= text.size()) {
    LogInfo("SubStr Offset zu gross!");
    return {};
  }
  return text.substr(offset);
}

const char* Format(const char* pattern, ...) {
  static char buffer[FormatBufferSize];
  va_list args;
  va_start(args, pattern);
  FormatInto(buffer, sizeof buffer, pattern, args);
  va_end(args);
  return buffer;
}

namespace {
// The directory and the formatted text after it, in the buffer (cut to
// fit).
void FormatPathInto(char (&path)[PathBufferSize], const std::string& directory, const char* pattern, va_list args) {
  const size_t prefix = std::min(directory.size(), sizeof path - 1);
  std::memcpy(path, directory.data(), prefix);
  path[prefix] = '\0';
  FormatInto(path + prefix, sizeof path - prefix, pattern, args);
}

const std::string& DataDirectory() {
  static const std::string directory = DataDirectoryFor(platform::ProgramPath());
  return directory;
}

// The user's data folder, made when missing. Every write asks for it (a
// log file line among them): the folder made last is remembered, so asking
// again costs no system calls, and a folder that cannot be made is warned
// about once (the warning, written to the log file, asks again).
std::string UserDataFolderMade() {
  static std::string made;
  static bool warned = false;
  std::string folder = platform::UserDataFolder();
  if (folder == made) return folder;
  if (platform::MakeUserFolder(folder)) {
    made = folder;
  } else if (!warned) {
    warned = true;
    LogWarning("%s could not be made; nothing is saved there", folder.c_str());
  }
  return folder;
}
}  // namespace

const char* MakeDataPath(const char* pattern, ...) {
  static char path[PathBufferSize];
  va_list args;
  va_start(args, pattern);
  FormatPathInto(path, DataDirectory(), pattern, args);
  va_end(args);
  return path;
}

const char* MakeWritePath(const char* pattern, ...) {
  static char path[PathBufferSize];
  va_list args;
  va_start(args, pattern);
  FormatPathInto(path, platform::IsInstalled() ? UserDataFolderMade() : DataDirectory(), pattern, args);
  va_end(args);
  return path;
}

std::string SavedFilePath(const std::string& relative) {
  return platform::IsInstalled() ? UserDataFolderMade() + relative : relative;
}

std::string UserConfigPath(const std::string& name) {
  return platform::IsInstalled() ? platform::UserConfigFolder() + name : std::string();
}

std::string DataDirectoryFor(const std::string& programPath) {
  const size_t lastSeparator = programPath.find_last_of("\\/");
  if (lastSeparator == std::string::npos) return {};
  std::string directory = programPath.substr(0, lastSeparator + 1);
  size_t nameStart = lastSeparator;
  while (nameStart > 0 && !IsSeparator(directory[nameStart - 1])) --nameStart;
  const std::string_view name(directory.data() + nameStart, lastSeparator - nameStart);
  if (EqualsIgnoringCase(name, "release") || EqualsIgnoringCase(name, "debug")) {
    directory.resize(nameStart);
  }
  return directory;
}

}  // namespace corvane
