#include "text/FormatString.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace corvane {
namespace {

FormatString WithArguments(const std::string& pattern, const std::vector<int32_t>& arguments) {
  FormatString format(pattern);
  for (const int32_t argument : arguments) format = format % argument;
  return format;
}

struct Case {
  const char* pattern;
  std::vector<int32_t> arguments;
  const char* expected;
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << '"' << c.pattern << '"';
  for (const int32_t argument : c.arguments) *out << " % " << argument;
}

class FormatStringCases : public testing::TestWithParam<Case> {};

TEST_P(FormatStringCases, Expands) {
  const Case& c = GetParam();
  EXPECT_EQ(WithArguments(c.pattern, c.arguments).Str(), c.expected) << "pattern " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(
    Placeholders, FormatStringCases,
    testing::Values(
        Case{"a%%b", {}, "a%b"},
        Case{"100%", {}, "100"},              // dangling placeholder dropped
        Case{"a%1", {5}, "a"},
        Case{"%2%", {7}, ""},                 // missing argument
        Case{"%0%", {7}, ""},
        Case{"%-1%", {7}, ""},
        Case{"wave %1%", {3}, "wave 3"},
        Case{"%2% before %1%", {1, 2}, "2 before 1"},
        Case{"%1%%1%", {3}, "33"},
        Case{"%01:6%", {42}, "000042"},
        Case{"%01:4%", {-5}, "-005"},         // zeros go after the minus sign
        Case{"% 1:4%", {-5}, "  -5"},         // other pads stay in front
        Case{"%*1:5%", {42}, "***42"},
        Case{"%1:4%", {7}, "7   "},           // no pad: blanks appended
        Case{"%1:4:2%", {7}, "7   "},         // precision has no effect
        Case{"%01:2%", {12345}, "12345"},     // a positive width never cuts
        Case{"%1:-3%", {12345}, "345"},       // a negative width cuts to the last digits
        Case{"%01:-3%", {5}, "005"},
        Case{"%1:-3%", {5}, "5  "},
        Case{"%01x:2%", {10}, "0A"},
        Case{"%x1%", {255}, "FF"},            // 'x' in first place is not a pad
        Case{"%1x%", {0}, ""},
        Case{"%01x:2%", {0}, "00"},
        Case{"%1x%", {-1}, "FFFFFFFFFFFFFFFF"},
        Case{"%1x:4%", {0x12345}, "2345"},    // the low four digits
        Case{"%1x:3%", {0xABCD}, "BCD"},      // odd widths take that many digits
        Case{"%01x:-2%", {0x1F3}, "F3"}));

TEST(FormatStringTest, OperandIsUnchangedAndArgumentsChainLeftToRight) {
  const FormatString base("%1%-%2%");
  const FormatString one = base % 1;
  const FormatString two = base % 2;
  EXPECT_EQ(base.Str(), "-");
  EXPECT_EQ(one.Str(), "1-");
  EXPECT_EQ(two.Str(), "2-");
  EXPECT_EQ((base % 1 % 2).Str(), "1-2");
}

TEST(FormatStringTest, UnsignedArgumentsPrintAsUnsigned) {
  EXPECT_EQ((FormatString("%1%") % 4294967295u).Str(), "4294967295");
  EXPECT_EQ((FormatString("%1x%") % 4294967295u).Str(), "FFFFFFFF");
}

TEST(FormatStringTest, OverlongFieldNumbersSaturate) {
  const std::string text = (FormatString("%1:99999999999999999999999%") % 7).Str();
  EXPECT_EQ(text.size(), 9999u);
  EXPECT_EQ(text.front(), '7');
}

}  // namespace
}  // namespace corvane
