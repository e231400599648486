// The behaviour rules of formations: invaders that step down and
// turn as a group, eagles that march, break formation and swoop, groups that
// come back over the top, and enemy fire.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/BehaviourRules.h"
#include "game/FileNumbers.h"
#include "game/GameObject.h"
#include "game/Random.h"
#include "game/World.h"
#include "text/Strings.h"

namespace stackraid {

namespace {

constexpr float GroupStepDown = 6;
constexpr float ReappearLine = 520;  // objects at or below it come back over the top
constexpr float ReappearJump = 700;  // how far a single object goes up
constexpr float ReappearMargin = 200;
constexpr float SwoopLeftAngle = -135, SwoopRightAngle = -225;
constexpr float SwoopSeconds = 1;  // a swoop changes direction every second
constexpr int SwoopChance = 10, SwoopChanceRange = 10000;  // per step
constexpr int RandomFireRange = 10000;
constexpr const char* EnemyShotType = "enemyshot1";
constexpr float EnemyShotSpeed = 300;
constexpr int EnemyShotHitPoints = 1;

int Saturate(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

// Marches left to param1 or right to param2. At the limit the object stands
// on it and true is returned; otherwise it has moved by s.
bool MarchReachesLimit(const Behaviour& b, GameObject& o, float s, bool leftward) {
  if (leftward ? o.GetX() - s <= b.param1 : o.GetX() + s >= b.param2) {
    o.SetX(static_cast<float>(leftward ? b.param1 : b.param2));
    return true;
  }
  o.MoveBy(leftward ? -s : s, 0);
  return false;
}

}  // namespace

void InvaderMarch(Behaviour& b, World& world, GameObject& o, float s) {
  const bool leftward = b.type == BehaviourType::LeftInvader;
  if (!MarchReachesLimit(b, o, s, leftward)) return;
  o.MoveGroupBy(0, GroupStepDown);
  // Turns b too (it is one of the object's own behaviours): b must not be
  // read for the old direction after this.
  if (leftward)
    o.ChangeBehaviourType(world, BehaviourType::LeftInvader, BehaviourType::RightInvader);
  else
    o.ChangeBehaviourType(world, BehaviourType::RightInvader, BehaviourType::LeftInvader);
}

bool RotateMarchTurns(Behaviour& b, World& world, GameObject& o, float s) {
  const bool leftward = b.type == BehaviourType::LeftRotate;
  if (!MarchReachesLimit(b, o, s, leftward)) return false;
  o.MoveGroupBy(0, GroupStepDown);
  // The group's plain left/right movers turn; the rotate behaviours keep
  // their type.
  if (leftward)
    o.ChangeBehaviourType(world, BehaviourType::Left, BehaviourType::Right);
  else
    o.ChangeBehaviourType(world, BehaviourType::Right, BehaviourType::Left);
  return true;
}

void EmpireMarch(Behaviour& b, World& world, GameObject& o, float s) {
  const bool leftward = b.type == BehaviourType::LeftEagleEmpire;
  if (!MarchReachesLimit(b, o, s, leftward)) return;
  if (leftward)
    o.ChangeBehaviourType(world, BehaviourType::LeftEagleEmpire, BehaviourType::RightEagleEmpire);
  else
    o.ChangeBehaviourType(world, BehaviourType::RightEagleEmpire, BehaviourType::LeftEagleEmpire);
}

void EagleSwoop(Behaviour& b, GameObject& o, float s, float dt) {
  const bool leftward = b.type == BehaviourType::EagleSwoopLeft;
  const BehaviourType self = b.type;
  const BehaviourType other = leftward ? BehaviourType::EagleSwoopRight : BehaviourType::EagleSwoopLeft;
  const bool above = o.GetY() < o.startPosition.y;
  o.MoveBy(leftward ? -s : s, s);
  o.angle = leftward ? SwoopLeftAngle : SwoopRightAngle;
  b.phase += dt;
  if (above && o.GetY() >= o.startPosition.y) {
    // Back at the start line from above: in formation again.
    o.SetBehaviourSleeping(self, true);
    o.SetBehaviourSleeping(BehaviourType::LeftEagleEmpire, false);
    o.SetBehaviourSleeping(BehaviourType::RightEagleEmpire, false);
    o.SetY(o.startPosition.y);
    o.angle = 0;
    o.fireDirectionOffset = 0;
    b.phase = 0;
  } else if (b.phase >= SwoopSeconds) {
    b.phase = 0;
    o.SetBehaviourSleeping(self, true);
    o.SetBehaviourSleeping(other, false);
  }
}

void SwoopStart(Behaviour& b, GameObject& o) {
  if (Random() % SwoopChanceRange >= SwoopChance) return;
  const BehaviourType swoop =
      b.type == BehaviourType::LeftEagleEmpire ? BehaviourType::EagleSwoopLeft : BehaviourType::EagleSwoopRight;
  o.SetBehaviourSleeping(b.type, true);
  o.SetBehaviourSleeping(swoop, false);
  o.fireDirectionOffset = 180;
}

void ReappearOnTop(const Behaviour& b, World& world, GameObject& o) {
  if (o.GetY() < ReappearLine) return;
  auto newX = [&] { return ReadReal(world.EvalRandom(b.newx)); };
  const GroupList& members = o.GroupMembers();
  if (members.empty()) {
    o.MoveBy(0, -ReappearJump);
    if (!b.newx.empty()) o.SetX(newX());
    return;
  }
  // The whole group comes back together, once its last member is down.
  // Read in place: moving the members leaves the group as it is, and every
  // member below the line reads it at every step.
  float lowest = 0;
  for (const GameObject* member : members) {
    if (member->GetY() < ReappearLine) return;
    lowest = std::max(lowest, member->GetY());
  }
  for (GameObject* member : members) {
    member->MoveBy(0, -(lowest + ReappearMargin));
    if (!b.newx.empty()) member->SetX(newX());  // a fresh value for each member
  }
}

void Shoot(Behaviour& b, World& world, GameObject& o) {
  bool fire = false;
  if (b.param2 == 0) {
    fire = Random() % RandomFireRange <= b.param1;
  } else if (b.param2 == 1) {
    // Saturating: with param1 <= 0 every step fires and the counter only
    // grows, which in plain int arithmetic would overflow.
    b.counter = Saturate(int64_t{b.counter} + 1);
    if (b.counter >= b.param1) {
      b.counter = Saturate(int64_t{b.counter} - b.param1);
      fire = true;
    }
  }
  if (!fire) return;
  if (world.Fire(o, EnemyShotType, EnemyShotSpeed, static_cast<float>(b.param3) + o.angle, EnemyShotHitPoints)) {
    if (WorldHost* host = world.Host()) host->PlaySoundDirect("Shot.Enemy");
  }
}

}  // namespace stackraid
