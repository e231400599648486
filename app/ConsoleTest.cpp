/*
 * Tests the console's line cap, printf-style formatting, keyword registration, how ExecuteLine
 * reaches OnCommand, and drawing. Drawing is checked by comparing the exact text of each call a
 * recording renderer logs. RecordingConsole keeps each OnCommand call so its tokens and line can
 * be inspected.
 */
#include "app/Console.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/RecordingRenderer.h"

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

class RecordingConsole : public CConsole {
 public:
  struct Call {
    std::vector<Token> tokens;
    std::string line;
  };

  // Stores copies, since the arguments are only references during the call.
  void OnCommand(const std::vector<Token>& tokens, const std::string& line) override {
    calls.push_back({tokens, line});
  }

  std::vector<Call> calls;
};

void PrintNumberedLines(CConsole& console, int count) {
  for (int i = 0; i < count; ++i) console.Print("line %d", i);
}

TEST(Console, PrintKeepsTheNewest49Lines) {
  CConsole console;
  PrintNumberedLines(console, 60);
  ASSERT_EQ(console.Lines().size(), 49u);
  EXPECT_EQ(console.Lines().front(), "line 11");
  EXPECT_EQ(console.Lines().back(), "line 59");
}

TEST(Console, PrintFormatsLikePrintf) {
  CConsole console;
  console.Print("%s set to %s", "Windowed", "No");
  console.Print("%d%%", 50);
  EXPECT_EQ(console.Lines(), (std::deque<std::string>{"Windowed set to No", "50%"}));
}

TEST(Console, KeywordsAreRegisteredWithTheTokenizerInOrder) {
  CConsole console;
  const Strings words{"set", "inc", "dec", "erase", "toggle", "quit", "help", "sound", "play", "stop", "loop", "info"};
  for (size_t i = 0; i < words.size(); ++i) {
    // Expects registering a word again to return the id it already has, and ids to grow in
    // registration order.
    EXPECT_EQ(console.GetTokenizer().AddKeyword(words[i]), console.KeywordId(i)) << words[i];
    if (i > 0) {
      EXPECT_GT(console.KeywordId(i), console.KeywordId(i - 1)) << words[i];
    }
  }
}

TEST(Console, ExecuteLineHandsTheTokensAndTheLineToOnCommand) {
  RecordingConsole console;
  console.ExecuteLine("set speed 5");
  ASSERT_EQ(console.calls.size(), 1u);
  const RecordingConsole::Call& call = console.calls[0];
  EXPECT_EQ(call.line, "set speed 5");
  ASSERT_EQ(call.tokens.size(), 3u);
  // The first keyword registered, "set", gives index 0.
  EXPECT_EQ(call.tokens[0].kind, console.KeywordId(0));
  EXPECT_EQ(call.tokens[1].kind, token_kind::Identifier);
  EXPECT_EQ(call.tokens[1].text, "speed");
  EXPECT_EQ(call.tokens[2].kind, token_kind::Integer);
  EXPECT_EQ(call.tokens[2].integerValue, 5);
}

TEST(Console, ExecuteLineCallsOnCommandAlsoWithoutTokensButNotForNull) {
  RecordingConsole console;
  console.ExecuteLine("");
  console.ExecuteLine("   ");
  console.ExecuteLine(nullptr);
  // Blank lines still reach OnCommand with no tokens; only null returns before tokenizing.
  ASSERT_EQ(console.calls.size(), 2u);
  EXPECT_TRUE(console.calls[0].tokens.empty());
  EXPECT_EQ(console.calls[1].line, "   ");
  EXPECT_TRUE(console.calls[1].tokens.empty());
}

struct DrawCase {
  int lineCount;
  int clientHeight;
  std::string input;
  Strings expected;
};
// Names a case by its line count and height in failure output.
void PrintTo(const DrawCase& c, std::ostream* out) {
  *out << c.lineCount << " lines, height " << c.clientHeight;
}

class ConsoleDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ConsoleDrawTest, DrawsFromTheNewestLineUpwardsThenTheInputLine) {
  CConsole console;
  PrintNumberedLines(console, GetParam().lineCount);
  test::RecordingRenderer renderer;
  CBasicFont* font = renderer.CreateDefaultFont();
  // Drops the call that created the font, so only the drawing calls are compared.
  renderer.ClearCalls();

  console.Draw(&renderer, font, GetParam().clientHeight, GetParam().input);
  EXPECT_EQ(renderer.Calls(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleDrawTest,
    ::testing::Values(
        DrawCase{0, 480, "", {R"(DrawText(font,4,465,"_",0xFFFFFFFF))"}},
        DrawCase{3,
                 480,
                 "quit",
                 {R"(DrawText(font,4,450,"line 2",0xFFFF00FF))", R"(DrawText(font,4,436,"line 1",0xFFFF00FF))",
                  R"(DrawText(font,4,422,"line 0",0xFFFF00FF))", R"(DrawText(font,4,465,"quit_",0xFFFFFFFF))"}},
        // The line at y = -14 is still drawn; the next one would be at -28.
        DrawCase{10,
                 100,
                 "x",
                 {R"(DrawText(font,4,70,"line 9",0xFFFF00FF))", R"(DrawText(font,4,56,"line 8",0xFFFF00FF))",
                  R"(DrawText(font,4,42,"line 7",0xFFFF00FF))", R"(DrawText(font,4,28,"line 6",0xFFFF00FF))",
                  R"(DrawText(font,4,14,"line 5",0xFFFF00FF))", R"(DrawText(font,4,0,"line 4",0xFFFF00FF))",
                  R"(DrawText(font,4,-14,"line 3",0xFFFF00FF))", R"(DrawText(font,4,465,"x_",0xFFFFFFFF))"}},
        DrawCase{4,
                 20,
                 "",
                 {R"(DrawText(font,4,-10,"line 3",0xFFFF00FF))", R"(DrawText(font,4,465,"_",0xFFFFFFFF))"}}));

// A 49-line console on a 480 window shows only 34 lines: 450 - 14 * 33 = -12 is the last drawn,
// and the next, -26, is below -14.
TEST(Console, FullConsoleOnA480WindowDrawsTheLinesDownToYMinus12) {
  CConsole console;
  PrintNumberedLines(console, 49);
  test::RecordingRenderer renderer;
  CBasicFont* font = renderer.CreateDefaultFont();
  renderer.ClearCalls();

  console.Draw(&renderer, font, 480, "");
  Strings calls = renderer.CallsNamed("DrawText");
  ASSERT_EQ(calls.size(), 35u);  // y = 450, 436, ..., -12 and the input line
  EXPECT_EQ(calls[0], R"(DrawText(font,4,450,"line 48",0xFFFF00FF))");
  // calls[33] is the 34th line down, and 48 - 33 = 15.
  EXPECT_EQ(calls[33], R"(DrawText(font,4,-12,"line 15",0xFFFF00FF))");
}

}  // namespace
}  // namespace corvane
