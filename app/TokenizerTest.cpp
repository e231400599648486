/*
 * Checks Tokenizer against a table of inputs and expected tokens, then in separate tests checks
 * the logged error for a broken string, number values, operator ids, keywords, longest-match
 * operators and disabled escapes. Table rows name operators by their text. The test turns that
 * text into ids through OperatorId on the same default-constructed tokenizer, so expected kinds
 * follow whatever ids registration handed out. Each row runs as its own parameterized test, named
 * after the row.
 */
#include "app/Tokenizer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

// Expected tokens name operators by their text; the kind is looked up.
constexpr int Operator = -1;

// One expected token: kind is a token_kind value or Operator, and in the Operator case text also
// picks the id.
struct Expected {
  int kind;
  std::string text;
};

// name becomes the test-name suffix through the instantiation's name generator, so each name must
// be unique and made of letters, digits or underscores only.
struct Case {
  const char* name;
  std::string input;
  std::vector<Expected> tokens;
};

// Lets gtest print a failing parameter as its row name instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class TokenizerCases : public testing::TestWithParam<Case> {};

TEST_P(TokenizerCases, Splits) {
  const Case& c = GetParam();
  const Tokenizer tokenizer;
  const std::vector<Token> tokens = tokenizer.Tokenize(c.input);
  // The size is asserted first so the loop never indexes past either vector; a wrong count gives
  // one failure instead of a cascade.
  ASSERT_EQ(tokens.size(), c.tokens.size());
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Expected& expected = c.tokens[i];
    // Operator ids come from the tokenizer under test; an unregistered text gives 0, which never
    // matches a real token kind.
    const int kind = expected.kind == Operator ? tokenizer.OperatorId(expected.text) : expected.kind;
    EXPECT_EQ(tokens[i].kind, kind) << "token " << i;
    EXPECT_EQ(tokens[i].text, expected.text) << "token " << i;
  }
}

using namespace token_kind;

