#pragma once
// The window and its message queue. The application sees a window handle,
// numbered messages with two parameters, a blocking and a peeking pump and a
// window procedure that receives every message, exactly as its main loop and
// window procedure expect. Events of the windowing system are turned into
// these messages inside the platform layer.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Window;

using WindowProc = intptr_t (*)(Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Message numbers. Parameters:
//   NcCreate, Create   lParam = the creation parameter given to CreateAppWindow
//   Size               wParam = SizeRestored or SizeMinimized, lParam = width | height << 16
//   Activate           low word of wParam = ActivateInactive or ActivateActive
//   KeyDown/KeyUp, SysKeyDown/SysKeyUp
//                      wParam = virtual key (namespace key), lParam bit 29 set when Alt is held;
//                      the Sys forms are sent while Alt is held
//   Char               wParam = ISO-8859-1 character code
//   SetCursor          low word of lParam = HitClient over the client area
//   Quit               wParam = exit code given to PostQuitMessage
namespace msg {
constexpr uint32_t Create = 0x0001;
constexpr uint32_t Destroy = 0x0002;
constexpr uint32_t Size = 0x0005;
constexpr uint32_t Activate = 0x0006;
constexpr uint32_t Paint = 0x000F;
constexpr uint32_t Close = 0x0010;
constexpr uint32_t Quit = 0x0012;
constexpr uint32_t EraseBackground = 0x0014;
constexpr uint32_t SetCursor = 0x0020;
constexpr uint32_t GetIcon = 0x007F;
constexpr uint32_t NcCreate = 0x0081;
constexpr uint32_t KeyDown = 0x0100;
constexpr uint32_t KeyUp = 0x0101;
constexpr uint32_t Char = 0x0102;
constexpr uint32_t SysKeyDown = 0x0104;
constexpr uint32_t SysKeyUp = 0x0105;
constexpr uint32_t ExitSizeMove = 0x0232;
}  // namespace msg

constexpr uintptr_t ActivateInactive = 0;
constexpr uintptr_t ActivateActive = 1;
constexpr uintptr_t SizeRestored = 0;
constexpr uintptr_t SizeMinimized = 1;
constexpr intptr_t HitClient = 1;
constexpr intptr_t AltHeldFlag = intptr_t(1) << 29;

// Virtual key codes carried by the key messages.
namespace key {
constexpr uint32_t Back = 0x08;
constexpr uint32_t Tab = 0x09;
constexpr uint32_t Return = 0x0D;
constexpr uint32_t Shift = 0x10;
constexpr uint32_t Control = 0x11;
constexpr uint32_t Alt = 0x12;
constexpr uint32_t Pause = 0x13;
constexpr uint32_t Escape = 0x1B;
constexpr uint32_t Space = 0x20;
constexpr uint32_t PageUp = 0x21;
constexpr uint32_t PageDown = 0x22;
constexpr uint32_t End = 0x23;
constexpr uint32_t Home = 0x24;
constexpr uint32_t Left = 0x25;
constexpr uint32_t Up = 0x26;
constexpr uint32_t Right = 0x27;
constexpr uint32_t Down = 0x28;
constexpr uint32_t Insert = 0x2D;
constexpr uint32_t Delete = 0x2E;
constexpr uint32_t Digit0 = 0x30;  // '0'..'9' are 0x30..0x39
constexpr uint32_t LetterA = 0x41;  // 'A'..'Z' are 0x41..0x5A
constexpr uint32_t F1 = 0x70;       // F1..F12 are 0x70..0x7B
constexpr uint32_t F3 = 0x72;
constexpr uint32_t F11 = 0x7A;
constexpr uint32_t F12 = 0x7B;
}  // namespace key

// Window style bits the window understands; others are kept but ignored.
namespace style {
constexpr uint32_t Visible = 0x10000000;
constexpr uint32_t Caption = 0x00C00000;
constexpr uint32_t SysMenu = 0x00080000;
constexpr uint32_t ThickFrame = 0x00040000;  // resizable
}  // namespace style

struct Message {
  Window* window = nullptr;
  uint32_t message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// Opens a window whose client area is exactly clientWidth x clientHeight.
// NcCreate and then Create are sent to proc (with createParam as lParam)
// before this returns. Returns null, after logging nothing, when no display
// can be opened; LastError() then says why, in words for the user. Unless
// SDL_VIDEODRIVER names a video driver, a display that nobody can see (SDL
// falling back to its offscreen driver where no X or Wayland display is
// reachable) counts as none.
Window* CreateAppWindow(const char* title, int clientWidth, int clientHeight, uint32_t style,
                        WindowProc proc, void* createParam);
// Sends Destroy to the window procedure, then closes the window.
void DestroyAppWindow(Window* window);
const std::string& LastError();

// The default handling of a message: Paint validates the window, Close
// destroys it, everything else returns 0.
intptr_t DefWindowProc(Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Message pump. PeekMessage looks without removing; GetMessage blocks until a
// message is there and returns 0 for Quit, 1 otherwise, and -1 when the queue
// is empty and no window is open to wait on. Paint is delivered
// only when no other message waits and the window is invalid, and at most
// once until the window is validated or invalidated again.
bool PeekMessage(Message* out);
int GetMessage(Message* out);
void TranslateMessage(const Message* message);
intptr_t DispatchMessage(const Message* message);
void PostQuitMessage(int exitCode);
// Appends a message to the queue (used for messages the application sends
// itself and by tests that script input).
void PostMessage(Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam);

void InvalidateWindow(Window* window);
void ValidateWindow(Window* window);

Rect GetClientRect(Window* window);
Rect GetWindowRect(Window* window);  // outer frame in screen coordinates
void SetWindowPosition(Window* window, int x, int y);
// Fullscreen covers the desktop at its own resolution (no display mode
// change); a picture presented there is scaled as PictureScaling.h says.
// False when SDL refuses.
bool SetFullscreen(Window* window, bool fullscreen);
bool IsFullscreen(Window* window);
void GetScreenSize(int* width, int* height);
// Frames a second the display the windows are on shows; 0 when it does not
// say.
int GetDisplayRefreshRate();
void ShowSystemCursor(bool show);
std::string GetWindowTitle(Window* window);
bool IsWindowShown(Window* window);

}  // namespace platform
