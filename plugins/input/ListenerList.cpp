/*
 * Keeps the input listeners and hands events to them. While Deliver runs, depth_ is above zero,
 * and Add and Remove only record their change in pendingAdditions_ or pendingRemovals_. When the
 * outermost Deliver ends, it applies these changes, removals first, so the list is never edited
 * under its own loop.
 */
#include "plugins/input/ListenerList.h"

#include <algorithm>

namespace corvane::input {
namespace {

bool Has(const std::vector<IInputListener*>& list, const IInputListener* listener) {
  return std::find(list.begin(), list.end(), listener) != list.end();
}

void Erase(std::vector<IInputListener*>& list, const IInputListener* listener) {
  list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}

}  // namespace

void ListenerList::Add(IInputListener* listener) {
  if (!listener) return;
  if (depth_ == 0) {
    if (!Has(listeners_, listener)) listeners_.push_back(listener);
    return;
  }
  // A listener already on the list stays, unless a removal of it is pending. Re-adding a listener
  // marked for removal queues it, and ApplyPendingChanges then erases it and re-appends it at the
  // end.
  const bool staying = Has(listeners_, listener) && !IsRemovedDuringDelivery(listener);
  if (!staying && !Has(pendingAdditions_, listener)) pendingAdditions_.push_back(listener);
}

void ListenerList::Remove(IInputListener* listener) {
  if (depth_ == 0) {
    Erase(listeners_, listener);
    return;
  }
  Erase(pendingAdditions_, listener);
  if (Has(listeners_, listener) && !IsRemovedDuringDelivery(listener)) pendingRemovals_.push_back(listener);
}

void ListenerList::Clear() {
  pendingAdditions_.clear();
  // Marks every current listener for removal, so during a delivery none of them hears another
  // event.
  pendingRemovals_ = listeners_;
  if (depth_ == 0) ApplyPendingChanges();
}

bool ListenerList::IsRemovedDuringDelivery(const IInputListener* listener) const {
  return Has(pendingRemovals_, listener);
}

void ListenerList::ApplyPendingChanges() {
  for (IInputListener* listener : pendingRemovals_) Erase(listeners_, listener);
  pendingRemovals_.clear();
  for (IInputListener* listener : pendingAdditions_) {
    if (!Has(listeners_, listener)) listeners_.push_back(listener);
  }
  pendingAdditions_.clear();
}

void ListenerList::Deliver(const std::vector<InputEvent>& events) {
  ++depth_;
  for (const InputEvent& event : events) {
    // The list itself does not change while a delivery runs.
    for (IInputListener* listener : listeners_) {
      if (!IsRemovedDuringDelivery(listener)) listener->OnInput(&event);
    }
  }
  if (--depth_ == 0) ApplyPendingChanges();
}

}  // namespace corvane::input
