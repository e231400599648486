#pragma once
// Helpers of the window tests: a window whose procedure records what it is
// sent, and ways to empty the message queue.
#include <SDL.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

#include "platform/SdlWindow.h"
#include "platform/Window.h"

namespace platform {

inline bool operator==(const Message& a, const Message& b) {
  return a.window == b.window && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam;
}

inline void PrintTo(const Message& m, std::ostream* out) {
  *out << "{message 0x" << std::hex << m.message << ", wParam 0x" << m.wParam << ", lParam 0x" << m.lParam
       << std::dec << "}";
}

}  // namespace platform

namespace platform::test_support {

// Every message the recording procedure received, in order.
inline std::vector<Message>& Recorded() {
  static std::vector<Message> recorded;
  return recorded;
}

inline intptr_t RecordingProc(Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  Recorded().push_back(Message{window, message, wParam, lParam});
  return DefWindowProc(window, message, wParam, lParam);
}

// Removes and returns every waiting message without dispatching it.
inline std::vector<Message> TakeMessages() {
  std::vector<Message> taken;
  Message message;
  while (PeekMessage(&message)) {
    GetMessage(&message);
    taken.push_back(message);
  }
  return taken;
}

// Translates and dispatches every waiting message.
inline void PumpMessages() {
  Message message;
  while (PeekMessage(&message)) {
    GetMessage(&message);
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
}

// The messages of a list with the given numbers only.
inline std::vector<uint32_t> NumbersAmong(const std::vector<Message>& messages, const std::vector<uint32_t>& wanted) {
  std::vector<uint32_t> numbers;
  for (const Message& m : messages) {
    for (uint32_t w : wanted) {
      if (m.message == w) numbers.push_back(m.message);
    }
  }
  return numbers;
}

// The colour the SDL window surface holds at (x, y), as 0xFFRRGGBB: what the
// window shows, where ReadWindowPixels gives what was drawn.
inline uint32_t SurfacePixel(Window* window, int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(SdlWindowOf(window));
  Uint32 value = 0;
  const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
  std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(value, surface->format, &r, &g, &b);
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// A shown 640 x 480 window with the recording procedure; the messages of its
// creation are already taken from the queue and the record is empty.
class ShownWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window = CreateAppWindow("Test", 640, 480, style::Visible | style::Caption, RecordingProc, nullptr);
    ASSERT_NE(window, nullptr) << LastError();
    TakeMessages();
    Recorded().clear();
  }
  void TearDown() override {
    DestroyAppWindow(window);
    TakeMessages();
    Recorded().clear();
  }
  uint32_t SdlId() const { return SDL_GetWindowID(SdlWindowOf(window)); }

  Window* window = nullptr;
};

}  // namespace platform::test_support
