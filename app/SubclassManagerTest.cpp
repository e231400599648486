/*
 * Tests the handler chain with ChainedHandler objects registered as member-function handlers. Each
 * handler logs its call into journal and returns its mark plus whatever CallNext returns. The
 * dispatched result therefore shows which handlers ran: Front (100) passing on to App (1) gives
 * 101. ViewerListener captures the log lines, so chain faults can be checked.
 */
#include "app/SubclassManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Window.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

// DefWindowProc answers this message with 0, so reaching the default procedure adds nothing to a
// handler's sum.
constexpr uint32_t Message = platform::msg::KeyDown;  // DefWindowProc answers it with 0

// A window handler as the application has one: a member function that adds
// its own mark to what the rest of the chain answers.
struct ChainedHandler {
  intptr_t Handle(platform::Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    journal->push_back(name + "(" + std::to_string(message) + "," + std::to_string(wParam) + "," +
                       std::to_string(lParam) + ")");
    // With passOn false, the chain stops at this handler.
    intptr_t rest = passOn ? manager->CallNext(window, message, wParam, lParam) : 0;
    return mark + rest;
  }

  std::string name;
  intptr_t mark;
  bool passOn;
  CSubclassManager* manager;
  Strings* journal;
};

class SubclassManagerTest : public ::testing::Test {
 protected:
  ChainedHandler Handler(const std::string& name, intptr_t mark, bool passOn) {
    // The manager and journal pointers belong to the fixture, which outlives each handler's use in
    // a test.
    return ChainedHandler{name, mark, passOn, &manager, &journal};
  }
  void Register(ChainedHandler& handler) {
    manager.RegisterHandler(handler.name, &handler, &ChainedHandler::Handle);
  }
  intptr_t Dispatch() { return manager.Dispatch(nullptr, Message, 2, 3); }

  test::ViewerListener viewer;  // chain faults are logged
  Strings journal;
  CSubclassManager manager;
};

TEST_F(SubclassManagerTest, NewestHandlerGetsTheMessageFirstAndCallNextReachesTheOlder) {
  ChainedHandler app = Handler("App", 1, false);
  ChainedHandler front = Handler("Front", 100, true);
  Register(app);
  Register(front);

  // Front was registered last and runs first: 100 from Front plus 1 from App.
  EXPECT_EQ(Dispatch(), 101);
  EXPECT_EQ(journal, (Strings{"Front(256,2,3)", "App(256,2,3)"}));
}

TEST_F(SubclassManagerTest, CallNextFromTheOldestHandlerGoesToTheDefaultProcedure) {
  ChainedHandler app = Handler("App", 5, true);
  ChainedHandler front = Handler("Front", 100, true);
  Register(app);
  Register(front);

  // App passes on with nothing after it, so the default procedure's 0 is added: 100 + 5.
  EXPECT_EQ(Dispatch(), 105);
  EXPECT_EQ(journal, (Strings{"Front(256,2,3)", "App(256,2,3)"}));
  EXPECT_TRUE(viewer.Lines().empty()) << "no chain fault was logged";
}

TEST_F(SubclassManagerTest, RegisteringANameAgainReplacesTheHandlerInPlace) {
  ChainedHandler app = Handler("App", 1, false);
  ChainedHandler front = Handler("Front", 100, true);
  ChainedHandler newApp = Handler("App", 10, true);
  Register(app);
  Register(front);
  // App is replaced in its old slot, behind Front. The result is 100 + 10 + 0 from the default
  // procedure.
  EXPECT_TRUE(manager.RegisterHandler("App", &newApp, &ChainedHandler::Handle));

  // Front still comes first; the new App passes on straight to the default
  // procedure, so no second "App" entry exists.
  EXPECT_EQ(Dispatch(), 110);
  EXPECT_EQ(journal, (Strings{"Front(256,2,3)", "App(256,2,3)"}));
  EXPECT_TRUE(viewer.Lines().empty());
}

TEST_F(SubclassManagerTest, UnregisterHandlerTakesTheNamedHandlerOut) {
  ChainedHandler app = Handler("App", 1, false);
  ChainedHandler front = Handler("Front", 100, true);
  Register(app);
  Register(front);

  EXPECT_TRUE(manager.UnregisterHandler("Front"));
  EXPECT_TRUE(manager.UnregisterHandler("Missing"));
  EXPECT_FALSE(manager.HasNoHandlers());
  // Only App remains, and it does not pass on.
  EXPECT_EQ(Dispatch(), 1);
  EXPECT_TRUE(manager.UnregisterHandler("App"));
  EXPECT_TRUE(manager.HasNoHandlers());
}

TEST_F(SubclassManagerTest, HandlerMayUnregisterItselfWhileItRuns) {
  ChainedHandler app = Handler("App", 1, false);
  Register(app);
  // The handler unregisters itself mid-call. Dispatch runs it from a copy, so it can still return
  // 7, and the next Dispatch reaches only App.
  manager.RegisterHandler("Once", nullptr, [this](platform::Window*, uint32_t, uintptr_t, intptr_t) -> intptr_t {
    manager.UnregisterHandler("Once");
    return 7;
  });

  EXPECT_EQ(Dispatch(), 7);
  EXPECT_EQ(Dispatch(), 1);
  EXPECT_TRUE(viewer.Lines().empty());
}

TEST_F(SubclassManagerTest, DispatchWithoutHandlersGoesToTheDefaultProcedure) {
  EXPECT_TRUE(manager.HasNoHandlers());
  EXPECT_EQ(Dispatch(), 0);
  EXPECT_TRUE(viewer.Lines().empty());
}

TEST_F(SubclassManagerTest, CallNextWithoutHandlersIsLoggedAndAnswered0) {
  // With no handlers registered, CallNext logs the empty-list line and answers 0.
  EXPECT_EQ(manager.CallNext(nullptr, Message, 0, 0), 0);
  EXPECT_EQ(viewer.Lines(), (Strings{"SubclassManager: Callnext - List is empty! This should never happen!\n"}));
}

TEST_F(SubclassManagerTest, CallNextOutsideAHandlerIsLoggedAndAnswered0) {
  ChainedHandler app = Handler("App", 1, false);
  Register(app);
  // Outside any Dispatch, current_ is empty, so the search logs and stops before any handler runs.
  EXPECT_EQ(manager.CallNext(nullptr, Message, 0, 0), 0);
  EXPECT_EQ(viewer.Lines(), (Strings{"SubclassManager: Ran out of current handlers! This should never happen!\n"}));
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace corvane
