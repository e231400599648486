/*
 * Checks the string helpers against tables of inputs and expected results, each table a
 * value-parameterised suite whose rows gtest runs as separate cases. The number parsers are driven
 * through prefixes, stray signs, junk characters and 64-bit wrap-around. The SubStr suite also
 * compares the lines a test listener collects from the log, so the exact bytes of each message
 * matter. The buffer tests feed texts far longer than the static buffers and check that what comes
 * back is a cut prefix of the input, and the path tests derive the expected data directory with
 * the same DataDirectoryFor call the code under test uses.
 */
#include "text/Strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/System.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

// One row of the integer tables, shared by the strict and the loose parser.
struct IntCase {
  const char* text;
  int base;
  int64_t expected;
};

// gtest finds this by argument-dependent lookup and uses it to name a failing case, instead of
// dumping the struct's bytes.
void PrintTo(const IntCase& c, std::ostream* out) { *out << '"' << c.text << "\" base " << c.base; }

class StringToIntCases : public testing::TestWithParam<IntCase> {};

TEST_P(StringToIntCases, Parses) {
  const IntCase& c = GetParam();
  EXPECT_EQ(StringToInt(c.text, c.base), c.expected) << '"' << c.text << "\" base " << c.base;
}

// Traces: "1-2" skips the '-' that is not first and gives 12. "-1F" in base 16 passes the
// first-character check only because it is a '-', then the hex loop stops on it, giving 0.
// "#FFFFFFFFFFFFFFFF" is the largest unsigned 64-bit value, which reads as -1 once cast to signed.
INSTANTIATE_TEST_SUITE_P(
    Table, StringToIntCases,
    testing::Values(IntCase{"  42", 10, 42}, IntCase{"-42", 10, -42},
                    IntCase{" -42", 10, 42},  // the minus is not the first character
                    IntCase{"--5", 10, -5}, IntCase{"1-2", 10, 12}, IntCase{"12 ", 10, 12},
                    IntCase{"12x5", 10, 12}, IntCase{"0x1F", 10, 31}, IntCase{"0x1F", 16, 31},
                    IntCase{"#ff", 10, 255}, IntCase{"# ff", 10, 255}, IntCase{"abc", 10, 0},
                    IntCase{"abc", 16, 0xABC}, IntCase{"12g4", 16, 0x12}, IntCase{"-1F", 16, 0},
                    IntCase{"", 10, 0}, IntCase{"0x", 10, 0}, IntCase{"   ", 10, 0},
                    // beyond 64 bits the value wraps instead of overflowing
                    IntCase{"18446744073709551617", 10, 1},
                    IntCase{"#FFFFFFFFFFFFFFFF", 10, -1}));

class StringToIntLooseCases : public testing::TestWithParam<IntCase> {};

TEST_P(StringToIntLooseCases, Parses) {
  const IntCase& c = GetParam();
  EXPECT_EQ(StringToIntLoose(c.text, c.base), c.expected) << '"' << c.text << "\" base " << c.base;
}

// The loose parser reads '.' as digit 0, so "1.5" gives 1, 0, 5, that is 105. " -12" gives 12
// because after the blank the '-' is no longer at position 0, so it too counts as 0.
INSTANTIATE_TEST_SUITE_P(Table, StringToIntLooseCases,
                         testing::Values(IntCase{"1.5", 10, 105}, IntCase{"12a", 10, 120},
                                         IntCase{"-12", 10, -12}, IntCase{" -12", 10, 12},
                                         IntCase{"  7", 10, 7}, IntCase{"abc", 10, 0},
                                         IntCase{"0x1g", 10, 0x10}, IntCase{"#1z2", 10, 0x102},
                                         IntCase{"", 16, 0}));

struct FloatCase {
  const char* text;
  double expected;
};

