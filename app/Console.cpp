/*
 * Keeps the newest MaxLines output lines and draws them from the bottom of the client area
 * upwards, followed by the input line with a "_" cursor at a fixed height. The constructor
 * registers the command keywords with the tokenizer that ExecuteLine uses before calling
 * OnCommand.
 */
#include "app/Console.h"

#include <cstdarg>
#include <cstdio>

#include "platform/Paint.h"
#include "render/common/IRenderer2d.h"

namespace corvane {
namespace {
constexpr int LineSpacing = 14;
constexpr int BottomMargin = 30;  // the newest line sits this far above the bottom
constexpr int LeftMargin = 4;
constexpr int InputLineY = 465;
constexpr uint32_t LineColour = 0xFFFF00FF;  // output lines over the game
constexpr uint32_t White = 0xFFFFFFFF;       // the input line; all text without a renderer
}  // namespace

CConsole::CConsole() {
  // KeywordId(i) gives the id of the i-th word in this list.
  for (const char* keyword : {"set", "inc", "dec", "erase", "toggle", "quit", "help", "sound", "play", "stop", "loop",
                              "info"})
    keywordIds_.push_back(tokenizer_.AddKeyword(keyword));
}

void CConsole::ExecuteLine(const char* line) {
  if (!line) return;
  OnCommand(tokenizer_.Tokenize(line), line);
}

void CConsole::Print(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // Measured on a copy, since a va_list that one vsnprintf has consumed cannot be passed to
  // another.
  int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(needed > 0 ? static_cast<size_t>(needed) : 0, '\0');
  // size() + 1 lets the terminating NUL land on the string's own terminator slot; a format error
  // leaves an empty line.
  if (needed > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  lines_.push_back(std::move(text));
  while (lines_.size() > MaxLines) lines_.pop_front();
}

template <typename DrawLine>
void CConsole::ForEachVisibleLine(int clientHeight, DrawLine drawLine) const {
  int y = clientHeight - BottomMargin;
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
    drawLine(y, *line);
    y -= LineSpacing;
    // Trace for height 480: lines go at 450, 436, ... down to -12; the next would be at -26, below
    // -14.
    if (y < -LineSpacing) break;
  }
}

void CConsole::Draw(IRenderer2d* renderer, CBasicFont* font, int clientHeight, const std::string& inputLine) const {
  ForEachVisibleLine(clientHeight, [&](int y, const std::string& line) {
    renderer->DrawText(font, LeftMargin, y, line.c_str(), LineColour);
  });
  renderer->DrawText(font, LeftMargin, InputLineY, (inputLine + "_").c_str(), White);
}

void CConsole::Draw(platform::WindowPainter& painter, int clientHeight, const std::string& inputLine) const {
  ForEachVisibleLine(clientHeight, [&](int y, const std::string& line) {
    painter.DrawText(LeftMargin, y, line.c_str(), White);
  });
  painter.DrawText(LeftMargin, InputLineY, (inputLine + "_").c_str(), White);
}

}  // namespace corvane
