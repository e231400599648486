// Game controllers: opened when they are plugged in (or were at Init),
// closed when they go; their buttons and stick arrive as events.
#include <SDL.h>

#include <algorithm>

#include "base/Log.h"
#include "plugins/input/InputPlugin.h"

namespace corvane::input {

bool InputPlugin::IsOpenController(int deviceIndex) const {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  return std::any_of(controllers_.begin(), controllers_.end(), [&](SDL_GameController* controller) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id;
  });
}

void InputPlugin::UpdateControllers() {
  {
    std::lock_guard lock(mutex_);
    if (!controllersChanged_) return;
    controllersChanged_ = false;
  }
  const auto gone = std::remove_if(controllers_.begin(), controllers_.end(), [](SDL_GameController* controller) {
    if (SDL_GameControllerGetAttached(controller)) return false;
    SDL_GameControllerClose(controller);
    return true;
  });
  if (gone != controllers_.end()) {
    controllers_.erase(gone, controllers_.end());
    // Keys held by a controller that went are let go.
    std::lock_guard lock(mutex_);
    for (int key = 1; key < KeyCodeCount; ++key) {
      ChangeKey(key, key_source::ControllerButton | key_source::ControllerStick, false);
    }
  }
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (!SDL_IsGameController(index) || IsOpenController(index)) continue;
    if (SDL_GameController* controller = SDL_GameControllerOpen(index)) {
      controllers_.push_back(controller);
      const char* name = SDL_GameControllerName(controller);
      LogInfo("InputPlugin game controller %s", name ? name : "(unnamed)");
    }
  }
}

void InputPlugin::CloseControllers() {
  for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
  controllers_.clear();
}

}  // namespace corvane::input
