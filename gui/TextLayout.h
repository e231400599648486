#pragma once
// Placing captions: breaking a text into lines for a width, and where a
// text of a given size goes inside a rectangle for an alignment.
#include <cstdint>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace corvane {

class CBasicFont;

// Lines end at line feeds; with a font, words (separated by blanks) are also
// wrapped so that a line stays within the width. A word wider than the width
// stands alone on its line. An empty text gives no lines; without a font each
// piece between line feeds is one line.
std::vector<std::string> BreakIntoLines(CBasicFont* font, const std::string& text, int width);

// The top-left corner for a text of that size in the rectangle: by the
// horizontal bits of the alignment centred, right or left, by the vertical
// bits centred, bottom or top (gui_align).
Point PlaceText(const Rect& rect, int textWidth, int textHeight, uint32_t alignment);
// The horizontal and the vertical half of PlaceText alone.
int PlaceHorizontally(const Rect& rect, int textWidth, uint32_t alignment);
int PlaceVertically(const Rect& rect, int textHeight, uint32_t alignment);

}  // namespace corvane
