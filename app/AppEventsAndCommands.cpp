// The application's handling of its events (state changes, shutdown, window
// mode, acceleration) and of its commands (console lines).
#include "app/Environment.h"
#include "app/TesselApp2d.h"
#include "base/Log.h"
#include "render/common/IRenderer2d.h"

namespace corvane {

// Events are told apart by comparing their id with the ids held in members. Three ids share one
// handler, and an id that matches none is ignored.
void CTesselApp2d::OnAppEvent(const EventRecord& event) {
  if (event.id == changeStateId_ || event.id == pushStateId_ || event.id == pushStateOnStackId_) {
    ChangeStateFromEvent(event);
  } else if (event.id == popStateId_) {
    PopState();
  } else if (event.id == shutDownId_) {
    // The exit code travels in p1. Only flags are set here; nothing is torn down.
    exitCode_ = static_cast<int>(event.p1);
    quitRequested_ = true;
  } else if (event.id == toggleAccelerationId_) {
    ToggleAcceleration(!accelerated_);
  } else if (event.id == toggleWindowModeId_) {
    if (IRenderer2d* renderer = renderer_.Get()) {
      renderer->ToggleFullscreen();
      // windowed_ is read back from the renderer after the toggle rather than flipped, so it
      // matches what the renderer reached. With no renderer the event has no effect.
      windowed_ = !renderer->IsFullscreen();
    }
  }
}

void CTesselApp2d::ChangeStateFromEvent(const EventRecord& event) {
  GameState* state = reinterpret_cast<GameState*>(event.p1);
  if (!state && !event.text.empty()) {
    // For example, "GSTest(level=3, mode=easy)" gives the name GSTest and the parameters level=3
    // and mode=easy.
    StateSpec spec = ParseStateSpec(event.text);
    FactoryObject* object = ClassFactory::Instance().CreateByName(spec.name);
    state = dynamic_cast<GameState*>(object);
    if (!state) {
      delete object;  // a registered class that is not a game state is refused like an unknown one
      LogWarning(event.id == changeStateId_ ? "TesselApp: Trying to change to unregistered state %s"
                                            : "TesselApp: Trying to push unregistered state %s",
                 event.text.c_str());
      return;
    }
    state->parameters = std::move(spec.parameters);
  }
  if (event.id == changeStateId_) ChangeState(state);
  else if (event.id == pushStateId_) PushState(state);
  else PushStateOnStack(state);
}

// Every path returns false, including the ones that act on the line.
bool CTesselApp2d::HandleCommand(const AppCommand& command) {
  if (command.type != command_type::ConsoleLine) return false;
  const std::string& line = command.text;
  if (line == "quit") {
    exitCode_ = 0;
    quitRequested_ = true;
    return false;
  }
  size_t equals = line.find('=');
  if (equals != std::string::npos) {
    // A line starting with '=' would have an empty key and is dropped. Neither side is trimmed, so
    // "Name = a b" stores key "Name " with value " a b".
    if (equals == 0) return false;
    std::string key = line.substr(0, equals), value = line.substr(equals + 1);
    registry_.Set(key, value);
    console_.Print("%s set to %s", key.c_str(), value.c_str());
    return false;
  }
  const std::string switchRenderer = "SwitchRenderer ";
  if (line.compare(0, switchRenderer.size(), switchRenderer) == 0) {
    SwitchRenderer(line.substr(switchRenderer.size()).c_str());
  } else if (line.find("set") != std::string::npos) {
    for (const auto& [key, value] : registry_.Entries()) console_.Print("%s=%s", key.c_str(), value.c_str());
  }
  return false;
}

}  // namespace corvane
