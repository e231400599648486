// How the edit field answers keys, typed characters and the mouse, and its
// clipboard commands.
#include <algorithm>

#include "base/KeyCodes.h"
#include "gui/Edit.h"
#include "gui/Scrollbar.h"
#include "platform/Clipboard.h"

namespace corvane {
namespace {

// Modifier bits are read from a key message's data, and the button bit from a mouse message's
// param.
constexpr int32_t CtrlHeld = 0x1;
constexpr int32_t ShiftHeld = 0x2;
constexpr uint32_t LeftButton = 0x1;

// Relies on the gui_message values keeping the mouse messages and the keyboard messages in two
// contiguous ranges.
bool IsInputMessage(uint32_t type) {
  return (type >= gui_message::MouseEntered && type <= gui_message::RightUpOutside) ||
         (type >= gui_message::KeyDown && type <= gui_message::Character);
}

int Length(const std::string& line) { return static_cast<int>(line.size()); }

// Case changes of ISO-8859-1 letters (ß and ÿ have no upper-case form there).
char ToUpper(char c) {
  const auto u = static_cast<unsigned char>(c);
  // Upper- and lower-case forms lie 32 apart in both the ASCII and the higher range, so one
  // subtraction or addition maps each letter.
  if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) return static_cast<char>(u - 32);
  return c;
}
char ToLower(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return static_cast<char>(u + 32);
  return c;
}

}  // namespace

bool Edit::HandleMessage(const GuiMessage& message) {
  // Closed fields take nothing. Input to a hidden field is swallowed, and input to a disabled
  // field is left unhandled. Other messages, such as Enable, pass whatever the state.
  if (IsClosed()) return false;
  if (IsInputMessage(message.type)) {
    if (!IsVisible()) return true;
    if (!IsEnabled()) return false;
  }
  switch (message.type) {
    case gui_message::KeyDown:
      // A read-only field skips all key handling, caret keys included. The key-down then goes to
      // the base handling, as the read-only key case shows with its caret unmoved.
      if ((style_ & edit_style::ReadOnly) == 0 && HandleKeyDown(message)) return true;
      break;
    case gui_message::Character:
      if (HandleCharacter(message)) return true;
      break;
    case gui_message::MouseMoved:
    case gui_message::LeftDown:
    case gui_message::LeftUp:
      // Mouse messages are handled here and then still passed on to the base handling.
      HandleMouse(message);
      break;
    case gui_message::Wheel:
      // The wheel scrolls through the vertical bar, which a disabled field has already told about
      // its state via the Enable case below.
      if (bars_.vertical) return bars_.vertical->HandleMessage(message);
      break;
    case gui_message::Enable:
      // A disabled field must not be scrolled through its bars either.
      for (Scrollbar* bar : {bars_.vertical, bars_.horizontal}) {
        if (bar) bar->HandleMessage(message);
      }
      break;
    case gui_message::SetCaption:
      // The base handling runs first, and then the caption's text replaces the field's lines.
      GuiWindow::HandleMessage(message);
      ReplaceText(message.text);
      return true;
    default:
      break;
  }
  return GuiWindow::HandleMessage(message);
}

// Returns whether the key was consumed. False makes HandleMessage pass the key to the base
// handling, which the tests observe as a gui_notify::KeyDown.
bool Edit::HandleKeyDown(const GuiMessage& message) {
  const bool ctrl = (message.data & CtrlHeld) != 0, shift = (message.data & ShiftHeld) != 0;
  bool consumed = true;
  switch (message.key) {
    case key::X:
    case key::C:
    case key::V:
      // Without Ctrl, X, C and V are not commands, and typing them arrives as Character messages
      // instead.
      if (!ctrl) return false;
      if (message.key == key::X) Cut();
      if (message.key == key::C) Copy();
      if (message.key == key::V) Paste();
      return true;
    case key::Backspace:
      // Backspace never joins a line to the one above. At column 0 with no selection it consumes
      // the key without any change or notification.
      if (HasSelection()) {
        RemoveSelection();
      } else if (caret_.column > 0) {
        RemoveRange({caret_.line, caret_.column - 1}, caret_);
      } else {
        return true;
      }
      ScrollToCaretLine();
      NotifyChanged();
      return true;
    case key::Delete:
    case key::KeypadDelete:
      if (HasSelection()) {
        RemoveSelection();
      } else if (caret_.column < Length(text_[static_cast<size_t>(caret_.line)])) {
        RemoveRange(caret_, {caret_.line, caret_.column + 1});
      } else if (caret_.line + 1 < static_cast<int>(text_.size())) {
        RemoveRange(caret_, {caret_.line + 1, 0});
      } else {
        return true;
      }
      ScrollToCaretLine();
      NotifyChanged();
      return true;
    case key::Enter:
    case key::KeypadEnter: {
      // A replaced selection counts as a change even in a single-line field, where Enter otherwise
      // changes nothing and only sends Return with the NotifyReturn style.
      bool changed = HasSelection();
      RemoveSelection();
      if (style_ & edit_style::NotifyReturn) SendNotification(edit_notify::Return);
      if (IsMultiLine()) {
        std::string& line = text_[static_cast<size_t>(caret_.line)];
        // The tail is copied before the erase. For example, "abcd" with the caret at 2 becomes
        // "ab" with "cd" on the next line, and the caret moves to {line + 1, 0}.
        const std::string tail = line.substr(static_cast<size_t>(caret_.column));
        line.erase(static_cast<size_t>(caret_.column));
        text_.insert(text_.begin() + caret_.line + 1, tail);
        caret_ = {caret_.line + 1, 0};
        changed = true;
      }
      UpdateCaretPosition(false);
      ScrollToCaretLine();
      if (changed) NotifyChanged();
      return true;
    }
    default:
      // A caret key counts as consumed only when HandleCaretKey both handled it and marked it
      // consumed. Other keys, such as Space, go on unhandled.
      return HandleCaretKey(message.key, ctrl, shift, consumed) && consumed;
  }
}

