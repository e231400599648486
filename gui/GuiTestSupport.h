#pragma once
// Helpers of the GUI tests: a component that records the messages it gets,
// a listener that records the events it hears, an input object that records
// who listens to it, and a font that measures without a renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/PluginInterfaces.h"
#include "base/Geometry.h"
#include "gui/Component.h"
#include "render/common/BasicFont.h"

namespace corvane::test {

// A plain component at (x, y, width, height) that records every message.
class RecordingComponent : public Component {
 public:
  RecordingComponent(int x, int y, int width, int height, int32_t id = 0) : Component(x, y, width, height, id) {}

  bool HandleMessage(const GuiMessage& message) override {
    messages.push_back(message);
    return Component::HandleMessage(message);
  }
  void Update(float seconds) override {
    updates.push_back(seconds);
  }
  // The types of the messages received so far, in order.
  std::vector<uint32_t> Types() const {
    std::vector<uint32_t> types;
    for (const GuiMessage& message : messages) types.push_back(message.type);
    return types;
  }
  // The last message of that type; an empty one when there was none.
  GuiMessage LastOf(uint32_t type) const {
    for (auto m = messages.rbegin(); m != messages.rend(); ++m) {
      if (m->type == type) return *m;
    }
    return {};
  }
  bool Received(uint32_t type) const {
    return std::any_of(messages.begin(), messages.end(), [type](const GuiMessage& m) { return m.type == type; });
  }

  std::vector<GuiMessage> messages;
  std::vector<float> updates;
};

// At its first update, takes `victim` out of its parent and deletes it.
struct SiblingRemover : Component {
  void Update(float) override {
    if (!victim) return;
    victim->GetParent()->RemoveChild(victim);
    delete victim;
    victim = nullptr;
  }
  Component* victim = nullptr;
};

class RecordingListener : public GuiListener {
 public:
  void OnGuiEvent(const GuiEvent& event) override { events.push_back(event); }
  std::vector<uint32_t> Codes() const {
    std::vector<uint32_t> codes;
    for (const GuiEvent& event : events) codes.push_back(event.code);
    return codes;
  }
  std::vector<GuiEvent> events;
};

// The codes a component reports, from the moment this is made.
struct Heard {
  explicit Heard(Component& component) { component.AddListener(&listener); }
  std::vector<uint32_t> Codes() const { return listener.Codes(); }
  const std::vector<GuiEvent>& Events() const { return listener.events; }
  RecordingListener listener;
};

// An input object as the "Input" service offers it: the service is one
// of its bases.
class FakeInput final : public IInputPlugin, public IInputService {
 public:
  bool Init(IEnvironment*, platform::Window*) override { return true; }
  void Release() override {}
  bool IsKeyDown(int) override { return false; }
  bool WasKeyPressed(int) override { return false; }
  bool IsTabBackwards() override { return tabBackwards; }
  Point* GetMousePosition(Point* out) override { return out; }
  void AddInputListener(IInputListener* listener) override { listeners.push_back(listener); }
  void RemoveInputListener(IInputListener* listener) override {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
  }
  IFrameUpdate* GetFrameUpdate() override { return nullptr; }
  IService* GetService() override { return this; }
  IInputPlugin* GetInputPlugin() override { return this; }

  bool tabBackwards = false;
  std::vector<IInputListener*> listeners;
};

// A font without textures for measuring: every character from 32 to 255 is
// `advance` pixels wide and `height` high, with the usual spacing of 2.
class FixedFont : public CBasicFont {
 public:
  explicit FixedFont(int advance = 6, int height = 10) : CBasicFont(nullptr, nullptr) {
    for (int code = 32; code < 256; ++code) {
      FontLetter& letter = letters_[static_cast<uint8_t>(code)];
      letter.advance = advance;
      letter.section.height = height;
    }
  }
};

// Input events as the input object sends them.
inline InputEvent MouseEvent(int x, int y, uint32_t buttons) {
  return InputEvent{input_event::MouseState, static_cast<int16_t>(y), static_cast<int16_t>(x), buttons};
}
inline InputEvent KeyEvent(int32_t type, int key, uint32_t modifiers = 0) {
  return InputEvent{type, static_cast<int16_t>(key), 0, modifiers};
}

}  // namespace corvane::test
