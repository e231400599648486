#pragma once
// The pieces every game object is built of: coloured square blocks at
// positions relative to the object's centre, one position per animation
// frame.
#include <cstdint>
#include <vector>

namespace stackraid {

struct Vec2 {
  float x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};

enum class ObjectKind : int32_t {
  None = 0,  // letters, digits, objects without a kind keyword
  Player = 1,
  Enemy = 2,
  Shot = 3,  // the player's shots
  Debris = 4,
  EnemyShot = 5,
  Extra = 6,  // pick-ups
  Shield = 7,
};

enum class BlockKind : int32_t {
  Normal = 0,
  Cannon1 = 1,  // shots start here
  Cannon2 = 2,  // a cannon only on difficulty above 1
  Heart = 3,    // its loss lowers the heart count
  Shield = 4,   // shots cannot damage it
};

enum class BlockSize : int32_t { Large = 0, Small = 1, Tiny = 2 };

// Blocks of this colour take the colour given when the object is spawned.
constexpr uint32_t UnsetColour = 0xFFFF00FF;

// Per size: image section ("Block", "Block.Small", "Block.Tiny"; null for a
// size outside the three, which is not drawn), the draw offset, the hit
// radius and the hit points a new block has.
const char* SectionNameOf(BlockSize size);
int DrawOffsetOf(BlockSize size);
float HitRadiusOf(BlockSize size);
int HitPointsOf(BlockSize size);

struct PixelBlock {
  PixelBlock(float x, float y, uint32_t colour, BlockSize size);
  bool operator==(const PixelBlock&) const = default;

  std::vector<Vec2> positions;  // offset from the object's centre, per animation frame
  uint32_t colour;
  BlockSize size;
  float wobble = 0;    // seconds of shaking left after a hit
  float rotation = 0;  // degrees
  float spin = 0;      // degrees per second (debris)
  int hitPoints;
  BlockKind kind = BlockKind::Normal;
};

}  // namespace stackraid
