#pragma once
// Drawing objects block by block with the block sections of the asset
// project.
#include <string>

#include "render/common/IRenderer2d.h"

namespace stackraid {

class GameObject;
struct PixelBlock;
struct Vec2;

// Where the block sections come from (the application's named sections).
class SectionSource {
 public:
  virtual ~SectionSource() = default;
  virtual corvane::TextureSection Section(const std::string& name) const = 0;
};

// One block at a screen position with a draw angle and colour; blocks of a
// size without a section are skipped.
void DrawBlock(corvane::IRenderer2d& renderer, const SectionSource& sections, const PixelBlock& block, Vec2 at,
               float angle, uint32_t colour);
// Every block of the object in its current frame.
void DrawObject(corvane::IRenderer2d& renderer, const SectionSource& sections, const GameObject& object);

}  // namespace stackraid
