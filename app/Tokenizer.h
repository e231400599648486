#pragma once
// Splits a command line into tokens: identifiers (with the German letters of
// ISO-8859-1), keywords, integers, floating-point numbers, string constants,
// comments, line breaks and operators.
#include <cstdint>
#include <map>
#include <utility>
#include <string>
#include <vector>

namespace corvane {

namespace token_kind {
constexpr int Identifier = 1;
constexpr int Integer = 2;
constexpr int Float = 3;
constexpr int String = 4;
constexpr int Other = 5;  // any other single character, or an unterminated string
constexpr int LineBreak = 6;
constexpr int Comment = 7;
// Keywords and operators get ids from this one upwards, from one counter.
constexpr int FirstRegistered = 8;
}  // namespace token_kind

struct Token {
  int kind = 0;
  std::string text;
  int64_t integerValue = 0;  // set for Integer tokens
  double floatValue = 0.0;   // set for Float tokens
};

class Tokenizer {
 public:
  // Registers the operators: the single characters
  // ! > < = # | / * , ; + : } { ] [ ) ( . - & % ^ ~ ? and the pairs
  // == != <= >= && ||.
  Tokenizer();

  // The id that tokens of this word get as kind; a word registered before
  // keeps its id. Keywords compare case-sensitively.
  int AddKeyword(const std::string& word);
  // The id of an operator; the longest registered operator at a position
  // wins. An operator registered before keeps its id.
  int AddOperator(const std::string& text);
  // The id of a registered operator, 0 for an unknown one.
  int OperatorId(const std::string& text) const;

  // Whether a backslash in a string constant escapes the next character
  // (on by default).
  void SetEscapes(bool enabled);

  std::vector<Token> Tokenize(const std::string& text) const;

 private:
  int Register(std::map<std::string, int>& table, const std::string& text);
  // The operator id and length of the longest operator at the position;
  // id 0 when none matches.
  std::pair<int, size_t> MatchOperator(const std::string& text, size_t position) const;

  int nextId_ = token_kind::FirstRegistered;
  bool escapes_ = true;
  std::map<std::string, int> keywords_;
  std::map<std::string, int> operators_;
};

}  // namespace corvane
