#include <algorithm>
#include <deque>

#include "platform/WindowInternals.h"

namespace platform {
namespace {

// Never destroyed, so that windows closed by static destructors can still
// post their messages.
std::deque<Message>& Queue() {
  static auto* queue = new std::deque<Message>;
  return *queue;
}

// The window whose Paint is due: only when nothing else waits, once per
// invalidation, and never while hidden.
Window* WindowToPaint() {
  for (Window* window : OpenWindows()) {
    if (window->invalid && !window->paintDelivered && IsWindowShown(window)) return window;
  }
  return nullptr;
}

// Finds the next message, waiting for one when asked to. Returns false when
// there is none (or none can ever come, when waiting).
bool NextMessage(Message* out, bool remove, bool wait) {
  PollSdlEvents();
  for (;;) {
    if (!Queue().empty()) {
      *out = Queue().front();
      if (remove) Queue().pop_front();
      return true;
    }
    if (Window* window = WindowToPaint()) {
      *out = Message{window, msg::Paint, 0, 0};
      if (remove) window->paintDelivered = true;
      return true;
    }
    if (!wait || !WaitForSdlEvent()) return false;
  }
}

}  // namespace

void ForgetMessagesFor(const Window* window) {
  auto& queue = Queue();
  queue.erase(std::remove_if(queue.begin(), queue.end(), [window](const Message& m) { return m.window == window; }),
              queue.end());
}

void PostActivation(Window* window, bool active) {
  if (!IsOpenWindow(window) || window->active == active) return;
  window->active = active;
  PostMessage(window, msg::Activate, active ? ActivateActive : ActivateInactive, 0);
}

void PostMessage(Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (window && !IsOpenWindow(window)) return;
  Queue().push_back(Message{window, message, wParam, lParam});
}

void PostQuitMessage(int exitCode) { PostMessage(nullptr, msg::Quit, static_cast<uintptr_t>(exitCode), 0); }

bool PeekMessage(Message* out) {
  Message next;
  if (!NextMessage(&next, false, false)) return false;
  if (out) *out = next;
  return true;
}

int GetMessage(Message* out) {
  Message next;
  if (!NextMessage(&next, true, true)) return -1;
  if (out) *out = next;
  return next.message == msg::Quit ? 0 : 1;
}

void TranslateMessage(const Message* message) {
  if (!message || message->message != msg::KeyDown) return;
  // Keys that give a character although SDL reports no text for them.
  switch (message->wParam) {
    case key::Return:
    case key::Back:
    case key::Tab:
    case key::Escape:
      Queue().push_front(Message{message->window, msg::Char, message->wParam, message->lParam});
      break;
    default:
      break;
  }
}

intptr_t DispatchMessage(const Message* message) {
  if (!message || !IsOpenWindow(message->window) || !message->window->proc) return 0;
  return message->window->proc(message->window, message->message, message->wParam, message->lParam);
}

intptr_t DefWindowProc(Window* window, uint32_t message, uintptr_t, intptr_t) {
  if (message == msg::Paint) ValidateWindow(window);
  if (message == msg::Close) DestroyAppWindow(window);
  return 0;
}

void InvalidateWindow(Window* window) {
  if (!IsOpenWindow(window)) return;
  window->invalid = true;
  window->paintDelivered = false;
}

void ValidateWindow(Window* window) {
  if (IsOpenWindow(window)) window->invalid = false;
}

}  // namespace platform
