// The application's window procedure: centring, activation, painting while
// the loop is idle, closing, console typing and the Alt shortcuts.
#include "app/EventQueue.h"
#include "app/TesselApp2d.h"
#include "platform/Window.h"
#include "render/common/IRenderer2d.h"

namespace corvane {

// Cases that return directly skip DefWindowProc; those that break are passed on to it at the end.
intptr_t CTesselApp2d::WindowProc(platform::Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  namespace msg = platform::msg;
  switch (message) {
    case msg::Create: {
      int screenWidth = 0, screenHeight = 0;
      platform::GetScreenSize(&screenWidth, &screenHeight);
      platform::Rect frame = platform::GetWindowRect(window);
      // Centres the window from its frame size. For example, a 1920-wide screen and an 800-wide
      // frame give x = 560.
      platform::SetWindowPosition(window, (screenWidth - frame.Width()) / 2, (screenHeight - frame.Height()) / 2);
      break;
    }
    // ExitInstance runs before the command listener is removed and the quit message is posted.
    case msg::Destroy:
      ExitInstance();
      dispatcher_.RemoveListener(&commandListener_);
      platform::PostQuitMessage(0);
      return 0;
    case msg::GetIcon:
      return 0;
    case msg::Size:
    case msg::ExitSizeMove:
      // Without a loaded renderer a resize dispatches no WindowResized command.
      if (IRenderer2d* renderer = renderer_.Get()) {
        renderer->MsgProc();
        dispatcher_.Dispatch(AppCommand{command_type::WindowResized, 0, 0, ""});
      }
      break;
    case msg::Activate:
      // The low 16 bits of wParam carry the activation state; any value other than inactive counts
      // as active.
      active_ = (wParam & 0xFFFF) != platform::ActivateInactive;
      break;
    case msg::Paint:
      if (!renderer_.Get()) PaintWithoutRenderer();
      else DrawFrame();
      platform::ValidateWindow(window);
      return 1;
    case msg::Close:
      // Close does not destroy the window. It only requests quitting with exit code 0, and
      // returning here keeps DefWindowProc from seeing it.
      exitCode_ = 0;
      quitRequested_ = true;
      return 0;
    case msg::EraseBackground:
      if (renderer_.Get()) return 1;
      break;
    case msg::SetCursor:
      // The cursor is chosen here only over the client area; elsewhere default handling picks it.
      if ((lParam & 0xFFFF) == platform::HitClient) {
        platform::ShowSystemCursor(showSystemCursor_);
        return 1;
      }
      break;
    case msg::KeyDown:
      if (wParam == platform::key::F11) {
        ToggleConsole();
        // ToggleConsole invalidates only when the console opens, so this also repaints a
        // renderer-less window when it closes.
        if (!renderer_.Get()) platform::InvalidateWindow(window);
      }
      break;
    case msg::Char:
      TypeIntoConsole(static_cast<uint8_t>(wParam));
      break;
    case msg::SysKeyDown:
      // Alt+Return queues a window-mode toggle only when a renderer exists. Alt+Left switches to
      // no renderer and is consumed.
      if (wParam == platform::key::Return && renderer_.Get()) {
        CEventQueue::Instance().PostEvent("App.ToggleWindowMode");
      } else if (wParam == platform::key::Left) {
        SwitchRenderer(nullptr);
        return 0;
      }
      break;
  }
  return platform::DefWindowProc(window, message, wParam, lParam);
}

void CTesselApp2d::ToggleConsole() {
  consoleOpen_ = !consoleOpen_;
  if (consoleOpen_ && !renderer_.Get() && window_) platform::InvalidateWindow(window_);
  // The command carries 1 for open and 0 for closed.
  dispatcher_.Dispatch(AppCommand{command_type::ConsoleToggled, consoleOpen_ ? 1 : 0, 0, ""});
}

void CTesselApp2d::TypeIntoConsole(uint8_t character) {
  // Typed characters are dropped while the console is closed.
  if (!consoleOpen_) return;
  // Return sends the line as ConsoleLine and starts a new one. Backspace removes one character,
  // and other characters below 32 are ignored.
  if (character == '\r') {
    dispatcher_.Dispatch(AppCommand{command_type::ConsoleLine, 0, 0, consoleLine_});
    consoleLine_.clear();
  } else if (character == '\b') {
    if (!consoleLine_.empty()) consoleLine_.pop_back();
  } else if (character >= 32) {
    consoleLine_ += static_cast<char>(character);
  }
  // Without a renderer the window is repainted so the changed line shows.
  if (!renderer_.Get() && window_) platform::InvalidateWindow(window_);
}

}  // namespace corvane
