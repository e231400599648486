// SDL's events turned into window messages.
#include <SDL.h>

#include "platform/Latin1.h"
#include "platform/WindowInternals.h"

namespace platform {
namespace {

// The virtual key of an SDL key code; 0 for keys the application has no use for.
uint32_t VirtualKeyFor(SDL_Keycode code) {
  // SDL's letter, digit and F1..F12 codes are each contiguous, so an offset maps them; SDLK_c
  // gives LetterA + 2.
  if (code >= SDLK_a && code <= SDLK_z) return key::LetterA + static_cast<uint32_t>(code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return key::Digit0 + static_cast<uint32_t>(code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return key::F1 + static_cast<uint32_t>(code - SDLK_F1);
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return key::Return;
    case SDLK_BACKSPACE: return key::Back;
    case SDLK_TAB: return key::Tab;
    case SDLK_ESCAPE: return key::Escape;
    case SDLK_SPACE: return key::Space;
    case SDLK_PAUSE: return key::Pause;
    case SDLK_LEFT: return key::Left;
    case SDLK_RIGHT: return key::Right;
    case SDLK_UP: return key::Up;
    case SDLK_DOWN: return key::Down;
    case SDLK_HOME: return key::Home;
    case SDLK_END: return key::End;
    case SDLK_PAGEUP: return key::PageUp;
    case SDLK_PAGEDOWN: return key::PageDown;
    case SDLK_INSERT: return key::Insert;
    case SDLK_DELETE: return key::Delete;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return key::Control;
    case SDLK_LALT:
    case SDLK_RALT:
      return key::Alt;
    default:
      return 0;
  }
}

void PostKey(const SDL_KeyboardEvent& event) {
  Window* window = WindowForSdlId(event.windowID);
  uint32_t virtualKey = VirtualKeyFor(event.keysym.sym);
  // Unmapped keys and events for windows that are not known are dropped.
  if (!window || virtualKey == 0) return;
  bool down = event.type == SDL_KEYDOWN;
  bool alt = (event.keysym.mod & KMOD_ALT) != 0;
  // With either Alt held, the system variants are sent and AltHeldFlag is set in the last
  // parameter.
  uint32_t message = alt ? (down ? msg::SysKeyDown : msg::SysKeyUp) : (down ? msg::KeyDown : msg::KeyUp);
  PostMessage(window, message, virtualKey, alt ? AltHeldFlag : 0);
}

void PostText(const SDL_TextInputEvent& event) {
  Window* window = WindowForSdlId(event.windowID);
  if (!window) return;
  // Each converted character becomes one Char message; the cast to uint8_t keeps bytes above 127
  // from turning negative.
  for (char c : Utf8ToLatin1(event.text)) PostMessage(window, msg::Char, static_cast<uint8_t>(c), 0);
}

intptr_t PackedSize(Window* window) {
  Rect client = GetClientRect(window);
  // Width in the low 16 bits and height in the high 16; 640 x 480 packs to 0x01E00280. Sizes above
  // 65535 are masked.
  return static_cast<intptr_t>((client.Width() & 0xFFFF) | ((client.Height() & 0xFFFF) << 16));
}

void PostWindowEvent(const SDL_WindowEvent& event) {
  Window* window = WindowForSdlId(event.windowID);
  if (!window) return;
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      PostActivation(window, true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      PostActivation(window, false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      // Minimising sends no dimensions and deactivates the window.
      PostMessage(window, msg::Size, SizeMinimized, 0);
      PostActivation(window, false);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      // Restoring sends the current client size first, then reactivates.
      PostMessage(window, msg::Size, SizeRestored, PackedSize(window));
      PostActivation(window, true);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      PostMessage(window, msg::Size, SizeRestored, PackedSize(window));
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      // Exposure only marks the window for repainting.
      InvalidateWindow(window);
      break;
    case SDL_WINDOWEVENT_ENTER:
      PostMessage(window, msg::SetCursor, 0, HitClient);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      PostMessage(window, msg::Close, 0, 0);
      break;
    default:
      break;
  }
}

void PostEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      PostWindowEvent(event.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      PostKey(event.key);
      break;
    case SDL_TEXTINPUT:
      PostText(event.text);
      break;
    case SDL_QUIT:
      // A request to end (Ctrl+C, SIGTERM, the session ending): the open
      // windows are asked to close, as their close buttons do, so that the
      // program ends the way it always does. Without a window there is
      // nothing to ask.
      if (OpenWindows().empty()) PostQuitMessage(0);
      for (Window* window : OpenWindows()) PostMessage(window, msg::Close, 0, 0);
      break;
    case SDL_SYSWMEVENT:
      NoteSystemEvent(*event.syswm.msg);
      break;
    default:
      break;
  }
}

}  // namespace

bool PollSdlEvents() {
  // Without SDL's event subsystem, the queue is left untouched and false is returned.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) PostEvent(event);
  // Runs once after every queued event has been posted.
  PostLostWindowCloses();
  return true;
}

bool WaitForSdlEvent() {
  SDL_Event event;
  // Blocks until one event arrives, posts it, and then drains the rest; the result is
  // PollSdlEvents'.
  if (!SDL_WasInit(SDL_INIT_EVENTS) || !SDL_WaitEvent(&event)) return false;
  PostEvent(event);
  return PollSdlEvents();
}

}  // namespace platform
