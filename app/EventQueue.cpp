/*
 * Maps event names to integer ids, stores posted events, and in ProcessEvents hands the stored
 * events to the listeners, one listener at a time. Events posted and listeners added or removed
 * during that pass are held aside and applied when it ends, so they take effect from the next
 * pass; SendEvent calls the listeners at once instead. The queue listens to itself, so posting
 * Queue.AddListener or Queue.RemoveListener with a listener's address in p1 also changes the list.
 */
#include "app/EventQueue.h"

#include <algorithm>

#include "base/Log.h"

namespace corvane {

CEventQueue& CEventQueue::Instance() {
  static CEventQueue queue;
  return queue;
}

CEventQueue::CEventQueue() {
  addListenerId_ = RegisterEvent("Queue.AddListener");
  removeListenerId_ = RegisterEvent("Queue.RemoveListener");
  AddListener(this);
}

CEventQueue::~CEventQueue() {
  UnregisterEvent(addListenerId_);
  UnregisterEvent(removeListenerId_);
  // Anything still named here after the queue's own two ids are gone was never unregistered by
  // whoever registered it.
  ReportUnregisteredEvents();
}

void CEventQueue::ReportUnregisteredEvents() const {
  if (names_.empty()) return;
  LogInfo("CEventQueue %d Events not unregistered!", static_cast<int>(names_.size()));
  for (const auto& entry : names_) LogInfo("Event %s", entry.first.c_str());
}

int CEventQueue::RegisterEvent(const std::string& name) {
  auto found = names_.find(name);
  // Registering a known name again returns its existing id without making a new one.
  if (found != names_.end()) return found->second;
  names_[name] = ++lastId_;
  return lastId_;
}

bool CEventQueue::UnregisterEvent(int id) {
  // Names are the map keys, so finding by id scans the entries.
  auto found = std::find_if(names_.begin(), names_.end(), [id](const auto& entry) { return entry.second == id; });
  if (found == names_.end()) return false;
  names_.erase(found);
  return true;
}

int CEventQueue::FindEvent(const std::string& name) const {
  auto found = names_.find(name);
  // 0 is what PostEvent and SendEvent take as an unknown name.
  return found == names_.end() ? 0 : found->second;
}

// During ProcessEvents, events go to lateQueue_, leaving queue_ unchanged while it is walked.
void CEventQueue::Enqueue(int id, const std::string& text, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4) {
  (dispatching_ ? lateQueue_ : queue_).push_back(EventRecord{id, p1, p2, p3, p4, text});
}

void CEventQueue::PostEvent(const std::string& name, const std::string& text, intptr_t p1, intptr_t p2,
                            intptr_t p3, intptr_t p4) {
  int id = FindEvent(name);
  if (!id) {
    LogInfo("Event %s not found (%d Events registered)", name.c_str(), static_cast<int>(names_.size()));
    return;
  }
  Enqueue(id, text, p1, p2, p3, p4);
}

void CEventQueue::PostEvent(const std::string& name, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4) {
  // Unlike the overload above, an unknown name is dropped without a log line.
  if (int id = FindEvent(name)) Enqueue(id, std::string(), p1, p2, p3, p4);
}

void CEventQueue::SendEvent(const std::string& name, const EventRecord& record) {
  int id = FindEvent(name);
  if (!id) return;
  EventRecord event = record;
  event.id = id;
  // A listener may add or remove listeners while it is called: walk a copy,
  // and call only those still listening (one taken off may be gone: it is
  // looked up before it is touched).
  std::list<IEventListener*> listeners = listeners_;
  for (IEventListener* listener : listeners) {
    const bool listening = std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
    if (listening && listener->removed == 0) listener->OnEvent(event);
  }
}

void CEventQueue::AddListener(IEventListener* listener) {
  if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) return;
  if (dispatching_) {
    if (std::find(pendingAdditions_.begin(), pendingAdditions_.end(), listener) == pendingAdditions_.end())
      pendingAdditions_.push_back(listener);
    changed_ = true;
    return;
  }
  listeners_.push_back(listener);
}

void CEventQueue::RemoveListener(IEventListener* listener) {
  if (dispatching_) {
    // removed marks the listener so SendEvent skips it until the pass ends.
    listener->removed = 1;
    pendingRemovals_.insert(listener);
    pendingAdditions_.remove(listener);
    changed_ = true;
    return;
  }
  listeners_.remove(listener);
}

void CEventQueue::ProcessEvents() {
  dispatching_ = true;
  for (IEventListener* listener : listeners_) {
    if (pendingRemovals_.count(listener)) continue;
    // A listener is given the queued events in order before the next listener gets any.
    for (const EventRecord& event : queue_) {
      listener->OnEvent(event);
      if (changed_ && pendingRemovals_.count(listener)) break;
    }
  }
  queue_.clear();
  // Events posted during the pass now wait for the next one.
  queue_.splice(queue_.end(), lateQueue_);
  listeners_.splice(listeners_.end(), pendingAdditions_);
  for (IEventListener* listener : pendingRemovals_) {
    listeners_.remove(listener);
    listener->removed = 0;
  }
  pendingRemovals_.clear();
  dispatching_ = false;
  changed_ = false;
}

void CEventQueue::OnEvent(const EventRecord& event) {
  auto* listener = reinterpret_cast<IEventListener*>(event.p1);
  if (!listener) return;
  // When reached from ProcessEvents, the add or remove is itself deferred to the end of that pass.
  if (event.id == addListenerId_) AddListener(listener);
  else if (event.id == removeListenerId_) RemoveListener(listener);
}

}  // namespace corvane
