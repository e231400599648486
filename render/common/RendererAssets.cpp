// The renderer's side of the asset project: after every successful Create
// the images, image sections and fonts it names become this renderer's
// textures and fonts, each reachable by the asset's name through a holder.
#include <string>

#include "base/Environment.h"
#include "base/Log.h"
#include "render/common/AssetHolders.h"
#include "render/common/BasicFont.h"
#include "render/common/RenderBase.h"
#include "text/DataFiles.h"
#include "text/Strings.h"
#include "text/XMLElement.h"

namespace corvane {

namespace {

// Font load flags that select the grid loader.
constexpr uint32_t GridFontFlags = 0x30;

CAssetManager* AssetLoaderOf(IEnvironment* environment) {
  return environment ? static_cast<CAssetManager*>(environment->GetService("AssetLoader")) : nullptr;
}

std::string Attribute(const AssetEntry& entry, const char* name) {
  return entry.description ? entry.description->GetAttribute(name) : std::string();
}

// Section coordinates and sizes, flags and formats: numbers a user may type
// anything into, held where sums of two of them cannot overflow.
constexpr int64_t AttributeLimit = int64_t{1} << 24;

int DecimalAttribute(const AssetEntry& entry, const char* name) {
  return static_cast<int>(ClampedInt(Attribute(entry, name), 10, -AttributeLimit, AttributeLimit));
}

// A forced format the renderer knows, or none.
ImageFormat FormatAttribute(const AssetEntry& entry, const char* name) {
  const int code = DecimalAttribute(entry, name);
  return code >= IF_NONE && code <= IF_P2 ? static_cast<ImageFormat>(code) : IF_NONE;
}

uint32_t HexAttribute(const AssetEntry& entry, const char* name) {
  return static_cast<uint32_t>(StringToInt(Attribute(entry, name), 16));
}

// The asset's file, relative to the program's data directory; empty, with
// the reason logged, when it lies elsewhere or is no regular file.
std::string DataPath(const AssetEntry& entry, const char* kind) {
  const std::string file = Attribute(entry, "File");
  const std::string path = ResolveAgainst(MakeDataPath("%s", ""), file);
  const std::string refused = RefusedDataFile(path);
  if (refused.empty()) return path;
  LogError("Pixmill: %s %s: file %s refused: %s", kind, Attribute(entry, "Name").c_str(), file.c_str(), refused.c_str());
  return {};
}

// Replaces whatever the asset held; a second attachment without a release
// in between is a fault of the caller, so it is reported.
void Attach(AssetEntry& entry, AssetHolder* holder) {
  if (entry.attachment) {
    LogError("Pixmill: Asset already loaded! %s", Attribute(entry, "Name").c_str());
    delete entry.attachment;
  }
  entry.attachment = holder;
}

void DeleteHolders(AssetTable* table) {
  if (!table) return;
  for (auto& named : *table) {
    delete named.second.attachment;
    named.second.attachment = nullptr;
  }
}

}  // namespace

void CRenderBase::AttachAssets() {
  CAssetManager* loader = AssetLoaderOf(environment_);
  if (!loader) return;
  if (AssetTable* images = loader->GetAssets(asset_type::Image)) {
    for (auto& named : *images) {
      AssetEntry& entry = named.second;
      const std::string path = DataPath(entry, "Image");
      RenderTexture* texture = path.empty() ? nullptr
                                            : LoadTexture(path.c_str(), FormatAttribute(entry, "ForcedFormat"),
                                                          HexAttribute(entry, "ColorKey"));
      if (!texture) {
        LogError("Pixmill: Failed to load image %s", Attribute(entry, "Name").c_str());
        continue;
      }
      auto* holder = new TextureHolder;
      holder->name = Attribute(entry, "Name");
      holder->texture = texture;
      Attach(entry, holder);
    }
  }
  if (AssetTable* sections = loader->GetAssets(asset_type::ImageSection)) {
    for (auto& named : *sections) {
      AssetEntry& entry = named.second;
      const std::string imageName = Attribute(entry, "Image");
      auto* image = static_cast<TextureHolder*>(loader->GetAttached(asset_type::Image, imageName));
      if (!image) {
        LogError("Pixmill: ImageSection Asset, Image %s not found", imageName.c_str());
        continue;
      }
      auto* holder = new SectionHolder;
      holder->name = Attribute(entry, "Name");
      holder->section = MakeSection(image->texture, DecimalAttribute(entry, "X"), DecimalAttribute(entry, "Y"),
                                    DecimalAttribute(entry, "W"), DecimalAttribute(entry, "H"));
      holder->section.flags = static_cast<uint32_t>(DecimalAttribute(entry, "Flags"));
      Attach(entry, holder);
    }
  }
  if (AssetTable* fonts = loader->GetAssets(asset_type::Font)) {
    for (auto& named : *fonts) {
      AssetEntry& entry = named.second;
      const uint32_t flags = HexAttribute(entry, "LoadFlags");
      const uint32_t colorKey = HexAttribute(entry, "ColorKey");
      const std::string path = DataPath(entry, "Font");
      CBasicFont* font = path.empty()               ? nullptr
                         : (flags & GridFontFlags) ? LoadFontSquare(path.c_str(), flags, colorKey)
                                                   : LoadFont(path.c_str(), flags, colorKey);
      if (!font) {
        LogError("Pixmill: Failed to load font %s", Attribute(entry, "Name").c_str());
        continue;
      }
      auto* holder = new FontHolder;
      holder->name = Attribute(entry, "Name");
      holder->font = font;
      Attach(entry, holder);
    }
  }
}

void CRenderBase::ReleaseAssets() {
  CAssetManager* loader = AssetLoaderOf(environment_);
  if (!loader) return;
  DeleteHolders(loader->GetAssets(asset_type::ImageSection));
  DeleteHolders(loader->GetAssets(asset_type::Image));
  DeleteHolders(loader->GetAssets(asset_type::Font));
}

}  // namespace corvane
