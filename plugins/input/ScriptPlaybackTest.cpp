/*
 * Tests key-script playback end to end. Each test sets the script variable, initialises the
 * plug-in on a shown window, and runs frames with Update. It then checks key state, what a
 * recording listener heard, and the window messages the pushed SDL events produced. The variable
 * is set only around Init, so a script never leaks into later tests. The scripts cover frame
 * timing, modifiers and characters, typed text, Alt+Enter, quitting, pointer moves and clicks,
 * reading from a file, and a failed load.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "base/KeyCodes.h"
#include "plugins/input/InputTestSupport.h"

namespace corvane::input {
namespace {

using namespace test_support;
using platform::Message;
using Events = std::vector<InputEvent>;

// The plug-in on a shown window, initialised with a key script.
class ScriptPlaybackTest : public platform::test_support::ShownWindow {
 protected:
  // Release runs before the window goes away, since the plug-in was initialised on it.
  void TearDown() override {
    plugin.Release();
    ShownWindow::TearDown();
  }

  bool Start(const std::string& script) {
    // The script text, or a file path as in ScriptIsReadFromAFile, goes in through the
    // environment.
    setenv(ScriptVariable, script.c_str(), 1);
    const bool started = plugin.Init(nullptr, window);
    unsetenv(ScriptVariable);
    return started;
  }

  // Runs one frame and returns the window messages its script pushed.
  std::vector<Message> Frame() {
    // Each call advances one frame, so the first call plays the steps of frame 1.
    plugin.Update(0.02f);
    return platform::test_support::TakeMessages();
  }

  InputPlugin plugin;
};

TEST_F(ScriptPlaybackTest, KeysGoDownAndUpAtTheirFrames) {
  // The last steps show both forms of press. With a count, the key stays down that many frames;
  // with 0, it goes down and up inside one frame.
  ASSERT_TRUE(Start("2 down Space\n4 up Space\n5 press Left 2\n5 press F3 0 # down and up in one frame"));
  struct Expected {
    bool spaceDown, spacePressed, leftDown, leftPressed, f3Down, f3Pressed;
  };
  // Traced: Space goes down at frame 2 and up at frame 4, so it is pressed only at 2 and down at 2
  // and 3. Left is pressed at 5 and held through 6. F3 is pressed at 5 yet never seen down.
  const Expected frames[] = {
      {false, false, false, false, false, false},  // 1
      {true, true, false, false, false, false},    // 2
      {true, false, false, false, false, false},   // 3
      {false, false, false, false, false, false},  // 4
      {false, false, true, true, false, true},     // 5
      {false, false, true, false, false, false},   // 6
      {false, false, false, false, false, false},  // 7
  };
  int frame = 0;
  for (const Expected& e : frames) {
    Frame();
    ++frame;
    EXPECT_EQ(plugin.IsKeyDown(key::Space), e.spaceDown) << "frame " << frame;
    EXPECT_EQ(plugin.WasKeyPressed(key::Space), e.spacePressed) << "frame " << frame;
    EXPECT_EQ(plugin.IsKeyDown(key::Left), e.leftDown) << "frame " << frame;
    EXPECT_EQ(plugin.WasKeyPressed(key::Left), e.leftPressed) << "frame " << frame;
    EXPECT_EQ(plugin.IsKeyDown(key::F3), e.f3Down) << "frame " << frame;
    EXPECT_EQ(plugin.WasKeyPressed(key::F3), e.f3Pressed) << "frame " << frame;
  }
}

TEST_F(ScriptPlaybackTest, ScriptKeysReachListenersAndTheWindowLikeTypedOnes) {
  // The codes heard come from the key table: 42 is LeftShift, 30 is A, 57 is Space, and 8 is the 7
  // key.
  ASSERT_TRUE(Start("1 down LeftShift; 1 press A; 2 up LeftShift; 2 press Space; 3 down 7"));
  RecordingListener listener;
  plugin.AddInputListener(&listener);

  std::vector<Message> messages = Frame();
  // While Shift is held, both key-downs carry 2 in their last field, and A types an upper-case
  // 'A'.
  EXPECT_EQ(listener.heard, (Events{{input_event::KeyDown, 42, 0, 2},
                                    {input_event::KeyDown, 30, 0, 2},
                                    {input_event::Character, 0, 0, 'A'}}));
  EXPECT_EQ(messages, (std::vector<Message>{{window, platform::msg::KeyDown, platform::key::Shift, 0},
                                            {window, platform::msg::KeyDown, 'A', 0},
                                            {window, platform::msg::Char, 'A', 0}}));
  listener.heard.clear();
  Frame();
  // A press without a count lasts one frame, so A's release comes first in frame 2, ahead of the
  // LeftShift release listed there. From then on the last field is 0.
  EXPECT_EQ(listener.heard, (Events{{input_event::KeyUp, 30, 0, 2},
                                    {input_event::KeyUp, 42, 0, 0},
                                    {input_event::KeyDown, 57, 0, 0},
                                    {input_event::Character, 0, 0, ' '}}));
  listener.heard.clear();
  Frame();
  // The 7 key types '7' as no Shift is held.
  EXPECT_EQ(
      listener.heard,
      (Events{{input_event::KeyUp, 57, 0, 0}, {input_event::KeyDown, 8, 0, 0}, {input_event::Character, 0, 0, '7'}}));
}

TEST_F(ScriptPlaybackTest, TypedTextArrivesAsCharactersOnly) {
  ASSERT_TRUE(Start("1 type a_B."));
  RecordingListener listener;
  plugin.AddInputListener(&listener);
  std::vector<Message> messages = Frame();
  EXPECT_EQ(listener.heard, (Events{{input_event::Character, 0, 0, 'a'},
                                    {input_event::Character, 0, 0, '_'},
                                    {input_event::Character, 0, 0, 'B'},
                                    {input_event::Character, 0, 0, '.'}}));
  EXPECT_EQ(messages, (std::vector<Message>{{window, platform::msg::Char, 'a', 0},
                                            {window, platform::msg::Char, '_', 0},
                                            {window, platform::msg::Char, 'B', 0},
                                            {window, platform::msg::Char, '.', 0}}));
  // 30 is A's code; typing "a_B." sends no key events at all.
  EXPECT_FALSE(plugin.WasKeyPressed(30)) << "no key went down";
}

TEST_F(ScriptPlaybackTest, AltHeldByTheScriptReachesTheWindow) {
  ASSERT_TRUE(Start("1 down LeftAlt; 1 press Enter"));
  std::vector<Message> messages = Frame();
  // With Alt held, the window sees system key-downs flagged with Alt, the path Alt+Enter takes.
  // Enter types no character, so no Char message follows.
  EXPECT_EQ(messages,
            (std::vector<Message>{{window, platform::msg::SysKeyDown, platform::key::Alt, platform::AltHeldFlag},
                                  {window, platform::msg::SysKeyDown, platform::key::Return, platform::AltHeldFlag}}));
}

TEST_F(ScriptPlaybackTest, QuitAsksTheWindowToClose) {
  ASSERT_TRUE(Start("3 quit"));
  // The quit step is due at frame 3. The first two frames send no close, and the third sends
  // exactly one, addressed to the plug-in's window.
  const std::vector<uint32_t> close = {platform::msg::Close};
  EXPECT_TRUE(platform::test_support::NumbersAmong(Frame(), close).empty());
  EXPECT_TRUE(platform::test_support::NumbersAmong(Frame(), close).empty());
  std::vector<Message> messages = Frame();
  ASSERT_EQ(platform::test_support::NumbersAmong(messages, close).size(), 1u);
  for (const Message& m : messages) {
    if (m.message == platform::msg::Close) EXPECT_EQ(m.window, window);
  }
}

TEST_F(ScriptPlaybackTest, PointerMovesAndClicksInClientCoordinates) {
  SDL_SetWindowSize(platform::SdlWindowOf(window), 1000, 800);  // the page shown at 1x from (180, 160)
  // Script coordinates are client ones. The plug-in maps them into the resized window and back, so
  // GetMousePosition returns 320, 240 again.
  ASSERT_TRUE(Start("1 move 320 240\n2 down MouseLeft\n3 up MouseLeft\n3 press MouseRight"));
  RecordingListener listener;
  plugin.AddInputListener(&listener);
  Frame();
  Frame();
  EXPECT_TRUE(plugin.IsKeyDown(key::MouseLeft));
  EXPECT_TRUE(plugin.WasKeyPressed(key::MouseLeft));
  Frame();
  EXPECT_FALSE(plugin.IsKeyDown(key::MouseLeft));
  EXPECT_TRUE(plugin.IsKeyDown(key::MouseRight));
  Point position;
  plugin.GetMousePosition(&position);
  EXPECT_EQ(position.x, 320);
  EXPECT_EQ(position.y, 240);
  // Each button change reaches listeners as a mouse state with the same position. Left down gives
  // 1, its release 0, and the right press 2.
  EXPECT_EQ(listener.heard, (Events{{input_event::MouseState, 240, 320, 0},
                                    {input_event::MouseState, 240, 320, 1},
                                    {input_event::MouseState, 240, 320, 0},
                                    {input_event::MouseState, 240, 320, 2}}));
}

TEST_F(ScriptPlaybackTest, ScriptIsReadFromAFile) {
  const std::string path = ::testing::TempDir() + "input_plugin_script.txt";
  // The file starts with a comment line, which the loader skips.
  std::ofstream(path) << "# a test run\n1 down Escape\n";
  ASSERT_TRUE(Start(path));
  Frame();
  EXPECT_TRUE(plugin.WasKeyPressed(key::Escape));
  std::remove(path.c_str());
}

TEST_F(ScriptPlaybackTest, BrokenScriptFailsInitAndWatchesNothing) {
  // The misspelt name fails the load, so Init returns false.
  EXPECT_FALSE(Start("1 down Space\n2 down Spcae"));
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = SDL_SCANCODE_SPACE;
  SDL_PushEvent(&event);
  // After the failed Init, a real key event reaches Update yet changes no key state.
  plugin.Update(0.02f);
  EXPECT_FALSE(plugin.IsKeyDown(key::Space));
  // Takes the messages this test produced, so later tests start with none.
  platform::test_support::TakeMessages();
}

}  // namespace
}  // namespace corvane::input
