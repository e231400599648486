// Listener lists that change while they deliver.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "gui/GuiListener.h"

namespace corvane {
namespace {

// Counts each event before running the optional callback, so a callback that changes the list
// still finds its own call counted.
class Listener : public GuiListener {
 public:
  explicit Listener(std::function<void()> onEvent = nullptr) : onEvent_(std::move(onEvent)) {}
  void OnGuiEvent(const GuiEvent&) override {
    ++heard;
    if (onEvent_) onEvent_();
  }
  int heard = 0;

 private:
  std::function<void()> onEvent_;
};

TEST(GuiListenerTest, AdditionsDuringADeliveryHearOnlyLaterOnes) {
  GuiListenerList list;
  Listener late;
  Listener adder([&] { list.Add(&late); });
  list.Add(&adder);
  list.Add(&adder);  // once only
  list.Deliver({});
  EXPECT_EQ(adder.heard, 1);
  // late waited in toAdd_ and joined active_ only when this delivery ended.
  EXPECT_EQ(late.heard, 0);
  list.Deliver({});
  EXPECT_EQ(late.heard, 1);
}

TEST(GuiListenerTest, ARemovedListenerHearsNothingMoreOfTheDelivery) {
  GuiListenerList list;
  Listener second;
  Listener first([&] { list.Remove(&second); });
  list.Add(&first);
  list.Add(&second);
  list.Deliver({});
  // Removing during the delivery marks second pending, so the loop skips it; Contains already says
  // no.
  EXPECT_EQ(second.heard, 0);
  EXPECT_FALSE(list.Contains(&second));
  list.Deliver({});
  EXPECT_EQ(first.heard, 2);
  EXPECT_EQ(second.heard, 0);
}

TEST(GuiListenerTest, AListenerDeletedDuringADeliveryIsSkipped) {
  GuiListenerList list;
  auto victim = std::make_unique<Listener>();
  // Deleting the victim runs ~GuiListener, whose Remove during the delivery marks it pending, so
  // the loop skips the dead pointer.
  Listener killer([&] { victim.reset(); });
  list.Add(&killer);
  list.Add(victim.get());
  list.Deliver({});  // the address sanitizer reports a call into the deleted listener
  list.Deliver({});
  EXPECT_EQ(killer.heard, 2);
}

TEST(GuiListenerTest, RemovedAndAddedAgainDuringADeliveryComesBackAfterIt) {
  GuiListenerList list;
  Listener target;
  bool juggled = false;
  Listener juggler([&] {
    if (juggled) return;
    juggled = true;
    // Remove marks target pending and Add then parks it in toAdd_; removals apply first, so it
    // ends on the list.
    list.Remove(&target);
    list.Add(&target);
  });
  list.Add(&juggler);
  list.Add(&target);
  list.Deliver({});
  EXPECT_EQ(target.heard, 0);
  EXPECT_TRUE(list.Contains(&target));
  list.Deliver({});
  EXPECT_EQ(target.heard, 1);
}

TEST(GuiListenerTest, ListAndListenerMayDieInEitherOrder) {
  auto listener = std::make_unique<Listener>();
  {
    GuiListenerList list;
    list.Add(listener.get());
  }
  // The gone list already took itself out of the listener's lists_.
  listener.reset();  // must not touch the gone list

  Listener survivor;
  auto list = std::make_unique<GuiListenerList>();
  {
    Listener shortLived;
    list->Add(&shortLived);
    list->Add(&survivor);
  }
  // shortLived left the list when it died, so only survivor hears.
  list->Deliver({});
  EXPECT_EQ(survivor.heard, 1);
}

TEST(GuiListenerTest, ListenersStillOnADestroyedListHearThatItIsGone) {
  struct Watcher : GuiListener {
    void OnGuiEvent(const GuiEvent&) override {}
    void OnListGone() override { ++gone; }
    int gone = 0;
  };
  Watcher kept, removed;
  {
    GuiListenerList list;
    list.Add(&kept);
    list.Add(&removed);
    // Removed outside a delivery, it is off the list before the list dies and hears nothing of it.
    list.Remove(&removed);
  }
  EXPECT_EQ(kept.gone, 1);
  EXPECT_EQ(removed.gone, 0);
}

}  // namespace
}  // namespace corvane
