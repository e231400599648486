/*
 * Tests the state stack's lifecycle order and events, the state-spec parser and the class factory.
 * JournalState writes each lifecycle call into a vector the fixture owns, and LifecycleEvents
 * collects the stack's events from the process-wide queue. Each test compares both records against
 * an exact expected sequence. Prepare clears both records after setting up, so the expectations
 * cover only the operation under test. The fixture's members are destroyed in reverse order:
 * events stops listening first, then the stack deletes its remaining states while journal still
 * exists.
 */
#include "app/StateStack.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/ClassFactory.h"
#include "app/EventQueue.h"

namespace corvane {
namespace {

using Strings = std::vector<std::string>;
using Parameters = std::map<std::string, std::string>;

// Writes "name.Operation" into a shared journal for every lifecycle call,
// its destruction included.
class JournalState : public GameState {
 public:
  JournalState(const std::string& stateName, Strings* journal) : journal_(journal) { name = stateName; }
  ~JournalState() override { Note("delete"); }

  GameState* Clone() override { return new JournalState(name, journal_); }
  void Init() override {
    // Records whether the state is already the owner's top when Init runs. An expected plain
    // "X.Init" entry therefore requires the stack to set owner and push the state before calling
    // Init.
    bool onTop = owner && owner->Top() == this;
    Note(onTop ? "Init" : "Init(not on top of its owner)");
  }
  void Exit() override { Note("Exit"); }
  void Pause() override { Note("Pause"); }
  void Resume() override { Note("Resume"); }
  void Render(IRenderer2d*) override {}
  bool OnStateParam(void* param) override {
    Note("OnStateParam");
    lastParam = param;
    // The return value is false, yet SendStateParam is expected to answer true, so the stack's
    // result does not follow this value.
    return false;
  }

  void* lastParam = nullptr;

 private:
  // Entries look like "B.Exit": the state's name, a dot, then the operation.
  void Note(const std::string& operation) { journal_->push_back(name + "." + operation); }

  Strings* journal_;
};

// Collects the stack's lifecycle events from the process-wide queue as
// "EventName(text)"; parameters other than the text must be 0.
class LifecycleEvents : public IEventListener {
 public:
  LifecycleEvents() { CEventQueue::Instance().AddListener(this); }
  ~LifecycleEvents() override { CEventQueue::Instance().RemoveListener(this); }

  void OnEvent(const EventRecord& event) override {
    for (const char* name :
         {"App.StateInitialized", "App.StateExited", "App.StatePushedOnStack", "App.StateRemovedFromStack"}) {
      // The id is looked up by name at delivery time. Events with other ids are skipped.
      if (event.id != CEventQueue::Instance().FindEvent(name)) continue;
      // OR-ing the four parameters is zero only when each one is zero. A failure message names the
      // event.
      EXPECT_EQ(event.p1 | event.p2 | event.p3 | event.p4, 0) << name;
      received_.push_back(std::string(name) + "(" + event.text + ")");
    }
  }

  // Delivers what was posted and returns it.
  Strings Take() {
    // Queued events reach OnEvent only through ProcessEvents. The swap then empties received_, so
    // a second Take does not repeat them.
    CEventQueue::Instance().ProcessEvents();
    Strings taken;
    taken.swap(received_);
    return taken;
  }

 private:
  Strings received_;
};

class StateStackTest : public ::testing::Test {
 protected:
  // Drains whatever earlier code left in the process-wide queue, so the first Take sees only this
  // test's events.
  void SetUp() override { events.Take(); }

  JournalState* NewState(const std::string& name) { return new JournalState(name, &journal); }

  // Pushes states and forgets what that produced.
  void Prepare(std::initializer_list<GameState*> states) {
    for (GameState* state : states) stack.PushState(state);
    journal.clear();
    events.Take();
  }

