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

#include "bench/CrowdedWorld.h"
#include "game/Collision.h"
#include "game/ObjectTypes.h"
#include "game/World.h"

namespace {

using namespace stackraid;
using corvane::bench::FillWorld;
using corvane::bench::kBlocksPerEnemy;
using Clock = std::chrono::steady_clock;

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
