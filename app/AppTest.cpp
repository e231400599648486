// The application's window procedure, console commands, events and shutdown.
#include <gtest/gtest.h>

#include "app/TestApp.h"
#include "platform/Window.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/ViewerListener.h"

namespace corvane::test {
namespace {

namespace msg = platform::msg;

// The fixture wires the app's command dispatcher to a recorder, so each test can check the
// commands the app announced. The destructor sets the renderer back to none before the app itself
// is destroyed.
class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    app.ListenToCommands();
    app.GetDispatcher().AddListener(&commands);
  }
  ~AppTest() override { app.UseRenderer(nullptr); }

  // Messages go straight to WindowProc with a null window; no message loop or real window is
  // involved.
  intptr_t Send(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0) {
    return app.WindowProc(nullptr, message, wParam, lParam);
  }
  void Type(const std::string& text) {
    // Going through uint8_t keeps bytes above 0x7F, such as 0xE4, positive instead of
    // sign-extending them into wParam.
    for (char c : text) Send(msg::Char, static_cast<uint8_t>(c));
  }
  std::vector<int> CommandTypes() const {
    std::vector<int> types;
    for (const AppCommand& command : commands.commands) types.push_back(command.type);
    return types;
  }
  // Posted events reach their listeners only when the queue is processed, so tests that post call
  // this before checking.
  static void DeliverEvents() { CEventQueue::Instance().ProcessEvents(); }

  TestApp app;
  CommandRecorder commands;
};

// The ConsoleToggled command carries 1 in p1 on opening and 0 on closing.
TEST_F(AppTest, F11TogglesTheConsoleAndAnnouncesIt) {
  Send(msg::KeyDown, platform::key::F11);
  EXPECT_TRUE(app.IsConsoleOpen());
  Send(msg::KeyDown, platform::key::F11);
  EXPECT_FALSE(app.IsConsoleOpen());
  ASSERT_EQ(commands.commands.size(), 2u);
  EXPECT_EQ(commands.commands[0].type, command_type::ConsoleToggled);
  EXPECT_EQ(commands.commands[0].p1, 1);
  EXPECT_EQ(commands.commands[1].p1, 0);
}

TEST_F(AppTest, TypingGoesToTheConsoleLineOnlyWhileItIsOpen) {
  Type("ab");
  EXPECT_EQ(app.GetConsoleLine(), "");
  Send(msg::KeyDown, platform::key::F11);
  // "abc\b\x01\xE4": the backspace removes 'c', the control byte 0x01 is dropped and 0xE4 is kept,
  // giving "ab\xE4". The "ab" typed while the console was closed never shows up.
  Type("abc\b\x01\xE4");
  EXPECT_EQ(app.GetConsoleLine(), "ab\xE4");
}

TEST_F(AppTest, EnterHandsTheLineOverAndClearsIt) {
  Send(msg::KeyDown, platform::key::F11);
  // Two commands are expected: the console toggle and then the line itself.
  Type("hello\r");
  EXPECT_EQ(app.GetConsoleLine(), "");
  ASSERT_EQ(commands.commands.size(), 2u);
  EXPECT_EQ(commands.commands[1].type, command_type::ConsoleLine);
  EXPECT_EQ(commands.commands[1].text, "hello");
}

