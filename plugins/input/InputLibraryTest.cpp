// The library as the program loads it: by path, through its two exports.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/PluginInterfaces.h"
#include "platform/System.h"
#include "platform/WindowTestSupport.h"

namespace corvane {
namespace {

using InputLibraryTest = platform::test_support::ShownWindow;

TEST_F(InputLibraryTest, ExportsTheInputObjectAndNothingElse) {
  platform::Library* library = platform::LoadLibrary(INPUT_PLUGIN_PATH);
  ASSERT_NE(library, nullptr) << platform::LibraryError();
  auto getType = reinterpret_cast<int (*)()>(platform::GetProcAddress(library, "GetInterfaceType"));
  auto getInterface = reinterpret_cast<void* (*)()>(platform::GetProcAddress(library, "GetInterface"));
  ASSERT_NE(getType, nullptr);
  ASSERT_NE(getInterface, nullptr);
  EXPECT_EQ(getType(), InputInterfaceType);
  // The library's own copies of the log and platform code stay inside it.
  EXPECT_EQ(platform::GetProcAddress(library, "_ZN7corvane7LogInfoEPKcz"), nullptr);
  EXPECT_EQ(platform::GetProcAddress(library, "_ZN8platform11SdlWindowOfEPNS_6WindowE"), nullptr);

  auto* input = static_cast<IInputPlugin*>(getInterface());
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(getInterface(), input) << "one object";
  EXPECT_NE(input->GetService(), nullptr);
  ASSERT_TRUE(input->Init(nullptr, window));

  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.windowID = SdlId();
  event.key.keysym.scancode = SDL_SCANCODE_KP_ENTER;
  ASSERT_EQ(SDL_PushEvent(&event), 1);
  platform::test_support::TakeMessages();
  input->GetFrameUpdate()->Update(0.02f);
  EXPECT_TRUE(input->IsKeyDown(156));
  EXPECT_TRUE(input->WasKeyPressed(156));

  input->Release();
  platform::FreeLibrary(library);
  // The watch went with Release: events after the unload reach no dead code.
  ASSERT_EQ(SDL_PushEvent(&event), 1);
  platform::test_support::TakeMessages();
}

}  // namespace
}  // namespace corvane
