/*
 * Maps keys among three namings: a DirectInput key code, the name key scripts use, and an SDL
 * scancode. One constant table holds each key once with all three. Each of the four lookups runs a
 * linear search of that table through Find with its own match, and answers 0 or an empty view when
 * nothing matches. The mouse buttons sit in the table with scancode 0, so they have codes and
 * names but no scancode, and the scancode lookup must keep clear of them.
 */
#include "plugins/input/KeyTable.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <cctype>
#include <iterator>

#include "app/PluginInterfaces.h"
#include "base/KeyCodes.h"

namespace corvane::input {
namespace {

// One key: its DirectInput code, its script name (a string literal, so views of it stay valid for
// the whole run) and its SDL scancode, which is 0 for the mouse buttons.
struct KeyEntry {
  int dik;
  const char* name;
  int scancode;
};

// DirectInput codes of a standard keyboard, in code order.
constexpr KeyEntry Keys[] = {
    {1, "Escape", SDL_SCANCODE_ESCAPE},
    {2, "1", SDL_SCANCODE_1},
    {3, "2", SDL_SCANCODE_2},
    {4, "3", SDL_SCANCODE_3},
    {5, "4", SDL_SCANCODE_4},
    {6, "5", SDL_SCANCODE_5},
    {7, "6", SDL_SCANCODE_6},
    {8, "7", SDL_SCANCODE_7},
    {9, "8", SDL_SCANCODE_8},
    {10, "9", SDL_SCANCODE_9},
    {11, "0", SDL_SCANCODE_0},
    {12, "Minus", SDL_SCANCODE_MINUS},
    {13, "Equals", SDL_SCANCODE_EQUALS},
    {14, "Backspace", SDL_SCANCODE_BACKSPACE},
    {15, "Tab", SDL_SCANCODE_TAB},
    {16, "Q", SDL_SCANCODE_Q},
    {17, "W", SDL_SCANCODE_W},
    {18, "E", SDL_SCANCODE_E},
    {19, "R", SDL_SCANCODE_R},
    {20, "T", SDL_SCANCODE_T},
    {21, "Y", SDL_SCANCODE_Y},
    {22, "U", SDL_SCANCODE_U},
    {23, "I", SDL_SCANCODE_I},
    {24, "O", SDL_SCANCODE_O},
    {25, "P", SDL_SCANCODE_P},
    {26, "LeftBracket", SDL_SCANCODE_LEFTBRACKET},
    {27, "RightBracket", SDL_SCANCODE_RIGHTBRACKET},
    {28, "Enter", SDL_SCANCODE_RETURN},
    {29, "LeftControl", SDL_SCANCODE_LCTRL},
    {30, "A", SDL_SCANCODE_A},
    {31, "S", SDL_SCANCODE_S},
    {32, "D", SDL_SCANCODE_D},
    {33, "F", SDL_SCANCODE_F},
    {34, "G", SDL_SCANCODE_G},
    {35, "H", SDL_SCANCODE_H},
    {36, "J", SDL_SCANCODE_J},
    {37, "K", SDL_SCANCODE_K},
    {38, "L", SDL_SCANCODE_L},
    {39, "Semicolon", SDL_SCANCODE_SEMICOLON},
    {40, "Apostrophe", SDL_SCANCODE_APOSTROPHE},
    {41, "Grave", SDL_SCANCODE_GRAVE},
    {42, "LeftShift", SDL_SCANCODE_LSHIFT},
    {43, "Backslash", SDL_SCANCODE_BACKSLASH},
    {44, "Z", SDL_SCANCODE_Z},
    {45, "X", SDL_SCANCODE_X},
    {46, "C", SDL_SCANCODE_C},
    {47, "V", SDL_SCANCODE_V},
    {48, "B", SDL_SCANCODE_B},
    {49, "N", SDL_SCANCODE_N},
    {50, "M", SDL_SCANCODE_M},
    {51, "Comma", SDL_SCANCODE_COMMA},
    {52, "Period", SDL_SCANCODE_PERIOD},
    {53, "Slash", SDL_SCANCODE_SLASH},
    {54, "RightShift", SDL_SCANCODE_RSHIFT},
    {55, "NumpadMultiply", SDL_SCANCODE_KP_MULTIPLY},
    {56, "LeftAlt", SDL_SCANCODE_LALT},
    {57, "Space", SDL_SCANCODE_SPACE},
    {58, "CapsLock", SDL_SCANCODE_CAPSLOCK},
    {59, "F1", SDL_SCANCODE_F1},
    {60, "F2", SDL_SCANCODE_F2},
    {61, "F3", SDL_SCANCODE_F3},
    {62, "F4", SDL_SCANCODE_F4},
    {63, "F5", SDL_SCANCODE_F5},
    {64, "F6", SDL_SCANCODE_F6},
    {65, "F7", SDL_SCANCODE_F7},
    {66, "F8", SDL_SCANCODE_F8},
    {67, "F9", SDL_SCANCODE_F9},
    {68, "F10", SDL_SCANCODE_F10},
    {69, "NumLock", SDL_SCANCODE_NUMLOCKCLEAR},
    {70, "ScrollLock", SDL_SCANCODE_SCROLLLOCK},
    {71, "Numpad7", SDL_SCANCODE_KP_7},
    {72, "Numpad8", SDL_SCANCODE_KP_8},
    {73, "Numpad9", SDL_SCANCODE_KP_9},
    {74, "NumpadMinus", SDL_SCANCODE_KP_MINUS},
    {75, "Numpad4", SDL_SCANCODE_KP_4},
    {76, "Numpad5", SDL_SCANCODE_KP_5},
    {77, "Numpad6", SDL_SCANCODE_KP_6},
    {78, "NumpadPlus", SDL_SCANCODE_KP_PLUS},
    {79, "Numpad1", SDL_SCANCODE_KP_1},
    {80, "Numpad2", SDL_SCANCODE_KP_2},
    {81, "Numpad3", SDL_SCANCODE_KP_3},
    {82, "Numpad0", SDL_SCANCODE_KP_0},
    {83, "NumpadPeriod", SDL_SCANCODE_KP_PERIOD},
    {86, "OEM102", SDL_SCANCODE_NONUSBACKSLASH},
    {87, "F11", SDL_SCANCODE_F11},
    {88, "F12", SDL_SCANCODE_F12},
    {156, "NumpadEnter", SDL_SCANCODE_KP_ENTER},
    {157, "RightControl", SDL_SCANCODE_RCTRL},
    {181, "NumpadDivide", SDL_SCANCODE_KP_DIVIDE},
    {183, "PrintScreen", SDL_SCANCODE_PRINTSCREEN},
    {184, "RightAlt", SDL_SCANCODE_RALT},
    {197, "Pause", SDL_SCANCODE_PAUSE},
    {199, "Home", SDL_SCANCODE_HOME},
    {200, "Up", SDL_SCANCODE_UP},
    {201, "PageUp", SDL_SCANCODE_PAGEUP},
    {203, "Left", SDL_SCANCODE_LEFT},
    {205, "Right", SDL_SCANCODE_RIGHT},
    {207, "End", SDL_SCANCODE_END},
    {208, "Down", SDL_SCANCODE_DOWN},
    {209, "PageDown", SDL_SCANCODE_PAGEDOWN},
    {210, "Insert", SDL_SCANCODE_INSERT},
    {211, "Delete", SDL_SCANCODE_DELETE},
    {key::MouseLeft, "MouseLeft", 0},
    {key::MouseRight, "MouseRight", 0},
    {219, "LeftWindows", SDL_SCANCODE_LGUI},
    {220, "RightWindows", SDL_SCANCODE_RGUI},
    {221, "Menu", SDL_SCANCODE_APPLICATION},
};

// Compares names without regard to case. The size check comes first because the three-iterator
// std::equal reads as many characters of b as a has. Each char goes through unsigned char before
// std::tolower, which accepts only unsigned char values or EOF. For example, "LEFT" matches
// "Left", while "Lef" fails on size alone.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Searches the table linearly in its own order and returns the first entry the predicate accepts,
// or nullptr. Since each key is listed once, the first match is the only one.
template <typename Match>
const KeyEntry* Find(Match match) {
  const KeyEntry* found = std::find_if(std::begin(Keys), std::end(Keys), match);
  return found == std::end(Keys) ? nullptr : found;
}

}  // namespace

int DikForScancode(int sdlScancode) {
  // Without this check, a 0 scancode would match the first mouse entry, whose scancode is 0, and
  // come back as the MouseLeft code. Scancode 0 therefore maps to 0.
  if (sdlScancode == 0) return 0;
  const KeyEntry* entry = Find([&](const KeyEntry& e) { return e.scancode == sdlScancode; });
  return entry ? entry->dik : 0;
}

int ScancodeForDik(int dik) {
  // The mouse codes and codes not in the table both give 0, so this result alone cannot tell them
  // apart. Script playback relies on exactly this to route mouse buttons.
  const KeyEntry* entry = Find([&](const KeyEntry& e) { return e.dik == dik; });
  return entry ? entry->scancode : 0;
}

int DikForName(std::string_view name) {
  // Any case works: "space" and "SPACE" both give the Space entry's code, 57. An empty or unknown
  // name gives 0.
  const KeyEntry* entry = Find([&](const KeyEntry& e) { return SameNameIgnoringCase(e.name, name); });
  return entry ? entry->dik : 0;
}

std::string_view NameForDik(int dik) {
  const KeyEntry* entry = Find([&](const KeyEntry& e) { return e.dik == dik; });
  // The view points into the table's literal, so it outlives the call. An unknown code gives a
  // default view, empty with a null data pointer.
  return entry ? entry->name : std::string_view();
}

}  // namespace corvane::input