TEST_F(AppTest, ConsoleSettingsAreStoredListedAndMalformedOnesIgnored) {
  Send(msg::KeyDown, platform::key::F11);
  // Three lines: "Windowed=No" is stored, "=x" is dropped for its empty key, and "Name = a b" is
  // stored untrimmed. That leaves two entries.
  Type("Windowed=No\r=x\rName = a b\r");
  ASSERT_NE(app.GetRegistry().Get("Windowed"), nullptr);
  EXPECT_EQ(*app.GetRegistry().Get("Windowed"), "No");
  EXPECT_EQ(*app.GetRegistry().Get("Name "), " a b");  // neither side is trimmed
  EXPECT_EQ(app.GetRegistry().Entries().size(), 2u);
  Type("listsettings\r");
  const auto& lines = app.GetConsole().Lines();
  // The last four console lines are the two "set to" echoes, then the listing printed as
  // key=value. That listing gives "Name " + "=" + " a b" = "Name = a b", which appears before
  // "Windowed=No".
  std::vector<std::string> tail(lines.end() - 4, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Windowed set to No", "Name  set to  a b", "Name = a b", "Windowed=No"}));
}

TEST_F(AppTest, QuitFromTheConsoleRequestsShutdown) {
  Send(msg::KeyDown, platform::key::F11);
  Type("quit\r");
  EXPECT_TRUE(app.IsQuitRequested());
  EXPECT_EQ(app.GetExitCode(), 0);
}

TEST_F(AppTest, CloseRequestsShutdownWithoutDestroying) {
  // Close returns 0 and only raises the quit request.
  EXPECT_EQ(Send(msg::Close), 0);
  EXPECT_TRUE(app.IsQuitRequested());
  EXPECT_EQ(app.GetExitCode(), 0);
}

TEST_F(AppTest, ActivationFollowsTheLowWordOfWParam) {
  Send(msg::Activate, platform::ActivateActive);
  EXPECT_TRUE(app.IsActive());
  // The high word is set to 1, but only the low word decides, so this message makes the app
  // inactive.
  Send(msg::Activate, 0x10000 | platform::ActivateInactive);
  EXPECT_FALSE(app.IsActive());
}

TEST_F(AppTest, AltEnterTogglesWindowModeOnlyWithARenderer) {
  // Without a renderer, the Alt+Enter event is delivered and has no effect. The renderer attached
  // afterwards shows no toggle was left waiting.
  Send(msg::SysKeyDown, platform::key::Return, platform::AltHeldFlag);
  DeliverEvents();
  RecordingRenderer renderer;
  app.UseRenderer(&renderer);
  EXPECT_EQ(renderer.Count("ToggleFullscreen"), 0u);
  Send(msg::SysKeyDown, platform::key::Return, platform::AltHeldFlag);
  DeliverEvents();
  EXPECT_EQ(renderer.Count("ToggleFullscreen"), 1u);
  EXPECT_TRUE(renderer.fullscreen);
}

TEST_F(AppTest, AltLeftUnloadsTheRenderer) {
  RecordingRenderer renderer;
  renderer.created = true;
  app.UseRenderer(&renderer);
  // Alt+Left is answered with 0, drops the renderer, clears its created flag and announces exactly
  // one RendererSwitched.
  EXPECT_EQ(Send(msg::SysKeyDown, platform::key::Left, platform::AltHeldFlag), 0);
  EXPECT_EQ(app.GetRenderer(), nullptr);
  EXPECT_FALSE(renderer.created);
  EXPECT_EQ(CommandTypes(), (std::vector<int>{command_type::RendererSwitched}));
}

TEST_F(AppTest, ResizeTellsTheRendererAndTheListeners) {
  // lParam packs width 800 in the low word and height 600 in the high word. Without a renderer,
  // nothing is announced.
  Send(msg::Size, 0, 800 | (600 << 16));
  EXPECT_TRUE(commands.commands.empty());
  RecordingRenderer renderer;
  app.UseRenderer(&renderer);
  Send(msg::Size, 0, 800 | (600 << 16));
  Send(msg::ExitSizeMove);
  // Both Size and ExitSizeMove are passed to the renderer's MsgProc, and each yields one
  // WindowResized command.
  EXPECT_EQ(renderer.Count("MsgProc"), 2u);
  EXPECT_EQ(CommandTypes(), (std::vector<int>{command_type::WindowResized, command_type::WindowResized}));
}

TEST_F(AppTest, PaintWithARendererDrawsAFrame) {
  RecordingRenderer renderer;
  app.UseRenderer(&renderer);
  // Paint returns 1. A frame is BeginScene, the app's Render, EndScene and then Present with null
  // arguments.
  EXPECT_EQ(Send(msg::Paint), 1);
  EXPECT_EQ(renderer.Calls(), (std::vector<std::string>{"BeginScene()", "EndScene()", "Present(null,null)"}));
  EXPECT_EQ(app.log, (CallLog{"App.Render"}));
}

TEST_F(AppTest, ChangeStateEventCreatesTheNamedStateWithParameters) {
  // The factory is registered with replace true. At the end, a null function replaces it, so the
  // name counts as unknown again.
  ClassFactory::Instance().RegisterFactory("GSTest", [this] { return new RecordingState("GSTest", &app.log); }, true);
  CEventQueue::Instance().PostEvent("App.ChangeState", "GSTest(level=3, mode=easy)");
  DeliverEvents();
  ASSERT_NE(app.Top(), nullptr);
  EXPECT_EQ(app.Top()->name, "GSTest");
  EXPECT_EQ(app.Top()->parameters, (std::map<std::string, std::string>{{"level", "3"}, {"mode", "easy"}}));
  EXPECT_EQ(app.Top()->owner, &app);
  // The named state went in through ChangeState, which gave it Init.
  EXPECT_EQ(app.log, (CallLog{"GSTest.Init"}));
  ClassFactory::Instance().RegisterFactory("GSTest", nullptr, true);
}

TEST_F(AppTest, StateEventsWithAnUnknownNameWarnAndChangeNothing) {
  ViewerListener viewer;
  app.PushState(new RecordingState("Base", nullptr));
  struct Case {
    const char* event;
    const char* expected;
  };
  for (const Case& c : {Case{"App.PushState", "[Warning]TesselApp: Trying to push unregistered state GSNothing(a=1)\n"},
                        Case{"App.PushStateOnStack", "[Warning]TesselApp: Trying to push unregistered state GSNothing(a=1)\n"},
                        Case{"App.ChangeState", "[Warning]TesselApp: Trying to change to unregistered state GSNothing(a=1)\n"}}) {
    // Drains what the previous case logged. Each case must log one warning and leave the one-state
    // stack untouched.
    viewer.Lines();
    CEventQueue::Instance().PostEvent(c.event, "GSNothing(a=1)");
    DeliverEvents();
    EXPECT_EQ(viewer.Lines(), (std::vector<std::string>{c.expected})) << c.event;
    ASSERT_EQ(app.States().size(), 1u);
    EXPECT_EQ(app.Top()->name, "Base");
  }
}

TEST_F(AppTest, StateEventsTakeTheStateFromTheFirstParameter) {
  CallLog log;
  auto* state = new RecordingState("Given", &log);
  // A non-zero p1 is taken as the state itself, so the text is never parsed.
  CEventQueue::Instance().PostEvent("App.PushStateOnStack", "ignored", reinterpret_cast<intptr_t>(state));
  DeliverEvents();
  EXPECT_EQ(app.Top(), state);
  // The second pop finds the stack already empty and adds nothing to the log.
  EXPECT_TRUE(log.empty());  // pushed on the stack without Init
  CEventQueue::Instance().PostEvent("App.PopState");
  CEventQueue::Instance().PostEvent("App.PopState");
  DeliverEvents();
  EXPECT_TRUE(app.IsEmpty());
  EXPECT_EQ(log, (CallLog{"Given.Exit", "Given.deleted"}));
}

TEST_F(AppTest, ShutDownEventSetsTheExitCode) {
  // The exit code is carried in p1.
  CEventQueue::Instance().PostEvent("App.ShutDown", 3);
  DeliverEvents();
  EXPECT_TRUE(app.IsQuitRequested());
  EXPECT_EQ(app.GetExitCode(), 3);
}

TEST_F(AppTest, ShutdownPopsStatesBeforeTheRendererGoes) {
  // Counts how many ShuttingDown events reach this listener.
  struct ShutdownWatcher : IEventListener {
    void OnEvent(const EventRecord& event) override {
      if (event.id == CEventQueue::Instance().FindEvent("App.Info.ShuttingDown")) ++heard;
    }
    int heard = 0;
  } watcher;
  CEventQueue::Instance().AddListener(&watcher);
  RecordingRenderer renderer;
  renderer.created = true;
  app.UseRenderer(&renderer);
  CallLog log;
  app.PushState(new RecordingState("A", &log));
  app.PushState(new RecordingState("B", &log));
  size_t rendererCallsBefore = renderer.Calls().size();
  app.ShutDown();
  CEventQueue::Instance().RemoveListener(&watcher);
  // The count is read without processing the queue, so the event was delivered during ShutDown
  // itself.
  EXPECT_EQ(watcher.heard, 1);  // sent, not posted
  EXPECT_EQ(CommandTypes(), (std::vector<int>{command_type::ShuttingDown}));
  // States are popped from the top: B exits, then A resumes and exits. All of it happens before
  // the renderer's ReleaseAssets and Destroy.
  EXPECT_EQ(log, (CallLog{"A.Init", "A.Pause", "B.Init", "B.Exit", "B.deleted", "A.Resume", "A.Exit", "A.deleted"}));
  std::vector<std::string> calls = renderer.Calls();
  EXPECT_EQ(std::vector<std::string>(calls.begin() + rendererCallsBefore, calls.end()),
            (std::vector<std::string>{"ReleaseAssets()", "Destroy()"}));
  EXPECT_EQ(app.GetRenderer(), nullptr);
}

TEST_F(AppTest, LogOptionsOfTheLastArgumentSwitchChannels) {
  struct Case {
    const char* commandLine;
    bool renderViewer, soundViewer, renderFile;
  };
  // Only the last argument is read. Quotes around it are removed, the option name is
  // case-sensitive, and /logfile turns on the file channel rather than the viewer.
  for (const Case& c : {Case{"game.exe /log:Render,Sound", true, true, false},
                        Case{"game.exe /log:Render,Sound next", false, false, false},
                        Case{"game.exe /logfile:Render", false, false, true},
                        Case{"game.exe \"/log:Render\"", true, false, false},
                        Case{"game.exe /LOG:Render", false, false, false}}) {
    TestApp fresh;
    fresh.ParseCommandLine(c.commandLine);
    EXPECT_EQ(fresh.GetCommandLine(), c.commandLine);
    EXPECT_EQ(fresh.GetLogSwitches().IsViewerOn("Render"), c.renderViewer) << c.commandLine;
    EXPECT_EQ(fresh.GetLogSwitches().IsViewerOn("Sound"), c.soundViewer) << c.commandLine;
    EXPECT_EQ(fresh.GetLogSwitches().IsFileOn("Render"), c.renderFile) << c.commandLine;
  }
}

// The process's arguments are kept as given: quotes and spaces inside one
// do not run into the next.
TEST_F(AppTest, ArgumentsAreKeptAsGiven) {
  TestApp fresh;
  // Arguments holding spaces or quotes come back unchanged, and the last one still switches the
  // Render viewer on.
  const std::vector<std::string> given{"stackraid", "say \"hi\"", "a\"b", "/log:Render"};
  fresh.ParseArguments(given);
  EXPECT_EQ(fresh.GetArguments(), given);
  EXPECT_TRUE(fresh.GetLogSwitches().IsViewerOn("Render"));
}

// NcCreate with the app's address in lParam links the app to class messages. The handler
// registered last runs first and passes the message on, so Front sees Close and then the app's
// WindowProc requests quit.
TEST_F(AppTest, ClassWindowProcUsesTheSubclassChain) {
  struct Front {
    intptr_t Handle(platform::Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
      ++seen;
      return app->GetSubclassManager().CallNext(window, message, wParam, lParam);
    }
    TestApp* app;
    int seen = 0;
  } front{&app};
  ClassWindowProc(nullptr, msg::NcCreate, 0, reinterpret_cast<intptr_t>(&app));
  app.GetSubclassManager().RegisterHandler("TesselApp2d", &app, &CTesselApp2d::WindowProc);
  app.GetSubclassManager().RegisterHandler("Front", &front, &Front::Handle);
  EXPECT_EQ(ClassWindowProc(nullptr, msg::Close, 0, 0), 0);
  EXPECT_EQ(front.seen, 1);
  EXPECT_TRUE(app.IsQuitRequested());
}

}  // namespace
}  // namespace corvane::test
