#pragma once
// The input listeners. Additions and removals made while events are being
// delivered take effect when the delivery ends; a listener removed during a
// delivery hears nothing more of it, one added during a delivery hears only
// later deliveries. A listener is never on the list twice.
#include <vector>

#include "app/PluginInterfaces.h"

namespace corvane::input {

class ListenerList {
 public:
  void Add(IInputListener* listener);
  void Remove(IInputListener* listener);
  void Clear();

  // Hands each event, in order, to every listener in order, whatever the
  // listeners answer.
  void Deliver(const std::vector<InputEvent>& events);

 private:
  bool IsRemovedDuringDelivery(const IInputListener* listener) const;
  void ApplyPendingChanges();

  std::vector<IInputListener*> listeners_;
  std::vector<IInputListener*> pendingAdditions_;
  std::vector<IInputListener*> pendingRemovals_;
  int depth_ = 0;  // deliveries running
};

}  // namespace corvane::input
