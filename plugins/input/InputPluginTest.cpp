/*
 * Checks the input plug-in end to end by pushing SDL events onto a shown window and reading the
 * plug-in back through its key, pointer and listener calls. Frame pumps the queue and then calls
 * Update. The cases show that held keys and the Tab direction follow each event as soon as it is
 * pushed, while presses counted by WasKeyPressed and the events handed to listeners appear only
 * once Update closes the frame. Listener events are {type, a, b, c} records compared field by
 * field, so each expected list spells out codes, positions and modifier or button bits.
 */
#include "plugins/input/InputPlugin.h"

#include <gtest/gtest.h>

#include "base/KeyCodes.h"
#include "platform/PictureScaling.h"
#include "plugins/input/InputTestSupport.h"

namespace corvane::input {
namespace {

using namespace test_support;
using InputPluginTest = InputTest;
using Events = std::vector<InputEvent>;

// Each scancode is pressed and released in frames of its own, so every case starts with nothing
// held. The right column is the code the plug-in reports: for example, SDL_SCANCODE_A comes back
// as 30 and the keypad Enter as 156.
TEST_F(InputPluginTest, ScancodesBecomeDirectInputCodes) {
  struct Case {
    SDL_Scancode scancode;
    int dik;
  };
  const Case cases[] = {
      {SDL_SCANCODE_ESCAPE, 1},     {SDL_SCANCODE_1, 2},        {SDL_SCANCODE_0, 11},
      {SDL_SCANCODE_BACKSPACE, 14}, {SDL_SCANCODE_TAB, 15},     {SDL_SCANCODE_Q, 16},
      {SDL_SCANCODE_P, 25},         {SDL_SCANCODE_RETURN, 28},  {SDL_SCANCODE_LCTRL, 29},
      {SDL_SCANCODE_A, 30},         {SDL_SCANCODE_L, 38},       {SDL_SCANCODE_LSHIFT, 42},
      {SDL_SCANCODE_Z, 44},         {SDL_SCANCODE_M, 50},       {SDL_SCANCODE_RSHIFT, 54},
      {SDL_SCANCODE_LALT, 56},      {SDL_SCANCODE_SPACE, 57},   {SDL_SCANCODE_F1, 59},
      {SDL_SCANCODE_F3, 61},        {SDL_SCANCODE_F10, 68},     {SDL_SCANCODE_KP_7, 71},
      {SDL_SCANCODE_KP_PERIOD, 83}, {SDL_SCANCODE_F11, 87},     {SDL_SCANCODE_F12, 88},
      {SDL_SCANCODE_KP_ENTER, 156}, {SDL_SCANCODE_RCTRL, 157},  {SDL_SCANCODE_HOME, 199},
      {SDL_SCANCODE_UP, 200},       {SDL_SCANCODE_PAGEUP, 201}, {SDL_SCANCODE_LEFT, 203},
      {SDL_SCANCODE_RIGHT, 205},    {SDL_SCANCODE_END, 207},    {SDL_SCANCODE_DOWN, 208},
      {SDL_SCANCODE_PAGEDOWN, 209}, {SDL_SCANCODE_INSERT, 210}, {SDL_SCANCODE_DELETE, 211},
  };
  for (const Case& c : cases) {
    PushKey(c.scancode, true);
    Frame();
    EXPECT_TRUE(plugin.IsKeyDown(c.dik)) << SDL_GetScancodeName(c.scancode);
    EXPECT_TRUE(plugin.WasKeyPressed(c.dik)) << SDL_GetScancodeName(c.scancode);
    // Releasing before the next case keeps each key's check apart from the others.
    PushKey(c.scancode, false);
    Frame();
    EXPECT_FALSE(plugin.IsKeyDown(c.dik)) << SDL_GetScancodeName(c.scancode);
  }
}

// SDL_SCANCODE_VOLUMEUP has no code in the table. No code in the whole range reads as held and
// listeners get nothing, so the unmapped key is dropped before any event is made.
TEST_F(InputPluginTest, KeysWithoutACodeChangeNothing) {
  RecordingListener listener;
  plugin.AddInputListener(&listener);
  PushKey(SDL_SCANCODE_VOLUMEUP, true);
  Frame();
  for (int key = 0; key < KeyCodeCount; ++key) EXPECT_FALSE(plugin.IsKeyDown(key)) << key;
  EXPECT_TRUE(listener.heard.empty());
}

TEST_F(InputPluginTest, APressCountsOnceInTheFrameAfterIt) {
  PushKey(SDL_SCANCODE_SPACE, true);
  // IsKeyDown is already true before any Frame, because the held state follows the event as it is
  // pushed; WasKeyPressed waits for Update to close the frame.
  EXPECT_TRUE(plugin.IsKeyDown(key::Space));
  EXPECT_FALSE(plugin.WasKeyPressed(key::Space)) << "counted only when the frame closes";
  Frame();
  EXPECT_TRUE(plugin.WasKeyPressed(key::Space));
  // A key held into a second frame stays down, but its press has been used up.
  Frame();
  EXPECT_TRUE(plugin.IsKeyDown(key::Space));
  EXPECT_FALSE(plugin.WasKeyPressed(key::Space)) << "still held, but no new press";
  PushKey(SDL_SCANCODE_SPACE, false);
  Frame();
  EXPECT_FALSE(plugin.IsKeyDown(key::Space));
  EXPECT_FALSE(plugin.WasKeyPressed(key::Space));

  // Down and up again before the frame closes: one press, never held.
  PushKey(SDL_SCANCODE_F3, true);
  PushKey(SDL_SCANCODE_F3, false);
  Frame();
  // The press survives the release because it was recorded before the frame closed, and the next
  // frame drops it again.
  EXPECT_TRUE(plugin.WasKeyPressed(key::F3));
  EXPECT_FALSE(plugin.IsKeyDown(key::F3));
  Frame();
  EXPECT_FALSE(plugin.WasKeyPressed(key::F3));
}

TEST_F(InputPluginTest, KeyRepeatsAreNotNewPresses) {
  RecordingListener listener;
  plugin.AddInputListener(&listener);
  PushKey(SDL_SCANCODE_LEFT, true);
  Frame();
  // A KeyDown flagged as a repeat while the key is held gives neither a new press nor a second
  // listener event; only the first KeyDown, with no modifiers, is heard.
  SDL_Event repeat{};
  repeat.type = SDL_KEYDOWN;
  repeat.key.repeat = 1;
  repeat.key.keysym.scancode = SDL_SCANCODE_LEFT;
  Push(repeat);
  Frame();
  EXPECT_FALSE(plugin.WasKeyPressed(key::Left));
  EXPECT_EQ(listener.heard, (Events{{input_event::KeyDown, key::Left, 0, 0}}));
}

// The last field of a key event holds the modifier bits (1 Ctrl, 2 Shift) as they stood when that
// event arrived, not at delivery. RCtrl down gives 1, C down 1, LShift down 3, and after RCtrl
// goes up both ups carry 2. At delivery only Shift is held, so all five would read 2 if the bits
// were taken then.
TEST_F(InputPluginTest, KeyEventsCarryCtrlAndShift) {
  RecordingListener listener;
  plugin.AddInputListener(&listener);
  PushKey(SDL_SCANCODE_RCTRL, true);
  PushKey(SDL_SCANCODE_C, true);
  PushKey(SDL_SCANCODE_LSHIFT, true);
  PushKey(SDL_SCANCODE_RCTRL, false);
  PushKey(SDL_SCANCODE_C, false);
  EXPECT_TRUE(listener.heard.empty()) << "events wait for the update";
  Frame();
  EXPECT_EQ(listener.heard, (Events{{input_event::KeyDown, 157, 0, 1},
                                    {input_event::KeyDown, 46, 0, 1},
                                    {input_event::KeyDown, 42, 0, 3},
                                    {input_event::KeyUp, 157, 0, 2},
                                    {input_event::KeyUp, 46, 0, 2}}));
}

// IsTabBackwards needs no Frame: it follows either Shift key and turns off as soon as that key is
// released.
TEST_F(InputPluginTest, TabGoesBackwardsWhileAShiftKeyIsHeld) {
  EXPECT_FALSE(plugin.IsTabBackwards());
  for (SDL_Scancode shift : {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT}) {
    PushKey(shift, true);
    EXPECT_TRUE(plugin.IsTabBackwards()) << SDL_GetScancodeName(shift);
    PushKey(shift, false);
    EXPECT_FALSE(plugin.IsTabBackwards()) << SDL_GetScancodeName(shift);
  }
}

// Text events are split into characters, each sent as a Character event with the code in the last
// field. The a-umlaut arrives as 0xE4, and a character beyond the Latin-1 range is left out
// without losing the rest of the string.
TEST_F(InputPluginTest, TextBecomesLatin1Characters) {
  RecordingListener listener;
  plugin.AddInputListener(&listener);
  PushText("a");
  PushText("\xC3\xA4\xE2\x82\xAC!");  // a-umlaut, the euro sign (dropped), '!'
  Frame();
  EXPECT_EQ(listener.heard, (Events{{input_event::Character, 0, 0, 'a'},
                                    {input_event::Character, 0, 0, 0xE4},
                                    {input_event::Character, 0, 0, '!'}}));
}

// Mouse events become MouseState records with y in the second field, x in the third, and the held
// buttons as bits in the last (1 left, 2 right).
TEST_F(InputPluginTest, MouseButtonsArePointerStateAndKeys) {
  RecordingListener listener;
  plugin.AddInputListener(&listener);
  PushMotion(100, 50);
  PushButton(SDL_BUTTON_LEFT, true, 101, 51);
  PushButton(SDL_BUTTON_RIGHT, true, 101, 51);
  Frame();
  EXPECT_TRUE(plugin.IsKeyDown(key::MouseLeft));
  EXPECT_TRUE(plugin.WasKeyPressed(key::MouseLeft));
  EXPECT_TRUE(plugin.IsKeyDown(key::MouseRight));
  Point position;
  // GetMousePosition fills and returns the point it is given; the position of the latest button
  // event wins over the earlier motion.
  ASSERT_EQ(plugin.GetMousePosition(&position), &position);
  EXPECT_EQ(position.x, 101);
  EXPECT_EQ(position.y, 51);

  PushButton(SDL_BUTTON_LEFT, false, 102, 52);
  PushWheel(1);
  PushWheel(-2);
  Frame();
  EXPECT_FALSE(plugin.IsKeyDown(key::MouseLeft));
  EXPECT_TRUE(plugin.IsKeyDown(key::MouseRight));
  // Trace: the motion reports buttons 0, the left press 1, the right press 3 and the left release
  // 2. Each wheel step then reports the last position 102, 52 with right still held, upward for +1
  // and downward for -2.
  EXPECT_EQ(listener.heard, (Events{{input_event::MouseState, 50, 100, 0},
                                    {input_event::MouseState, 51, 101, 1},
                                    {input_event::MouseState, 51, 101, 3},
                                    {input_event::MouseState, 52, 102, 2},
                                    {input_event::WheelUp, 52, 102, 2},
                                    {input_event::WheelDown, 52, 102, 2}}));
}

// The 640 x 480 page is scaled into the resized window and centred, and pointer positions are
// mapped back onto the page. Sharp uses a whole factor: 2 in 1280 x 960, or 1 in 1000 x 800 with
// borders of 180 and 160, so 280, 210 maps to 100, 50. Smooth uses the largest factor that fits,
// 1000 / 640 = 1.5625, giving 1000 x 750 from y 25, so 999, 774 lands at 639, 479. Points on the
// border are not clamped and fall off the page.
TEST_F(InputPluginTest, PointerOfAResizedWindowIsOnThePageItShows) {
  struct Case {
    int windowWidth, windowHeight;
    platform::PictureScaling scaling;
    Point inWindow, onPage;
  };
  const Case cases[] = {
      {1280, 960, platform::PictureScaling::Sharp, {640, 300}, {320, 150}},  // twice the size, filling the window
      {1000, 800, platform::PictureScaling::Sharp, {280, 210}, {100, 50}},   // at 1x from (180, 160)
      {1000, 800, platform::PictureScaling::Sharp, {179, 100}, {-1, -60}},   // over the border: off the page
      {1000, 800, platform::PictureScaling::Smooth, {500, 400}, {320, 240}},  // 1000 x 750 from (0, 25)
      {1000, 800, platform::PictureScaling::Smooth, {999, 774}, {639, 479}},
  };
  for (const Case& c : cases) {
    SDL_SetWindowSize(platform::SdlWindowOf(window), c.windowWidth, c.windowHeight);
    // This check stops a driver that ignores the resize from making every mapping case fail for
    // the wrong reason.
    ASSERT_EQ(platform::GetClientRect(window).Width(), c.windowWidth) << "the video driver did not resize the window";
    platform::SetPictureScaling(window, c.scaling);
    PushMotion(c.inWindow.x, c.inWindow.y);
    Frame();
    Point position;
    plugin.GetMousePosition(&position);
    EXPECT_EQ(position.x, c.onPage.x) << c.inWindow.x << ", " << c.inWindow.y << " in " << c.windowWidth;
    EXPECT_EQ(position.y, c.onPage.y) << c.inWindow.x << ", " << c.inWindow.y << " in " << c.windowWidth;
  }
}

// first is added twice yet hears each event once. On its first event it removes second, which
// comes after it, so second hears nothing, not even that frame's remaining event.
TEST_F(InputPluginTest, ListenerRemovedDuringDeliveryHearsNothingMore) {
  RecordingListener first, second;
  plugin.AddInputListener(&first);
  plugin.AddInputListener(&second);
  plugin.AddInputListener(&first);  // a duplicate is ignored
  first.onInput = [&] { plugin.RemoveInputListener(&second); };
  PushKey(SDL_SCANCODE_A, true);
  PushKey(SDL_SCANCODE_A, false);
  Frame();
  EXPECT_EQ(first.heard.size(), 2u);
  EXPECT_TRUE(second.heard.empty());
  PushKey(SDL_SCANCODE_B, true);
  Frame();
  EXPECT_EQ(first.heard.size(), 3u);
  EXPECT_TRUE(second.heard.empty());
}

// A listener added during delivery misses the rest of that frame. first adds it again on every
// event, and the single B KeyDown (code 48) it hears later shows that the repeated add is ignored.
TEST_F(InputPluginTest, ListenerAddedDuringDeliveryHearsTheNextFrameOnly) {
  RecordingListener first, added;
  plugin.AddInputListener(&first);
  first.onInput = [&] { plugin.AddInputListener(&added); };
  PushKey(SDL_SCANCODE_A, true);
  PushKey(SDL_SCANCODE_A, false);
  Frame();
  EXPECT_EQ(first.heard.size(), 2u);
  EXPECT_TRUE(added.heard.empty());
  PushKey(SDL_SCANCODE_B, true);
  Frame();
  EXPECT_EQ(added.heard, (Events{{input_event::KeyDown, 48, 0, 0}}));
  EXPECT_EQ(first.heard.size(), 3u) << "added twice, heard once";
}

// Removing the listener now being called stops it after the current event. The listener after it
// is neither skipped nor called twice: it hears both events.
TEST_F(InputPluginTest, ListenerRemovingItselfStopsAtOnceButOthersHearEverything) {
  RecordingListener leaving, staying;
  plugin.AddInputListener(&leaving);
  plugin.AddInputListener(&staying);
  leaving.onInput = [&] { plugin.RemoveInputListener(&leaving); };
  PushKey(SDL_SCANCODE_A, true);
  PushKey(SDL_SCANCODE_A, false);
  Frame();
  EXPECT_EQ(leaving.heard.size(), 1u);
  EXPECT_EQ(staying.heard.size(), 2u);
}

// Release stops the plug-in watching SDL events and clears its state. The A pushed before it (code
// 30) is no longer held, the B pushed after it never registers, and the Update that follows
// delivers nothing.
TEST_F(InputPluginTest, AfterReleaseEventsAreNoLongerWatched) {
  RecordingListener listener;
  plugin.AddInputListener(&listener);
  PushKey(SDL_SCANCODE_A, true);
  plugin.Release();
  PushKey(SDL_SCANCODE_B, true);
  plugin.Update(0.02f);
  EXPECT_FALSE(plugin.IsKeyDown(key::Space));
  EXPECT_FALSE(plugin.IsKeyDown(48)) << "B after Release";
  EXPECT_FALSE(plugin.IsKeyDown(30)) << "the state is cleared";
  EXPECT_TRUE(listener.heard.empty());
  // Pumps out the events still queued, which the released plug-in no longer reads; TearDown then
  // calls Release a second time.
  platform::test_support::TakeMessages();
}

}  // namespace
}  // namespace corvane::input
