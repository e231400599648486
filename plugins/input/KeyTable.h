#pragma once
// The keys the input plug-in knows: DirectInput key code, the name key
// scripts use, and the SDL scancode of the key (0 for the mouse buttons).
#include <string_view>

namespace corvane::input {

// Codes beside those the framework names (app/PluginInterfaces.h).
namespace modifier_key {
constexpr int LeftControl = 29;
constexpr int LeftAlt = 56;
constexpr int RightControl = 157;
constexpr int RightAlt = 184;
}  // namespace modifier_key

// Number of key codes; every code is below it.
constexpr int KeyCodeCount = 256;

// The DirectInput code of an SDL scancode; 0 for keys without one.
int DikForScancode(int sdlScancode);
// The SDL scancode of a DirectInput code; 0 for codes without one.
int ScancodeForDik(int dik);
// The code of a key name ("Space", "Left", "A", "7", "F3", "MouseLeft"),
// any case; 0 for unknown names.
int DikForName(std::string_view name);
// The name of a code, or an empty view.
std::string_view NameForDik(int dik);

}  // namespace corvane::input
