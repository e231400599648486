#include "app/PluginLibrary.h"

#include "base/Log.h"
#include "base/PluginExports.h"
#include "platform/System.h"

namespace corvane {
namespace {

using GetInterfaceFunction = void* (*)();
using GetIntFunction = int (*)();

// The answer of an int export, or `missing` when the library has none.
int AskLibrary(platform::Library* library, const char* name, int missing) {
  auto function = reinterpret_cast<GetIntFunction>(platform::GetProcAddress(library, name));
  return function ? function() : missing;
}

// Why a library cannot be used as a plug-in of `kind`, or empty when it can.
std::string Refusal(const char* file, platform::Library* library, int kind) {
  if (!platform::GetProcAddress(library, "GetInterface") || AskLibrary(library, "GetInterfaceType", 0) != kind) {
    return "not a plug-in of this kind";
  }
  const int version = AskLibrary(library, "GetInterfaceVersion", 0);
  if (version == PluginInterfaceVersion) return {};
  LogWarning("%s is built for plug-in interface version %d, this program for %d: not used", file, version,
             PluginInterfaceVersion);
  return "interface version " + std::to_string(version) + ", expected " + std::to_string(PluginInterfaceVersion);
}

}  // namespace

void* LoadPluginObject(const char* file, int kind, platform::Library** module, std::string* failure) {
  *module = nullptr;
  if (!file) return nullptr;
  platform::Library* library = platform::LoadLibrary(file);
  if (!library) {
    if (failure) *failure = platform::LibraryError();
    return nullptr;
  }
  // A library of another plug-in kind or interface version would be called
  // through the wrong interface: only one that says it is of the kind and
  // version asked for is used.
  std::string refusal = Refusal(file, library, kind);
  void* object = nullptr;
  if (refusal.empty()) {
    object = reinterpret_cast<GetInterfaceFunction>(platform::GetProcAddress(library, "GetInterface"))();
    if (!object) refusal = "it gave no object";
  }
  if (!object) {
    if (failure) *failure = refusal;
    platform::FreeLibrary(library);
    return nullptr;
  }
  *module = library;
  return object;
}

void UnloadPlugin(platform::Library** module) {
  if (*module) platform::FreeLibrary(*module);
  *module = nullptr;
}

}  // namespace corvane
