#pragma once
// Helpers of the edit field's tests: key messages with their modifiers, and
// the text as one string.
#include <string>
#include <vector>

#include "gui/Edit.h"

namespace corvane::test {

constexpr int32_t Ctrl = 0x1, Shift = 0x2;
constexpr TextPosition NoPosition{-1, -1};

struct Key {
  int code;
  int32_t modifiers = 0;
};

inline GuiMessage KeyDown(Key key) {
  return GuiMessage{.type = gui_message::KeyDown, .data = key.modifiers, .key = key.code};
}
inline GuiMessage Typed(unsigned char c) { return GuiMessage{.type = gui_message::Character, .key = c}; }

// The lines joined with "\n".
inline std::string Text(const Edit& edit) {
  const std::vector<std::string>& lines = edit.TextLines();
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\n" : "") + lines[i];
  return text;
}

}  // namespace corvane::test
