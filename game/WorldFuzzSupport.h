#pragma once
// Shared by the game's fuzz targets: a short stretch of play, frame by frame
// as the play state runs it, so that every number read from a definition or
// level file reaches the movement, collision and drawing arithmetic.
#include <algorithm>
#include <string>
#include <vector>

#include "game/BlockDrawing.h"
#include "game/Collision.h"
#include "game/World.h"
#include "tests/support/RecordingRenderer.h"

namespace stackraid::fuzz {

inline void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Every block section is an empty one: drawing only has to compute where.
class EmptySections final : public SectionSource {
 public:
  corvane::TextureSection Section(const std::string&) const override { return {}; }
};

// Plays `frames` frames of 0.02 s. For the first quarter the objects sleep
// and fly in, as under the wave banner; then they wake. The player (when
// the world has one) fires "playershot" every seventh frame; each frame has
// one fixed step (both last 0.02 s), its frame rules and a collision pass. A
// few frames are drawn, the first one among them (drawing through the
// recorder is slow).
inline void Play(World& world, int frames) {
  corvane::test::RecordingRenderer renderer;
  const EmptySections sections;
  constexpr float FrameSeconds = 0.02f;
  const int intro = frames / 4;
  int score = 0;
  for (int frame = 0; frame < frames; ++frame) {
    world.introTimer = frame < intro ? 2 + 3 * static_cast<float>(intro - frame) / static_cast<float>(intro) : 0;
    if (frame == intro) {
      for (GameObject* object : world.Objects()) object->sleeping = false;
    }
    if (world.player && frame % 7 == 0) world.Fire(*world.player, "playershot", 200, world.player->angle + 180, 1);
    world.StepPhysics();
    world.UpdateFrame(FrameSeconds);
    if (frame >= intro) CollisionPass(world, score);
    if (frame % 20 == 0) {
      world.DrawWorld(renderer, sections);
      renderer.ClearCalls();
    }
  }
  // Each object is in the list once, the player among them.
  std::vector<const GameObject*> objects(world.Objects().begin(), world.Objects().end());
  std::sort(objects.begin(), objects.end());
  Check(std::adjacent_find(objects.begin(), objects.end()) == objects.end());
  Check(!world.player || std::binary_search(objects.begin(), objects.end(), world.player));
}

}  // namespace stackraid::fuzz
