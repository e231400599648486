/*
 * Keeps window-message handlers in a list, newest first. Dispatch starts each message at the front
 * handler. CallNext, called from inside a running handler, finds that handler by the name on top
 * of current_ and runs the one after it, or the default window procedure once past the end.
 * current_ gets one entry per Dispatch in progress, so nested dispatches each keep their own
 * position. CallNext overwrites that entry, so the next handler's CallNext moves one step further.
 */
#include "app/SubclassManager.h"

#include "base/Log.h"
#include "platform/Window.h"

namespace corvane {

bool CSubclassManager::RegisterHandler(const std::string& name, void* object, WindowCallback callback) {
  for (Handler& handler : handlers_) {
    // An existing name keeps its place in the chain and only gets the new object and callback.
    if (handler.name == name) {
      handler.object = object;
      handler.callback = std::move(callback);
      return true;
    }
  }
  handlers_.push_front(Handler{object, std::move(callback), name});
  return true;
}

bool CSubclassManager::UnregisterHandler(const std::string& name) {
  // Drops every entry with the name. An unknown name changes nothing, and the call still answers
  // true.
  handlers_.remove_if([&name](const Handler& handler) { return handler.name == name; });
  return true;
}

bool CSubclassManager::HasNoHandlers() const { return handlers_.empty(); }

intptr_t CSubclassManager::Dispatch(platform::Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (handlers_.empty()) return platform::DefWindowProc(window, message, wParam, lParam);
  // The depth is checked after the callback, so an unbalanced push or pop of current_ is logged.
  const size_t depth = current_.size();
  // Copy the callback: a handler may unregister itself while it runs.
  Handler first = handlers_.front();
  current_.push_back(first.name);
  intptr_t result = first.callback(window, message, wParam, lParam);
  current_.pop_back();
  if (current_.size() != depth) LogError("CSubclassManager: Handler list size corrupted!");
  return result;
}

intptr_t CSubclassManager::CallNext(platform::Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  static const char* const ListEmpty = "SubclassManager: Callnext - List is empty! This should never happen!";
  if (handlers_.empty()) {
    LogInfo("%s", ListEmpty);
    return 0;
  }
  auto handler = handlers_.begin();
  for (; handler != handlers_.end(); ++handler) {
    if (current_.empty()) {
      LogInfo("SubclassManager: Ran out of current handlers! This should never happen!");
      return 0;
    }
    // The search always starts from the front and matches by the name of the innermost running
    // handler.
    if (handler->name == current_.back()) break;
  }
  if (handler == handlers_.end()) {
    LogInfo("%s", ListEmpty);
    return 0;
  }
  auto next = std::next(handler);
  if (next == handlers_.end()) return platform::DefWindowProc(window, message, wParam, lParam);
  // The top name now refers to the next handler, so that handler's own CallNext continues after
  // it.
  current_.back() = next->name;
  // The callback is copied before the call for the same reason as in Dispatch.
  WindowCallback callback = next->callback;
  return callback(window, message, wParam, lParam);
}

}  // namespace corvane
