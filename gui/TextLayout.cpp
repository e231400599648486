/*
 * Splits a caption into lines and works out where a block of text sits in a rectangle.
 * BreakIntoLines cuts the text at each line feed and, given a font, hands each piece to
 * WrapParagraph, which fills a line word by word while the font's TextWidth stays within the
 * width. PlaceText joins the horizontal and the vertical placement, each chosen by its own masked
 * bits of the alignment.
 */
#include "gui/TextLayout.h"

#include "gui/GuiMessage.h"
#include "render/common/BasicFont.h"

namespace corvane {
namespace {

// Greedy word wrap of one paragraph (a text without line feeds).
void WrapParagraph(CBasicFont* font, const std::string& paragraph, int width, std::vector<std::string>& lines) {
  std::string line;
  size_t at = 0;
  // The `<=` lets the word after the last blank, or an empty paragraph, be handled once; after it
  // `at` passes the size and the loop ends, so an empty paragraph yields one empty line.
  while (at <= paragraph.size()) {
    size_t end = paragraph.find(' ', at);
    if (end == std::string::npos) end = paragraph.size();
    const std::string word = paragraph.substr(at, end - at);
    const std::string joined = line.empty() ? word : line + " " + word;
    // Only a non-empty line is broken, so an overlong word stands alone and width 0 still ends.
    // With 6-pixel characters and width 42, "one two" is 42 wide and stays; adding "three" makes
    // 78 and breaks.
    if (!line.empty() && font->TextWidth(joined.c_str()) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = joined;
    }
    at = end + 1;
  }
  lines.push_back(line);
}

}  // namespace

std::vector<std::string> BreakIntoLines(CBasicFont* font, const std::string& text, int width) {
  std::vector<std::string> lines;
  // An empty text gives no lines, while a text of a single line feed gives two empty ones.
  if (text.empty()) return lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (font) {
      WrapParagraph(font, paragraph, width, lines);
    } else {
      lines.push_back(paragraph);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

int PlaceHorizontally(const Rect& rect, int textWidth, uint32_t alignment) {
  switch (alignment & gui_align::HorizontalMask) {
    case gui_align::CenterH:
      // Integer halving: a text 40 wide in a rectangle 100 wide at left 10 starts at 10 + 30 = 40;
      // a text wider than the rectangle starts left of it.
      return rect.left + (rect.Width() - textWidth) / 2;
    case gui_align::Right:
      return rect.right - textWidth;
    default:
      return rect.left;
  }
}

int PlaceVertically(const Rect& rect, int textHeight, uint32_t alignment) {
  switch (alignment & gui_align::VerticalMask) {
    case gui_align::CenterV:
      return rect.top + (rect.Height() - textHeight) / 2;
    case gui_align::Bottom:
      return rect.bottom - textHeight;
    default:
      return rect.top;
  }
}

Point PlaceText(const Rect& rect, int textWidth, int textHeight, uint32_t alignment) {
  return {PlaceHorizontally(rect, textWidth, alignment), PlaceVertically(rect, textHeight, alignment)};
}

}  // namespace corvane
