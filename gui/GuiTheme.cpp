/*
 * Builds the classic theme colour table from the platform's system colours, and draws a GUI
 * picture from its texture section, colour-keyed when it has a key.
 */
#include "gui/GuiTheme.h"

#include "platform/System.h"

namespace corvane {

std::array<uint32_t, ThemeColorCount> ClassicThemeColors() {
  constexpr int FirstShifted = 25;  // the system table has no colour 25
  constexpr int White = 30;
  std::array<uint32_t, ThemeColorCount> colors{};
  for (int i = 0; i < White; ++i) {
    // Index 24 reads system colour 24, index 25 reads 26, and index 29 reads 30.
    colors[static_cast<size_t>(i)] = platform::SystemColor(i < FirstShifted ? i : i + 1);
  }
  colors[White] = 0xFFFFFFFF;
  return colors;
}

void GuiImage::Draw(IRenderer2d* renderer, int x, int y) const {
  if (!Exists()) return;
  if (colorKey) {
    renderer->RenderTextureSectionColorKeyed(x, y, &section, colorKey, 1);
  } else {
    renderer->RenderTextureSection(x, y, &section);
  }
}

}  // namespace corvane
