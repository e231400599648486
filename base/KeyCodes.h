#pragma once
// Key codes as the input plug-in reports them and the program and the game
// ask for them: the keyboard's scan codes (DirectInput's numbering), and two
// codes above them for the mouse buttons.
namespace corvane::key {

constexpr int Escape = 1;
constexpr int One = 2;
constexpr int Two = 3;
constexpr int Minus = 12;
constexpr int Equals = 13;  // the main keyboard's + key
constexpr int Tab = 15;
constexpr int E = 18;
constexpr int P = 25;
constexpr int Enter = 28;
constexpr int S = 31;
constexpr int D = 32;
constexpr int LeftShift = 42;
constexpr int C = 46;
constexpr int N = 49;
constexpr int RightShift = 54;
constexpr int Space = 57;
constexpr int F1 = 59;
constexpr int F3 = 61;
// The numeric keypad's digits, which double as the navigation keys.
constexpr int Keypad7 = 71;  // Home
constexpr int Keypad8 = 72;  // Up
constexpr int Keypad9 = 73;  // Page Up
constexpr int KeypadMinus = 74;
constexpr int Keypad4 = 75;  // Left
constexpr int Keypad6 = 77;  // Right
constexpr int KeypadPlus = 78;
constexpr int Keypad1 = 79;  // End
constexpr int Keypad2 = 80;  // Down
constexpr int Keypad3 = 81;  // Page Down
constexpr int Home = 199;
constexpr int Up = 200;
constexpr int PageUp = 201;
constexpr int Left = 203;
constexpr int Right = 205;
constexpr int End = 207;
constexpr int Down = 208;
constexpr int PageDown = 209;
constexpr int MouseLeft = 216;
constexpr int MouseRight = 217;

}  // namespace corvane::key
