#include "game/CustomShipFiles.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "text/DiskFile.h"
#include "text/FileReplace.h"
#include "text/Paths.h"
#include "text/Strings.h"

namespace stackraid {

namespace {

constexpr const char* ShipDirectory = "customships";
constexpr const char* DefaultShip = "default";

}  // namespace

bool IsValidShipName(const std::string& name) {
  return corvane::IsValidFileName(name) && name.find_first_of(",=()") == std::string::npos &&
         name.front() != ' ' && name.back() != ' ';
}

std::string CustomShipPath(const std::string& name) { return std::string(ShipDirectory) + "/" + name + ".shp"; }

bool LoadCustomShip(const std::string& name, CustomShip& ship) {
  ship = {};
  if (!IsValidShipName(name)) return false;
  // The player's saved ship before a shipped one of the same name.
  corvane::DiskFile file;
  if (!file.Open(corvane::SavedFilePath(CustomShipPath(name)), corvane::FILE_READ) &&
      !file.Open(CustomShipPath(name), corvane::FILE_READ)) {
    return false;
  }
  ship = ReadCustomShip(file);
  return true;
}

bool SaveCustomShip(const std::string& name, const CustomShip& ship) {
  if (!IsValidShipName(name)) return false;
  std::error_code error;
  std::filesystem::create_directories(corvane::SavedFilePath(ShipDirectory), error);
  if (error) return false;

  return corvane::ReplaceFileWhole(corvane::SavedFilePath(CustomShipPath(name)),
                                   [&ship](corvane::DiskFile& file) { return WriteCustomShip(file, ship); });
}

std::vector<std::string> ListCustomShips() {
  // The shipped ships and the player's saved ones, which are the same
  // folder unless the game is installed.
  std::vector<std::string> paths;
  corvane::ListFiles(std::string(ShipDirectory) + "/*.shp", paths, false, true);
  corvane::ListFiles(corvane::SavedFilePath(ShipDirectory) + "/*.shp", paths, false, false);
  std::vector<std::string> names;
  for (const std::string& path : paths) {
    std::string name = corvane::FileTitle(path, '/');
    if (IsValidShipName(name) && std::find(names.begin(), names.end(), name) == names.end()) {
      names.push_back(std::move(name));
    }
  }
  // "default" first, then by name whatever the case, as players look for
  // them; the directory's own order means nothing to them.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    if ((a == DefaultShip) != (b == DefaultShip)) return a == DefaultShip;
    const int folded = strcasecmp(a.c_str(), b.c_str());
    return folded != 0 ? folded < 0 : a < b;
  });
  return names;
}

}  // namespace stackraid
