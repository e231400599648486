#pragma once
// Listeners of a component's events and the list that delivers to them.
//
// A list may change while it delivers: a listener added meanwhile hears
// only later events, one removed meanwhile hears nothing more, and both
// changes are applied when the outermost delivery ends. A listener leaves
// every list it is on when it is destroyed, and a list lets go of its
// listeners when it is destroyed, so neither outlives the other unnoticed,
// not even when one is deleted by the other's delivery.
#include <vector>

#include "gui/GuiMessage.h"

namespace corvane {

class GuiListenerList;

class GuiListener {
 public:
  virtual void OnGuiEvent(const GuiEvent& event) = 0;
  // A list it is on is being destroyed: the component it listens to is
  // being deleted. The list is no longer usable.
  virtual void OnListGone() {}

 protected:
  GuiListener() = default;
  // A copy is on no list.
  GuiListener(const GuiListener&) {}
  GuiListener& operator=(const GuiListener&) = delete;
  virtual ~GuiListener();

 private:
  friend class GuiListenerList;
  std::vector<GuiListenerList*> lists_;  // the lists it is on
};

class GuiListenerList {
 public:
  GuiListenerList() = default;
  GuiListenerList(const GuiListenerList&) = delete;
  GuiListenerList& operator=(const GuiListenerList&) = delete;
  ~GuiListenerList();

  // A listener is on the list once.
  void Add(GuiListener* listener);
  void Remove(GuiListener* listener);
  // Every listener in order of addition.
  void Deliver(const GuiEvent& event);
  bool Contains(const GuiListener* listener) const;

 private:
  bool IsPendingRemoval(const GuiListener* listener) const;
  void ApplyPendingChanges();

  std::vector<GuiListener*> active_;
  std::vector<GuiListener*> toAdd_;
  std::vector<GuiListener*> toRemove_;
  int depth_ = 0;  // deliveries running
};

}  // namespace corvane
