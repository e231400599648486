// The user's folders after the XDG base directories, and whether the program
// runs installed.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/System.h"

namespace platform {

namespace {

// The home folder: $HOME, or the password database's entry when unset.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

// The variable's folder when it holds an absolute path (XDG says relative
// ones are to be ignored), else the fall-back under the home folder; with
// the program's name and a trailing "/".
std::string XdgFolder(const char* variable, const char* underHome) {
  const char* value = std::getenv(variable);
  std::string base = value && value[0] == '/' ? std::string(value) : HomeFolder() + underHome;
  if (base.empty() || base.back() != '/') base += '/';
  const std::string& program = ProgramPath();
  return base + program.substr(program.rfind('/') + 1) + '/';
}

}  // namespace

std::string UserDataFolder() { return XdgFolder("XDG_DATA_HOME", "/.local/share"); }

std::string UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", "/.config"); }

bool IsInstalled() {
  static const bool installed = access((ProgramDirectory() + InstalledMarker).c_str(), F_OK) == 0;
  return installed;
}

bool MakeUserFolder(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    if (mkdir(path.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace platform