// Returns false for keys that are not caret keys. `consumed` reports whether handling should stop
// here. It relies on text_ holding at least one line, since `last` and the line lookups index it.
bool Edit::HandleCaretKey(int code, bool ctrl, bool shift, bool& consumed) {
  const int last = static_cast<int>(text_.size()) - 1;
  const auto lengthOf = [this](int line) { return Length(text_[static_cast<size_t>(line)]); };
  TextPosition to = caret_;
  bool possible = false, vertical = false;
  switch (code) {
    case key::Home:
    case key::KeypadHome:
      // Each case sets `possible` only when the caret would really move. Ctrl+Home on the first
      // line, for instance, does nothing.
      possible = ctrl ? caret_.line > 0 : caret_.column > 0;
      to = {ctrl ? 0 : caret_.line, 0};
      break;
    case key::End:
    case key::KeypadEnd:
      possible = ctrl ? caret_.line < last : caret_.column < lengthOf(caret_.line);
      to = ctrl ? TextPosition{last, lengthOf(last)} : TextPosition{caret_.line, lengthOf(caret_.line)};
      break;
    case key::Left:
    case key::KeypadLeft:
      // Left and Right never wrap to a neighbouring line: the caret stops at column 0 or at the
      // line's end.
      possible = caret_.column > 0;
      to.column = caret_.column - 1;
      break;
    case key::Right:
    case key::KeypadRight:
      possible = caret_.column < lengthOf(caret_.line);
      to.column = caret_.column + 1;
      break;
    case key::Up:
    case key::KeypadUp:
    case key::Down:
    case key::KeypadDown: {
      vertical = true;
      const int step = code == key::Up || code == key::KeypadUp ? -1 : 1;
      // Up and Down work only in multi-line fields, and the column is kept within the target line.
      // For example, "abcd\nx\nabc" with the caret at {2, 3}, after Up, gives {1, 1}.
      possible = IsMultiLine() && caret_.line + step >= 0 && caret_.line + step <= last;
      if (possible) to = {caret_.line + step, std::min(caret_.column, lengthOf(caret_.line + step))};
      break;
    }
    default:
      return false;
  }
  // Up and Down go on to the default handling, unless they only end a selection.
  consumed = !vertical;
  // A move that cannot happen still reports the key as handled. For Up and Down, `consumed` stays
  // false, so the key goes on.
  if (!possible) return true;
  // False means the key only ended a selection and the caret stayed put. That counts as consumed
  // even for Up and Down.
  if (!MoveCaret(to, shift)) {
    consumed = true;
    return true;
  }
  // Home also scrolls back to the first column, and Ctrl+Home to the top line, before
  // ScrollToCaretLine brings the caret into view.
  if (code == key::Home || code == key::KeypadHome) {
    firstColumn_ = 0;
    if (ctrl) topLine_ = 0;
  }
  ScrollToCaretLine();
  UpdateCaretPosition(false);
  return true;
}

// With Shift, the anchor is set only when no selection exists yet, so repeated Shift moves extend
// the same selection. Without Shift, an existing selection is dropped, the caret stays, and the
// result is false.
bool Edit::MoveCaret(TextPosition to, bool shift) {
  if (shift) {
    // A selection starts at the caret, except on an empty line.
    if (!HasSelection()) anchor_ = text_[static_cast<size_t>(caret_.line)].empty() ? NoAnchor : caret_;
    caret_ = to;
    return true;
  }
  const bool ended = HasSelection();
  anchor_ = NoAnchor;
  if (ended) return false;
  caret_ = to;
  return true;
}

