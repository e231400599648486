#pragma once
// The small world the behaviour tests run in: a fixture that places objects
// by hand, links groups and runs one object's behaviours for a frame or a
// step, with a host that records the sounds, and the seed search that lets
// a test know on which step rand() triggers a random rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/GameTestSupport.h"
#include "game/Behaviour.h"
#include "game/GameObject.h"
#include "game/ObjectTypes.h"
#include "game/Random.h"
#include "game/World.h"

namespace stackraid::behaviour_test {

using RecordingHost = test::SoundRecorder;

inline Behaviour Make(BehaviourType type, int param1 = 0, int param2 = 0, int param3 = 0) {
  return Behaviour(type, param1, param2, param3);
}

inline Behaviour Sleeping(BehaviourType type, int param1 = 0, int param2 = 0) {
  Behaviour b(type, param1, param2);
  b.sleeping = true;
  return b;
}

inline Behaviour WithSpeed(BehaviourType type, float speed, int param1 = 0, int param2 = 0, int param3 = 0) {
  Behaviour b(type, param1, param2, param3);
  b.speed = speed;
  return b;
}

// The index of the first of `limit` rand() calls after srand(seed) whose
// value % range is below `below`; -1 when none is.
inline int FirstHit(unsigned seed, int range, int below, int limit) {
  SeedRandom(seed);
  for (int i = 0; i < limit; ++i) {
    if (Random() % range < below) return i;
  }
  return -1;
}

// A seed whose first hit comes after at least `atLeast` misses (and within
// `limit` calls), so a test sees steps that do nothing first.
inline unsigned SeedWithLateHit(int range, int below, int atLeast, int limit, int* hitIndex) {
  for (unsigned seed = 1; seed < 10000; ++seed) {
    const int hit = FirstHit(seed, range, below, limit);
    if (hit >= atLeast) {
      *hitIndex = hit;
      return seed;
    }
  }
  ADD_FAILURE() << "no seed found";
  *hitIndex = -1;
  return 1;
}

// A world with objects placed by hand. A fixed frame time of 0.25 s keeps
// the sums exact (s = 10 at the default speed of 40).
class BehaviourTest : public testing::Test {
 protected:
  static constexpr float Dt = 0.25f;

  GameObject& Add(float x, float y, std::initializer_list<Behaviour> behaviours = {}) {
    auto* object = new GameObject(ObjectKind::Enemy);
    object->MoveTo(x, y);
    object->startPosition = object->position;
    object->removedWhenOffScreen = false;  // as for enemies
    object->behaviours.assign(behaviours.begin(), behaviours.end());
    world.AddObject(object);
    return *object;
  }

  // Links the objects into one group, as level loading does.
  static void Group(std::initializer_list<GameObject*> members) {
    GameObject::FormGroup(members);
    for (GameObject* member : members) member->groupId = 3;
  }

  // One object's behaviours for one frame or one step, in list order (as
  // the world runs them).
  void Frame(GameObject& o, float dt = Dt) {
    for (size_t i = 0; i < o.behaviours.size(); ++i) UpdateBehaviourFrame(o.behaviours[i], world, o, dt);
  }
  void Frames(GameObject& o, int count, float dt = Dt) {
    for (int i = 0; i < count; ++i) Frame(o, dt);
  }
  void Step(GameObject& o) {
    for (size_t i = 0; i < o.behaviours.size(); ++i) UpdateBehaviourStep(o.behaviours[i], world, o);
  }

  // A shooter with the given number of Cannon1 blocks.
  GameObject& Shooter(std::initializer_list<Behaviour> behaviours, int cannons = 1) {
    GameObject& o = Add(320, 100, behaviours);
    for (int i = 0; i < cannons; ++i) {
      o.blocks.emplace_back(6.0f * i, 0.0f, 0xFFFFFFFFu, BlockSize::Tiny);
      o.blocks.back().kind = BlockKind::Cannon1;
      o.cannons.push_back(&o.blocks.back());
    }
    return o;
  }

  size_t Shots() const { return world.Objects().size() - 1; }

  ObjectTypeRegistry registry;
  RecordingHost host;
  World world{registry, &host};
};

}  // namespace stackraid::behaviour_test
