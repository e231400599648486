// Windows that another X client destroys (xdotool windowclose). Every later
// request on such a window fails, and Xlib's default error handler ends the
// program at the first failure. The handler here swallows BadWindow,
// BadDrawable and BadGC about our windows and notes them lost, as their
// DestroyNotify event does; the loss reaches the application as the
// window's Close message, so it shuts down in its usual order. Other errors
// go on to the handler that was in place before (SDL's, and through it
// Xlib's default).
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/WindowInternals.h"

namespace platform {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);

ErrorHandler previousHandler = nullptr;

// X ids of our windows found gone, on the connection SDL's video has now
// (the server hands a new connection ids it gave an old one). Errors about
// them may still come after the window is closed: the request that closes
// it fails too.
std::vector<XID>& LostIds() {
  static auto* ids = new std::vector<XID>;
  return *ids;
}

bool IsLost(XID id) { return std::find(LostIds().begin(), LostIds().end(), id) != LostIds().end(); }

// Reads SDL's record only: safe inside an X error handler.
XID X11IdOf(const Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!HasSdlWindow(window) || !SDL_GetWindowWMInfo(window->sdl, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

bool IsOpenWindowId(XID id) {
  const auto& open = OpenWindows();
  return std::any_of(open.begin(), open.end(), [id](const Window* window) { return X11IdOf(window) == id; });
}

void NoteLost(XID id) {
  if (!IsLost(id)) LostIds().push_back(id);
}

int OnXError(Display* display, XErrorEvent* error) {
  const int code = error->error_code;
  if (code == BadWindow || code == BadDrawable || code == BadGC) {
    const XID id = error->resourceid;
    if (IsOpenWindowId(id)) NoteLost(id);
    // Once a window is lost, SDL's later requests about it name resources
    // it made for the window (a graphics context that was never made) or
    // ids its failed queries of the window left stale: theirs fail too.
    if (!LostIds().empty()) return 0;
  }
  return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

void CatchX11Errors() {
  // SDL's own handler, put in place when its video starts, hands every
  // error on to the one it found; this one must be under it, not on top:
  // SDL puts the one it found back before it closes its connections, and
  // errors about a lost window still come then.
  const ErrorHandler previous = XSetErrorHandler(OnXError);
  if (previous != OnXError) previousHandler = previous;
  LostIds().clear();
}

void WatchX11Windows() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "x11") == 0) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void NoteSystemEvent(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != DestroyNotify) return;
  const XID id = message.msg.x11.event.xdestroywindow.window;
  if (IsOpenWindowId(id)) NoteLost(id);
}

void DestroyLostSdlWindow(Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window->sdl, &info) || info.subsystem != SDL_SYSWM_X11) {
    SDL_DestroyWindow(window->sdl);
    return;
  }
  ::Display* display = info.info.x11.display;
  // SDL hides a window before destroying it and, when it believes the window
  // mapped, waits for its UnmapNotify. It may well believe so: its query of
  // a destroyed window fails, and the window manager's last messages can
  // show the window again. A destroyed window never sends that event: this
  // one, put in Xlib's queue, ends the wait.
  XEvent unmapped{};
  unmapped.xunmap.type = UnmapNotify;
  unmapped.xunmap.display = display;
  unmapped.xunmap.event = unmapped.xunmap.window = info.info.x11.window;
  XPutBackEvent(display, &unmapped);
  SDL_DestroyWindow(window->sdl);
}

void PostLostWindowCloses() {
  if (LostIds().empty()) return;
  for (Window* window : OpenWindows()) {
    if (window->lost || !IsLost(X11IdOf(window))) continue;
    window->lost = true;
    PostMessage(window, msg::Close, 0, 0);
  }
}

}  // namespace platform
