// The application's lookups of named sections, fonts and sounds, and the
// animation and spline assets it builds at start and removes at shutdown.
#include "app/Environment.h"
#include "app/TesselApp2d.h"
#include "assets/Spline.h"
#include "base/Log.h"
#include "render/common/AssetHolders.h"
#include "text/Strings.h"
#include "text/XMLElement.h"

namespace corvane {

CAssetManager* CTesselApp2d::AssetLoader() const {
  return static_cast<CAssetManager*>(ProgramEnvironment().GetService("AssetLoader"));
}

TextureSection CTesselApp2d::Section(const std::string& name) const {
  CAssetManager* loader = AssetLoader();
  if (!loader) {
    LogError("CTesselApp2d::Section No loader registered");
    return {};
  }
  if (auto* holder = static_cast<SectionHolder*>(loader->GetAttached(asset_type::ImageSection, name)))
    return holder->section;
  // Game code asks for its sections once per block per frame: one line per
  // missing name says it all.
  if (missingSections_.insert(name).second) LogError("CTesselApp2d::Section Section not found (%s)", name.c_str());
  return {};
}

CBasicFont* CTesselApp2d::GetFont(const std::string& name) const {
  CAssetManager* loader = AssetLoader();
  auto* holder = loader ? static_cast<FontHolder*>(loader->GetAttached(asset_type::Font, name)) : nullptr;
  return holder ? holder->font : nullptr;
}

SoundHandle* CTesselApp2d::GetSound(const std::string& name) const {
  CAssetManager* loader = AssetLoader();
  return loader ? static_cast<SoundHandle*>(loader->GetAttached(asset_type::Sound, name)) : nullptr;
}

namespace {
// An animation frame lasts at most an hour; a negative or unreadable length
// is none.
constexpr double MaxFrameSeconds = 3600;
}  // namespace

void CTesselApp2d::BuildSplinesAndAnimations() {
  CAssetManager* loader = AssetLoader();
  if (!loader) return;
  if (AssetTable* splines = loader->GetAssets(asset_type::Spline)) {
    for (auto& [name, entry] : *splines) {
      auto* spline = new Spline;
      spline->LoadSpline(entry.description.get());
      entry.attachment = spline;
    }
  }
  if (AssetTable* animations = loader->GetAssets(asset_type::Animation)) {
    for (auto& [name, entry] : *animations) {
      auto* animation = new AnimationHolder;
      for (const auto& child : entry.description->Children()) {
        if (child->GetName() != "Frame") continue;
        const double length = ClampedFloat(child->GetAttribute("Length"), 0, MaxFrameSeconds);
        animation->frames.push_back({child->GetAttribute("Section"), static_cast<float>(length)});
      }
      animationTable_.push_back(animation->frames);
      animation->index = static_cast<int>(animationTable_.size()) - 1;
      entry.attachment = animation;
    }
  }
}

void CTesselApp2d::DeleteSplinesAndAnimations() {
  CAssetManager* loader = AssetLoader();
  if (!loader) return;
  for (int type : {asset_type::Spline, asset_type::Animation}) {
    AssetTable* table = loader->GetAssets(type);
    if (!table) continue;
    for (auto& [name, entry] : *table) {
      delete entry.attachment;
      entry.attachment = nullptr;
    }
  }
}

}  // namespace corvane
