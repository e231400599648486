#pragma once
// The root of the GUI: one component covering the screen that receives the
// input and hands it on, keeps the keyboard focus, the theme and the default
// font, updates the tree once a frame and draws it.
//
// Input: the root listens to the input object of the service "Input" while
// one is registered, and turns its events into messages for HandleMessage:
// keys go to the focused component (Tab and the arrow keys move the focus),
// mouse buttons become press and release messages, and mouse messages go to
// the component under the pointer.
//
// Each frame the application calls UpdateAll with the frame time, then sets
// the renderer and the size and calls Draw.
#include <array>

#include "app/PluginInterfaces.h"
#include "base/Service.h"
#include "gui/Component.h"
#include "gui/GuiTheme.h"

namespace corvane {

class GuiManager : public Component, public IService, public IInputListener {
 public:
  GuiManager();
  ~GuiManager() override;

  // The process-wide root: created on first use, registered with the
  // program's environment as the service "GUI", and never deleted.
  static GuiManager& Instance();

  // Keyboard to the focus, focus moves, mouse button changes, then the
  // routing and default handling of every component.
  bool HandleMessage(const GuiMessage& message) override;
  // The old focus loses it (gui_message::FocusLost, and the root fires
  // gui_notify::FocusLost from it), the new one gains it (FocusGained, and
  // gui_notify::FocusGained). Components outside this tree or closed ones
  // are refused.
  void SetKeyboardFocus(Component* component) override;
  Component* GetKeyboardFocus() const override { return keyboardFocus_; }
  // The root has no border: its client area is the screen.
  int GetBorderWidth() const override { return 0; }
  int GetBorderHeight() const override { return 0; }

  // Watches for the services "Input" (subscribes to its events) and
  // "WindowFrame" (attaches to the window), also when they were registered
  // before the root.
  void OnServiceAdded(const std::string& name, IService* service) override;
  void OnServiceRemoved(const std::string& name, IService* service) override;
  void OnAttach() override;
  void OnDetach() override;
  // Every event is taken: mouse state, wheel, keys and characters become
  // messages, the rest is ignored.
  bool OnInput(const InputEvent* event) override;

  // Listens to this input object (none: listens to none).
  void AttachInput(IInputPlugin* input);
  // Takes the root's listener off its input object (false) or puts it back
  // (true), keeping the object: while an application's console is open,
  // every key is the console's.
  void HearInput(bool hear);
  IInputPlugin* GetInput() const { return input_; }
  // The service "WindowFrame" while one is registered.
  IService* GetWindowFrame() const { return windowFrame_; }

  // Update on every component, parents before children, then PurgeClosed.
  void UpdateAll(float seconds);
  float GetFrameTime() const { return frameTime_; }
  void SetRenderer(IRenderer2d* renderer) { renderer_ = renderer; }
  IRenderer2d* GetRenderer() const { return renderer_; }
  void SetSize(int width, int height);
  // Draws every visible component through the renderer, parents before
  // children, each clipped to its parent's client area; the renderer's
  // viewport and origin are as before afterwards. Nothing without a renderer.
  void Draw();
  // A frame's drawing: the renderer, the size of its page, then Draw.
  void DrawOn(IRenderer2d* renderer);

  uint32_t GetThemeColor(int index) const;
  const std::array<uint32_t, ThemeColorCount>& ThemeColors() const { return theme_; }
  // Frame tiles for the windows created from now on; indices outside 0-16
  // are ignored.
  void SetFrameTile(int index, const TextureSection& section, uint32_t colorKey);
  const std::array<GuiImage, FrameTileCount>& FrameTiles() const { return frameTiles_; }

 protected:
  void ForgetSubtree(Component* removed) override;

 private:
  bool HandleKeyboard(const GuiMessage& message);
  void SendButtonChanges(const GuiMessage& message);
  void DrawChildren(Component& parent, const Rect& clip);

  Component* keyboardFocus_ = nullptr;
  uint32_t buttons_ = 0;  // the mouse buttons of the last mouse-moved message
  IInputPlugin* input_ = nullptr;
  IService* windowFrame_ = nullptr;
  IRenderer2d* renderer_ = nullptr;
  float frameTime_ = 0;
  std::array<uint32_t, ThemeColorCount> theme_;
  std::array<GuiImage, FrameTileCount> frameTiles_{};
};

}  // namespace corvane
