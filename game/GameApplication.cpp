/*
 * Sets up the application. The constructor registers the game states with the class factory and
 * makes this object the one Game() returns. InitInstance seeds the random numbers, loads the
 * object types, seats the autopilot and pushes the menu. Each frame the states are drawn, with the
 * GUI over them, and ExitInstance empties the state stack before the framework shuts down.
 */
#include "game/GameApplication.h"

#include <ctime>
#include <optional>
#include <utility>

#include "app/ClassFactory.h"
#include "app/ScriptedRun.h"
#include "game/GSEdit.h"
#include "game/GSGame.h"
#include "game/GSMenu.h"
#include "game/GSShipBuilder.h"
#include "game/GSShipChooser.h"
#include "game/Random.h"
#include "gui/GuiManager.h"
#include "render/common/IRenderer2d.h"

namespace stackraid {

namespace {
template <typename State>
void RegisterState(const char* name) {
  // The lambda captures nothing, so it can build any number of states of that type, each a new
  // object.
  corvane::ClassFactory::Instance().RegisterFactory(name, [] { return new State; }, true);
}
}  // namespace

void RegisterGameStates() {
  RegisterState<GSMenu>("GSMenu");
  RegisterState<GSGame>("GSGame");
  RegisterState<GSEdit>("GSEdit");
  RegisterState<GSShipBuilder>("GSShipBuilder");
  RegisterState<GSShipChooser>("GSShipChooser");
}

GameApplication::GameApplication() {
  SetAssetProject("Stackraid.assetproject");
  SetGame(this);
  RegisterGameStates();
}

GameApplication::~GameApplication() { SetGame(nullptr); }

bool GameApplication::InitInstance() {
  // A scripted run keeps the seed it was given, so it plays the same way.
  SeedRandom(corvane::SeedFromEnvironment().value_or(static_cast<unsigned>(std::time(nullptr))));
  corvane::GuiManager& gui = corvane::GuiManager::Instance();
  gui.SetFont(GetFont("GUI"));
  // The types are loaded before the menu is created, since the menu's constructor and Init build
  // its world and eagle from them.
  types_.LoadObjectTypes();
  gui.AddListener(this);
  if (std::optional<Autopilot> pilot = Autopilot::FromEnvironment())
    autopilot_ = std::make_unique<AutopilotKeys>(std::move(*pilot), *this);
  corvane::FactoryObject* menu = corvane::ClassFactory::Instance().CreateByName("GSMenu");
  // CreateByName returns the factory's base type; the cast relies on "GSMenu" having been
  // registered to GSMenu in the constructor.
  PushState(static_cast<corvane::GameState*>(menu));
  return CTesselApp2d::InitInstance();
}

void GameApplication::ExitInstance() {
  while (!IsEmpty()) PopState();
  CTesselApp2d::ExitInstance();
}

void GameApplication::Render(corvane::IRenderer2d* renderer) {
  // The screen is cleared to opaque black first, as the states draw only their own parts.
  renderer->FillRect(0, 0, renderer->GetWidth(), renderer->GetHeight(), 0xFF000000);
  for (corvane::GameState* state : States()) state->Render(renderer);
  corvane::GuiManager::Instance().DrawOn(renderer);
}

// Runs after every state's frame.
void GameApplication::Update(float dt) {
  corvane::GuiManager::Instance().UpdateAll(dt);
  if (autopilot_) autopilot_->EndFrame();
}

bool GameApplication::HandleCommand(const corvane::AppCommand& command) {
  if (command.type == corvane::command_type::ConsoleToggled) {
    // HearInput gets true only when p1 is 0.
    corvane::GuiManager::Instance().HearInput(command.p1 == 0);
  }
  return CTesselApp2d::HandleCommand(command);
}

}  // namespace stackraid
