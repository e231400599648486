// The game's simulation in the heaviest situation it can meet: 200 enemies
// of 40 blocks in marching groups, 100 player shots flying through them and
// 500 pieces of debris. Prints the cost of one frame's physics step, frame
// update and collision pass, and how the collision pass grows with the
// number of enemies.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "game/Collision.h"
#include "game/ObjectTypes.h"
#include "game/World.h"

namespace {

using namespace stackraid;
using Clock = std::chrono::steady_clock;

constexpr int kBlocksPerEnemy = 40;  // 8 x 5
constexpr int kGroupSize = 10;

GameObject* MakeEnemy(float x, float y, int group) {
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

GameObject* MakeShot(float x, float y) {
  auto* shot = new GameObject(ObjectKind::Shot);
  shot->blocks.emplace_back(0.0f, -3.0f, 0xFFFFFF00, BlockSize::Tiny);
  shot->blocks.emplace_back(0.0f, 3.0f, 0xFFFFFF00, BlockSize::Tiny);
  shot->radius = 6;
  shot->velocity = {0, -200};
  shot->MoveTo(x, y);
  return shot;
}

GameObject* MakeDebris(float x, float y) {
  auto* debris = new GameObject(ObjectKind::Debris);
  debris->blocks.emplace_back(0.0f, 0.0f, 0xFFC0C0C0, BlockSize::Tiny);
  debris->blocks.front().spin = 90;
  debris->velocity = {static_cast<float>(std::rand() % 200 - 100), static_cast<float>(std::rand() % 200 - 100)};
  debris->behaviours.emplace_back(BehaviourType::Gravity);
  debris->behaviours.emplace_back(BehaviourType::DampX);
  debris->MoveTo(x, y);
  return debris;
}

// The battle: enemies in rows across the upper screen, shots in the
// formation's columns, debris everywhere; groups linked as a level would.
void FillWorld(World& world, int enemies) {
  std::srand(3);
  const int columns = 20;
  for (int i = 0; i < enemies; ++i) {
    const int column = i % columns, row = i / columns;
    world.AddObject(MakeEnemy(20.0f + 30.0f * column, 30.0f + 22.0f * static_cast<float>(row % 18), i / kGroupSize));
  }
  for (int i = 0; i < 100; ++i) world.AddObject(MakeShot(15.0f + 6.2f * i, 60.0f + 3.0f * (i % 100)));
  for (int i = 0; i < 500; ++i)
    world.AddObject(MakeDebris(static_cast<float>(std::rand() % 640), static_cast<float>(std::rand() % 480)));
  std::vector<std::vector<GameObject*>> groups(static_cast<size_t>((enemies + kGroupSize - 1) / kGroupSize));
  for (GameObject* object : world.Objects()) {
    if (object->groupId >= 0) groups[static_cast<size_t>(object->groupId)].push_back(object);
  }
  for (GameObject* object : world.Objects()) {
    if (object->groupId >= 0) object->groupMembers = groups[static_cast<size_t>(object->groupId)];
  }
}

// Microseconds of one call of `phase` on a freshly filled world, best and
// mean over rounds (each round fills a new world, untimed).
struct Timing {
  double best = 1e18, mean = 0;
};
Timing Measure(const ObjectTypeRegistry& types, int enemies, const std::function<void(World&)>& phase) {
  Timing timing;
  constexpr int Rounds = 40;
  for (int round = 0; round < Rounds; ++round) {
    World world(types);
    FillWorld(world, enemies);
    const Clock::time_point start = Clock::now();
    phase(world);
    const double micro = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    timing.best = std::min(timing.best, micro);
    timing.mean += micro / Rounds;
  }
  return timing;
}

}  // namespace

int main() {
  ObjectTypeRegistry types;
  int score = 0;
  std::printf("one frame with 200 enemies of %d blocks, 100 shots, 500 debris (microseconds)\n", kBlocksPerEnemy);
  std::printf("%-16s %10s %10s\n", "phase", "best", "mean");
  const struct {
    const char* name;
    std::function<void(World&)> phase;
  } phases[] = {
      {"StepPhysics", [](World& world) { world.StepPhysics(); }},
      {"UpdateFrame", [](World& world) { world.UpdateFrame(0.02f); }},
      {"CollisionPass", [&score](World& world) { CollisionPass(world, score); }},
  };
  for (const auto& entry : phases) {
    const Timing timing = Measure(types, 200, entry.phase);
    std::printf("%-16s %10.1f %10.1f\n", entry.name, timing.best, timing.mean);
  }
  std::printf("\ncollision pass by number of enemies (microseconds)\n%-10s %10s %10s %14s\n", "enemies", "best",
              "mean", "per enemy");
  for (int enemies : {50, 100, 200, 400}) {
    const Timing timing = Measure(types, enemies, [&score](World& world) { CollisionPass(world, score); });
    std::printf("%-10d %10.1f %10.1f %14.3f\n", enemies, timing.best, timing.mean, timing.best / enemies);
  }
  return 0;
}
