#pragma once
// One plug-in of the application: the object a plug-in library hands out,
// the library it came from, the object's registration as a service, and the
// fall-back object that stands in when no library can be used.
#include <functional>
#include <string>

namespace platform {
class Library;
}

namespace corvane {

class IService;

namespace test {
struct PluginSlotAccess;
}

template <typename T>
class PluginSlot {
 public:
  // What is fixed for a kind of plug-in.
  struct Kind {
    int type = 0;                          // what the library's GetInterfaceType must answer
    const char* service = "";              // the name the object is registered under
    IService* (*serviceOf)(T&) = nullptr;  // the part of the object that is registered
    void (*release)(T&) = nullptr;         // ends the object's work; its library is unloaded next
    // The library loaded for a name; null loads the name itself.
    const char* (*libraryFor)(const char* file) = nullptr;
    // Installed and registered whenever no library can be used; null leaves
    // the slot empty then.
    T* fallBack = nullptr;
    // On a switch, the service is withdrawn before the old object is
    // released rather than after.
    bool withdrawBeforeRelease = false;
    // The object is registered once it started rather than before its
    // start, so a failed one is never found by others.
    bool registerWhenStarted = false;
  };

  // What the owner does at the fixed points of a switch. Only start is
  // required.
  struct Steps {
    // First thing of every switch, with the name switched to; the switch to
    // none after a failure announces itself too.
    std::function<void(const char* file)> announce = nullptr;
    // Starts a loaded object; false sends it away again.
    std::function<bool(T&)> start = nullptr;
    // The library could not be used, and why.
    std::function<void(const char* library, const std::string& why)> loadFailed = nullptr;
    // The object did not start; it is still there and its library loaded.
    std::function<void(const char* library, T& object)> startFailed = nullptr;
    // A switch to none: the old object went, the fall-back is not there yet.
    std::function<void()> emptied = nullptr;
  };

  explicit PluginSlot(const Kind& kind) : kind_(kind) {}
  // Nothing is released when the slot goes: its object may still be
  // registered, and its library stays loaded (Release first).
  ~PluginSlot() = default;
  PluginSlot(const PluginSlot&) = delete;
  PluginSlot& operator=(const PluginSlot&) = delete;

  // The object in place, from a library or the fall-back; null when empty.
  T* Get() const { return object_; }
  // Whether the object came from a library.
  bool IsLoaded() const { return library_ != nullptr; }

  // Releases the object in place and unloads its library, then loads the
  // named library (null: none), registers its object and starts it. When
  // the library cannot be used or its object does not start, the slot
  // switches to none: a failed object is released and unloaded again, and
  // the fall-back, if any, is installed and registered. Returns the object
  // then in place.
  T* Switch(const char* file, const Steps& steps);
  // Releases the object (the fall-back too), then withdraws its service and
  // unloads its library: the slot is empty.
  void Release();
  // Unloads the library without releasing its object, which goes with it;
  // a fall-back stays. For objects released already, or never to be called
  // again.
  void Unload();

 private:
  friend struct test::PluginSlotAccess;

  // Takes the object away: released and withdrawn in the order given, then
  // its library unloaded.
  void Empty(bool withdrawFirst);
  void Register();

  Kind kind_;
  T* object_ = nullptr;
  platform::Library* library_ = nullptr;
};

}  // namespace corvane
