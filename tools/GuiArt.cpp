#include "tools/GuiArt.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "imaging/FormatBMP.h"
#include "imaging/FormatIGF.h"
#include "platform/BuiltinFont.h"

namespace stackraid::gui_art {
namespace {

using corvane::ImageData;
namespace glyphs = platform::builtin_font;

// Glyph rows with room for the bold stroke: bit 15 is the leftmost pixel.
using GlyphRows = std::array<uint16_t, glyphs::CellHeight>;
constexpr int GlyphRowWidth = 16;

// A picture of 32-bit pixels filled with one colour; the drawing works on
// it and converts it to 24 bits at the end.
ImageData Canvas(int width, int height, uint32_t colour) {
  ImageData canvas;
  canvas.CreateData(width, height, corvane::IF_X8R8G8B8);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) *reinterpret_cast<uint32_t*>(canvas.GetPixelAddress(x, y)) = colour;
  }
  return canvas;
}

void Put(ImageData& canvas, int x, int y, uint32_t colour) {
  *reinterpret_cast<uint32_t*>(canvas.GetPixelAddress(x, y)) = colour;
}

ImageData Finished(ImageData canvas) {
  canvas.ConvertSelfTo(corvane::IF_R8G8B8);
  return canvas;
}

uint8_t InkedColumns(const glyphs::Glyph& glyph) {
  uint8_t columns = 0;
  for (uint8_t row : glyph.rows) columns |= row;
  return columns;
}

// The built-in glyph of a code, bold: every pixel doubled to the right where
// that keeps a gap open, so that its strokes stand out over the game and
// fine patterns stay readable. The one first gets a foot as
// wide as the zero, so that every digit is equally wide and numbers keep
// their place as they count.
GlyphRows GlyphOf(uint8_t code) {
  std::array<uint8_t, glyphs::CellHeight> thin;
  std::copy(std::begin(glyphs::GlyphFor(code).rows), std::end(glyphs::GlyphFor(code).rows), thin.begin());
  if (code == '1') {
    int baseline = glyphs::CellHeight - 1;
    while (baseline > 0 && thin[baseline] == 0) --baseline;
    thin[baseline] |= InkedColumns(glyphs::GlyphFor('0'));
  }
  GlyphRows rows;
  for (int y = 0; y < glyphs::CellHeight; ++y) {
    const auto wide = static_cast<uint16_t>(thin[y] << 8);
    const auto gapKeeping = static_cast<uint16_t>(wide >> 1 & ~(wide << 1));  // left set, right clear
    rows[y] = static_cast<uint16_t>(wide | gapKeeping);
  }
  return rows;
}

bool Inked(const GlyphRows& rows, int x, int y) {
  return x >= 0 && x < GlyphRowWidth && y >= 0 && y < glyphs::CellHeight && (rows[y] & (0x8000 >> x)) != 0;
}

bool NextToInk(const GlyphRows& rows, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (Inked(rows, x + dx, y + dy)) return true;
    }
  }
  return false;
}

// The glyph one pixel in from the cell's top-left corner, so that its
// outline stays inside the cell. Codes without a design (the control
// codes) stay empty.
void DrawLetter(ImageData& grid, int code) {
  if (!glyphs::HasGlyph(static_cast<uint8_t>(code))) return;
  const GlyphRows rows = GlyphOf(static_cast<uint8_t>(code));
  const int cellX = (code % 16) * FontCellWidth;
  const int cellY = (code / 16) * FontCellHeight;
  for (int y = 0; y < FontCellHeight; ++y) {
    for (int x = 0; x < FontCellWidth; ++x) {
      if (Inked(rows, x - 1, y - 1)) {
        Put(grid, cellX + x, cellY + y, FontFill);
      } else if (NextToInk(rows, x - 1, y - 1)) {
        Put(grid, cellX + x, cellY + y, FontOutline);
      }
    }
  }
}

struct ButtonLook {
  uint32_t face;
  uint32_t topLeft, bottomRight;  // the bevel: raised, or sunken when pressed
  uint32_t arrow;
  int shift;  // a pressed arrow sinks by a pixel
};

// Normal, mouse over, pressed: the columns of the picture.
constexpr ButtonLook Looks[] = {
    {0x3C4A64, 0x7E90B4, 0x1E2536, 0xD8E0F0, 0},
    {0x4E6490, 0xA8BCE6, 0x26304A, 0xFFFFFF, 0},
    {0x2E3A50, 0x161C28, 0x5A6A88, 0xFFFFFF, 1},
};
constexpr uint32_t Rim = 0x0A0D14;
constexpr int BevelWidth = 2;
constexpr int ArrowRows = 5;
constexpr int ArrowTop = (ButtonSize - ArrowRows) / 2;

uint32_t FrameColour(const ButtonLook& look, int x, int y) {
  const int last = ButtonSize - 1;
  const int fromTopLeft = std::min(x, y);
  const int fromBottomRight = std::min(last - x, last - y);
  const int depth = std::min(fromTopLeft, fromBottomRight);  // pixels in from the nearest edge
  if (depth == 0) return Rim;
  if (depth > BevelWidth) return look.face;
  return fromTopLeft <= fromBottomRight ? look.topLeft : look.bottomRight;
}

// An arrow pointing up: rows widening by a pixel on each side, centred.
bool UpArrowAt(int x, int y) {
  const int row = y - ArrowTop;
  if (row < 0 || row >= ArrowRows) return false;
  const int half = row + 1;
  return x >= ButtonSize / 2 - half && x < ButtonSize / 2 + half;
}

void DrawButton(ImageData& picture, int left, int top, const ButtonLook& look, bool pointsUp) {
  for (int y = 0; y < ButtonSize; ++y) {
    for (int x = 0; x < ButtonSize; ++x) {
      const int arrowX = x - look.shift;
      const int arrowY = y - look.shift;
      const bool arrow = UpArrowAt(arrowX, pointsUp ? arrowY : ButtonSize - 1 - arrowY);
      Put(picture, left + x, top + y, arrow ? look.arrow : FrameColour(look, x, y));
    }
  }
}

}  // namespace

ImageData DrawFont() {
  ImageData grid = Canvas(16 * FontCellWidth, 16 * FontCellHeight, FontColorKey);
  for (int code = 0; code < 256; ++code) DrawLetter(grid, code);
  return Finished(std::move(grid));
}

ImageData DrawButtons() {
  ImageData picture = Canvas(3 * ButtonSize, 2 * ButtonSize, Rim);
  // The sections list the up buttons first, each row in the order of Looks.
  for (size_t i = 0; i < ButtonSections.size(); ++i) {
    const SectionPlace& place = ButtonSections[i];
    DrawButton(picture, place.x, place.y, Looks[i % std::size(Looks)], i < std::size(Looks));
  }
  return Finished(std::move(picture));
}

bool SaveGuiArt(const std::string& directory) {
  const ImageData font = DrawFont();
  const ImageData buttons = DrawButtons();
  return corvane::CFormatBMP().Save(directory + "/" + FontFile, &font, nullptr) &&
         corvane::CFormatIGF().Save(directory + "/" + ButtonsFile, &buttons, nullptr);
}

}  // namespace stackraid::gui_art
