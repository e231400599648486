/*
 * Loads the asset project XML into per-type tables of named entries. Each entry holds a clone of
 * its element and an attachment pointer that other code sets. LoadProject fills the tables,
 * GetAssets and GetAttached read them, and ReleaseAll reports attachments still set before
 * emptying everything.
 */
#include "assets/AssetManager.h"

#include "base/Log.h"
#include "text/XML.h"
#include "text/XMLElement.h"

namespace corvane {

// Defined here, where XMLElement is complete, because destroying a unique_ptr to it needs the full
// type.
AssetEntry::AssetEntry() = default;
AssetEntry::AssetEntry(AssetEntry&&) noexcept = default;
AssetEntry& AssetEntry::operator=(AssetEntry&&) noexcept = default;
AssetEntry::~AssetEntry() = default;

int AssetTypeFromName(const std::string& typeName) {
  static const char* const names[] = {"Image", "ImageSection", "Animation", "Sound", "Font", "Text", "Mesh", "Spline"};
  for (int type = asset_type::Image; type <= asset_type::Spline; ++type) {
    // names[type - 1] requires the array to follow the asset_type numbering: "Sound" is type 4 at
    // index 3.
    if (typeName == names[type - 1]) return type;
  }
  return 0;
}

CAssetManager& CAssetManager::Instance() {
  static CAssetManager* manager = new CAssetManager;  // lives to process exit
  return *manager;
}

bool CAssetManager::LoadProject(const std::string& file) {
  XML document(false);
  // Failures return before tables_ is touched, so earlier tables remain.
  if (!document.Load(file)) return false;
  const XMLElement* project = document.FindElement("AssetProject");
  if (!project) return false;
  for (const auto& group : project->Children()) {
    if (group->GetName() != "AssetGroup") continue;
    int type = AssetTypeFromName(group->GetAttribute("Type"));
    // Groups with a missing or unknown Type are skipped. Every child of a known group becomes an
    // entry, whatever its element name.
    if (!type) continue;
    // The table is created here, so even a group with no children makes GetAssets non-null for its
    // type.
    AssetTable& table = tables_[type];
    for (const auto& asset : group->Children()) {
      AssetEntry entry;
      entry.description = asset->Clone();
      // A later asset of the same type and name replaces the earlier one.
      table[asset->GetAttribute("Name")] = std::move(entry);
    }
  }
  return true;
}

AssetTable* CAssetManager::GetAssets(int type) {
  auto found = tables_.find(type);
  return found == tables_.end() ? nullptr : &found->second;
}

AssetHolder* CAssetManager::GetAttached(int type, const std::string& name) {
  AssetTable* table = GetAssets(type);
  if (!table) return nullptr;
  auto found = table->find(name);
  return found == table->end() ? nullptr : found->second.attachment;
}

void CAssetManager::ReleaseAll() {
  for (auto& [type, table] : tables_) {
    for (auto& [name, entry] : table) {
      // Attachments are only logged, not deleted; the entry just drops its pointer.
      if (entry.attachment) LogError("Asset %s is still allocated!", name.c_str());
    }
  }
  tables_.clear();
}

}  // namespace corvane
