#include "game/CustomShipFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "text/DiskFile.h"
#include "text/Paths.h"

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
  corvane::DiskFile file;
  if (!file.Open(CustomShipPath(name), corvane::FILE_READ)) return false;
  ship = ReadCustomShip(file);
  return true;
}

bool SaveCustomShip(const std::string& name, const CustomShip& ship) {
  if (!IsValidShipName(name)) return false;
  std::error_code error;
  std::filesystem::create_directories(ShipDirectory, error);
  if (error) return false;

  const std::string path = CustomShipPath(name);
  const std::string partial = path + ".new";
  corvane::DiskFile file;
  if (!file.Open(partial, corvane::FILE_WRITE)) return false;
  const bool written = WriteCustomShip(file, ship) && file.Flush();
  file.Close();
  if (written) std::filesystem::rename(partial, path, error);
  if (!written || error) {
    std::filesystem::remove(partial, error);
    return false;
  }
  return true;
}

std::vector<std::string> ListCustomShips() {
  std::vector<std::string> paths;
  corvane::ListFiles(std::string(ShipDirectory) + "/*.shp", paths, false, true);
  std::vector<std::string> names;
  for (const std::string& path : paths) {
    std::string name = corvane::FileTitle(path, '/');
    if (IsValidShipName(name)) names.push_back(std::move(name));
  }
  const auto first = std::find(names.begin(), names.end(), DefaultShip);
  if (first != names.end()) std::rotate(names.begin(), first, first + 1);
  return names;
}

}  // namespace stackraid
