#include "app/PluginLibrary.h"

#include "platform/System.h"

namespace corvane {
namespace {
using GetInterfaceFunction = void* (*)();
using GetInterfaceTypeFunction = int (*)();
}  // namespace

void* LoadPluginObject(const char* file, int kind, platform::Library** module, std::string* failure) {
  *module = nullptr;
  if (!file) return nullptr;
  platform::Library* library = platform::LoadLibrary(file);
  if (!library) {
    if (failure) *failure = platform::LibraryError();
    return nullptr;
  }
  auto getInterface = reinterpret_cast<GetInterfaceFunction>(platform::GetProcAddress(library, "GetInterface"));
  auto getType = reinterpret_cast<GetInterfaceTypeFunction>(platform::GetProcAddress(library, "GetInterfaceType"));
  // A library of another plug-in kind would be called through the wrong
  // interface: only one that says it is of the kind asked for is used.
  void* object = (getInterface && getType && getType() == kind) ? getInterface() : nullptr;
  if (!object) {
    if (failure) *failure = getInterface && getType && getType() == kind ? "it gave no object" : "not a plug-in of this kind";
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
