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
constexpr int Backspace = 14;
constexpr int Tab = 15;
constexpr int E = 18;
constexpr int P = 25;
constexpr int Enter = 28;
constexpr int S = 31;
constexpr int D = 32;
constexpr int LeftShift = 42;
constexpr int X = 45;
constexpr int C = 46;
constexpr int V = 47;
constexpr int N = 49;
constexpr int RightShift = 54;
constexpr int Space = 57;
constexpr int F1 = 59;
constexpr int F3 = 61;
// The keypad's digits double as caret keys (Home on 7, Up on 8, ...).
constexpr int KeypadHome = 71;
constexpr int KeypadUp = 72;
constexpr int KeypadPageUp = 73;
constexpr int KeypadMinus = 74;
constexpr int KeypadLeft = 75;
constexpr int KeypadRight = 77;
constexpr int KeypadPlus = 78;
constexpr int KeypadEnd = 79;
constexpr int KeypadDown = 80;
constexpr int KeypadPageDown = 81;
constexpr int KeypadDelete = 83;
constexpr int KeypadEnter = 156;
constexpr int Home = 199;
constexpr int Up = 200;
constexpr int PageUp = 201;
constexpr int Left = 203;
constexpr int Right = 205;
constexpr int End = 207;
constexpr int Down = 208;
constexpr int PageDown = 209;
constexpr int Delete = 211;
constexpr int MouseLeft = 216;
constexpr int MouseRight = 217;

}  // namespace corvane::key
