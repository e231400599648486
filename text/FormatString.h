#pragma once
// Builds shown texts from a pattern with numbered placeholders:
//   FormatString("wave %1%") % 3          -> "wave 3"
//   FormatString("%01:6%") % score        -> score with six zero-padded digits
// A placeholder is %[pad]index[:width[:precision]]%, with 'x' anywhere for
// upper-case hexadecimal and '-' before a number to negate it; "%%" is a '%'.
// A negative width cuts the text to its last |width| characters. A
// placeholder naming a missing argument produces nothing.
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

class FormatString {
 public:
  explicit FormatString(std::string pattern);

  // A new formatter with the number's decimal text as the next argument;
  // this one is unchanged.
  FormatString operator%(int32_t value) const;
  FormatString operator%(uint32_t value) const;

  // The pattern with every placeholder replaced.
  std::string Str() const;

 private:
  FormatString WithArgument(std::string text) const;
  std::string Expand(const std::string& specification) const;

  std::string pattern_;
  std::vector<std::string> arguments_;
};

}  // namespace corvane
