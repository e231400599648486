/*
 * Tests CEventQueue through a fixture that registers three names and two JournalListener objects
 * writing to one shared journal, so the journal's order shows which listener heard which event,
 * and when. Posted events are checked against ProcessEvents runs and sent events against immediate
 * delivery. Listeners added or removed inside OnEvent are checked against the run in progress and
 * the next one. Further tests cover id numbering, unknown names, the queue's own add and remove
 * events, and the report written when the queue is destroyed with names still registered.
 */
#include "app/EventQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

// Writes "name:text" into a shared journal for every event it receives and
// runs an optional action afterwards.
class JournalListener : public IEventListener {
 public:
  JournalListener(std::string name, Strings* journal) : name_(std::move(name)), journal_(journal) {}

  // Records the event before running the action, so an action that removes or adds listeners still
  // leaves this event in the journal.
  void OnEvent(const EventRecord& event) override {
    journal_->push_back(name_ + ":" + event.text);
    received.push_back(event);
    if (onEvent) onEvent(event);
  }

  // Optional hook run after recording; tests set it to call back into the queue mid-dispatch, and
  // reset it to null to stop.
  std::function<void(const EventRecord&)> onEvent;
  std::vector<EventRecord> received;

 private:
  std::string name_;
  Strings* journal_;
};

// Members are built in declaration order, so the journal exists before the listeners that point at
// it, and the queue has its three names before any test body runs.
class EventQueueTest : public ::testing::Test {
 protected:
  EventQueueTest() {
    queue.RegisterEvent("E1");
    queue.RegisterEvent("E2");
    queue.RegisterEvent("E3");
  }

  Strings journal;
  CEventQueue queue;
  JournalListener first{"L1", &journal};
  JournalListener second{"L2", &journal};
};

// The queue's own two names take ids 1 and 2, so the first three names a caller registers get 3, 4
// and 5; registering a name again returns its existing id.
TEST(EventQueueIds, NamesAfterTheQueueOwnEventsGetThreeFourFive) {
  CEventQueue queue;
  EXPECT_EQ(queue.FindEvent("Queue.AddListener"), 1);
  EXPECT_EQ(queue.FindEvent("Queue.RemoveListener"), 2);
  EXPECT_EQ(queue.RegisterEvent("A"), 3);
  EXPECT_EQ(queue.RegisterEvent("B"), 4);
  EXPECT_EQ(queue.RegisterEvent("C"), 5);
  EXPECT_EQ(queue.RegisterEvent("A"), 3);
  EXPECT_EQ(queue.FindEvent("C"), 5);
  EXPECT_EQ(queue.FindEvent("Unknown"), 0);
}

TEST(EventQueueIds, UnregisterReportsWhetherTheIdWasKnownAndIdsAreNotReused) {
  CEventQueue queue;
  int a = queue.RegisterEvent("A");
  queue.RegisterEvent("B");
  EXPECT_TRUE(queue.UnregisterEvent(a));
  EXPECT_EQ(queue.FindEvent("A"), 0);
  EXPECT_FALSE(queue.UnregisterEvent(a));
  EXPECT_FALSE(queue.UnregisterEvent(99));
  // A was 3 and B was 4; id 3 is not handed out again after being unregistered, so the new A gets
  // 5.
  EXPECT_EQ(queue.RegisterEvent("A"), 5);
}

TEST_F(EventQueueTest, PostedEventsWaitForProcessEventsAndGoListenerByListener) {
  queue.AddListener(&first);
  queue.AddListener(&second);
  queue.PostEvent("E1", "E1", 11, 12, 13, 14);
  queue.PostEvent("E2", "E2");
  EXPECT_TRUE(journal.empty());

  queue.ProcessEvents();
  // Delivery goes listener by listener: L1 hears both queued events in post order before L2 hears
  // either.
  EXPECT_EQ(journal, (Strings{"L1:E1", "L1:E2", "L2:E1", "L2:E2"}));
  ASSERT_EQ(first.received.size(), 2u);
  const EventRecord& event = first.received[0];
  EXPECT_EQ(event.id, queue.FindEvent("E1"));
  EXPECT_EQ(event.p1, 11);
  EXPECT_EQ(event.p2, 12);
  EXPECT_EQ(event.p3, 13);
  EXPECT_EQ(event.p4, 14);
  EXPECT_EQ(first.received[1].id, queue.FindEvent("E2"));

  journal.clear();
  queue.ProcessEvents();
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventQueueTest, EventPostedFromOnEventArrivesAtTheNextRun) {
  first.onEvent = [&](const EventRecord& event) {
    if (event.text == "E1") queue.PostEvent("E2", "E2");
  };
  queue.AddListener(&first);
  queue.AddListener(&second);
  queue.PostEvent("E1", "E1");

  queue.ProcessEvents();
  // E2 was posted while E1 was being delivered, so it waits for the next run instead of reaching
  // either listener now.
  EXPECT_EQ(journal, (Strings{"L1:E1", "L2:E1"}));
  journal.clear();
  queue.ProcessEvents();
  EXPECT_EQ(journal, (Strings{"L1:E2", "L2:E2"}));
}

