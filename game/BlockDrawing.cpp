/*
 * Draws an object block by block: DrawObject asks the GameObject for each block's screen position,
 * draw angle and colour, and DrawBlock renders that block's size section, rotated and tinted, at
 * the truncated position plus the size's draw offset.
 */
#include "game/BlockDrawing.h"

#include <cmath>

#include "game/GameObject.h"

namespace stackraid {

void DrawBlock(corvane::IRenderer2d& renderer, const SectionSource& sections, const PixelBlock& block, Vec2 at,
               float angle, uint32_t colour) {
  const char* sectionName = SectionNameOf(block.size);
  // Far off (or no number): nowhere on the screen, and no whole pixel.
  constexpr float Reach = 1.0e7f;
  if (!sectionName || !(std::fabs(at.x) < Reach && std::fabs(at.y) < Reach)) return;
  const corvane::TextureSection section = sections.Section(sectionName);
  // The offset depends only on size, so a Large block at (100.7, 50.2) is drawn at (116, 66).
  const int offset = DrawOffsetOf(block.size);
  renderer.RenderTextureSectionRotatedZoomedColorized(static_cast<int>(at.x) + offset, static_cast<int>(at.y) + offset,
                                                      &section, colour, angle, 1.0f, 1.0f);
}

void DrawObject(corvane::IRenderer2d& renderer, const SectionSource& sections, const GameObject& object) {
  for (const PixelBlock& block : object.blocks) {
    DrawBlock(renderer, sections, block, object.BlockScreenPosition(block), object.BlockDrawAngle(block),
              object.BlockColour(block));
  }
}

}  // namespace stackraid
