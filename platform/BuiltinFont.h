#pragma once
// The project's own bitmap font: one fixed cell size, one bit per pixel.
// It paints the loading screen and the console before a renderer exists and
// becomes the renderers' default GUI font.
#include <cstdint>

namespace platform::builtin_font {

constexpr int CellHeight = 14;  // line height: console lines are 14 pixels apart
constexpr int MaxGlyphWidth = 8;

struct Glyph {
  uint8_t advance;               // pixels from this letter to the next
  uint8_t rows[CellHeight];      // bit 7 is the leftmost pixel
};

// The glyph of an ISO-8859-1 character. Characters without a design of their
// own get the replacement box; the space has an empty glyph.
const Glyph& GlyphFor(uint8_t character);
// True when the character has a designed glyph (not the replacement box).
bool HasGlyph(uint8_t character);
// Width in pixels of a line of text.
int TextWidth(const char* text);

}  // namespace platform::builtin_font