TEST_F(EventQueueTest, ListenerRemovingItselfGetsNothingMoreAndIsGoneAfterwards) {
  first.onEvent = [&](const EventRecord&) { queue.RemoveListener(&first); };
  queue.AddListener(&first);
  queue.AddListener(&second);
  queue.PostEvent("E1", "E1");
  queue.PostEvent("E2", "E2");

  queue.ProcessEvents();
  // L1 removes itself on E1, so it misses E2 in the same run, while L2 still gets both.
  EXPECT_EQ(journal, (Strings{"L1:E1", "L2:E1", "L2:E2"}));
  journal.clear();
  queue.PostEvent("E3", "E3");
  queue.ProcessEvents();
  EXPECT_EQ(journal, (Strings{"L2:E3"}));
}

TEST_F(EventQueueTest, ListenerRemovedByAnotherDuringDispatchGetsNothing) {
  first.onEvent = [&](const EventRecord&) { queue.RemoveListener(&second); };
  queue.AddListener(&first);
  queue.AddListener(&second);
  queue.PostEvent("E1", "E1");

  queue.ProcessEvents();
  // L2 was taken off before its turn, so it hears nothing from this run.
  EXPECT_EQ(journal, (Strings{"L1:E1"}));
}

TEST_F(EventQueueTest, ListenerRemovedDuringDispatchHearsSentEventsOnceAddedAgain) {
  first.onEvent = [&](const EventRecord&) { queue.RemoveListener(&first); };
  queue.AddListener(&first);
  queue.PostEvent("E1", "E1");
  queue.ProcessEvents();

  first.onEvent = nullptr;
  journal.clear();
  // The self-removal in the previous run must not linger: once added again, the listener has to
  // hear the send below.
  queue.AddListener(&first);
  queue.SendEvent("E2", EventRecord{0, 0, 0, 0, 0, "E2"});
  EXPECT_EQ(journal, (Strings{"L1:E2"}));
}

TEST_F(EventQueueTest, ListenerAddedDuringDispatchWaitsForTheNextRun) {
  first.onEvent = [&](const EventRecord&) { queue.AddListener(&second); };
  queue.AddListener(&first);
  queue.PostEvent("E1", "E1");
  queue.PostEvent("E2", "E2");

  queue.ProcessEvents();
  // L2 is added during E1 but does not join this run, even for E2, which comes later in the same
  // run.
  EXPECT_EQ(journal, (Strings{"L1:E1", "L1:E2"}));
  journal.clear();
  first.onEvent = nullptr;
  queue.PostEvent("E3", "E3");
  queue.ProcessEvents();
  // L2 now hears E3 after L1, in the order the two were added.
  EXPECT_EQ(journal, (Strings{"L1:E3", "L2:E3"}));
}

TEST_F(EventQueueTest, ListenerIsAddedOnlyOnce) {
  queue.AddListener(&first);
  queue.AddListener(&first);
  queue.PostEvent("E1", "E1");
  queue.ProcessEvents();
  EXPECT_EQ(journal, (Strings{"L1:E1"}));
}

