#pragma once
// Binding a plug-in library: load it by name, check what kind of plug-in it
// says it is, and take its one interface object.
#include <string>

namespace platform {
class Library;
}

namespace corvane {

// Loads the library and returns the object its GetInterface() hands out,
// provided its GetInterfaceType() answers `kind` and its
// GetInterfaceVersion() the program's PluginInterfaceVersion (a mismatch is
// also logged as a warning). On any failure the library
// is unloaded again, null is returned, *module stays null and *failure (when
// given) says why.
void* LoadPluginObject(const char* file, int kind, platform::Library** module, std::string* failure = nullptr);
// Unloads a module (if any) and clears the handle.
void UnloadPlugin(platform::Library** module);

}  // namespace corvane
