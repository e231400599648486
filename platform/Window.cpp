/*
 * Keeps the open windows and the last error text, creates and destroys windows over SDL, and
 * answers geometry, fullscreen and display questions. CreateAppWindow starts SDL video, lists the
 * window before sending NcCreate and Create, and shows it only after them. DestroyAppWindow sends
 * Destroy, drops the window's queued messages, unlists and frees the window, and stops SDL video
 * when the last window goes, so the next CreateAppWindow starts video again. Calls on a window
 * without an SDL window do nothing or report empty results.
 */
#include <SDL.h>

#include <algorithm>

#include "platform/Latin1.h"
#include "platform/WindowInternals.h"

namespace platform {
namespace {

// Never destroyed: the application object is static and closes its window
// while static objects are being destroyed.
std::vector<Window*>& Windows() {
  static auto* windows = new std::vector<Window*>;
  return *windows;
}

// Allocated once and never destroyed, like the window list, so the reference LastError returns
// stays valid at any time.
std::string& ErrorText() {
  static auto* text = new std::string;
  return *text;
}

struct Borders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

Borders FrameOf(Window* window) {
  Borders b;
  if (SDL_GetWindowBordersSize(window->sdl, &b.top, &b.left, &b.bottom, &b.right) != 0) b = Borders{};
  return b;
}

}  // namespace

const std::vector<Window*>& OpenWindows() { return Windows(); }

bool IsOpenWindow(const Window* window) {
  return window && std::find(Windows().begin(), Windows().end(), window) != Windows().end();
}

Window* WindowForSdlId(uint32_t id) {
  for (Window* window : Windows()) {
    // Id 0 matches the first listed window; with no window open the result is null.
    if (id == 0 || SDL_GetWindowID(window->sdl) == id) return window;
  }
  return nullptr;
}

const std::string& LastError() { return ErrorText(); }

void SetLastError(const char* reason) { ErrorText() = reason ? reason : ""; }

Window* CreateAppWindow(const char* title, int clientWidth, int clientHeight, uint32_t style,
                        WindowProc proc, void* createParam) {
  if (!StartVideo()) return nullptr;
  // Created hidden so that the Create handler can place it before it shows.
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (style & style::ThickFrame) flags |= SDL_WINDOW_RESIZABLE;
  std::string utf8Title = Latin1ToUtf8(title ? title : "");
  SDL_Window* sdl = SDL_CreateWindow(utf8Title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, clientWidth,
                                     clientHeight, flags);
  if (!sdl) {
    SetLastError(SDL_GetError());
    // With no window open, SDL video is stopped again, as it is after the last DestroyAppWindow.
    if (Windows().empty()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto* window = new Window;
  window->sdl = sdl;
  window->proc = proc;
  // The window is listed before the handlers run, so IsOpenWindow and DestroyAppWindow already
  // know it inside NcCreate and Create.
  Windows().push_back(window);

  auto param = reinterpret_cast<intptr_t>(createParam);
  if (proc) {
    proc(window, msg::NcCreate, 0, param);
    proc(window, msg::Create, 0, param);
  }
  // If a handler destroyed the window, its record is already freed; only the pointer value is
  // compared here.
  if (!IsOpenWindow(window)) {  // the Create handler closed it again
    SetLastError("the window was destroyed while it was being created");
    return nullptr;
  }
  SDL_StartTextInput();
  if (style & style::Visible) {
    SDL_ShowWindow(window->sdl);
    window->invalid = true;
    // A newly shown window is the active one; drivers without focus events
    // (offscreen) would otherwise never say so.
    PostActivation(window, true);
  }
  return window;
}

void DestroyAppWindow(Window* window) {
  // The destroying flag keeps a Destroy handler that calls DestroyAppWindow again from starting a
  // second teardown.
  if (!IsOpenWindow(window) || window->destroying) return;
  window->destroying = true;
  if (window->proc) window->proc(window, msg::Destroy, 0, 0);
  // The window's queued messages are dropped before it is freed, so the pump never hands out a
  // deleted record.
  ForgetMessagesFor(window);
  Windows().erase(std::find(Windows().begin(), Windows().end(), window));
  if (window->lost) DestroyLostSdlWindow(window);
  else SDL_DestroyWindow(window->sdl);
  delete window;
  if (Windows().empty()) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rect GetClientRect(Window* window) {
  Rect rect;
  if (HasSdlWindow(window)) SDL_GetWindowSize(window->sdl, &rect.right, &rect.bottom);
  return rect;
}

Rect GetWindowRect(Window* window) {
  Rect rect;
  if (!HasSdlWindow(window)) return rect;
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(window->sdl, &x, &y);
  SDL_GetWindowSize(window->sdl, &width, &height);
  Borders frame = FrameOf(window);
  // Example: a client area at (100, 50), 640x480, with a top border of 30 and 2 on the other sides
  // gives (98, 20)-(742, 532).
  return Rect{x - frame.left, y - frame.top, x + width + frame.right, y + height + frame.bottom};
}

void SetWindowPosition(Window* window, int x, int y) {
  if (!HasSdlWindow(window)) return;
  Borders frame = FrameOf(window);
  // This is the inverse of GetWindowRect: x and y name the frame's corner while SDL places the
  // client area, so the borders are added.
  SDL_SetWindowPosition(window->sdl, x + frame.left, y + frame.top);
}

bool SetFullscreen(Window* window, bool fullscreen) {
  if (!HasSdlWindow(window)) return false;
  if (fullscreen == IsFullscreen(window)) return true;
  // The client size is saved only on the way into fullscreen, and restored on the way out only
  // once it has been saved (windowedWidth > 0).
  if (fullscreen) SDL_GetWindowSize(window->sdl, &window->windowedWidth, &window->windowedHeight);
  if (SDL_SetWindowFullscreen(window->sdl, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    SetLastError(SDL_GetError());
    return false;
  }
  if (!fullscreen && window->windowedWidth > 0) {
    SDL_SetWindowSize(window->sdl, window->windowedWidth, window->windowedHeight);
  }
  return true;
}

bool IsFullscreen(Window* window) {
  return HasSdlWindow(window) && (SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GetScreenSize(int* width, int* height) {
  SDL_DisplayMode mode{};
  // The display of the first open window is used; a negative index from SDL falls back to display
  // 0.
  int display = Windows().empty() ? 0 : std::max(0, SDL_GetWindowDisplayIndex(Windows().front()->sdl));
  // Before video starts, or when SDL cannot report a mode, both sizes come out as 0.
  if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetDesktopDisplayMode(display, &mode) != 0) mode = SDL_DisplayMode{};
  if (width) *width = mode.w;
  if (height) *height = mode.h;
}

int GetDisplayRefreshRate() {
  SDL_DisplayMode mode{};
  const int display = Windows().empty() ? 0 : std::max(0, SDL_GetWindowDisplayIndex(Windows().front()->sdl));
  if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return std::max(0, mode.refresh_rate);
}

void ShowSystemCursor(bool show) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

std::string GetWindowTitle(Window* window) {
  return HasSdlWindow(window) ? Utf8ToLatin1(SDL_GetWindowTitle(window->sdl)) : "";
}

bool IsWindowShown(Window* window) {
  return HasSdlWindow(window) && (SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_SHOWN) != 0;
}

}  // namespace platform
