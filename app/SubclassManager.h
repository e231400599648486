#pragma once
// A chain of named window-message handlers in front of the window's own
// procedure (service "SubclassManager"). The newest handler receives each
// message first and passes it on with CallNext.
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Service.h"

namespace platform {
class Window;
}

namespace corvane {

using WindowCallback = std::function<intptr_t(platform::Window*, uint32_t, uintptr_t, intptr_t)>;

class CSubclassManager : public IService {
 public:
  // A handler of an existing name gets the new object and callback in place;
  // a new name goes to the front of the chain.
  virtual bool RegisterHandler(const std::string& name, void* object, WindowCallback callback);
  virtual bool UnregisterHandler(const std::string& name);
  virtual bool HasNoHandlers() const;
  virtual intptr_t Dispatch(platform::Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam);
  virtual intptr_t CallNext(platform::Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam);

  // Registers a member function of an object as a handler.
  template <typename T, typename Class>
  bool RegisterHandler(const std::string& name, T* object,
                       intptr_t (Class::*callback)(platform::Window*, uint32_t, uintptr_t, intptr_t)) {
    static_assert(std::is_base_of_v<Class, T>);
    return RegisterHandler(name, object, [object, callback](platform::Window* w, uint32_t m, uintptr_t wp,
                                                            intptr_t lp) { return (object->*callback)(w, m, wp, lp); });
  }

 private:
  struct Handler {
    void* object;
    WindowCallback callback;
    std::string name;
  };
  std::list<Handler> handlers_;      // newest first
  std::vector<std::string> current_;  // the handler running now, innermost last
};

}  // namespace corvane
