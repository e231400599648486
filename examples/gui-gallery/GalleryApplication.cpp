/*
 * Runs the gallery on the framework's 2D application. At start it gives the GUI root its font and
 * one GalleryScreen. Each frame it clears to black, draws the GUI and updates it. At exit it takes
 * the screen back out and deletes it.
 */
#include "examples/gui-gallery/GalleryApplication.h"

#include <string>

#include "app/EventQueue.h"
#include "base/KeyCodes.h"
#include "base/Log.h"
#include "examples/gui-gallery/GalleryScreen.h"
#include "gui/GuiManager.h"
#include "render/common/IRenderer2d.h"

namespace gallery {

GalleryApplication::GalleryApplication() { SetAssetProject("Stackraid.assetproject"); }

bool GalleryApplication::InitInstance() {
  corvane::GuiManager& gui = corvane::GuiManager::Instance();
  corvane::CBasicFont* font = GetFont("GUI");
  if (!font) {
    corvane::LogWarning("GalleryApplication: no Font asset \"GUI\", so the controls show no text; the gallery runs "
                        "from the game's data directory, content/");
  }
  // Set even when null, and before the screen is built, since the screen takes the root's font as
  // it is made.
  gui.SetFont(font);
  screen_ = new GalleryScreen([this](const std::string& name) { return Section(name); });
  gui.AddChild(screen_);
  gui.SetKeyboardFocus(screen_->FindById(control::PressMe));
  return CTesselApp2d::InitInstance();
}

void GalleryApplication::ExitInstance() {
  corvane::GuiManager::Instance().RemoveChild(screen_);
  // Removed from the root first, so the root keeps no pointer to the deleted screen.
  delete screen_;
  screen_ = nullptr;
  CTesselApp2d::ExitInstance();
}

void GalleryApplication::Render(corvane::IRenderer2d* renderer) {
  renderer->FillRect(0, 0, renderer->GetWidth(), renderer->GetHeight(), 0xFF000000);
  corvane::GuiManager::Instance().DrawOn(renderer);
}

void GalleryApplication::Update(float dt) {
  corvane::GuiManager::Instance().UpdateAll(dt);
  corvane::IInputPlugin* input = GetStateInput();
  if (input && input->WasKeyPressed(corvane::key::Escape)) corvane::CEventQueue::Instance().PostEvent("App.ShutDown");
}

bool GalleryApplication::HandleCommand(const corvane::AppCommand& command) {
  if (command.type == corvane::command_type::ConsoleToggled) {
    // A p1 of 0 lets the GUI hear input again; any other value keeps keys from it while the
    // console has them.
    corvane::GuiManager::Instance().HearInput(command.p1 == 0);
  }
  return CTesselApp2d::HandleCommand(command);
}

}  // namespace gallery
