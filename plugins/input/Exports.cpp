// The library's exports: its one input object, built when the library is
// loaded and destroyed when it is unloaded.
#include "plugins/input/InputPlugin.h"

namespace {
corvane::input::InputPlugin plugin;
}  // namespace

extern "C" __attribute__((visibility("default"))) void* GetInterface() { return static_cast<corvane::IInputPlugin*>(&plugin); }

extern "C" __attribute__((visibility("default"))) int GetInterfaceType() { return corvane::InputInterfaceType; }