TEST_F(EventQueueTest, SendEventDeliversAtOnceWithTheNameId) {
  queue.AddListener(&first);
  queue.AddListener(&second);
  // The id 999 in the record is replaced by the id of E2, while p1 and the text pass through
  // unchanged.
  queue.SendEvent("E2", EventRecord{999, 7, 0, 0, 0, "now"});

  EXPECT_EQ(journal, (Strings{"L1:now", "L2:now"}));
  ASSERT_EQ(first.received.size(), 1u);
  EXPECT_EQ(first.received[0].id, queue.FindEvent("E2"));
  EXPECT_EQ(first.received[0].p1, 7);

  journal.clear();
  queue.ProcessEvents();
  // A sent event is not also queued, so the next run delivers nothing.
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventQueueTest, UnknownNamesAreDroppedWithAMessageOnlyWhenTextIsGiven) {
  test::ViewerListener viewer;
  queue.AddListener(&first);

  queue.PostEvent("Nope", "some text", 1);
  // Five names are known here: the queue's two plus E1, E2 and E3. Only the overload taking text
  // prints this line.
  EXPECT_EQ(viewer.Lines(), (Strings{"Event Nope not found (5 Events registered)\n"}));

  queue.PostEvent("Nope", 1, 2);
  queue.PostEvent("Nope");
  queue.SendEvent("Nope", EventRecord{});
  EXPECT_TRUE(viewer.Lines().empty());

  queue.ProcessEvents();
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventQueueTest, QueueEventsAddAndRemoveTheListenerInP1) {
  // p1 carries the listener pointer, cast to intptr_t as EventRecord allows.
  const auto listener = reinterpret_cast<intptr_t>(&first);
  queue.PostEvent("Queue.AddListener", listener);
  queue.PostEvent("E1", "E1");
  queue.ProcessEvents();
  EXPECT_TRUE(journal.empty()) << "added during the run that carried the request";

  queue.PostEvent("E2", "E2");
  queue.ProcessEvents();
  EXPECT_EQ(journal, (Strings{"L1:E2"}));

  // The queue is the first listener: it takes the listener off before the
  // listener's own turn in the same run.
  journal.clear();
  queue.PostEvent("Queue.RemoveListener", listener);
  queue.PostEvent("E3", "E3");
  queue.ProcessEvents();
  queue.PostEvent("E1", "E1");
  queue.ProcessEvents();
  EXPECT_TRUE(journal.empty());
}

TEST_F(EventQueueTest, SentQueueEventAddsTheListenerAtOnce) {
  // When sent, the request takes effect before SendEvent returns, so the next send already reaches
  // L1.
  queue.SendEvent("Queue.AddListener", EventRecord{0, reinterpret_cast<intptr_t>(&first), 0, 0, 0, ""});
  queue.SendEvent("E1", EventRecord{0, 0, 0, 0, 0, "E1"});
  EXPECT_EQ(journal, (Strings{"L1:E1"}));
}

// A listener taken off by an earlier one during a send (and perhaps deleted
// with it) hears nothing more of that send.
TEST_F(EventQueueTest, SendSkipsAListenerRemovedDuringIt) {
  queue.AddListener(&first);
  auto doomed = std::make_unique<JournalListener>("L2", &journal);
  queue.AddListener(doomed.get());
  first.onEvent = [&](const EventRecord&) {
    queue.RemoveListener(doomed.get());
    doomed.reset();
  };
  // doomed is deleted during L1's turn, so this send must not reach it afterwards; only L1's line
  // appears.
  queue.SendEvent("E1", EventRecord{0, 0, 0, 0, 0, "E1"});
  EXPECT_EQ(journal, (Strings{"L1:E1"}));
}

TEST(EventQueueDestruction, ReportsTheNamesLeftRegistered) {
  test::ViewerListener viewer;
  auto queue = std::make_unique<CEventQueue>();
  queue->RegisterEvent("A");
  queue->RegisterEvent("B");
  queue->RegisterEvent("C");
  queue.reset();
  // The destructor logs a count of three, then each name still registered, each as its own viewer
  // line.
  EXPECT_EQ(viewer.Lines(),
            (Strings{"CEventQueue 3 Events not unregistered!\n", "Event A\n", "Event B\n", "Event C\n"}));
}

TEST(EventQueueDestruction, SaysNothingWhenEveryNameWasUnregistered) {
  test::ViewerListener viewer;
  auto queue = std::make_unique<CEventQueue>();
  // Registering and then unregistering the same name leaves nothing behind, so the destructor
  // writes nothing.
  queue->UnregisterEvent(queue->RegisterEvent("A"));
  queue.reset();
  EXPECT_TRUE(viewer.Lines().empty());
}

}  // namespace
}  // namespace corvane
