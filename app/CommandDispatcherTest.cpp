/*
 * Checks the dispatcher with listeners that log each call as "name:text" into one shared journal,
 * so tests compare both who was called and in which order. Hooks on a listener change the
 * dispatcher from inside Handle. They cover additions, removals and duplicates made during a
 * dispatch or a drain, and a parameterised suite checks how the listeners' answers combine into
 * the result of Dispatch.
 */
#include "app/CommandDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

// Writes "name:text" into a shared journal for every command, runs an
// optional action and answers with a result set by the test (or by a rule).
class JournalListener : public CommandListener {
 public:
  JournalListener(std::string name, Strings* journal) : name_(std::move(name)), journal_(journal) {}

  bool Handle(const AppCommand& command) override {
    journal_->push_back(name_ + ":" + command.text);
    if (onHandle) onHandle();
    // onHandle runs before the answer is chosen, and a handles rule, when set, takes precedence
    // over result.
    return handles ? handles(command) : result;
  }

  bool result = false;
  std::function<bool(const AppCommand&)> handles;
  std::function<void()> onHandle;

 private:
  std::string name_;
  Strings* journal_;
};

// Builds a console-line command whose text is what the journal records.
AppCommand Line(const std::string& text) { return AppCommand{command_type::ConsoleLine, 0, 0, text}; }

class CommandDispatcherTest : public ::testing::Test {
 protected:
  Strings journal;
  CommandDispatcher dispatcher;
  JournalListener first{"L1", &journal};
  JournalListener second{"L2", &journal};
  JournalListener third{"L3", &journal};
};

// Three listener answers and the result Dispatch should give for them.
struct ResultCase {
  bool first, second, third;
  bool expected;
};
// Lets gtest print a case as its three answers when a test fails.
void PrintTo(const ResultCase& c, std::ostream* out) {
  *out << c.first << "," << c.second << "," << c.third;
}

class DispatchResultTest : public CommandDispatcherTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(DispatchResultTest, EveryListenerSeesTheCommandAndAnyHandlerMakesItHandled) {
  first.result = GetParam().first;
  second.result = GetParam().second;
  third.result = GetParam().third;
  for (JournalListener* listener : {&first, &second, &third}) dispatcher.AddListener(listener);

  // The return value is true if at least one listener answered true, yet no answer stops the later
  // listeners from being called.
  EXPECT_EQ(dispatcher.Dispatch(Line("x")), GetParam().expected);
  EXPECT_EQ(journal, (Strings{"L1:x", "L2:x", "L3:x"}));
}

INSTANTIATE_TEST_SUITE_P(Results, DispatchResultTest,
                         ::testing::Values(ResultCase{false, false, false, false},
                                           ResultCase{true, false, false, true},
                                           ResultCase{false, true, false, true},
                                           ResultCase{false, false, true, true},
                                           ResultCase{true, true, true, true}));

TEST_F(CommandDispatcherTest, NoListenersMeansNotHandled) { EXPECT_FALSE(dispatcher.Dispatch(Line("x"))); }

TEST_F(CommandDispatcherTest, ListenerAddedDuringDispatchHearsOnlyLaterCommands) {
  // second joins only when the dispatch of "a" ends, so it misses "a" but is listed at once
  // afterwards and hears "b".
  first.onHandle = [&] { dispatcher.AddListener(&second); };
  dispatcher.AddListener(&first);

  dispatcher.Dispatch(Line("a"));
  EXPECT_EQ(journal, (Strings{"L1:a"}));
  EXPECT_TRUE(dispatcher.Contains(&second));

  journal.clear();
  dispatcher.Dispatch(Line("b"));
  EXPECT_EQ(journal, (Strings{"L1:b", "L2:b"}));
}

TEST_F(CommandDispatcherTest, ListenerRemovingItselfIsGoneAfterTheDispatch) {
  // first marks itself for removal inside its own Handle, which ends the loop before second is
  // reached.
  first.onHandle = [&] { dispatcher.RemoveListener(&first); };
  dispatcher.AddListener(&first);
  dispatcher.AddListener(&second);

  dispatcher.Dispatch(Line("a"));
  EXPECT_EQ(journal, (Strings{"L1:a"})) << "the dispatch stops at a listener that took itself off";
  EXPECT_FALSE(dispatcher.Contains(&first));

  journal.clear();
  dispatcher.Dispatch(Line("b"));
  EXPECT_EQ(journal, (Strings{"L2:b"}));
}

