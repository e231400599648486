#pragma once
// The input object: keyboard, mouse and game controllers over SDL, the input
// listeners, and key scripts that play keys at fixed frames for scripted runs.
//
// How it sees the input: Init adds an SDL event watch, which SDL calls for
// every event as it enters its queue - the devices' events while the
// program's platform layer pumps, and events pushed with SDL_PushEvent - and
// which leaves the event in the queue for the platform layer. The watch keeps
// the key and pointer state (SDL's keyboard state misses pushed events) and
// queues the listener events; Update, on the main thread, closes the frame
// and delivers them, so listeners are never called from inside SDL. SDL may
// call the watch on whichever thread pushes an event, hence the mutex.
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include "app/PluginInterfaces.h"
#include "base/Geometry.h"
#include "platform/Window.h"
#include "plugins/input/KeyScript.h"
#include "plugins/input/KeyState.h"
#include "plugins/input/ListenerList.h"

union SDL_Event;
struct _SDL_GameController;

namespace corvane::input {

// The environment variable naming the key script (a file or the script text).
constexpr const char* ScriptVariable = "STACKRAID_SCRIPT";

class InputPlugin final : public IInputPlugin, public IFrameUpdate, public IInputService {
 public:
  ~InputPlugin() override;

  // Reads the key script named by STACKRAID_SCRIPT; false when it is broken.
  bool Init(IEnvironment* environment, platform::Window* window) override;
  void Release() override;
  bool IsKeyDown(int key) override;
  // True between the first update after the key went down and the next
  // update: once per press, even when the key went up again before that update.
  bool WasKeyPressed(int key) override;
  // A Shift key is held.
  bool IsTabBackwards() override;
  // On the page the window shows: the client size the window had at Init,
  // however large the window is now and wherever the page sits in it. Over
  // the black border around the page the position lies outside the page.
  Point* GetMousePosition(Point* out) override;
  void AddInputListener(IInputListener* listener) override;
  void RemoveInputListener(IInputListener* listener) override;
  IFrameUpdate* GetFrameUpdate() override { return this; }
  IService* GetService() override { return this; }
  IInputPlugin* GetInputPlugin() override { return this; }

  // Closes a frame: plays the key script's steps of this frame, opens and
  // closes game controllers that came or went, turns the presses seen since
  // the last update into this frame's presses and delivers the queued
  // listener events.
  void Update(float dt) override;

 private:
  static int EventWatch(void* self, SDL_Event* event);

  // Event translation (InputEvents.cpp); the mutex is held.
  void OnEvent(const SDL_Event& event);
  void ChangeKey(int key, uint8_t source, bool down);
  void ChangeMouseButton(int key, bool down);
  void QueueMouseEvent(int32_t type);
  void Queue(const InputEvent& event);
  uint32_t MouseButtons() const;
  // Between window pixels and the page: the client size at Init, shown as
  // the platform window shows pictures of that size now.
  Point ToClient(int windowX, int windowY) const;
  Point ToWindow(int clientX, int clientY) const;
  platform::Rect PageInWindow() const;
  uint32_t SdlWindowId() const;

  // Key scripts (ScriptPlayback.cpp).
  bool LoadScriptFromEnvironment();
  void PlayScriptFrame();
  void PlayScriptStep(const ScriptStep& step);
  void PushScriptKey(int key, bool down);
  void PushScriptText(const std::string& text);
  void PushScriptMouseButton(int key, bool down);
  void PushScriptMove(int clientX, int clientY);
  void PushScriptQuit();

  // Game controllers (Controllers.cpp).
  void UpdateControllers();
  void CloseControllers();
  bool IsOpenController(int deviceIndex) const;

  std::mutex mutex_;
  bool initialized_ = false;
  platform::Window* window_ = nullptr;
  int clientWidth_ = 0, clientHeight_ = 0;

  // Shared with the event watch: guarded by the mutex.
  KeyState keys_;
  int pointerX_ = 0, pointerY_ = 0;  // window pixels
  std::deque<InputEvent> queued_;
  bool controllersChanged_ = false;

  bool controllerSubsystem_ = false;
  std::vector<_SDL_GameController*> controllers_;
  ListenerList listeners_;
  std::vector<ScriptStep> script_;
  size_t nextScriptStep_ = 0;
  int frame_ = 0;
};

}  // namespace corvane::input
