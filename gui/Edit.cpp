/*
 * Puts the edit field's text in text_, one string for each line, and addresses it through the
 * caret and anchor positions (line, column). ColumnX and CharWidth measure with the font from
 * firstColumn_, the first character shown. UpdateCaretPosition turns the caret into caretX_,
 * scrolling sideways first when AutoScroll is set. It then calls UpdateScrollbars, so the calls
 * that move the caret or the view end with it. Without a font, measuring gives 0 and rows fall
 * back to DefaultLineHeight.
 */
#include "gui/Edit.h"

#include <algorithm>
#include <cmath>

#include "gui/TextLayout.h"
#include "render/common/BasicFont.h"

namespace corvane {
namespace {

// Rows are this high without a font, or with one that has no "W".
constexpr int DefaultLineHeight = 20;
constexpr int CaretWidth = 2;
// Sideways scrolling moves by this many characters at a time.
constexpr int ScrollStep = 3;

int Length(const std::string& line) { return static_cast<int>(line.size()); }

}  // namespace

Edit::Edit(int x, int y, int width, int height, uint32_t style, int32_t id)
    : GuiWindow(x, y, width, height, "", id) {
  className_ = "Edit";
  style_ = style;
  flags_ |= gui_flags::TabStop;
  textAlignment_ = gui_align::Left | gui_align::CenterV;
  // Only multi-line fields get scroll bars.
  if (IsMultiLine()) AddScrollbars();
}

Component* Edit::Clone() const {
  // Copying leaves bars_ empty, because the Scrollbars copy constructor copies no pointers, so the
  // copy gets scroll bars of its own.
  auto* copy = new Edit(*this);
  copy->className_ = "Edit";
  if (copy->IsMultiLine()) copy->AddScrollbars();
  return copy;
}

void Edit::Layout() {
  GuiWindow::Layout();
  PlaceScrollbars();
  // keepScroll is true, so a resize or font change measures the caret again without scrolling.
  UpdateCaretPosition(true);
}

void Edit::SetCaption(const std::string& text) {
  HandleMessage(GuiMessage{.type = gui_message::SetCaption, .text = text.c_str()});
}

void Edit::SetCaption(const char* text) {
  HandleMessage(GuiMessage{.type = gui_message::SetCaption, .text = text});
  // An AutoScroll field keeps the caret and view that inserting the text left, such as the caret
  // at the end with the last lines shown.
  if (style_ & edit_style::AutoScroll) return;
  caret_.column = 0;
  firstColumn_ = 0;
  UpdateCaretPosition(true);
}

void Edit::Update(float seconds) {
  // Ignores zero, negative, NaN and infinite times. fmod keeps the phase in [0, 1): 0.6 + 0.5 =
  // 1.1 becomes 0.1.
  if (!(seconds > 0) || !std::isfinite(seconds)) return;
  blinkPhase_ = std::fmod(blinkPhase_ + seconds, 1.0f);
}

void Edit::SetMaxLength(int length) {
  maxLength_ = length < 0 ? NoLimit : length;
  for (std::string& line : text_) line = CutToMaxLength(line);
  for (TextPosition* position : {&caret_, &anchor_}) {
    // An anchor of NoAnchor (line -1) is skipped. Otherwise the column is clamped to the cut line.
    if (position->line >= 0) position->column = std::min(position->column, Length(text_[position->line]));
  }
  UpdateCaretPosition(false);
}

bool Edit::GetCaretRect(Rect& out) const {
  out = {};
  if (blinkPhase_ > 0.5f || !IsEnabled() || (flags_ & gui_flags::Focused) == 0) return false;
  // With a font the caret is one line tall; without one it fills the client height.
  const int height = font_ ? LineHeight() : clientRect_.Height();
  // A single-line caret is centred: a client height of 28 and a line of 10 give y = (28 - 10) / 2
  // = 9.
  const int y = IsMultiLine() ? (caret_.line - topLine_) * LineHeight() : (clientRect_.Height() - height) / 2;
  out = {caretX_, y, caretX_ + CaretWidth, y + height};
  return true;
}

void Edit::UpdateCaretPosition(bool keepScroll) {
  const bool scroll = (style_ & edit_style::AutoScroll) && !keepScroll;
  if (scroll) {
    while (caret_.column < firstColumn_) firstColumn_ = std::max(0, firstColumn_ - ScrollStep);
  }
  if (!font_) {
    caretX_ = 0;
    UpdateScrollbars();
    return;
  }
  caretX_ = ColumnX(caret_.line, caret_.column);
  if (!scroll) {
    UpdateScrollbars();
    return;
  }
  // Stops once the caret is the first character shown, however narrow the field.
  const int limit = width_ - 2 * font_->TextWidth("W");
  // The second condition ends the loop when the view reaches the caret, even when the limit is
  // zero or negative. firstColumn_ can then pass the caret's column by up to two.
  while (caretX_ >= limit && firstColumn_ < caret_.column) {
    firstColumn_ += ScrollStep;
    caretX_ = ColumnX(caret_.line, caret_.column);
  }
  UpdateScrollbars();
}

std::string Edit::GetSelectedText() const {
  if (!HasSelection()) return {};
  const TextPosition start = SelectionStart(), end = SelectionEnd();
  std::string selected;
  for (int line = start.line; line <= end.line; ++line) {
    const std::string& text = text_[static_cast<size_t>(line)];
    const int from = line == start.line ? start.column : 0;
    const int to = line == end.line ? end.column : Length(text);
    selected += text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
    if (line != end.line) selected += '\n';
  }
  return selected;
}

bool Edit::HasSelection() const { return anchor_.line >= 0 && !(anchor_ == caret_); }

void Edit::SetSelection(int anchorColumn, int anchorLine, int caretColumn, int caretLine) {
  if (anchorColumn == -1 && anchorLine == -1 && caretColumn == -1 && caretLine == -1) {
    anchor_ = {0, 0};
    // All four -1 select from the start of the first line to the end of the last.
    caret_ = {static_cast<int>(text_.size()) - 1, Length(text_.back())};
  } else {
    const auto inside = [this](int line, int column) {
      return line >= 0 && line < static_cast<int>(text_.size()) && column >= 0 &&
             column < Length(text_[static_cast<size_t>(line)]);
    };
    if (!inside(anchorLine, anchorColumn) || !inside(caretLine, caretColumn)) return;
    anchor_ = {anchorLine, anchorColumn};
    caret_ = {caretLine, caretColumn};
  }
  UpdateCaretPosition(false);
}

std::string Edit::GetText() const {
  std::string text;
  for (size_t i = 0; i < text_.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += text_[i];
  }
  return text;
}

void Edit::SetTopLine(int line) {
  // The highest top line that still fills a page: 6 lines and 3 visible rows give 3.
  const int last = std::max(0, static_cast<int>(text_.size()) - VisibleRows());
  topLine_ = std::clamp(line, 0, last);
  UpdateScrollbars();
}

void Edit::SetFirstColumn(int column) {
  firstColumn_ = std::max(0, column);
  UpdateCaretPosition(true);
}

int Edit::VisibleRows() const { return std::max(1, (clientRect_.Height() - ScrollbarHeight()) / LineHeight()); }

void Edit::ScrollToCaretLine() {
  if (caret_.line < topLine_) {
    topLine_ = caret_.line;
  } else if (caret_.line >= topLine_ + VisibleRows()) {
    topLine_ = caret_.line - VisibleRows() + 1;
  }
  UpdateScrollbars();
}

int Edit::LineHeight() const {
  const int height = font_ ? font_->TextHeight("W") : 0;
  // A font whose "W" has no height gets rows of 20 pixels.
  return height > 0 ? height : DefaultLineHeight;
}

int Edit::CharWidth(char c) const {
  const char letter[2] = {c, '\0'};
  return font_->TextWidth(letter) + font_->LetterSpacing();
}

int Edit::ColumnX(int line, int column) const {
  if (!font_) return 0;
  const std::string& text = text_[static_cast<size_t>(line)];
  const int end = std::min(column, Length(text));
  int x = 0;
  // Adds the widths of the characters from firstColumn_ up to the column. A column at or before
  // firstColumn_ adds nothing.
  for (int c = firstColumn_; c < end; ++c) x += CharWidth(text[static_cast<size_t>(c)]);
  const std::string shown = firstColumn_ < Length(text) ? text.substr(static_cast<size_t>(firstColumn_)) : "";
  // Adds the offset that the field's alignment gives the shown rest of the line inside
  // ContentRect().
  return x + PlaceHorizontally(ContentRect(), font_->TextWidth(shown.c_str()), textAlignment_);
}

// A single-line field centres its one row vertically.
int Edit::RowsTop() const { return IsMultiLine() ? 0 : (clientRect_.Height() - LineHeight()) / 2; }

}  // namespace corvane