  Strings journal;  // outlives the stack, which deletes the states left on it
  CStateStack stack;
  // Declared last, so it is destroyed first and stops listening before the stack's destruction
  // posts its exit events.
  LifecycleEvents events;
};

TEST_F(StateStackTest, PushStatePausesTheCoveredStateThenInitialisesTheNewOne) {
  GameState* a = NewState("A");
  GameState* b = NewState("B");
  stack.PushState(a);
  stack.PushState(b);

  // A is paused only when B covers it. B's own push records no Pause, and neither Pause nor Resume
  // posts an event.
  EXPECT_EQ(journal, (Strings{"A.Init", "A.Pause", "B.Init"}));
  EXPECT_EQ(events.Take(), (Strings{"App.StateInitialized(A)", "App.StateInitialized(B)"}));
  EXPECT_EQ(stack.States(), (std::list<GameState*>{a, b}));
  EXPECT_EQ(b->owner, &stack);
}

TEST_F(StateStackTest, ChangeStateOnTwoStatesExitsDeletesResumesPausesAndInitialises) {
  GameState* a = NewState("A");
  Prepare({a, NewState("B")});
  GameState* c = NewState("C");

  stack.ChangeState(c);
  // ChangeState first pops B: B exits and is deleted, and A resumes as the new top. It then pushes
  // C, which pauses A again before C.Init.
  EXPECT_EQ(journal, (Strings{"B.Exit", "B.delete", "A.Resume", "A.Pause", "C.Init"}));
  EXPECT_EQ(events.Take(), (Strings{"App.StateExited(B)", "App.StateInitialized(C)"}));
  EXPECT_EQ(stack.States(), (std::list<GameState*>{a, c}));
}

TEST_F(StateStackTest, ChangeStateOnOneStateNeitherPausesNorResumes) {
  Prepare({NewState("A")});
  GameState* b = NewState("B");

  stack.ChangeState(b);
  // With a single state there is nothing below to resume or pause.
  EXPECT_EQ(journal, (Strings{"A.Exit", "A.delete", "B.Init"}));
  EXPECT_EQ(events.Take(), (Strings{"App.StateExited(A)", "App.StateInitialized(B)"}));
  EXPECT_EQ(stack.Top(), b);
}

TEST_F(StateStackTest, ChangeStateToNullOnlyPops) {
  GameState* a = NewState("A");
  Prepare({a, NewState("B")});

  // A null replacement makes ChangeState a plain pop: only B's exit and A's resume occur.
  stack.ChangeState(nullptr);
  EXPECT_EQ(journal, (Strings{"B.Exit", "B.delete", "A.Resume"}));
  EXPECT_EQ(events.Take(), (Strings{"App.StateExited(B)"}));
  EXPECT_EQ(stack.States(), (std::list<GameState*>{a}));
}

TEST_F(StateStackTest, StatePutOnAndTakenOffTheStackIsLeftAlone) {
  GameState* a = NewState("A");
  Prepare({a});
  // Lives on the test's frame. PushStateOnStack must neither Init it nor delete it, and the
  // journal is checked before this object's own destructor writes "Overlay.delete".
  JournalState overlay("Overlay", &journal);

  stack.PushStateOnStack(&overlay);
  EXPECT_EQ(overlay.owner, &stack);
  EXPECT_EQ(stack.Top(), &overlay);
  EXPECT_EQ(events.Take(), (Strings{"App.StatePushedOnStack(Overlay)"}));

  stack.RemoveStateFromStack(&overlay);
  EXPECT_EQ(overlay.owner, nullptr);
  EXPECT_EQ(stack.States(), (std::list<GameState*>{a}));
  EXPECT_EQ(events.Take(), (Strings{"App.StateRemovedFromStack(Overlay)"}));
  EXPECT_TRUE(journal.empty()) << "no Init, Exit, delete, Pause or Resume";
}

TEST_F(StateStackTest, RemoveStateFromStackTakesEveryOccurrence) {
  JournalState overlay("Overlay", &journal);
  // The same pointer is pushed twice, and one RemoveStateFromStack clears both entries.
  stack.PushStateOnStack(&overlay);
  stack.PushStateOnStack(&overlay);
  stack.RemoveStateFromStack(&overlay);
  EXPECT_TRUE(stack.IsEmpty());
}

TEST_F(StateStackTest, PopOnEmptyStackAndPushOfNullDoNothing) {
  // Both calls are checked to leave the stack, the journal and the event queue untouched.
  stack.PopState();
  stack.PushState(nullptr);
  EXPECT_TRUE(stack.IsEmpty());
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(events.Take().empty());
}

TEST_F(StateStackTest, SendStateParamGoesToTheTopStateAndAlwaysSucceeds) {
  // Sent to an empty stack, the call still answers true.
  EXPECT_TRUE(stack.SendStateParam(nullptr));
  auto* a = NewState("A");
  auto* b = NewState("B");
  Prepare({a, b});
  int param = 0;

  EXPECT_TRUE(stack.SendStateParam(&param));
  EXPECT_EQ(journal, (Strings{"B.OnStateParam"}));
  EXPECT_EQ(b->lastParam, &param);
}

// Uses no fixture, so nothing listens. The stack is destroyed inside the inner scope.
TEST(StateStackDestruction, PopsEveryStateAndUnregistersItsEvents) {
  Strings journal;
  {
    CStateStack stack;
    stack.PushState(new JournalState("A", &journal));
    stack.PushState(new JournalState("B", &journal));
    journal.clear();
  }
  // Destruction pops from the top: B exits and is deleted, A resumes as the top, and then A exits
  // and is deleted.
  EXPECT_EQ(journal, (Strings{"B.Exit", "B.delete", "A.Resume", "A.Exit", "A.delete"}));
  CEventQueue& queue = CEventQueue::Instance();
  for (const char* name : {"App.StateInitialized", "App.StateExited", "App.StatePushedOnStack",
                           "App.StateRemovedFromStack", "App.SendStateParam"})
    EXPECT_EQ(queue.FindEvent(name), 0) << name;
  queue.ProcessEvents();  // the exit events posted by the destruction
}

// One parser case: the input text, the expected name and the expected parameters. PrintTo labels
// the case in gtest output with its text.
struct SpecCase {
  const char* text;
  const char* name;
  Parameters parameters;
};
void PrintTo(const SpecCase& c, std::ostream* out) { *out << "[" << c.text << "]"; }

class ParseStateSpecTest : public ::testing::TestWithParam<SpecCase> {};

TEST_P(ParseStateSpecTest, SplitsNameAndParameters) {
  StateSpec spec = ParseStateSpec(GetParam().text);
  EXPECT_EQ(spec.name, GetParam().name);
  EXPECT_EQ(spec.parameters, GetParam().parameters);
}

// The cases fix these rules. The name is everything before the first "(", so "GSMenu)(x=1)" gives
// "GSMenu)". Text without a closing ")" yields no parameters. Items are split on commas, and items
// without "=" or empty items are dropped. Only the first "=" splits an item. A later duplicate key
// wins. Only the outer spaces of an item are trimmed ("key " and " value"). Only the first
// parenthesised group is read.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseStateSpecTest,
    ::testing::Values(SpecCase{"GSMenu", "GSMenu", {}},
                      SpecCase{"GSGame(level=3, mode=easy)", "GSGame", {{"level", "3"}, {"mode", "easy"}}},
                      SpecCase{"GSMenu(x=1", "GSMenu", {}},
                      SpecCase{"GSMenu)x=1(", "GSMenu)x=1", {}},
                      SpecCase{"GSMenu)(x=1)", "GSMenu)", {{"x", "1"}}},
                      SpecCase{"GSGame()", "GSGame", {}},
                      SpecCase{"GSGame(flag, level=2,)", "GSGame", {{"level", "2"}}},
                      SpecCase{"GSGame(k=1, k=2)", "GSGame", {{"k", "2"}}},
                      SpecCase{"GSGame(  key = value  )", "GSGame", {{"key ", " value"}}},
                      SpecCase{"GSGame(a=b=c)", "GSGame", {{"a", "b=c"}}},
                      SpecCase{"GSGame(a=1)(b=2)", "GSGame", {{"a", "1"}}},
                      SpecCase{"(x=1)", "", {{"x", "1"}}},
                      SpecCase{"", "", {}}));

// maker records which registered lambda built the object.
class Product : public FactoryObject {
 public:
  explicit Product(int maker = 0) : maker(maker) {}
  int maker;
};

// With replace false, a second registration of a name is refused with false and the first creator
// stays. With replace true, the creator is swapped and the call returns true.
TEST(ClassFactory, RegisterFactoryKeepsOrReplacesAsAsked) {
  ClassFactory factory;
  EXPECT_TRUE(factory.RegisterFactory("Thing", [] { return new Product(1); }, false));
  EXPECT_FALSE(factory.RegisterFactory("Thing", [] { return new Product(2); }, false));
  std::unique_ptr<FactoryObject> kept(factory.CreateByName("Thing"));
  EXPECT_EQ(static_cast<Product*>(kept.get())->maker, 1);

  EXPECT_TRUE(factory.RegisterFactory("Thing", [] { return new Product(3); }, true));
  std::unique_ptr<FactoryObject> replaced(factory.CreateByName("Thing"));
  EXPECT_EQ(static_cast<Product*>(replaced.get())->maker, 3);
}

TEST(ClassFactory, CreateByNameNamesTheObjectAndRefusesUnknownNames) {
  ClassFactory factory;
  factory.RegisterFactory("Thing", [] { return new Product(1); }, false);
  std::unique_ptr<FactoryObject> made(factory.CreateByName("Thing"));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name, "Thing");
  // Name lookup is case-sensitive: "thing" does not find "Thing".
  EXPECT_EQ(factory.CreateByName("thing"), nullptr);
  EXPECT_EQ(factory.CreateByName("Other"), nullptr);
}

TEST(ClassFactory, RegisterClassAddsToTheProcessWideFactory) {
  // Static, so the registration is constructed once even if the test runs repeatedly. It adds the
  // name to ClassFactory::Instance for the rest of the process.
  static RegisterClass<Product> registration("StateStackTest.Product");
  std::unique_ptr<FactoryObject> made(ClassFactory::Instance().CreateByName("StateStackTest.Product"));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->name, "StateStackTest.Product");
}

}  // namespace
}  // namespace corvane
