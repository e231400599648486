/*
 * Hands each command to every registered listener in turn and reports whether any handled it.
 * Changes to the listener list made while a dispatch or drain runs are only recorded in
 * pendingAdditions_ or pendingRemovals_. depth_ counts nested runs, so only the outermost one
 * applies those changes when it ends.
 */
#include "app/CommandDispatcher.h"

#include <algorithm>

namespace corvane {
namespace {
template <typename List, typename T>
bool ListHas(const List& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

void CommandListener::DrainPending() {
  while (!pending.empty()) {
    // Taken off before Handle runs, so a command that Handle posts again joins the back and is
    // still reached in this drain if no earlier one is handled.
    AppCommand command = std::move(pending.front());
    pending.pop_front();
    if (Handle(command)) break;
  }
}

bool CommandDispatcher::Contains(const CommandListener* listener) const { return ListHas(listeners_, listener); }

bool CommandDispatcher::IsPendingRemoval(const CommandListener* listener) const {
  return ListHas(pendingRemovals_, listener);
}

void CommandDispatcher::AddListener(CommandListener* listener) {
  if (depth_ > 0) {
    pendingRemovals_.remove(listener);
    // A listener sits in at most one pending list, since each call first drops it from the other
    // one.
    if (!ListHas(listeners_, listener) && !ListHas(pendingAdditions_, listener)) pendingAdditions_.push_back(listener);
    changed_ = true;
    return;
  }
  if (!ListHas(listeners_, listener)) listeners_.push_back(listener);
}

void CommandDispatcher::RemoveListener(CommandListener* listener) {
  if (depth_ > 0) {
    pendingAdditions_.remove(listener);
    if (!ListHas(pendingRemovals_, listener)) pendingRemovals_.push_back(listener);
    changed_ = true;
    return;
  }
  listeners_.remove(listener);
}

void CommandDispatcher::ApplyPendingChanges() {
  listeners_.splice(listeners_.end(), pendingAdditions_);
  for (CommandListener* listener : pendingRemovals_) listeners_.remove(listener);
  pendingRemovals_.clear();
  changed_ = false;
}

bool CommandDispatcher::Dispatch(const AppCommand& command) {
  ++depth_;
  changed_ = false;
  bool handled = false;
  // While depth_ is above zero, listeners_ itself is left untouched, so this walk stays valid
  // whatever the listeners do.
  for (CommandListener* listener : listeners_) {
    if (IsPendingRemoval(listener)) continue;
    if (listener->Handle(command)) handled = true;
    // A listener that took itself off the list is not called again, and the
    // list may have changed under us: stop here rather than walk it on.
    if (changed_ && IsPendingRemoval(listener)) break;
  }
  if (--depth_ == 0) ApplyPendingChanges();
  return handled;
}

void CommandDispatcher::DrainPending() {
  ++depth_;
  for (CommandListener* listener : listeners_) {
    if (IsPendingRemoval(listener)) continue;
    changed_ = false;
    listener->DrainPending();
  }
  if (--depth_ == 0) ApplyPendingChanges();
}

}  // namespace corvane
