/*
 * Builds the GUI root and ties it to the program's services: the root starts with the classic
 * theme, the process-wide instance registers itself as "GUI", and service notices attach the input
 * object behind "Input" and keep the "WindowFrame" service. UpdateAll stores the frame time and
 * updates the root, then the tree parents first, then purges closed components. ForgetSubtree
 * drops a focus that lay in a removed subtree.
 */
#include "gui/GuiManager.h"

#include "app/Environment.h"
#include "base/Environment.h"

namespace corvane {
namespace {

constexpr const char* InputService = "Input";
constexpr const char* WindowFrameService = "WindowFrame";

}  // namespace

GuiManager::GuiManager() : theme_(ClassicThemeColors()) { Layout(); }

GuiManager::~GuiManager() {
  // Leaving the input object first keeps it from calling a deleted root; "GUI" is removed only
  // while it still names this root.
  AttachInput(nullptr);
  if (environment && environment->GetService("GUI") == this) environment->RemoveService("GUI");
}

GuiManager& GuiManager::Instance() {
  static GuiManager* root = [] {
    auto* manager = new GuiManager;  // lives until the process exits
    ProgramEnvironment().SetService("GUI", manager);
    return manager;
  }();
  return *root;
}

void GuiManager::AttachInput(IInputPlugin* input) {
  // Attaching the object already held does nothing, so this call does not add the listener a
  // second time.
  if (input == input_) return;
  if (input_) input_->RemoveInputListener(this);
  input_ = input;
  if (input_) input_->AddInputListener(this);
}

void GuiManager::HearInput(bool hear) {
  if (!input_) return;
  if (hear) {
    input_->AddInputListener(this);
  } else {
    input_->RemoveInputListener(this);
  }
}

void GuiManager::OnServiceAdded(const std::string& name, IService* service) {
  if (name == InputService) {
    AttachInput(service ? static_cast<IInputService*>(service)->GetInputPlugin() : nullptr);
  } else if (name == WindowFrameService) {
    windowFrame_ = service;
  }
}

void GuiManager::OnServiceRemoved(const std::string& name, IService* service) {
  (void)service;
  if (name == InputService) {
    AttachInput(nullptr);
  } else if (name == WindowFrameService) {
    windowFrame_ = nullptr;
  }
}

void GuiManager::OnAttach() {
  for (const char* name : {InputService, WindowFrameService}) {
    if (IService* service = environment->GetService(name)) OnServiceAdded(name, service);
  }
}

void GuiManager::OnDetach() {
  AttachInput(nullptr);
  windowFrame_ = nullptr;
}

void GuiManager::SetSize(int width, int height) {
  HandleMessage(GuiMessage{.type = gui_message::SetSize, .x = width, .y = height});
}

namespace {

void UpdateTree(Component& component, float seconds) {
  const auto& children = component.Children();
  for (size_t i = 0; i < children.size(); ++i) {
    Component* child = children[i];
    // If this update takes the child out or shifts it to another index, the check below skips the
    // child's subtree for this frame.
    child->Update(seconds);
    // An update may take components out of the tree.
    if (i < children.size() && children[i] == child) UpdateTree(*child, seconds);
  }
}

}  // namespace

void GuiManager::UpdateAll(float seconds) {
  frameTime_ = seconds;
  Update(seconds);
  UpdateTree(*this, seconds);
  PurgeClosed();
}

uint32_t GuiManager::GetThemeColor(int index) const {
  // Indices outside the theme give 0.
  if (index < 0 || index >= ThemeColorCount) return 0;
  return theme_[static_cast<size_t>(index)];
}

void GuiManager::SetFrameTile(int index, const TextureSection& section, uint32_t colorKey) {
  if (index < 0 || index >= FrameTileCount) return;
  frameTiles_[static_cast<size_t>(index)] = GuiImage{section, colorKey};
}

void GuiManager::ForgetSubtree(Component* removed) {
  Component::ForgetSubtree(removed);
  // The focus is dropped directly, without the FocusLost message and event that SetKeyboardFocus
  // sends.
  if (keyboardFocus_ && removed->Contains(keyboardFocus_)) {
    keyboardFocus_->SetFlags(0, gui_flags::Focused);
    keyboardFocus_ = nullptr;
  }
}

}  // namespace corvane
