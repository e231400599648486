/*
 * Loads shared libraries with dlopen under Windows-style names: LibraryPathFor turns backslashes
 * into slashes and a trailing .dll in any case into .so, and puts a bare name in the program's
 * directory. LoadLibrary wraps the handle in a heap Library that FreeLibrary closes and deletes,
 * and GetProcAddress looks up symbols in it. An empty name, a failed dlopen and a failed dlsym
 * each store a reason in one shared text that LibraryError returns until the next failure.
 */
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/System.h"

namespace platform {

class Library {
 public:
  explicit Library(void* handle) : handle(handle) {}
  void* handle;
};

namespace {

// Never destroyed: plug-ins may be unloaded by static destructors.
std::string& ErrorText() {
  static auto* text = new std::string;
  return *text;
}

bool EndsWithDll(const std::string& name) {
  constexpr std::string_view suffix = ".dll";
  // Only the last four characters are compared, each of the name's lowered first, so .DLL and .Dll
  // match the lowercase suffix.
  return name.size() >= suffix.size() &&
         std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

std::string LibraryPathFor(const char* name) {
  std::string path = name ? name : "";
  // Bareness is judged before backslashes are replaced, so a name like plugins\input.dll keeps its
  // relative path.
  bool bare = path.find_first_of("/\\") == std::string::npos;
  std::replace(path.begin(), path.end(), '\\', '/');
  if (EndsWithDll(path)) path.replace(path.size() - 4, 4, ".so");
  return bare ? ProgramDirectory() + path : path;
}

Library* LoadLibrary(const char* name) {
  if (!name || !*name) {
    ErrorText() = "no library name given";
    return nullptr;
  }
  // RTLD_NOW resolves every symbol at load, so an unresolved one fails here rather than at its
  // first call.
  void* handle = dlopen(LibraryPathFor(name).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    ErrorText() = reason ? reason : "dlopen failed";
    return nullptr;
  }
  return new Library(handle);
}

void* GetProcAddress(Library* library, const char* symbol) {
  if (!library || !symbol) return nullptr;
  // Clears any earlier dlerror so that the one read after a failed dlsym belongs to this lookup.
  dlerror();
  void* address = dlsym(library->handle, symbol);
  if (!address) {
    const char* reason = dlerror();
    ErrorText() = reason ? reason : std::string("symbol not found: ") + symbol;
  }
  return address;
}

void FreeLibrary(Library* library) {
  if (!library) return;
  dlclose(library->handle);
  delete library;
}

const std::string& LibraryError() { return ErrorText(); }

}  // namespace platform
