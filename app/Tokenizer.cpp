#include "app/Tokenizer.h"

#include "base/Log.h"
#include "text/Strings.h"

namespace corvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIdentifierCharacter(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0xE4: case 0xF6: case 0xFC:  // a, o, u umlaut
    case 0xC4: case 0xD6: case 0xDC:  // A, O, U umlaut
    case 0xDF:                        // sharp s
      return true;
    default:
      return c == '_' || IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
}

bool StartsWith(const std::string& text, size_t position, const std::string& prefix) {
  return text.compare(position, prefix.size(), prefix) == 0;
}

// The length of the line break at the position: 1 for "\n", 2 for "\r\n",
// 0 when there is none.
size_t LineBreakLength(const std::string& text, size_t position) {
  if (text[position] == '\n') return 1;
  return StartsWith(text, position, "\r\n") ? 2 : 0;
}

// Each reader starts at the token's first character and leaves the position
// after the token.

// "//" up to the end of the line, or "/*" up to and including "*/" (to the
// end of the text when it is never closed).
Token ReadComment(const std::string& text, size_t& position) {
  size_t end;
  if (text[position + 1] == '/') {
    end = text.find_first_of("\r\n", position);
  } else {
    end = text.find("*/", position + 2);
    if (end != std::string::npos) end += 2;
  }
  if (end == std::string::npos) end = text.size();
  Token token{token_kind::Comment, text.substr(position, end - position)};
  position = end;
  return token;
}

Token ReadNumber(const std::string& text, size_t& position) {
  const size_t start = position;
  while (position < text.size() && (IsDigit(text[position]) || text[position] == '.')) ++position;
  Token token;
  token.text = text.substr(start, position - start);
  if (token.text.find('.') != std::string::npos) {
    token.kind = token_kind::Float;
    token.floatValue = StringToFloat(token.text);
  } else {
    token.kind = token_kind::Integer;
    token.integerValue = StringToInt(token.text, 10);
  }
  return token;
}

char Unescaped(char c) {
  switch (c) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return c;  // quote, backslash and every other character stand for themselves
  }
}

// A constant between double quotes; the token holds its characters. A line
// break or the end of the text before the closing quote gives a token of
// kind Other with the characters read so far.
Token ReadString(const std::string& text, size_t& position, bool escapes) {
  Token token{token_kind::String, {}};
  ++position;
  while (position < text.size()) {
    const char c = text[position];
    if (c == '"') {
      ++position;
      return token;
    }
    if (c == '\n' || c == '\r') {
      LogInfo("Tokenizer: Fehler! Zeilenumbruch innerhalb einer Konstanten!\"%s\"...",
              token.text.c_str());
      token.kind = token_kind::Other;
      return token;
    }
    if (c == '\\' && escapes && position + 1 < text.size()) {
      token.text += Unescaped(text[position + 1]);
      position += 2;
    } else {
      token.text += c;
      ++position;
    }
  }
  token.kind = token_kind::Other;
  return token;
}

}  // namespace

Tokenizer::Tokenizer() {
  for (const char* op : {"==", "!=", "<=", ">=", "&&", "||", "!", ">", "<", "=", "#", "|", "/",
                         "*", ",", ";", "+", ":", "}", "{", "]", "[", ")", "(", ".", "-", "&",
                         "%", "^", "~", "?"}) {
    AddOperator(op);
  }
}

int Tokenizer::Register(std::map<std::string, int>& table, const std::string& text) {
  const auto [entry, added] = table.try_emplace(text, nextId_);
  if (added) ++nextId_;
  return entry->second;
}

int Tokenizer::AddKeyword(const std::string& word) { return Register(keywords_, word); }

int Tokenizer::AddOperator(const std::string& text) {
  return text.empty() ? 0 : Register(operators_, text);
}

int Tokenizer::OperatorId(const std::string& text) const {
  const auto entry = operators_.find(text);
  return entry == operators_.end() ? 0 : entry->second;
}

void Tokenizer::SetEscapes(bool enabled) { escapes_ = enabled; }

std::pair<int, size_t> Tokenizer::MatchOperator(const std::string& text, size_t position) const {
  std::pair<int, size_t> best{0, 0};
  for (const auto& [op, id] : operators_) {
    if (op.size() > best.second && StartsWith(text, position, op)) best = {id, op.size()};
  }
  return best;
}

std::vector<Token> Tokenizer::Tokenize(const std::string& text) const {
  std::vector<Token> tokens;
  size_t position = 0;
  while (position < text.size()) {
    const char c = text[position];
    if (c == ' ' || c == '\t') {
      ++position;
    } else if (StartsWith(text, position, "//") || StartsWith(text, position, "/*")) {
      tokens.push_back(ReadComment(text, position));
    } else if (const size_t lineBreak = LineBreakLength(text, position); lineBreak > 0) {
      tokens.push_back({token_kind::LineBreak, "\n"});
      position += lineBreak;
    } else if (IsDigit(c)) {
      tokens.push_back(ReadNumber(text, position));
    } else if (IsIdentifierCharacter(c)) {
      const size_t start = position;
      while (position < text.size() && IsIdentifierCharacter(text[position])) ++position;
      std::string word = text.substr(start, position - start);
      const auto keyword = keywords_.find(word);
      tokens.push_back({keyword == keywords_.end() ? token_kind::Identifier : keyword->second,
                        std::move(word)});
    } else if (c == '"') {
      tokens.push_back(ReadString(text, position, escapes_));
    } else if (const auto [id, length] = MatchOperator(text, position); id != 0) {
      tokens.push_back({id, text.substr(position, length)});
      position += length;
    } else {
      tokens.push_back({token_kind::Other, std::string(1, c)});
      ++position;
    }
  }
  return tokens;
}

}  // namespace corvane
