#include "gui/GuiListener.h"

#include <algorithm>

namespace corvane {
namespace {

template <typename T>
bool Has(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <typename T>
void Erase(std::vector<T*>& list, const T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

GuiListener::~GuiListener() {
  // Removing changes lists_ through the list, so work on a copy.
  const std::vector<GuiListenerList*> lists = lists_;
  for (GuiListenerList* list : lists) list->Remove(this);
}

GuiListenerList::~GuiListenerList() {
  for (std::vector<GuiListener*>* group : {&active_, &toAdd_}) {
    for (GuiListener* listener : *group) {
      // One removed during a delivery is off the list already; one removed
      // and added again is in both groups and hears of the end once.
      if (!Has(listener->lists_, this)) continue;
      Erase(listener->lists_, this);
      listener->OnListGone();
    }
  }
}

void GuiListenerList::Add(GuiListener* listener) {
  if (!listener || Contains(listener)) return;
  // During a delivery it waits, even when it was removed earlier in the same
  // delivery: removals are applied first, so it then comes back at the end.
  if (depth_ > 0) {
    toAdd_.push_back(listener);
  } else {
    active_.push_back(listener);
  }
  if (!Has(listener->lists_, this)) listener->lists_.push_back(this);
}

void GuiListenerList::Remove(GuiListener* listener) {
  if (!listener) return;
  Erase(toAdd_, listener);
  if (depth_ > 0) {
    if (Has(active_, listener) && !IsPendingRemoval(listener)) toRemove_.push_back(listener);
  } else {
    Erase(active_, listener);
  }
  Erase(listener->lists_, this);
}

bool GuiListenerList::Contains(const GuiListener* listener) const {
  return (Has(active_, listener) && !IsPendingRemoval(listener)) || Has(toAdd_, listener);
}

void GuiListenerList::Deliver(const GuiEvent& event) {
  ++depth_;
  // Additions wait in toAdd_, so active_ keeps its length while this runs.
  for (size_t i = 0; i < active_.size(); ++i) {
    GuiListener* listener = active_[i];
    if (!IsPendingRemoval(listener)) listener->OnGuiEvent(event);
  }
  if (--depth_ == 0) ApplyPendingChanges();
}

bool GuiListenerList::IsPendingRemoval(const GuiListener* listener) const { return Has(toRemove_, listener); }

void GuiListenerList::ApplyPendingChanges() {
  for (GuiListener* listener : toRemove_) Erase(active_, listener);
  toRemove_.clear();
  for (GuiListener* listener : toAdd_) active_.push_back(listener);
  toAdd_.clear();
}

}  // namespace corvane
