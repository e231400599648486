#pragma once
// The blocks a recording renderer was asked to draw, read from its section
// draws. The game draws every block as a turned copy, coloured, without key,
// at zoom 1: each read checks that too.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "tests/support/RecordingRenderer.h"

namespace stackraid::test {

struct DrawnBlock {
  int x = 0, y = 0;
  // The tests' section sources tell their sections apart by these.
  int sectionX = 0, sectionWidth = 0;
  uint32_t colour = 0;
  float angle = 0;

  bool operator==(const DrawnBlock&) const = default;
};

inline void PrintTo(const DrawnBlock& block, std::ostream* out) {
  *out << "(" << block.x << "," << block.y << ") section x " << block.sectionX << " width " << block.sectionWidth
       << " colour 0x" << std::hex << block.colour << std::dec << " angle " << block.angle;
}

inline DrawnBlock ReadBlock(const corvane::SectionDraw& draw) {
  using corvane::SectionDraw;
  EXPECT_EQ(draw.geometry, SectionDraw::Geometry::RotatedZoomed);
  EXPECT_EQ(draw.blend, SectionDraw::Blend::Copy);
  EXPECT_FALSE(draw.colorKey.has_value());
  EXPECT_EQ(draw.zoomX, 1.0f);
  EXPECT_EQ(draw.zoomY, 1.0f);
  DrawnBlock block{draw.x, draw.y, 0, 0, draw.color, draw.angle};
  if (draw.section) {
    block.sectionX = draw.section->x;
    block.sectionWidth = draw.section->width;
  } else {
    ADD_FAILURE() << "a block drawn without a section";
  }
  return block;
}

// Every section drawn, in order, read as a block.
inline std::vector<DrawnBlock> DrawnBlocks(const corvane::test::RecordingRenderer& renderer) {
  std::vector<DrawnBlock> blocks;
  for (const corvane::SectionDraw& draw : renderer.draws) blocks.push_back(ReadBlock(draw));
  return blocks;
}

}  // namespace stackraid::test