TEST_F(CommandDispatcherTest, ListenerRemovedByAnotherDuringDispatchIsGoneAfterwards) {
  // third, marked by first, is skipped for the rest of this dispatch and dropped when it ends.
  first.onHandle = [&] { dispatcher.RemoveListener(&third); };
  for (JournalListener* listener : {&first, &second, &third}) dispatcher.AddListener(listener);

  dispatcher.Dispatch(Line("a"));
  EXPECT_FALSE(dispatcher.Contains(&third));
  journal.clear();
  dispatcher.Dispatch(Line("b"));
  EXPECT_EQ(journal, (Strings{"L1:b", "L2:b"}));
}

TEST_F(CommandDispatcherTest, DuplicatesAreIgnoredAlsoDuringDispatch) {
  // Two direct adds and one from inside Handle still leave one entry, so each command is journaled
  // once.
  first.onHandle = [&] { dispatcher.AddListener(&first); };
  dispatcher.AddListener(&first);
  dispatcher.AddListener(&first);

  dispatcher.Dispatch(Line("a"));
  dispatcher.Dispatch(Line("b"));
  EXPECT_EQ(journal, (Strings{"L1:a", "L1:b"}));
}

TEST_F(CommandDispatcherTest, RemovingOutsideDispatchTakesEffectAtOnce) {
  dispatcher.AddListener(&first);
  dispatcher.AddListener(&second);
  dispatcher.RemoveListener(&first);
  dispatcher.RemoveListener(&third);  // never added: nothing happens
  EXPECT_FALSE(dispatcher.Contains(&first));
  dispatcher.Dispatch(Line("a"));
  EXPECT_EQ(journal, (Strings{"L2:a"}));
}

TEST_F(CommandDispatcherTest, ListenerDrainStopsAfterTheFirstHandledCommand) {
  // Trace: "a" is not handled and the drain goes on, "b" is handled and stops it, and "c" stays
  // queued for the next drain.
  first.handles = [](const AppCommand& command) { return command.text == "b"; };
  for (const char* text : {"a", "b", "c"}) first.Post(Line(text));

  first.DrainPending();
  EXPECT_EQ(journal, (Strings{"L1:a", "L1:b"}));
  ASSERT_EQ(first.pending.size(), 1u);
  EXPECT_EQ(first.pending.front().text, "c");

  journal.clear();
  first.DrainPending();
  EXPECT_EQ(journal, (Strings{"L1:c"}));
  EXPECT_TRUE(first.pending.empty());
}

TEST_F(CommandDispatcherTest, DispatcherDrainLetsEveryListenerDrain) {
  // first answers true, so it stops after a1 and keeps a2; second answers false and drains both of
  // its commands.
  first.result = true;
  dispatcher.AddListener(&first);
  dispatcher.AddListener(&second);
  first.Post(Line("a1"));
  first.Post(Line("a2"));
  second.Post(Line("b1"));
  second.Post(Line("b2"));

  dispatcher.DrainPending();
  EXPECT_EQ(journal, (Strings{"L1:a1", "L2:b1", "L2:b2"}));
  EXPECT_EQ(first.pending.size(), 1u);
  EXPECT_TRUE(second.pending.empty());
}

TEST_F(CommandDispatcherTest, ListenerAddedDuringDrainIsThereAfterwards) {
  // second is added during the drain, so it gets no turn in this pass and its "b" is never
  // journaled.
  first.onHandle = [&] { dispatcher.AddListener(&second); };
  dispatcher.AddListener(&first);
  first.Post(Line("a"));
  second.Post(Line("b"));

  dispatcher.DrainPending();
  EXPECT_EQ(journal, (Strings{"L1:a"}));
  EXPECT_TRUE(dispatcher.Contains(&second));
}

}  // namespace
}  // namespace corvane
