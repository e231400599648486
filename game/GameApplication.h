#pragma once
// Stackraid's application class: the framework's application with the
// game's asset project, object types and states.
#include <memory>

#include "app/TesselApp2d.h"
#include "game/AutopilotKeys.h"
#include "game/GameContext.h"
#include "game/ObjectTypes.h"

namespace stackraid {

class GameApplication : public corvane::CTesselApp2d, public GameContext {
 public:
  GameApplication();
  ~GameApplication() override;

  // Seeds the random numbers, reads the object types, seats the autopilot
  // when STACKRAID_AUTOPLAY asks for it, starts at the menu.
  bool InitInstance() override;
  void ExitInstance() override;
  void Render(corvane::IRenderer2d* renderer) override;
  void Update(float dt) override;

  bool HasObjectType(const std::string& name) const { return types_.HasObjectType(name); }
  GameObject* SpawnObject(const std::string& name, uint32_t colour, int size) const {
    return types_.SpawnObject(name, colour, size);
  }

  // GameContext.
  corvane::TextureSection Section(const std::string& name) const override {
    return CTesselApp2d::Section(name);
  }
  const ObjectTypeRegistry& Types() const override { return types_; }
  corvane::IInputPlugin* Input() const override { return GetStateInput(); }
  KeySource* Player() const override { return autopilot_.get(); }
  corvane::ISoundPlugin* Sound() const override { return CTesselApp2d::GetSound(); }
  corvane::SoundHandle* FindSound(const std::string& name) const override { return CTesselApp2d::GetSound(name); }

 private:
  ObjectTypeRegistry types_;
  std::unique_ptr<AutopilotKeys> autopilot_;
};

// Makes the game's states known to the class factory by name.
void RegisterGameStates();

}  // namespace stackraid
