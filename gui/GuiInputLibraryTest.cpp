// The root and the input library as the program loads it: the root finds the
// input object behind the "Input" service the library registers, and keys
// typed on the window reach the focused control.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/PluginInterfaces.h"
#include "base/ServiceRegistry.h"
#include "gui/Button.h"
#include "gui/GuiManager.h"
#include "gui/GuiTestSupport.h"
#include "platform/System.h"
#include "platform/WindowTestSupport.h"

namespace corvane {
namespace {

using GuiInputLibraryTest = platform::test_support::ShownWindow;

TEST_F(GuiInputLibraryTest, KeysFromTheInputLibraryReachTheFocusedControl) {
  platform::Library* library = platform::LoadLibrary(INPUT_PLUGIN_PATH);
  ASSERT_NE(library, nullptr) << platform::LibraryError();
  auto getInterface = reinterpret_cast<void* (*)()>(platform::GetProcAddress(library, "GetInterface"));
  ASSERT_NE(getInterface, nullptr);
  auto* input = static_cast<IInputPlugin*>(getInterface());
  ASSERT_TRUE(input->Init(nullptr, window));
  {
    ServiceRegistry environment;
    GuiManager root;
    root.SetSize(640, 480);
    environment.SetService("GUI", &root);
    environment.SetService("Input", input->GetService());
    EXPECT_EQ(root.GetInput(), input);

    auto* button = new Button(10, 10, 60, 20, "OK", 0, 1);
    root.AddChild(button);
    root.SetKeyboardFocus(button);
    test::Heard heard(*button);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SdlId();
    event.key.keysym.scancode = SDL_SCANCODE_RETURN;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    platform::test_support::TakeMessages();
    input->GetFrameUpdate()->Update(0.02f);
    ASSERT_FALSE(heard.Codes().empty());
    EXPECT_EQ(heard.Codes().front(), button_notify::Clicked);

    environment.RemoveService("Input");
    EXPECT_EQ(root.GetInput(), nullptr);
  }
  input->Release();
  platform::FreeLibrary(library);
}

}  // namespace
}  // namespace corvane
