#pragma once
// The asset project: every named medium of the game (images, image sections,
// animations, sounds, fonts, texts, meshes, splines) declared in one XML
// file. The manager (service "AssetLoader") keeps, per asset type, each
// asset's description and one attachment slot; whoever can turn a
// description into an object (renderer, sound plug-in, framework) attaches it.
#include <map>
#include <memory>
#include <string>

#include "base/Service.h"

namespace corvane {

class XMLElement;

namespace asset_type {
constexpr int Image = 1;
constexpr int ImageSection = 2;
constexpr int Animation = 3;
constexpr int Sound = 4;
constexpr int Font = 5;
constexpr int Text = 6;
constexpr int Mesh = 7;
constexpr int Spline = 8;
}  // namespace asset_type

// What an attacher hangs on an asset. Whoever attached it deletes it when
// detaching.
class AssetHolder {
 public:
  virtual int Reserved() { return 0; }
  virtual ~AssetHolder() = default;
};

struct AssetEntry {
  std::unique_ptr<XMLElement> description;  // the asset's element; its attributes are the parameters
  AssetHolder* attachment = nullptr;
  AssetEntry();
  AssetEntry(AssetEntry&&) noexcept;
  AssetEntry& operator=(AssetEntry&&) noexcept;
  ~AssetEntry();
};

using AssetTable = std::map<std::string, AssetEntry>;  // by name, case-sensitive

class CAssetManager : public IService {
 public:
  // The process-wide manager, created on first use.
  static CAssetManager& Instance();

  // Reads the asset project; false when the file or its "AssetProject"
  // element is missing (the tables then stay as they were).
  virtual bool LoadProject(const std::string& file);
  // The assets of a type in name order, or null for a type with none.
  // Plug-ins reach these through the service pointer, so they are virtual.
  virtual AssetTable* GetAssets(int type);
  // The attachment of a named asset, or null.
  virtual AssetHolder* GetAttached(int type, const std::string& name);
  // Logs every asset still attached and empties the tables.
  virtual void ReleaseAll();
  virtual ~CAssetManager() = default;

 private:
  std::map<int, AssetTable> tables_;
};

// The type number of an "AssetGroup" Type value (exact case), or 0.
int AssetTypeFromName(const std::string& typeName);

}  // namespace corvane
