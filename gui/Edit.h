#pragma once
// A text field, single-line or multi-line, with a blinking caret, a
// selection made with the mouse or with Shift and the caret keys, the
// clipboard (Ctrl+X, Ctrl+C, Ctrl+V), input filters and a maximum line
// length.
//
// Positions are (line, column): the column counts the characters before it.
// The selection runs from the anchor to the caret; it exists while the
// anchor is set and lies elsewhere than the caret.
//
// No line is ever longer than the maximum length: what typing, pasting,
// setting the text or joining lines would put beyond it is cut off.
//
// Colours: user value 5 the background (15 while disabled), 8 the text and
// the caret, 13 the selection, 14 the selected text.
#include <string>
#include <vector>

#include "gui/GuiWindow.h"

namespace corvane {

namespace edit_style {
constexpr uint32_t Decimal = 0x1;   // digits and one '.'
constexpr uint32_t Integer = 0x2;   // digits only
constexpr uint32_t Upper = 0x4;     // typed letters become upper case (wins over Lower)
constexpr uint32_t Lower = 0x8;     // typed letters become lower case
constexpr uint32_t NoMinus = 0x10;  // Decimal and Integer take no leading '-'
constexpr uint32_t NotifyReturn = 0x100;
constexpr uint32_t MultiLine = 0x200;
constexpr uint32_t ReadOnly = 0x400;
constexpr uint32_t WordWrap = 0x800;     // inserted text wraps at the client width
constexpr uint32_t AutoScroll = 0x1000;  // scrolls to keep the caret in view
}  // namespace edit_style

namespace edit_notify {
constexpr uint32_t Changed = 0x5000;  // the user changed the text
constexpr uint32_t Return = 0x5001;   // Return in a field with NotifyReturn
}  // namespace edit_notify

struct TextPosition {
  int line = 0, column = 0;

  bool operator==(const TextPosition&) const = default;
  bool operator<(const TextPosition& other) const {
    return line != other.line ? line < other.line : column < other.column;
  }
};

class Edit : public GuiWindow {
 public:
  static constexpr int NoLimit = -1;

  Edit() : Edit(0, 0, 0, 0, 0, 0) {}
  Edit(int x, int y, int width, int height, uint32_t style, int32_t id);

  Component* Clone() const override;
  // Keys and typed characters while focused, the mouse, and the caption
  // (which replaces the text); the rest by the default handling. A hidden
  // field takes every mouse and key message without effect.
  bool HandleMessage(const GuiMessage& message) override;
  // Replace the whole text; the form taking a zero-terminated text also puts
  // the caret at the start of its line, unless the field has AutoScroll.
  void SetCaption(const std::string& text) override;
  void SetCaption(const char* text) override;
  // The client area and the caret's x for the new size or font.
  void Layout() override;
  // Advances the caret's blinking: it shows during the first half of every
  // second.
  void Update(float seconds) override;
  // Background, caret, selection and the visible lines.
  void DrawContent(IRenderer2d* renderer) override;

  // The longest line allowed (NoLimit for none); longer lines are cut now.
  virtual void SetMaxLength(int length);
  // The caret in client coordinates; false (and an empty rectangle) unless
  // the field is enabled and focused and the caret is in the shown half of
  // its blink.
  virtual bool GetCaretRect(Rect& out) const;
  // Measures the caret's x; without keepScroll, a field with AutoScroll
  // first scrolls sideways by three characters at a time to show it.
  virtual void UpdateCaretPosition(bool keepScroll);
  // The selected part of each line, joined with "\n".
  virtual std::string GetSelectedText() const;
  virtual bool HasSelection() const;
  // Anchor and caret; all four -1 select everything. Refused unless both
  // lines exist and both columns lie inside their lines (below the length).
  virtual void SetSelection(int anchorColumn, int anchorLine, int caretColumn, int caretLine);

  // The lines joined with "\r\n".
  std::string GetText() const;
  // Inserts at the position: line feeds break lines, other characters below
  // 32 are dropped, and with WordWrap and a font lines wrap at their last
  // blank. The caret ends after the inserted text.
  void InsertText(TextPosition at, const std::string& text);
  // Removes the selection, then inserts the text at the caret.
  void ReplaceSelection(const std::string& text);

  const std::vector<std::string>& TextLines() const { return text_; }
  TextPosition GetCaret() const { return caret_; }
  // The anchor; line and column -1 when there is none.
  TextPosition GetAnchor() const { return anchor_; }
  int GetCaretX() const { return caretX_; }
  int GetMaxLength() const { return maxLength_; }
  // Characters typed or pasted must be among these; empty allows all.
  void SetAllowedCharacters(const std::string& allowed) { allowed_ = allowed; }

  // Scrolling: the first line shown, and the first character shown of every
  // line. Set from outside they stay; caret keys keep the caret's line in
  // view, and with AutoScroll inserting and moving the caret follow it.
  int GetTopLine() const { return topLine_; }
  void SetTopLine(int line);
  int GetFirstColumn() const { return firstColumn_; }
  void SetFirstColumn(int column);
  // Rows of text the client area shows, at least 1.
  int VisibleRows() const;

 protected:
  Edit(const Edit&) = default;

 private:
  static constexpr TextPosition NoAnchor{-1, -1};

  // ---- text (EditText.cpp) ----
  // Empties the text, the caret and the scrolling, then inserts `text`.
  void ReplaceText(const char* text);
  void RemoveSelection();
  // Removes the characters from `from` up to `to`; the caret goes to `from`.
  void RemoveRange(TextPosition from, TextPosition to);
  // With WordWrap and a font: moves the words after the line's last blank
  // to a new line after it (an empty one when there is no blank), once the
  // line has grown to the wrap width; true when it did.
  bool WrapLine(int line);
  std::string CutToMaxLength(std::string line) const;
  TextPosition SelectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  TextPosition SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }

  // ---- input (EditInput.cpp) ----
  bool HandleKeyDown(const GuiMessage& message);
  // True when the key was a caret key; `consumed` tells whether the message
  // ends here.
  bool HandleCaretKey(int code, bool ctrl, bool shift, bool& consumed);
  // Moves the caret by the Shift rule: with Shift the selection follows the
  // caret, without it an existing selection only ends.
  bool MoveCaret(TextPosition to, bool shift);
  bool HandleCharacter(const GuiMessage& message);
  bool PassesFilter(char c) const;
  void HandleMouse(const GuiMessage& message);
  // The position nearest a point in own coordinates.
  TextPosition PositionAt(Point own) const;
  void Copy();
  void Cut();
  void Paste();
  void NotifyChanged();

  // ---- measuring ----
  int LineHeight() const;
  // Pixels from the client's left edge to the column, for a line shown from
  // firstColumn with the field's alignment.
  int ColumnX(int line, int column) const;
  int CharWidth(char c) const;
  // The top of the first row in the client area.
  int RowsTop() const;
  bool IsMultiLine() const { return (style_ & edit_style::MultiLine) != 0; }
  // Scrolls vertically just enough to show the caret's line.
  void ScrollToCaretLine();

  std::vector<std::string> text_{""};
  TextPosition caret_;
  int caretX_ = 0;
  TextPosition anchor_ = NoAnchor;
  int topLine_ = 0;
  int firstColumn_ = 0;
  float blinkPhase_ = 0;
  int maxLength_ = NoLimit;
  std::string allowed_;
  bool mouseSelecting_ = false;
};

}  // namespace corvane
