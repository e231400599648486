/*
 * Tests WindowPainter and ReadWindowPixels on a shown 640 x 480 test window, reading back through
 * the same path other code uses. Each painter lives in its own scope, because only its destructor
 * shows the picture and marks the window as painted. Text is checked against ExpectedText, which
 * places glyphs from the built-in font on its own, and FirstDifference compares the two pictures.
 */
#include "platform/Paint.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/BuiltinFont.h"
#include "platform/WindowTestSupport.h"

namespace platform {
namespace {

using PaintTest = test_support::ShownWindow;

// The colour a new picture starts with, and the colour every unpainted pixel reads back as.
constexpr uint32_t Black = 0xFF000000;

struct Picture {
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  // Row-major index y * width + x, computed in size_t so the product cannot overflow int; there is
  // no bounds check.
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x]; }
};

Picture Shown(Window* window) {
  Picture picture;
  EXPECT_TRUE(ReadWindowPixels(window, &picture.pixels, &picture.width, &picture.height));
  return picture;
}

TEST_F(PaintTest, NothingToReadBeforeTheFirstPaint) {
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  // No painter has been destroyed yet, so the window is not marked presented and the read fails.
  EXPECT_FALSE(ReadWindowPixels(window, &pixels, &width, &height));
}

TEST_F(PaintTest, FilledRectangleIsShownInTheWindow) {
  {
    // The inner scope destroys the painter before the read; reading inside it would find nothing
    // presented.
    WindowPainter painter(window);
    ASSERT_TRUE(painter.IsValid());
    EXPECT_EQ(painter.Width(), 640);
    EXPECT_EQ(painter.Height(), 480);
    painter.FillRect(10, 20, 30, 40, 0x00FF8000);  // alpha is ignored
  }
  Picture picture = Shown(window);
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 480);
  // A 30 x 40 rectangle at (10, 20) covers x 10..39 and y 20..59, so the checks that follow probe
  // both sides of each of the four edges.
  EXPECT_EQ(picture.At(10, 20), 0xFFFF8000);
  EXPECT_EQ(picture.At(39, 59), 0xFFFF8000);
  EXPECT_EQ(picture.At(9, 20), Black);
  EXPECT_EQ(picture.At(40, 20), Black);
  EXPECT_EQ(picture.At(10, 19), Black);
  EXPECT_EQ(picture.At(10, 60), Black);
  // The picture has the surface's size, so it was converted straight onto the window surface and
  // the same pixel appears there.
  EXPECT_EQ(test_support::SurfacePixel(window, 10, 20), 0xFFFF8000);
  EXPECT_EQ(test_support::SurfacePixel(window, 40, 20), Black);
}

TEST_F(PaintTest, PictureLastsFromOnePainterToTheNext) {
  { WindowPainter(window).FillRect(0, 0, 10, 10, 0xFF00FF00); }
  { WindowPainter(window).FillRect(10, 0, 10, 10, 0xFF0000FF); }
  Picture picture = Shown(window);
  // The second painter finds a picture of the same size and keeps it, so the first rectangle
  // survives.
  EXPECT_EQ(picture.At(5, 5), 0xFF00FF00);
  EXPECT_EQ(picture.At(15, 5), 0xFF0000FF);
}

TEST_F(PaintTest, RectanglesAreClippedAtTheEdges) {
  {
    WindowPainter painter(window);
    painter.FillRect(-10, -10, 20, 20, 0xFFFFFFFF);
    // x + INT_MAX is summed in 64 bits and clipped to 640, so this paints x 635..639 and y
    // 475..479 without wrapping.
    painter.FillRect(635, 475, INT_MAX, INT_MAX, 0xFFFF0000);
    // INT_MIN + INT_MAX is -1, which is left of the clipped left edge 0, so nothing is drawn.
    painter.FillRect(INT_MIN, 100, INT_MAX, 10, 0xFF00FF00);  // ends left of the window
    painter.FillRect(300, 300, -5, 5, 0xFF00FF00);
  }
  Picture picture = Shown(window);
  EXPECT_EQ(picture.At(0, 0), 0xFFFFFFFF);
  EXPECT_EQ(picture.At(9, 9), 0xFFFFFFFF);
  EXPECT_EQ(picture.At(10, 10), Black);
  EXPECT_EQ(picture.At(639, 479), 0xFFFF0000);
  EXPECT_EQ(picture.At(634, 479), Black);
  EXPECT_EQ(picture.At(0, 100), Black);
  // The right edge is 295, left of 300, so a negative width paints nothing and does not reach
  // leftwards.
  EXPECT_EQ(picture.At(298, 302), Black);
}

// Where text drawn at (x, y) sets pixels: the glyph bits, bit 7 leftmost,
// each glyph placed at the advance of the ones before it.
std::vector<uint32_t> ExpectedText(int width, int height, int x, int y, const char* text, uint32_t colour) {
  // Starts all black to match the full black fill each test case paints first.
  std::vector<uint32_t> expected(static_cast<size_t>(width) * static_cast<size_t>(height), Black);
  for (; *text; ++text) {
    const builtin_font::Glyph& glyph = builtin_font::GlyphFor(static_cast<uint8_t>(*text));
    for (int row = 0; row < builtin_font::CellHeight; ++row) {
      for (int column = 0; column < builtin_font::MaxGlyphWidth; ++column) {
        int px = x + column, py = y + row;
        // Unlike DrawText, this does not stop once x passes the right edge; clipping makes the two
        // results equal anyway.
        if ((glyph.rows[row] & (0x80 >> column)) && px >= 0 && px < width && py >= 0 && py < height) {
          expected[static_cast<size_t>(py) * static_cast<size_t>(width) + px] = colour;
        }
      }
    }
    x += glyph.advance;
  }
  return expected;
}

// Index of the first pixel where two pictures differ, -1 when they agree.
long FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  // A size mismatch is reported as a difference at index 0.
  if (a.size() != b.size()) return 0;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return static_cast<long>(i);
  }
  return -1;
}

TEST_F(PaintTest, TextIsDrawnWithTheBuiltInFontAndClipped) {
  struct Case {
    int x, y;
    const char* text;
  };
  // A byte above 127 and a space, glyphs cut off at the bottom-right corner, and an origin above
  // and left of the window.
  for (Case c : {Case{5, 7, "Ab\xE4 9"}, Case{636, 470, "Wg"}, Case{-3, -4, "Hi"}}) {
    {
      WindowPainter painter(window);
      // The picture persists between painters, so each case clears what the previous one drew.
      painter.FillRect(0, 0, 640, 480, Black);
      painter.DrawText(c.x, c.y, c.text, 0xFFFFFF00);
    }
    EXPECT_EQ(FirstDifference(Shown(window).pixels, ExpectedText(640, 480, c.x, c.y, c.text, 0xFFFFFF00)), -1)
        << c.text;
  }
}

}  // namespace
}  // namespace platform
