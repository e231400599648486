#pragma once
// The in-game console: the newest output lines, shown over the game on F11,
// and the keyword table and tokenizer for structured command lines.
#include <deque>
#include <string>
#include <vector>

#include "app/Tokenizer.h"

namespace platform {
class WindowPainter;
}

namespace corvane {

class IRenderer2d;
class CBasicFont;

class CConsole {
 public:
  static constexpr size_t MaxLines = 49;

  CConsole();
  virtual ~CConsole() = default;

  // Tokenizes a line and hands the tokens to OnCommand.
  virtual void ExecuteLine(const char* line);
  virtual void OnCommand(const std::vector<Token>& tokens, const std::string& line) { (void)tokens, (void)line; }

  void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  const std::deque<std::string>& Lines() const { return lines_; }

  // Draws the lines from the newest upwards and the input line with its
  // cursor, through the renderer or straight into the window.
  void Draw(IRenderer2d* renderer, CBasicFont* font, int clientHeight, const std::string& inputLine) const;
  void Draw(platform::WindowPainter& painter, int clientHeight, const std::string& inputLine) const;

  Tokenizer& GetTokenizer() { return tokenizer_; }
  int KeywordId(size_t index) const { return keywordIds_[index]; }

 private:
  template <typename DrawLine>
  void ForEachVisibleLine(int clientHeight, DrawLine drawLine) const;

  std::deque<std::string> lines_;
  std::vector<int> keywordIds_;
  Tokenizer tokenizer_;
};

}  // namespace corvane
