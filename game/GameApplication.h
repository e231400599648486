#pragma once
// Stackraid's application class: the framework's application with the
// game's asset project, object types and states, and the GUI drawn and
// updated over the states.
#include <memory>

#include "app/TesselApp2d.h"
#include "game/AutopilotKeys.h"
#include "game/GameContext.h"
#include "game/ObjectTypes.h"
#include "gui/GuiListener.h"

namespace stackraid {

class GameApplication : public corvane::CTesselApp2d, public GameContext, public corvane::GuiListener {
 public:
  GameApplication();
  ~GameApplication() override;

  // Seeds the random numbers, gives the GUI the font of the Font asset
  // "GUI", reads the object types, listens to the GUI, seats the autopilot
  // when STACKRAID_AUTOPLAY asks for it, starts at the menu.
  bool InitInstance() override;
  void ExitInstance() override;
  // The states bottom to top, then the GUI over them.
  void Render(corvane::IRenderer2d* renderer) override;
  // Updates the GUI with the frame time.
  void Update(float dt) override;
  // While the console is open the GUI hears no keys: they are the console's.
  bool HandleCommand(const corvane::AppCommand& command) override;
  // The states work with callbacks on their own controls; the application
  // hears the GUI's events and leaves them to those.
  void OnGuiEvent(const corvane::GuiEvent&) override {}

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
  corvane::CBasicFont* Font(const std::string& name) const override { return GetFont(name); }

 private:
  ObjectTypeRegistry types_;
  std::unique_ptr<AutopilotKeys> autopilot_;
};

// Makes the game's states known to the class factory by name.
void RegisterGameStates();

}  // namespace stackraid
