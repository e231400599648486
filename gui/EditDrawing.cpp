// Drawing the edit field: background, caret, selection and the shown rows.
#include <algorithm>

#include "gui/Edit.h"
#include "gui/TextLayout.h"
#include "render/common/BasicFont.h"

namespace corvane {

// Paints in client coordinates: the background first, then the caret, then each visible row with
// its selection highlight beneath the text.
void Edit::DrawContent(IRenderer2d* renderer) {
  const Rect client = ContentRect();
  // The NoBackground edge flag leaves the client area unpainted. A disabled field uses the
  // button-face colour instead of the window colour.
  if ((edge_ & gui_edge::NoBackground) == 0) {
    const int background = IsEnabled() ? theme_color::Window : theme_color::ButtonFace;
    renderer->FillRect(0, 0, client.Width(), client.Height(), GetUserData(background));
  }
  Rect caret;
  // The caret is painted only when GetCaretRect reports one. The drawing tests show it missing
  // while unfocused, during the hidden half of the blink, and when disabled.
  if (GetCaretRect(caret)) {
    renderer->FillRect(caret.left, caret.top, caret.Width(), caret.Height(), GetUserData(theme_color::WindowText));
  }
  // Without a font no rows are drawn, but the background and caret above are still painted.
  if (!font_) return;

  const bool selection = HasSelection();
  const TextPosition start = SelectionStart(), end = SelectionEnd();
  const int lineHeight = LineHeight(), rows = VisibleRows();
  const int lines = static_cast<int>(text_.size());
  int y = RowsTop();
  // Stops at whichever comes first, the last visible row or the last line, so a short text leaves
  // rows below it empty.
  for (int line = topLine_; line < topLine_ + rows && line < lines; ++line, y += lineHeight) {
    const std::string& text = text_[static_cast<size_t>(line)];
    const int length = static_cast<int>(text.size());
    // The selected columns of this row, none outside the selection.
    int from = length, to = length;
    if (selection && line >= start.line && line <= end.line) {
      // The start column is clamped to firstColumn_, so the highlight begins at the visible left
      // edge. Lines strictly inside the selection run from column 0 (or firstColumn_) to their
      // end: selecting "abc" column 1 to "hi" column 1 highlights all of "defg".
      from = std::max(line == start.line ? start.column : 0, firstColumn_);
      // On the end line, `to` can fall below `from` when the selection ends left of the first
      // shown column. Then nothing is filled, and the three text parts below still cover the line
      // once.
      to = line == end.line ? end.column : length;
      if (to > from) {
        const int left = ColumnX(line, from);
        renderer->FillRect(left, y, ColumnX(line, to) - left, lineHeight, GetUserData(theme_color::Highlight));
      }
    }
    // A line scrolled entirely out to the left has no visible text. Its highlight was already
    // skipped, because `from` is then at least the line's length.
    if (length <= firstColumn_) continue;
    // The text's top within its row comes from the font's height for this line and the field's
    // text alignment.
    const int top = PlaceVertically({0, y, client.Width(), y + lineHeight}, font_->TextHeight(text.c_str()),
                                    textAlignment_);
    // Each part is clamped to the first shown column and skipped when empty. It is drawn at its
    // own column's x, so the parts line up as one string.
    const auto drawPart = [&](int first, int past, int color) {
      first = std::max(first, firstColumn_);
      if (past <= first) return;
      const std::string part = text.substr(static_cast<size_t>(first), static_cast<size_t>(past - first));
      renderer->DrawText(font_, ColumnX(line, first), top, part.c_str(), GetUserData(color));
    };
    // The parts are before the selection, the selection in the highlight text colour, and after
    // it. min and max keep them in order even when to < from.
    drawPart(firstColumn_, std::min(from, to), theme_color::WindowText);
    drawPart(from, to, theme_color::HighlightText);
    drawPart(std::max(from, to), length, theme_color::WindowText);
  }
}

}  // namespace corvane
