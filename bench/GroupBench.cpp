// One very large group: every object of a world in group 1, as a level
// file (or several waves of them) can make. Prints, for 5,000 and 20,000
// members, what linking the group after a level file costs in time and in
// memory held, what one member's removal costs, and what deleting the
// whole world costs (every member leaves the group on the way).
#include <malloc.h>

#include <chrono>
#include <cstdio>

#include "game/GameObject.h"
#include "game/ObjectTypes.h"
#include "game/World.h"

namespace {

using namespace stackraid;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Heap bytes in use, small blocks and mapped ones.
size_t HeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void Measure(const ObjectTypeRegistry& types, int members) {
  World world(types);
  for (int i = 0; i < members; ++i) {
    auto* object = new GameObject(ObjectKind::Enemy);
    object->groupId = 1;
    world.AddObject(object);
  }
  const size_t heapBefore = HeapBytes();
  Clock::time_point start = Clock::now();
  world.LinkGroups();
  const double linkMs = MillisecondsSince(start);
  const double linkMiB = static_cast<double>(HeapBytes() - heapBefore) / (1 << 20);

  GameObject* middle = world.Objects()[world.Objects().size() / 2];
  middle->dead = true;
  start = Clock::now();
  world.RemoveDeadObject(middle);
  const double leaveMs = MillisecondsSince(start);

  start = Clock::now();
  world.ClearWorld();
  const double clearMs = MillisecondsSince(start);
  std::printf("%-8d %12.2f %12.2f %14.3f %12.1f\n", members, linkMs, linkMiB, leaveMs, clearMs);
}

}  // namespace

int main() {
  ObjectTypeRegistry types;
  std::printf("one group of n objects: linking it, one member removed, the world deleted\n");
  std::printf("%-8s %12s %12s %14s %12s\n", "members", "link ms", "link MiB", "remove one ms", "delete ms");
  for (int members : {5000, 20000}) Measure(types, members);
  return 0;
}