void PrintTo(const FloatCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class StringToFloatCases : public testing::TestWithParam<FloatCase> {};

TEST_P(StringToFloatCases, Parses) {
  const FloatCase& c = GetParam();
  EXPECT_DOUBLE_EQ(StringToFloat(c.text), c.expected) << '"' << c.text << '"';
}

// "-4e1x9" stops at the 'x' inside the exponent, leaving -4 times 10. "25E-1" divides 25 by 10.
// "--2" flips the sign twice.
INSTANTIATE_TEST_SUITE_P(Table, StringToFloatCases,
                         testing::Values(FloatCase{"-1.25", -1.25}, FloatCase{"3x", 3.0},
                                         FloatCase{"", 0.0}, FloatCase{"abc", 0.0},
                                         FloatCase{" 2.5 ", 2.5}, FloatCase{"--2", 2.0},
                                         FloatCase{".5", 0.5}, FloatCase{"0.1", 0.1},
                                         FloatCase{"1.5e3", 1500.0}, FloatCase{"25E-1", 2.5},
                                         FloatCase{"2e+2", 200.0}, FloatCase{"-4e1x9", -40.0}));

// The exponent is capped at 9999, and pow(10, 9999) overflows to infinity: 1 times it is infinity,
// and 1 divided by it is 0.
TEST(StringsTest, StringToFloatSaturatesHugeExponents) {
  EXPECT_EQ(StringToFloat("1e999999999999"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(StringToFloat("1e-999999999999"), 0.0);
}

TEST(StringsTest, IntToString) {
  EXPECT_EQ(IntToString(0), "0");
  EXPECT_EQ(IntToString(1234), "1234");
  EXPECT_EQ(IntToString(-42), "-42");
  // The most negative value, whose magnitude no int64_t can hold.
  EXPECT_EQ(IntToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
}

TEST(StringsTest, Trim) {
  EXPECT_EQ(Trim('"', "\"word\""), "word");
  EXPECT_EQ(Trim(' ', "  a b  "), "a b");
  // Only leading and trailing runs are removed; an inner quote stays.
  EXPECT_EQ(Trim('"', "a\"b"), "a\"b");
  // A text made only of c has no other character, so find_first_not_of gives npos and the result
  // is empty.
  EXPECT_EQ(Trim('x', "xxx"), "");
  EXPECT_EQ(Trim('x', ""), "");
}

TEST(StringsTest, SplitKeepsEmptyParts) {
  using Parts = std::vector<std::string>;
  EXPECT_EQ(Split("a,b,c", ','), (Parts{"a", "b", "c"}));
  EXPECT_EQ(Split(",a,,", ','), (Parts{"", "a", "", ""}));
  // With no separator found, the final push still adds the whole text, here empty, as the one
  // part.
  EXPECT_EQ(Split("", ','), (Parts{""}));
  EXPECT_EQ(Split("no separator", ','), (Parts{"no separator"}));
}

// Lines as the viewer receives them.
const std::string OffsetTooLarge = "SubStr Offset zu gross!\n";
// Compared byte for byte with the logged lines, so these literals must stay identical to the ones
// SubStr logs.
const std::string LengthTooLarge = "L\xE4nge zu gross\n";
const std::string BeyondTheText = "L\xE4nge \xFC" "ber den Originalstring raus!\n";
// No call takes this as a length: a row carrying it runs the two-argument SubStr instead.
constexpr size_t ToTheEnd = std::numeric_limits<size_t>::max();

struct SubStrCase {
  const char* text;
  size_t offset;
  size_t length;  // ToTheEnd: the two-argument form
  const char* expected;
  std::vector<std::string> loggedLines;
};

void PrintTo(const SubStrCase& c, std::ostream* out) {
  *out << '"' << c.text << "\" from " << c.offset;
  if (c.length != ToTheEnd) *out << " length " << c.length;
}

// gtest makes a fresh fixture, and with it a fresh listener, for each row.
class SubStrCases : public testing::TestWithParam<SubStrCase> {
 protected:
  test::ViewerListener viewer;
};

TEST_P(SubStrCases, ClampsAndLogs) {
  const SubStrCase& c = GetParam();
  // ASSERT stops the case here, since comparing log lines without a listener would prove nothing.
  ASSERT_TRUE(viewer.IsListening());
  const std::string result =
      c.length == ToTheEnd ? SubStr(c.text, c.offset) : SubStr(c.text, c.offset, c.length);
  EXPECT_EQ(result, c.expected);
  EXPECT_EQ(viewer.Lines(), c.loggedLines);
}

// Traces: from 3 with length 10 only 2 characters remain, so BeyondTheText is logged and substr
// returns "lo". From 5 the offset equals the size, so OffsetTooLarge is logged alone, because a
// length of 0 does not exceed the 0 characters left. From 9 the offset is past the end, so both
// lines are logged.
INSTANTIATE_TEST_SUITE_P(
    Table, SubStrCases,
    testing::Values(SubStrCase{"hello", 1, 3, "ell", {}},
                    SubStrCase{"hello", 0, 5, "hello", {}},
                    SubStrCase{"hello", 3, 10, "lo", {BeyondTheText}},
                    SubStrCase{"hello", 5, 0, "", {OffsetTooLarge}},
                    SubStrCase{"hello", 9, 1, "", {OffsetTooLarge, BeyondTheText}},
                    SubStrCase{"hello", 0, 999999, "hello", {BeyondTheText}},
                    SubStrCase{"hello", 0, 1000000, "hello", {LengthTooLarge, BeyondTheText}},
                    // offset + length must not wrap around
                    SubStrCase{"hello", 3, ToTheEnd - 1, "lo", {LengthTooLarge, BeyondTheText}},
                    SubStrCase{"hello", 2, ToTheEnd, "llo", {}},
                    SubStrCase{"hello", 5, ToTheEnd, "", {OffsetTooLarge}},
                    SubStrCase{"", 0, ToTheEnd, "", {OffsetTooLarge}}));

TEST(StringsTest, FormatFillsItsBuffer) {
  EXPECT_STREQ(Format("%s-%d", "a", 3), "a-3");
}

// A text far longer than any buffer comes back cut, never written past the
// buffer's end (AddressSanitizer watches the static buffers).
TEST(StringsTest, FormatCutsOverlongText) {
  // Far beyond FormatBufferSize, so vsnprintf has to cut.
  const std::string text(100000, 'x');
  const std::string result = Format("%s", text.c_str());
  // The bounds are loose so that the test does not depend on the exact buffer size; the compare
  // below shows the result is the text's own prefix.
  EXPECT_GE(result.size(), 1000u);
  EXPECT_LT(result.size(), text.size());
  EXPECT_EQ(text.compare(0, result.size(), result), 0);
}

TEST(StringsTest, MakeDataPathPrefixesTheDataDirectory) {
  // Computed the same way as the cached prefix inside MakeDataPath; an empty directory would make
  // the check below prove nothing.
  const std::string directory = DataDirectoryFor(platform::ProgramPath());
  ASSERT_FALSE(directory.empty());
  EXPECT_EQ(MakeDataPath("data/level%d.txt", 2), directory + "data/level2.txt");
}

TEST(StringsTest, MakeDataPathCutsOverlongText) {
  const std::string directory = DataDirectoryFor(platform::ProgramPath());
  const std::string full = directory + std::string(100000, 'y');
  // Only the run of 'y' goes through the pattern; the directory is prepended by MakeDataPath, so
  // the result should be a prefix of full.
  const std::string result = MakeDataPath("%s", full.c_str() + directory.size());
  EXPECT_GE(result.size(), 260u);
  EXPECT_LT(result.size(), full.size());
  EXPECT_EQ(full.compare(0, result.size(), result), 0);
}

struct DirectoryCase {
  const char* programPath;
  const char* expected;
};

void PrintTo(const DirectoryCase& c, std::ostream* out) { *out << '"' << c.programPath << '"'; }

class DataDirectoryCases : public testing::TestWithParam<DirectoryCase> {};

TEST_P(DataDirectoryCases, Derives) {
  const DirectoryCase& c = GetParam();
  EXPECT_EQ(DataDirectoryFor(c.programPath), c.expected) << c.programPath;
}

// Only the last directory is looked at, and only one level is stripped.
// "/opt/Release/Debug/stackraid" loses Debug but keeps Release, while "Release/stackraid" has
// nothing above it and gives "". The name must match whole, so "MyRelease" and "release.d" stay.
INSTANTIATE_TEST_SUITE_P(
    Table, DataDirectoryCases,
    testing::Values(DirectoryCase{"C:\\game\\Release\\stackraid.exe", "C:\\game\\"},
                    DirectoryCase{"C:\\game\\stackraid.exe", "C:\\game\\"},
                    DirectoryCase{"/opt/game/debug/stackraid", "/opt/game/"},
                    DirectoryCase{"/opt/game/DeBuG/stackraid", "/opt/game/"},
                    DirectoryCase{"/opt/game/bin/stackraid", "/opt/game/bin/"},
                    DirectoryCase{"C:\\game\\RELEASE/stackraid", "C:\\game\\"},
                    DirectoryCase{"/opt/game\\release\\stackraid", "/opt/game\\"},
                    DirectoryCase{"/x/Release", "/x/"},  // Release is the program here
                    DirectoryCase{"Release/stackraid", ""},
                    DirectoryCase{"Debug\\stackraid", ""},
                    DirectoryCase{"/Release/stackraid", "/"},
                    DirectoryCase{"/opt/Release/Debug/stackraid", "/opt/Release/"},
                    DirectoryCase{"/opt/MyRelease/stackraid", "/opt/MyRelease/"},
                    DirectoryCase{"/opt/xdebug/stackraid", "/opt/xdebug/"},
                    DirectoryCase{"/opt/release.d/stackraid", "/opt/release.d/"},
                    DirectoryCase{"stackraid", ""}, DirectoryCase{"", ""}));

// Numbers from user-edited files are held in their range; what gives no
// finite number reads 0.
TEST(ClampedNumbers, HeldInsideTheirRange) {
  EXPECT_EQ(ClampedInt("2147483647", 10, -100, 100), 100);
  // The digits add up to 2 to the 63 unsigned; negated and cast, that is the smallest int64_t,
  // which is then clamped to -100.
  EXPECT_EQ(ClampedInt("-9223372036854775808", 10, -100, 100), -100);
  EXPECT_EQ(ClampedInt("42", 10, -100, 100), 42);
  // The '#' selects hex, so the value is 0x7fffffff, clamped to 255.
  EXPECT_EQ(ClampedInt("#7fffffff", 16, 0, 255), 255);
  EXPECT_EQ(ClampedFloat("1e39", -5, 5), 5);
  EXPECT_EQ(ClampedFloat("-1e400", -5, 5), 0);  // beyond double: no finite number
  // The parser stops at the 'n' at once and returns 0, which is finite and inside the range.
  EXPECT_EQ(ClampedFloat("nan", -5, 5), 0);
  EXPECT_EQ(ClampedFloat("junk", 1, 5), 1);  // 0, then held in the range
  EXPECT_EQ(ClampedFloat("2.5", -5, 5), 2.5);
}

}  // namespace
}  // namespace corvane