// Traces: "12abc" gives Integer 12 and then an identifier, because a number stops at the first
// character that is neither a digit nor a dot. "7." is a Float, since any dot makes one. In "//
// note\r\n" the comment stops at \r, so \r\n becomes one LineBreak. A lone \r is no line break and
// no operator, so it falls to Other. "=-" is not registered, so "y=-2" gives "=" then "-".
INSTANTIATE_TEST_SUITE_P(
    Table, TokenizerCases,
    testing::Values(
        Case{"Empty", "", {}},
        Case{"BlanksAndTabs", " \t a \t", {{Identifier, "a"}}},
        Case{"Identifiers", "gr\xF6\xDF" "e \xC4_\xD6\xDC\xE4\xFC" "1 _x9",
             {{Identifier, "gr\xF6\xDF" "e"}, {Identifier, "\xC4_\xD6\xDC\xE4\xFC" "1"},
              {Identifier, "_x9"}}},
        Case{"NumberThenIdentifier", "12abc", {{Integer, "12"}, {Identifier, "abc"}}},
        Case{"Numbers", "42 3.25 7.", {{Integer, "42"}, {Float, "3.25"}, {Float, "7."}}},
        Case{"Escapes", "\"a\\tb\"", {{String, "a\tb"}}},
        Case{"AllEscapes", "\"q\\\"x\\\\y\\n\\r\\z\" b",
             {{String, "q\"x\\y\n\rz"}, {Identifier, "b"}}},
        Case{"EmptyString", "\"\"", {{String, ""}}},
        Case{"UnterminatedAtEnd", "x \"abc", {{Identifier, "x"}, {Other, "abc"}}},
        Case{"LineComment", "a // note\nb",
             {{Identifier, "a"}, {Comment, "// note"}, {LineBreak, "\n"}, {Identifier, "b"}}},
        Case{"LineCommentBeforeCrLf", "// note\r\n", {{Comment, "// note"}, {LineBreak, "\n"}}},
        Case{"BlockComment", "a /* x\ny */b",
             {{Identifier, "a"}, {Comment, "/* x\ny */"}, {Identifier, "b"}}},
        Case{"OpenBlockComment", "/* open", {{Comment, "/* open"}}},
        Case{"LineBreaks", "a\r\nb\nc",
             {{Identifier, "a"}, {LineBreak, "\n"}, {Identifier, "b"}, {LineBreak, "\n"},
              {Identifier, "c"}}},
        Case{"LoneCarriageReturn", "a\rb", {{Identifier, "a"}, {Other, "\r"}, {Identifier, "b"}}},
        Case{"Operators", "x>=1;y=-2/z",
             {{Identifier, "x"}, {Operator, ">="}, {Integer, "1"}, {Operator, ";"},
              {Identifier, "y"}, {Operator, "="}, {Operator, "-"}, {Integer, "2"},
              {Operator, "/"}, {Identifier, "z"}}},
        Case{"OtherCharacters", "@ $\x80", {{Other, "@"}, {Other, "$"}, {Other, "\x80"}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The string breaks at \r\n, so it ends as Other holding "abc". The \r\n then becomes one
// LineBreak and "def" is read as an identifier. The logged line quotes the text read so far.
TEST(TokenizerTest, LineBreakInsideAStringIsLogged) {
  test::ViewerListener viewer;
  ASSERT_TRUE(viewer.IsListening());
  const std::vector<Token> tokens = Tokenizer().Tokenize("say \"abc\r\ndef");
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[1].kind, Other);
  EXPECT_EQ(tokens[1].text, "abc");
  EXPECT_EQ(tokens[2].kind, LineBreak);
  EXPECT_EQ(tokens[3].text, "def");
  EXPECT_EQ(viewer.Lines(), std::vector<std::string>{
                                "Tokenizer: Fehler! Zeilenumbruch innerhalb einer Konstanten!"
                                "\"abc\"...\n"});
}

TEST(TokenizerTest, NumbersCarryTheirValues) {
  // "007" shows that leading zeros are read in base 10, giving 7.
  const std::vector<Token> tokens = Tokenizer().Tokenize("42 3.25 007");
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[0].integerValue, 42);
  EXPECT_DOUBLE_EQ(tokens[1].floatValue, 3.25);
  EXPECT_EQ(tokens[2].integerValue, 7);
}

TEST(TokenizerTest, ListedSingleCharacterOperatorsHaveTheirOwnIds) {
  const Tokenizer tokenizer;
  std::set<int> ids;
  // These are 20 of the constructor's single characters; & % ^ ~ ? are not included.
  for (const char c : std::string("!><=#|/*,;+:}{][)(.-")) {
    const std::vector<Token> tokens = tokenizer.Tokenize(std::string(1, c));
    ASSERT_EQ(tokens.size(), 1u) << c;
    EXPECT_GE(tokens[0].kind, FirstRegistered) << c;
    EXPECT_EQ(tokens[0].kind, tokenizer.OperatorId(std::string(1, c))) << c;
    ids.insert(tokens[0].kind);
  }
  // 20 distinct ids for 20 characters means no two of these operators share an id.
  EXPECT_EQ(ids.size(), 20u);
}

TEST(TokenizerTest, KeywordsTakeTheirIdAsKind) {
  Tokenizer tokenizer;
  const int set = tokenizer.AddKeyword("set");
  const int quit = tokenizer.AddKeyword("quit");
  EXPECT_EQ(tokenizer.AddKeyword("set"), set);
  EXPECT_NE(set, quit);
  EXPECT_GE(set, FirstRegistered);
  // Registering "=" again returns its existing id, and keywords draw from the same counter, so no
  // keyword id equals an operator id.
  EXPECT_EQ(tokenizer.OperatorId("="), tokenizer.AddOperator("="));
  EXPECT_NE(set, tokenizer.OperatorId("="));

  // "settings" stays an identifier because the whole word is read before the keyword lookup, so a
  // keyword never matches a prefix.
  const std::vector<Token> tokens = tokenizer.Tokenize("set Set settings quit");
  ASSERT_EQ(tokens.size(), 4u);
  EXPECT_EQ(tokens[0].kind, set);
  EXPECT_EQ(tokens[1].kind, Identifier);  // keywords are case-sensitive
  EXPECT_EQ(tokens[2].kind, Identifier);
  EXPECT_EQ(tokens[3].kind, quit);
}

TEST(TokenizerTest, LongestOperatorWins) {
  Tokenizer tokenizer;
  const int arrow = tokenizer.AddOperator("->");
  EXPECT_EQ(tokenizer.AddOperator("->"), arrow);
  // At "a->b" both the built-in "-" and the new "->" match; MatchOperator keeps the longer one.
  const std::vector<Token> tokens = tokenizer.Tokenize("a->b");
  ASSERT_EQ(tokens.size(), 3u);
  EXPECT_EQ(tokens[1].kind, arrow);
  EXPECT_EQ(tokens[1].text, "->");
}

TEST(TokenizerTest, EscapesCanBeSwitchedOff) {
  Tokenizer tokenizer;
  tokenizer.SetEscapes(false);
  // The input holds literal backslashes. With escapes off, the backslash before the quote is kept,
  // the quote closes the string, and c follows as an identifier.
  const std::vector<Token> tokens = tokenizer.Tokenize("\"a\\tb\\\" c");
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(tokens[0].kind, String);
  EXPECT_EQ(tokens[0].text, "a\\tb\\");
  EXPECT_EQ(tokens[1].text, "c");
}

}  // namespace
}  // namespace corvane
