#pragma once
// The system clipboard's plain text, in the system's ISO-8859-1. Both
// operations start the video when no window has started it yet.
#include <string>

namespace platform {

// False when there is no display to hold a clipboard.
bool SetClipboardText(const std::string& text);
// The clipboard's text, characters above 255 dropped; empty when it holds no
// text or there is no display.
std::string GetClipboardText();

}  // namespace platform
