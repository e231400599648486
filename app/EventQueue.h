#pragma once
// The named-event queue. Events are posted (delivered to every listener at
// the next ProcessEvents) or sent (delivered at once). Listeners may add or
// remove listeners and post events while they are being called.
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>

#include "base/Service.h"

namespace corvane {

struct EventRecord {
  int id = 0;
  intptr_t p1 = 0, p2 = 0, p3 = 0, p4 = 0;  // integers or pointers, as each event defines
  std::string text;
};

class IEventListener {
 public:
  virtual ~IEventListener() = default;
  virtual void OnEvent(const EventRecord& event) = 0;

  int removed = 0;  // set while a removal during dispatch is pending
};

class CEventQueue : public IEventListener, public IService {
 public:
  // The process-wide queue, created on first use, destroyed at exit.
  static CEventQueue& Instance();

  CEventQueue();
  ~CEventQueue() override;

  int RegisterEvent(const std::string& name);
  bool UnregisterEvent(int id);
  // The id of a registered name, or 0.
  int FindEvent(const std::string& name) const;

  void PostEvent(const std::string& name, const std::string& text, intptr_t p1 = 0, intptr_t p2 = 0,
                 intptr_t p3 = 0, intptr_t p4 = 0);
  // As above with an empty text; an unknown name is dropped silently.
  void PostEvent(const std::string& name, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0, intptr_t p4 = 0);
  void SendEvent(const std::string& name, const EventRecord& record);

  void AddListener(IEventListener* listener);
  void RemoveListener(IEventListener* listener);
  void ProcessEvents();

  void OnEvent(const EventRecord& event) override;

  // Logs the names still registered, as the queue does when it is destroyed.
  void ReportUnregisteredEvents() const;

 private:
  void Enqueue(int id, const std::string& text, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4);

  int addListenerId_ = 0, removeListenerId_ = 0;
  std::list<IEventListener*> listeners_;
  std::list<IEventListener*> pendingAdditions_;
  std::set<IEventListener*> pendingRemovals_;
  std::list<EventRecord> queue_;
  std::list<EventRecord> lateQueue_;
  std::map<std::string, int> names_;
  int lastId_ = 0;
  bool dispatching_ = false;
  bool changed_ = false;
};

}  // namespace corvane
