#pragma once
// What the game's states run in during tests: a context with its own object
// types, a keyboard the test presses, a sound object that records what was
// started, and a listener that collects the events the states post.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/EventQueue.h"
#include "app/PluginInterfaces.h"
#include "app/SilentPlugins.h"
#include "game/GameContext.h"
#include "game/ObjectTypes.h"

namespace stackraid::test {

// Keys held stay down until the test lets them go; keys pressed count for
// the frame the test runs with them.
class FakeInput final : public corvane::IInputPlugin {
 public:
  bool Init(corvane::IEnvironment*, platform::Window*) override { return true; }
  void Release() override {}
  bool IsKeyDown(int key) override { return held.count(key) != 0; }
  bool WasKeyPressed(int key) override { return pressed.count(key) != 0; }
  bool IsTabBackwards() override { return false; }
  corvane::Point* GetMousePosition(corvane::Point* out) override {
    if (out) *out = mouse;
    return out;
  }
  void AddInputListener(corvane::IInputListener*) override {}
  void RemoveInputListener(corvane::IInputListener*) override {}
  corvane::IFrameUpdate* GetFrameUpdate() override { return nullptr; }
  corvane::IService* GetService() override { return nullptr; }

  std::set<int> held;
  std::set<int> pressed;
  corvane::Point mouse;
};

// A sound asset that knows its name, so recordings can say what played.
class NamedSound final : public corvane::SoundHandle {
 public:
  explicit NamedSound(std::string soundName) : name(std::move(soundName)) {}
  const std::string name;
};

struct StartedSound {
  std::string name;
  int channel, loops, volume, panning, fadeInMs, maxMs;
  bool operator==(const StartedSound&) const = default;
};

// Silent apart from the channel search, which answers `freeChannel`, and
// the two ways of starting a sound, which are recorded.
class RecordingSound final : public corvane::CSilentSound {
 public:
  int FindFreeChannel() override { return freeChannel; }
  bool PlayOnChannel(corvane::SoundHandle* sound, int channel, int loops, int volume, int panning, int fadeInMs,
                     int maxMs) override {
    onChannel.push_back({NameOf(sound), channel, loops, volume, panning, fadeInMs, maxMs});
    return true;
  }
  bool Play(corvane::SoundHandle* sound, int) override {
    direct.push_back(NameOf(sound));
    return true;
  }

  // The names started on channels, in order.
  std::vector<std::string> NamesOnChannels() const {
    std::vector<std::string> names;
    for (const StartedSound& started : onChannel) names.push_back(started.name);
    return names;
  }

  int freeChannel = 0;
  std::vector<StartedSound> onChannel;
  std::vector<std::string> direct;

 private:
  static std::string NameOf(corvane::SoundHandle* sound) {
    return sound ? static_cast<NamedSound*>(sound)->name : std::string("(null)");
  }
};

// Installed as the states' context while it lives.
class FakeGameContext final : public GameContext {
 public:
  FakeGameContext() { SetGame(this); }
  ~FakeGameContext() override { SetGame(nullptr); }
  FakeGameContext(const FakeGameContext&) = delete;
  FakeGameContext& operator=(const FakeGameContext&) = delete;

  corvane::TextureSection Section(const std::string&) const override { return {}; }
  const ObjectTypeRegistry& Types() const override { return types; }
  corvane::IInputPlugin* Input() const override { return &input; }
  KeySource* Player() const override { return player; }
  corvane::ISoundPlugin* Sound() const override { return &sound; }
  corvane::SoundHandle* FindSound(const std::string& name) const override {
    std::unique_ptr<NamedSound>& entry = sounds_[name];
    if (!entry) entry = std::make_unique<NamedSound>(name);
    return entry.get();
  }
  corvane::CBasicFont* Font(const std::string&) const override { return nullptr; }

  ObjectTypeRegistry types;
  mutable FakeInput input;
  KeySource* player = nullptr;
  mutable RecordingSound sound;

 private:
  mutable std::map<std::string, std::unique_ptr<NamedSound>> sounds_;
};

struct PostedEvent {
  std::string name;
  std::string text;
  intptr_t p1, p2, p3, p4;
  bool operator==(const PostedEvent&) const = default;
};

// Registers the events states post and collects them from the process-wide
// queue while it lives.
class PostedEvents final : public corvane::IEventListener {
 public:
  PostedEvents() {
    for (const char* name : {"App.ChangeState", "App.ShutDown"}) names_[queue_.RegisterEvent(name)] = name;
    queue_.AddListener(this);
  }
  ~PostedEvents() override {
    queue_.RemoveListener(this);
    queue_.ProcessEvents();  // nothing a test left posted reaches the next one
    for (const auto& entry : names_) queue_.UnregisterEvent(entry.first);
  }
  PostedEvents(const PostedEvents&) = delete;
  PostedEvents& operator=(const PostedEvents&) = delete;

  // Delivers what was posted and hands out everything received since the
  // last call.
  std::vector<PostedEvent> Take() {
    queue_.ProcessEvents();
    std::vector<PostedEvent> taken;
    taken.swap(received_);
    return taken;
  }

  void OnEvent(const corvane::EventRecord& event) override {
    const auto name = names_.find(event.id);
    if (name != names_.end())
      received_.push_back({name->second, event.text, event.p1, event.p2, event.p3, event.p4});
  }

 private:
  corvane::CEventQueue& queue_ = corvane::CEventQueue::Instance();
  std::map<int, std::string> names_;
  std::vector<PostedEvent> received_;
};

inline PostedEvent ChangeState(const std::string& state) { return {"App.ChangeState", state, 0, 0, 0, 0}; }

}  // namespace stackraid::test
