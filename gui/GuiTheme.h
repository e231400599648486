#pragma once
// The look the GUI root hands to every drawn window: 31 colours and the
// pictures windows are framed with.
#include <array>
#include <cstdint>

#include "render/common/IRenderer2d.h"

namespace corvane {

constexpr int ThemeColorCount = 31;
constexpr int FrameTileCount = 17;

// Theme colours the drawing reads by number.
namespace theme_color {
constexpr int Window = 5;           // background
constexpr int WindowText = 8;
constexpr int Highlight = 13;
constexpr int HighlightText = 14;
constexpr int ButtonFace = 15;
constexpr int ButtonShadow = 16;
constexpr int ButtonHighlight = 20;
constexpr int DarkShadow = 21;
constexpr int Light = 22;
constexpr int HotLight = 25;
}  // namespace theme_color

// The classic system colours, as 0xFFRRGGBB: values 0-24 are the system
// colours of the same number, 25-29 those one number higher (the system has
// no colour 25), and 30 is white.
std::array<uint32_t, ThemeColorCount> ClassicThemeColors();

// A picture for the GUI: a texture section and its colour key (0 = none).
struct GuiImage {
  TextureSection section;
  uint32_t colorKey = 0;

  bool Exists() const { return section.texture != nullptr; }
  // At (x, y), colour-keyed when it has a key; nothing when it does not exist.
  void Draw(IRenderer2d* renderer, int x, int y) const;
};

}  // namespace corvane
