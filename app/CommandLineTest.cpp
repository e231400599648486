/*
 * Tests the command-line splitting against table-driven cases covering blank input, quoting,
 * unclosed quotes and empty names. It also checks that the process argument list starts with the
 * running program.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/System.h"

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

struct SplitCase {
  const char* text;
  Strings expected;
};
// Prints a case's text in brackets so leading and trailing spaces show in failure messages.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << "[" << c.text << "]"; }

class SplitCommandLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, SplitsAtSpacesOutsideQuotes) {
  EXPECT_EQ(SplitCommandLine(GetParam().text), GetParam().expected);
}

// An unclosed quote takes the rest of the line, but only a non-empty remainder becomes an
// argument, as the two unclosed-quote cases show; % signs pass through untouched.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitCommandLineTest,
    ::testing::Values(SplitCase{"", {}},
                      SplitCase{"   ", {}},
                      SplitCase{"game.exe /log:Render", {"game.exe", "/log:Render"}},
                      SplitCase{"  a   b  ", {"a", "b"}},
                      SplitCase{R"(game.exe "C:\My Games\x" b)", {"game.exe", R"(C:\My Games\x)", "b"}},
                      SplitCase{R"(a "" b)", {"a", "", "b"}},
                      SplitCase{R"("")", {""}},
                      SplitCase{R"(a"b c"d)", {"ab c", "d"}},
                      SplitCase{R"(a "b c)", {"a", "b c"}},
                      SplitCase{R"(a ")", {"a"}},
                      SplitCase{"100% %s %d%%", {"100%", "%s", "%d%%"}}));

struct ChannelCase {
  const char* list;
  Strings expected;
};
void PrintTo(const ChannelCase& c, std::ostream* out) { *out << "[" << c.list << "]"; }

class SplitChannelListTest : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(SplitChannelListTest, SplitsAtCommasAndSkipsEmptyNames) {
  EXPECT_EQ(SplitChannelList(GetParam().list), GetParam().expected);
}

// Empty names from doubled, leading or trailing commas are dropped.
INSTANTIATE_TEST_SUITE_P(Lists, SplitChannelListTest,
                         ::testing::Values(ChannelCase{"", {}},
                                           ChannelCase{"Render", {"Render"}},
                                           ChannelCase{"Render,Sound", {"Render", "Sound"}},
                                           ChannelCase{"a,,b,", {"a", "b"}},
                                           ChannelCase{",Renderer.Full", {"Renderer.Full"}}));

TEST(ReadProcessArguments, StartsWithTheProgramItself) {
  Strings arguments = ReadProcessArguments();
  ASSERT_FALSE(arguments.empty());
  const std::string& program = platform::ProgramPath();
  // Only the file names are compared; with no slash, rfind gives npos and npos + 1 wraps to 0,
  // taking the whole string.
  const std::string programFile = program.substr(program.rfind('/') + 1);
  const std::string& first = arguments.front();
  EXPECT_EQ(first.substr(first.rfind('/') + 1), programFile);
}

}  // namespace
}  // namespace corvane
