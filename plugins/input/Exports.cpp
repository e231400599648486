// The library's exports: its one input object, built when the library is
// loaded and destroyed when it is unloaded.
#include "base/PluginExports.h"
#include "plugins/input/InputPlugin.h"

namespace {
corvane::input::InputPlugin plugin;
}  // namespace

CORVANE_PLUGIN_EXPORTS(static_cast<corvane::IInputPlugin*>(&plugin), corvane::InputInterfaceType)
