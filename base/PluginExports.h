#pragma once
// The three functions every plug-in library exports, and the version of the
// interfaces between the program and its plug-ins.
//
// The program loads a library only when GetInterfaceType() names the kind
// it asks for and GetInterfaceVersion() answers the program's own
// PluginInterfaceVersion; then it takes the object GetInterface() hands out.
// A library built against other interfaces (a stale file left in the program
// directory) is refused like a missing one, before any of its code is called
// through an interface that no longer matches.

namespace corvane {

// Raised whenever anything passed across the boundary changes: an
// interface's operations or their order, or a type the program and the
// plug-ins share (images, assets, textures, fonts).
constexpr int PluginInterfaceVersion = 3;

}  // namespace corvane

#define CORVANE_EXPORT extern "C" __attribute__((visibility("default")))

// Defines the exports of a library around its one object: `object` is an
// expression giving the interface pointer, `kind` the plug-in kind.
#define CORVANE_PLUGIN_EXPORTS(object, kind)                                        \
  CORVANE_EXPORT void* GetInterface() { return (object); }                         \
  CORVANE_EXPORT int GetInterfaceType() { return (kind); }                         \
  CORVANE_EXPORT int GetInterfaceVersion() { return corvane::PluginInterfaceVersion; }
