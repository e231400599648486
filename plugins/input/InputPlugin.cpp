/*
 * Runs the input object's life. Init clears any earlier setup through Release, reads the key
 * script, takes the client size and installs the event watch. Release undoes this and returns
 * every field to its starting value. Queries take the mutex because the watch may change the key
 * and pointer state on another thread.
 */
#include "plugins/input/InputPlugin.h"

#include <SDL.h>

#include "base/Log.h"
#include "platform/Window.h"

namespace corvane::input {

InputPlugin::~InputPlugin() { Release(); }

bool InputPlugin::Init(IEnvironment*, platform::Window* window) {
  // A second Init releases the first setup first, so the watch is never added twice.
  Release();
  // A broken script fails Init before the window is stored or the watch is added, so the object
  // stays uninitialized.
  if (!LoadScriptFromEnvironment()) return false;
  window_ = window;
  const platform::Rect client = platform::GetClientRect(window);
  clientWidth_ = client.Width();
  clientHeight_ = client.Height();

  controllerSubsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!controllerSubsystem_) LogWarning("InputPlugin::Init no game controllers: %s", SDL_GetError());
  {
    std::lock_guard lock(mutex_);
    controllersChanged_ = controllerSubsystem_;  // the first update opens those already plugged in
  }
  SDL_AddEventWatch(&InputPlugin::EventWatch, this);
  initialized_ = true;
  LogInfo("InputPlugin::Init keyboard and mouse ready");
  return true;
}

void InputPlugin::Release() {
  if (!initialized_) return;
  // The watch goes first, so no event reaches OnEvent while controllers close and the state is
  // cleared.
  SDL_DelEventWatch(&InputPlugin::EventWatch, this);
  CloseControllers();
  if (controllerSubsystem_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  controllerSubsystem_ = false;
  {
    std::lock_guard lock(mutex_);
    keys_.Clear();
    queued_.clear();
    pointerX_ = pointerY_ = 0;
    controllersChanged_ = false;
  }
  listeners_.Clear();
  script_.clear();
  nextScriptStep_ = 0;
  frame_ = 0;
  window_ = nullptr;
  initialized_ = false;
}

bool InputPlugin::IsKeyDown(int key) {
  std::lock_guard lock(mutex_);
  return keys_.IsDown(key);
}

bool InputPlugin::WasKeyPressed(int key) {
  std::lock_guard lock(mutex_);
  return keys_.WasPressed(key);
}

bool InputPlugin::IsTabBackwards() {
  std::lock_guard lock(mutex_);
  return (keys_.Modifiers() & 2) != 0;
}

Point* InputPlugin::GetMousePosition(Point* out) {
  if (!out) return nullptr;
  std::lock_guard lock(mutex_);
  *out = ToClient(pointerX_, pointerY_);
  return out;
}

void InputPlugin::AddInputListener(IInputListener* listener) { listeners_.Add(listener); }

void InputPlugin::RemoveInputListener(IInputListener* listener) { listeners_.Remove(listener); }

void InputPlugin::Update(float) {
  if (!initialized_) return;
  ++frame_;
  // The script's events are pushed like typed ones and reach the watch at
  // once, so they belong to the frame closed here.
  PlayScriptFrame();
  UpdateControllers();
  // Events are copied out under the mutex and delivered after it is released. A listener that
  // pushes an SDL event therefore does not block on the watch, which takes the same mutex.
  std::vector<InputEvent> events;
  {
    std::lock_guard lock(mutex_);
    keys_.Latch();
    events.assign(queued_.begin(), queued_.end());
    queued_.clear();
  }
  listeners_.Deliver(events);
}

int InputPlugin::EventWatch(void* self, SDL_Event* event) {
  auto* plugin = static_cast<InputPlugin*>(self);
  std::lock_guard lock(plugin->mutex_);
  plugin->OnEvent(*event);
  return 0;
}

}  // namespace corvane::input
