// The root and the input library as the program loads it: the root finds the
// input object behind the "Input" service the library registers, and keys
// typed on the window reach the focused control or move the focus.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/PluginInterfaces.h"
#include "base/ServiceRegistry.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"
#include "gui/Slider.h"
#include "platform/System.h"
#include "platform/WindowTestSupport.h"

namespace corvane {
namespace {

class GuiInputLibraryTest : public platform::test_support::ShownWindow {
 protected:
  void SetUp() override {
    ShownWindow::SetUp();
    library = platform::LoadLibrary(INPUT_PLUGIN_PATH);
    ASSERT_NE(library, nullptr) << platform::LibraryError();
    auto getInterface = reinterpret_cast<void* (*)()>(platform::GetProcAddress(library, "GetInterface"));
    ASSERT_NE(getInterface, nullptr);
    input = static_cast<IInputPlugin*>(getInterface());
    ASSERT_TRUE(input->Init(nullptr, window));
    root.SetSize(640, 480);
    environment.SetService("GUI", &root);
    environment.SetService("Input", input->GetService());
  }
  void TearDown() override {
    if (input) {
      environment.RemoveService("Input");
      input->Release();
    }
    if (library) platform::FreeLibrary(library);
    ShownWindow::TearDown();
  }
  // A key pressed and released on the window, and the frame's update that
  // hands it on.
  void Press(SDL_Scancode scancode) {
    SDL_Event event{};
    event.key.windowID = SdlId();
    event.key.keysym.scancode = scancode;
    for (uint32_t type : {SDL_KEYDOWN, SDL_KEYUP}) {
      event.type = type;
      ASSERT_EQ(SDL_PushEvent(&event), 1);
    }
    platform::test_support::TakeMessages();
    input->GetFrameUpdate()->Update(0.02f);
  }

  platform::Library* library = nullptr;
  IInputPlugin* input = nullptr;
  ServiceRegistry environment;
  GuiManager root;
};

TEST_F(GuiInputLibraryTest, KeysFromTheInputLibraryReachTheFocusedControl) {
  EXPECT_EQ(root.GetInput(), input);
  auto* button = new Button(10, 10, 60, 20, "OK", 0, 1);
  root.AddChild(button);
  root.SetKeyboardFocus(button);
  test::Heard heard(*button);
  Press(SDL_SCANCODE_RETURN);
  ASSERT_FALSE(heard.Codes().empty());
  EXPECT_EQ(heard.Codes().front(), button_notify::Clicked);

  environment.RemoveService("Input");
  EXPECT_EQ(root.GetInput(), nullptr);
}

// The library reports the arrow keys as key presses only (they type no
// character): those the focus has no use for move the focus, one step a
// press; those it uses stay with it.
TEST_F(GuiInputLibraryTest, ArrowKeysTheFocusDoesNotUseMoveTheFocus) {
  auto* top = new Button(80, 10, 60, 20, "Top", 0, 1);
  auto* middle = new Button(80, 50, 60, 20, "Middle", 0, 2);
  auto* bottom = new Button(80, 90, 60, 20, "Bottom", 0, 3);
  auto* slider = new Slider(10, 130, 200, 20, slider_style::Horizontal, 4);
  slider->SetRange(100, 20);
  for (Component* control : {static_cast<Component*>(top), static_cast<Component*>(middle),
                             static_cast<Component*>(bottom), static_cast<Component*>(slider)}) {
    root.AddChild(control);
  }
  root.SetKeyboardFocus(top);
  Press(SDL_SCANCODE_DOWN);
  EXPECT_EQ(root.GetKeyboardFocus(), middle);
  Press(SDL_SCANCODE_DOWN);
  Press(SDL_SCANCODE_DOWN);
  EXPECT_EQ(root.GetKeyboardFocus(), slider);
  Press(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(root.GetKeyboardFocus(), slider);
  EXPECT_EQ(slider->GetValue(), 1);
  Press(SDL_SCANCODE_UP);
  EXPECT_EQ(root.GetKeyboardFocus(), bottom);
}

}  // namespace
}  // namespace corvane
