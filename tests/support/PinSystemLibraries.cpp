// Preloaded (LD_PRELOAD) into a program whose leaks LeakSanitizer checks.
// Before any library is unloaded, every library loaded from outside the
// program's own directory is pinned (RTLD_NODELETE): what system libraries
// (SDL's video and audio drivers, Mesa, GLib under SDL_mixer) keep in their
// globals then stays reachable at the check, and anything they do leak is
// reported with their names. Without it they are gone by the check, and
// their allocations show as leaks from "<unknown module>" that no
// suppression can name. The program's own plug-ins are still unloaded, so
// a static of theirs that nobody frees is still reported.
//
// Built without sanitizers and without the C++ library's objects: it runs
// inside dlclose, also while the process exits.
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace {

char programDirectory[PATH_MAX];
size_t programDirectoryLength = 0;

void FindProgramDirectory() {
  const ssize_t length = readlink("/proc/self/exe", programDirectory, sizeof programDirectory - 1);
  if (length <= 0) return;
  programDirectory[length] = '\0';
  programDirectoryLength = static_cast<size_t>(std::strrchr(programDirectory, '/') - programDirectory) + 1;
}

struct Loaded {
  const char* names[1024];
  size_t count = 0;
};

int CollectForeign(dl_phdr_info* info, size_t, void* data) {
  auto* loaded = static_cast<Loaded*>(data);
  const char* name = info->dlpi_name;
  const bool own = std::strncmp(name ? name : "", programDirectory, programDirectoryLength) == 0;
  if (name && *name && !own && loaded->count < sizeof loaded->names / sizeof *loaded->names) {
    loaded->names[loaded->count++] = name;
  }
  return 0;
}

}  // namespace

extern "C" int dlclose(void* handle) {
  static const auto next = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
  if (programDirectoryLength == 0) FindProgramDirectory();
  Loaded loaded;
  dl_iterate_phdr(CollectForeign, &loaded);
  // Pinning a loaded library only raises its flag; it loads nothing.
  for (size_t i = 0; i < loaded.count; ++i) dlopen(loaded.names[i], RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  return next(handle);
}