bool Edit::HandleCharacter(const GuiMessage& message) {
  // Control codes, characters above 255, read-only fields and characters missing from a non-empty
  // allowed set are all left unhandled.
  if ((style_ & edit_style::ReadOnly) || message.key < 32 || message.key > 255) return false;
  char c = static_cast<char>(message.key);
  if (!allowed_.empty() && allowed_.find(c) == std::string::npos) return false;
  // The length limit is checked against the caret's line. A selection always counts as room, since
  // typing replaces it. A refused character is still consumed, without change or notification.
  const bool room = maxLength_ == NoLimit || Length(text_[static_cast<size_t>(caret_.line)]) < maxLength_ ||
                    HasSelection();
  if (!room || !PassesFilter(c)) return true;
  // When both case styles are set, Upper is applied last and wins.
  if (style_ & edit_style::Lower) c = ToLower(c);
  if (style_ & edit_style::Upper) c = ToUpper(c);
  ReplaceSelection(std::string(1, c));
  NotifyChanged();
  return true;
}

// Digits always pass a numeric field. A dot passes only a Decimal field without Integer and only
// once per line. A minus passes only at column 0, once per line and without NoMinus.
bool Edit::PassesFilter(char c) const {
  const bool integer = (style_ & edit_style::Integer) != 0, decimal = (style_ & edit_style::Decimal) != 0;
  if (!integer && !decimal) return true;
  if (c >= '0' && c <= '9') return true;
  const std::string& line = text_[static_cast<size_t>(caret_.line)];
  if (c == '.') return decimal && !integer && line.find('.') == std::string::npos;
  // One minus sign, in front.
  if (c == '-') return caret_.column == 0 && (style_ & edit_style::NoMinus) == 0 && line.find('-') == std::string::npos;
  return false;
}

void Edit::HandleMouse(const GuiMessage& message) {
  switch (message.type) {
    case gui_message::MouseMoved:
      // Moves without the left button held are ignored.
      if ((message.param & LeftButton) == 0) return;
      caret_ = PositionAt({message.x, message.y});
      // LeftDown only clears the anchor and captures the mouse. The first move with the button
      // held places both the caret and the anchor there, so a click without a drag selects
      // nothing.
      if (mouseSelecting_ && anchor_.line < 0) anchor_ = caret_;
      UpdateCaretPosition(false);
      return;
    case gui_message::LeftDown:
      anchor_ = NoAnchor;
      mouseSelecting_ = true;
      SetCapture(this);
      return;
    default:  // gui_message::LeftUp
      // The capture is released only if this field holds it. A release that leaves an empty
      // selection also clears the anchor.
      if (GetRoot()->GetCapture() == this) ReleaseCapture();
      mouseSelecting_ = false;
      if (!HasSelection()) anchor_ = NoAnchor;
      return;
  }
}

// Maps a point in the field's own coordinates to a text position. For example, with rows 10 high,
// a y 25 below the rows' top gives row 2, i.e. line topLine_ + 2. Points above the rows or below
// the text clamp to the first or last line.
TextPosition Edit::PositionAt(Point own) const {
  const int lineHeight = LineHeight();
  const int y = own.y - clientRect_.top - RowsTop();
  const int row = y >= 0 ? y / lineHeight : -1;
  const int line = std::clamp(topLine_ + row, 0, static_cast<int>(text_.size()) - 1);
  const std::string& text = text_[static_cast<size_t>(line)];
  const int x = own.x - clientRect_.left;
  int column = std::min(firstColumn_, Length(text));
  if (!font_) return {line, column};
  // The nearer side of the character under the pointer.
  for (int left = ColumnX(line, column); column < Length(text); ++column) {
    const int width = CharWidth(text[static_cast<size_t>(column)]);
    if (x < left + width / 2) break;
    left += width;
  }
  return {line, column};
}

void Edit::Copy() {
  const std::string selected = GetSelectedText();
  // An empty selection leaves the clipboard untouched, and the result of the clipboard write is
  // not checked.
  if (!selected.empty()) platform::SetClipboardText(selected);
}

void Edit::Cut() {
  const std::string selected = GetSelectedText();
  // The selection stays when the clipboard could not take it.
  if (selected.empty() || !platform::SetClipboardText(selected)) return;
  RemoveSelection();
  ScrollToCaretLine();
  NotifyChanged();
}

void Edit::Paste() {
  std::string text = platform::GetClipboardText();
  if (!allowed_.empty()) {
    // Characters outside a non-empty allowed set are removed, line breaks included. For example,
    // "x1\r\ny2z" with "xyz" allowed becomes "xyz" on one line.
    std::erase_if(text, [this](char c) { return allowed_.find(c) == std::string::npos; });
  }
  // A single-line field takes the first line.
  if (!IsMultiLine()) text = text.substr(0, text.find_first_of("\r\n"));
  // Paste always sends Changed, whatever the clipboard held.
  ReplaceSelection(text);
  ScrollToCaretLine();
  NotifyChanged();
}

void Edit::NotifyChanged() { SendNotification(edit_notify::Changed); }

}  // namespace corvane
