#pragma once
// A crowded battle for the benchmarks: enemies of 40 tiny blocks in
// marching groups, player shots flying through them and spinning debris.
#include <cstdlib>

#include "game/GameObject.h"
#include "game/World.h"

namespace corvane::bench {

using namespace stackraid;

inline constexpr int kBlocksPerEnemy = 40;  // 8 x 5
inline constexpr int kGroupSize = 10;

inline GameObject* MakeEnemy(float x, float y, int group) {
  auto* enemy = new GameObject(ObjectKind::Enemy);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 8; ++column)
      enemy->blocks.emplace_back(6.0f * (column - 4), 6.0f * (row - 2), 0xFF40E040, BlockSize::Tiny);
  }
  enemy->initialBlockCount = kBlocksPerEnemy;
  enemy->radius = 30;
  enemy->killPercentage = 50;
  enemy->removedWhenOffScreen = false;
  enemy->groupId = group;
  enemy->behaviours.emplace_back(BehaviourType::LeftInvader, 20, 620);
  enemy->MoveTo(x, y);
  return enemy;
}

inline GameObject* MakeShot(float x, float y) {
  auto* shot = new GameObject(ObjectKind::Shot);
  shot->blocks.emplace_back(0.0f, -3.0f, 0xFFFFFF00, BlockSize::Tiny);
  shot->blocks.emplace_back(0.0f, 3.0f, 0xFFFFFF00, BlockSize::Tiny);
  shot->radius = 6;
  shot->velocity = {0, -200};
  shot->MoveTo(x, y);
  return shot;
}

inline GameObject* MakeDebris(float x, float y) {
  auto* debris = new GameObject(ObjectKind::Debris);
  debris->blocks.emplace_back(0.0f, 0.0f, 0xFFC0C0C0, BlockSize::Tiny);
  debris->blocks.front().spin = 90;
  debris->velocity = {static_cast<float>(std::rand() % 200 - 100), static_cast<float>(std::rand() % 200 - 100)};
  debris->behaviours.emplace_back(BehaviourType::Gravity);
  debris->behaviours.emplace_back(BehaviourType::DampX);
  debris->MoveTo(x, y);
  return debris;
}

// The battle: enemies in rows across the upper screen, 100 shots in the
// formation's columns, debris everywhere; groups linked as a level would.
inline void FillWorld(World& world, int enemies, int debris = 500) {
  std::srand(3);
  const int columns = 20;
  for (int i = 0; i < enemies; ++i) {
    const int column = i % columns, row = i / columns;
    world.AddObject(MakeEnemy(20.0f + 30.0f * column, 30.0f + 22.0f * static_cast<float>(row % 18), i / kGroupSize));
  }
  for (int i = 0; i < 100; ++i) world.AddObject(MakeShot(15.0f + 6.2f * i, 60.0f + 3.0f * (i % 100)));
  for (int i = 0; i < debris; ++i)
    world.AddObject(MakeDebris(static_cast<float>(std::rand() % 640), static_cast<float>(std::rand() % 480)));
  world.LinkGroups();
}

}  // namespace corvane::bench
