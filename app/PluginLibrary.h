#pragma once
// Binding a plug-in library: load it by name, check what kind of plug-in it
// says it is, and take its one interface object.

namespace platform {
class Library;
}

namespace corvane {

// Loads the library and returns the object its GetInterface() hands out,
// provided its GetInterfaceType() answers `kind`. On any failure the library
// is unloaded again, null is returned and *module stays null.
void* LoadPluginObject(const char* file, int kind, platform::Library** module);
// Unloads a module (if any) and clears the handle.
void UnloadPlugin(platform::Library** module);

}  // namespace corvane
