// Changing the edit field's text: inserting with line breaks, word wrap and
// the maximum length, and removing ranges.
#include <algorithm>

#include "gui/Edit.h"
#include "render/common/BasicFont.h"

namespace corvane {
namespace {

int Length(const std::string& line) { return static_cast<int>(line.size()); }

}  // namespace

void Edit::ReplaceText(const char* text) {
  text_ = {""};
  caret_ = {};
  caretX_ = 0;
  anchor_ = NoAnchor;
  topLine_ = 0;
  firstColumn_ = 0;
  InsertText({0, 0}, text ? text : "");
}

void Edit::InsertText(TextPosition at, const std::string& text) {
  if (at.line < 0 || at.line >= static_cast<int>(text_.size())) return;
  std::string& first = text_[static_cast<size_t>(at.line)];
  const size_t column = static_cast<size_t>(std::clamp(at.column, 0, Length(first)));
  const std::string tail = first.substr(column);
  first.erase(column);

  // A line break moves the filling on to the new line at once, so that the
  // next character, a further line feed or the tail lands after it.
  size_t filling = static_cast<size_t>(at.line);
  for (const char c : text) {
    if (maxLength_ != NoLimit && Length(text_[filling]) >= maxLength_) break;
    if (WrapLine(static_cast<int>(filling))) ++filling;
    if (static_cast<unsigned char>(c) >= 32) {
      text_[filling] += c;
    } else if (c == '\n') {
      text_.insert(text_.begin() + static_cast<std::ptrdiff_t>(filling) + 1, std::string());
      ++filling;
    }
  }

  // The tail keeps its room: inserted characters that would push the line
  // past the maximum are dropped.
  std::string& last = text_[filling];
  if (maxLength_ != NoLimit) {
    last.resize(std::min(last.size(), static_cast<size_t>(std::max(0, maxLength_ - Length(tail)))));
  }
  caret_ = {static_cast<int>(filling), Length(last)};
  last = CutToMaxLength(last + tail);
  anchor_ = NoAnchor;
  UpdateCaretPosition(false);
  if (style_ & edit_style::AutoScroll) ScrollToCaretLine();
}

bool Edit::WrapLine(int line) {
  if ((style_ & edit_style::WordWrap) == 0 || !font_) return false;
  std::string& text = text_[static_cast<size_t>(line)];
  if (font_->TextWidth(text.c_str()) < clientRect_.Width() - ScrollbarWidth() - font_->TextWidth("W")) return false;
  std::string moved;
  // A blank in the first place does not count: the line would move whole.
  const size_t blank = text.find_last_of(' ');
  if (blank != std::string::npos && blank >= 1) {
    moved = text.substr(blank + 1);
    text.erase(blank + 1);
  }
  text_.insert(text_.begin() + line + 1, moved);
  return true;
}

std::string Edit::CutToMaxLength(std::string line) const {
  if (maxLength_ != NoLimit && Length(line) > maxLength_) line.resize(static_cast<size_t>(maxLength_));
  return line;
}

void Edit::ReplaceSelection(const std::string& text) {
  RemoveSelection();
  InsertText(caret_, text);
}

void Edit::RemoveSelection() {
  if (HasSelection()) RemoveRange(SelectionStart(), SelectionEnd());
  anchor_ = NoAnchor;
}

void Edit::RemoveRange(TextPosition from, TextPosition to) {
  std::string& first = text_[static_cast<size_t>(from.line)];
  first = CutToMaxLength(first.substr(0, static_cast<size_t>(from.column)) +
                         text_[static_cast<size_t>(to.line)].substr(static_cast<size_t>(to.column)));
  text_.erase(text_.begin() + from.line + 1, text_.begin() + to.line + 1);
  caret_ = from;
  anchor_ = NoAnchor;
  UpdateCaretPosition(false);
}

}  // namespace corvane
