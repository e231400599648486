#pragma once
// The holders the framework and the plug-ins attach to assets. They share
// one shape: the holder operations, the asset's name, then the payload.
#include <string>
#include <vector>

#include "assets/AssetManager.h"
#include "render/common/IRenderer2d.h"

namespace corvane {

class CBasicFont;

// Attached to Image assets by the renderer. The texture stays the
// renderer's: deleting the holder leaves it in the renderer's list.
struct TextureHolder : AssetHolder {
  std::string name;
  RenderTexture* texture = nullptr;
};

// Attached to ImageSection assets by the renderer.
struct SectionHolder : AssetHolder {
  std::string name;
  TextureSection section;
};

// Attached to Font assets by the renderer.
struct FontHolder : AssetHolder {
  std::string name;
  CBasicFont* font = nullptr;
};

struct AnimationFrame {
  std::string section;  // name of an ImageSection asset
  float length = 0;
};

// Attached to Animation assets by the framework.
struct AnimationHolder : AssetHolder {
  std::string name;
  std::vector<AnimationFrame> frames;
  int index = 0;  // into the application's animation table
};

}  // namespace corvane
