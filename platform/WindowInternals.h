#pragma once
// What the parts of the platform window share: the window record, the list of
// open windows and the hooks between the message queue and SDL's events.
//
// Every module (the program, each renderer plug-in) links its own copy of the
// platform layer. The list of open windows and the message queue belong to
// the program's copy, which creates the windows and pumps the messages; what
// plug-ins do with a window (its SDL window, geometry, painting) works from
// the window record alone, so it works in any copy.
#include <cstdint>
#include <vector>

#include "platform/PictureScaling.h"
#include "platform/Window.h"

struct SDL_Window;
struct SDL_SysWMmsg;

namespace platform {

class Window {
 public:
  SDL_Window* sdl = nullptr;
  WindowProc proc = nullptr;
  bool invalid = false;         // needs painting
  bool paintDelivered = false;  // Paint was handed out for the current invalidation
  bool destroying = false;      // Destroy is being sent
  bool active = false;          // as last told by an Activate message
  bool lost = false;            // destroyed from outside; Close was posted
  // What painters drew and the window last showed, 0xFFRRGGBB.
  std::vector<uint32_t> picture;
  int pictureWidth = 0, pictureHeight = 0;
  bool presented = false;
  PictureScaling pictureScaling = PictureScaling::Sharp;
  // The picture filtered to the size it is shown at, when Smooth scales it.
  std::vector<uint32_t> smoothed;
  // The client size before going fullscreen, restored on the way back
  // (not every video driver restores it by itself).
  int windowedWidth = 0, windowedHeight = 0;
};

inline bool HasSdlWindow(const Window* window) { return window && window->sdl; }

const std::vector<Window*>& OpenWindows();
bool IsOpenWindow(const Window* window);
// The window with this SDL window id; id 0 (events pushed without a window)
// means the first open window.
Window* WindowForSdlId(uint32_t id);

void SetLastError(const char* reason);

// Starts SDL's video, refusing a headless driver nobody asked for
// (VideoStart.cpp); false, with the reason in LastError(), when there is no
// display to show windows on.
bool StartVideo();
// The drivers that show nothing: offscreen and dummy.
bool IsHeadlessDriver(const char* driver);

// Windows destroyed by another X client (X11Windows.cpp). CatchX11Errors,
// before each start of SDL's video, puts an X error handler in place that
// swallows the errors about our windows (and, once one is lost, those SDL's
// requests about it bring); WatchX11Windows, after it, asks SDL for the X
// events, which NoteSystemEvent sees. PostLostWindowCloses posts Close,
// once, for each open window found gone, as the window manager's close
// button does. DestroyLostSdlWindow destroys the SDL window of a lost
// window, working around what SDL expects of a window that still exists.
void CatchX11Errors();
void WatchX11Windows();
void NoteSystemEvent(const SDL_SysWMmsg& message);
void PostLostWindowCloses();
void DestroyLostSdlWindow(Window* window);

// Shows the window's picture in its SDL window surface (Paint.cpp); false
// when there is no surface.
bool ShowPicture(Window* window);

// Message queue side (MessageQueue.cpp).
void ForgetMessagesFor(const Window* window);
// Posts Activate when the window's activation changes.
void PostActivation(Window* window, bool active);

// SDL side (SdlEvents.cpp): turn waiting SDL events into messages; the
// blocking form waits for one event first. Return false when SDL's events
// are not running.
bool PollSdlEvents();
bool WaitForSdlEvent();

}  // namespace platform
