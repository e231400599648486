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
// A multi-line field has a vertical scroll bar along its right edge, over
// the lines (its position is the first line shown), and a horizontal one
// along its bottom, over columns 0 to 2000 (the first character shown); both
// follow the text and the caret, and the wheel works the vertical one.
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

// The identifiers of a multi-line field's scroll bars.
namespace edit_part {
constexpr int32_t VerticalScrollbar = 2000000;
constexpr int32_t HorizontalScrollbar = 2000001;
}  // namespace edit_part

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

class Scrollbar;

class Edit : public GuiWindow {
 public:
  static constexpr int NoLimit = -1;

  Edit() : Edit(0, 0, 0, 0, 0, 0) {}
  Edit(int x, int y, int width, int height, uint32_t style, int32_t id);

  // A copy with scroll bars of its own.
  Component* Clone() const override;
  // Keys and typed characters while focused, the mouse, and the caption
  // (which replaces the text); the rest by the default handling. A hidden
  // field takes every mouse and key message without effect.
  bool HandleMessage(const GuiMessage& message) override;
  // The scroll bars' positions scroll the text.
  void Notify(Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3,
              intptr_t p4) override;
  // Making a field multi-line gives it scroll bars, making it single-line
  // takes them away.
  void SetStyle(uint32_t value, uint32_t mask) override;
  // Replace the whole text; the form taking a zero-terminated text also puts
  // the caret at the start of its line, unless the field has AutoScroll.
  void SetCaption(const std::string& text) override;
  void SetCaption(const char* text) override;
  // The client area, the scroll bars and the caret's x for the new size or
  // font.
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
  // Rows of text the client area shows above the horizontal scroll bar, at
  // least 1.
  int VisibleRows() const;
  // Null for a single-line field.
  Scrollbar* GetVerticalScrollbar() const { return bars_.vertical; }
  Scrollbar* GetHorizontalScrollbar() const { return bars_.horizontal; }

 protected:
  Edit(const Edit&) = default;

 private:
  static constexpr TextPosition NoAnchor{-1, -1};

  // A copy of a field has none of the original's scroll bars.
  struct Scrollbars {
    Scrollbar* vertical = nullptr;
    Scrollbar* horizontal = nullptr;

    Scrollbars() = default;
    Scrollbars(const Scrollbars&) {}
    Scrollbars& operator=(const Scrollbars&) = delete;
  };

  // ---- scroll bars (EditScrollbars.cpp) ----
  void AddScrollbars();
  void RemoveScrollbars();
  void PlaceScrollbars();
  // Ranges and positions for the text, the first line and column shown.
  void UpdateScrollbars();
  // What the scroll bars take from the client area.
  int ScrollbarWidth() const;
  int ScrollbarHeight() const;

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
  Scrollbars bars_;
  bool updatingBars_ = false;  // their position changes come from the text
};

}  // namespace corvane
