// The behaviour rules of groups and fire: invaders and rotating
// movers that step down and turn as a group, groups that come back over the
// top, the eagles' march and swoops, and enemy fire.
#include "game/Behaviour.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Angles.h"
#include "game/BehaviourTestWorld.h"
#include "game/Random.h"
#include "text/Strings.h"

namespace stackraid {
namespace {

using namespace behaviour_test;

// --- Invaders -----------------------------------------------------------------

TEST_F(BehaviourTest, LeftInvaderAtItsLimitStepsTheGroupDownAndTurnsIt) {
  // param1 = 100 at x = 101 with s = 2.
  GameObject& a = Add(101, 50, {WithSpeed(BehaviourType::LeftInvader, 2, 100, 500)});
  // Only a starts close enough to its limit, 101 - 2 <= 100, so b and c are here to show the group
  // effects: they take the step down and the turn without crossing their own limit.
  GameObject& b = Add(141, 50, {WithSpeed(BehaviourType::LeftInvader, 2, 100, 500)});
  GameObject& c = Add(181, 80, {WithSpeed(BehaviourType::LeftInvader, 2, 100, 500), Make(BehaviourType::Left)});
  // Grouping is what lets MoveGroupBy and ChangeBehaviourType, called from a's rule alone, reach b
  // and c.
  Group({&a, &b, &c});
  // Only a's behaviours run, so b and c keep their x. The group step of 6 still moves every
  // member: 50 to 56 for a and b, and 80 to 86 for c.
  Frame(a, 1);
  EXPECT_FLOAT_EQ(a.GetX(), 100);
  EXPECT_FLOAT_EQ(a.GetY(), 56);
  EXPECT_FLOAT_EQ(b.GetX(), 141);
  EXPECT_FLOAT_EQ(b.GetY(), 56);
  EXPECT_FLOAT_EQ(c.GetX(), 181);
  EXPECT_FLOAT_EQ(c.GetY(), 86);
  // The turn goes through the whole group: every member's LeftInvader becomes RightInvader, though
  // only a reached its limit.
  for (GameObject* member : {&a, &b, &c}) EXPECT_EQ(member->behaviours[0].type, BehaviourType::RightInvader);
  EXPECT_EQ(c.behaviours[1].type, BehaviourType::Left);  // other types stay
  // The other members now march right, without stepping down again.
  Frame(b, 1);
  EXPECT_FLOAT_EQ(b.GetX(), 143);
  EXPECT_FLOAT_EQ(b.GetY(), 56);
}

TEST_F(BehaviourTest, InvadersMarchUntilTheirLimitInclusive) {
  GameObject& o = Add(110, 50, {WithSpeed(BehaviourType::LeftInvader, 40, 100, 200)});
  Frame(o);  // s = 10: 110 - 10 <= 100 turns
  EXPECT_FLOAT_EQ(o.GetX(), 100);
  EXPECT_FLOAT_EQ(o.GetY(), 56);
  EXPECT_EQ(o.behaviours[0].type, BehaviourType::RightInvader);

  // The limit test is 111 - 10 <= 100, which is false, so p only moves to 101: no snap, no step
  // down, no turn. Together with o this pins the inclusive <= in MarchReachesLimit.
  GameObject& p = Add(111, 50, {WithSpeed(BehaviourType::LeftInvader, 40, 100, 200)});
  Frame(p);
  EXPECT_FLOAT_EQ(p.GetX(), 101);
  EXPECT_FLOAT_EQ(p.GetY(), 50);
  EXPECT_EQ(p.behaviours[0].type, BehaviourType::LeftInvader);
}

// With s = 10, 195 + 10 >= 200 reaches the right limit on the first frame. Without a group,
// MoveGroupBy still steps the object itself down by 6.
TEST_F(BehaviourTest, RightInvaderWithoutGroupStepsItselfDownAndTurnsLeft) {
  GameObject& o = Add(195, 50, {Make(BehaviourType::RightInvader, 100, 200)});
  Frame(o);
  EXPECT_FLOAT_EQ(o.GetX(), 200);
  EXPECT_FLOAT_EQ(o.GetY(), 56);
  EXPECT_EQ(o.behaviours[0].type, BehaviourType::LeftInvader);
  // Frames one to nine walk 200 down to 110. On the tenth, 110 - 10 <= 100 snaps to 100 and steps
  // down again, from 56 to 62.
  Frames(o, 10);  // 200 -> 100, the tenth frame turns at 100
  EXPECT_FLOAT_EQ(o.GetX(), 100);
  EXPECT_FLOAT_EQ(o.GetY(), 62);
  EXPECT_EQ(o.behaviours[0].type, BehaviourType::RightInvader);
}

TEST_F(BehaviourTest, InvaderGroupKeepsWorkingAfterAMemberDied) {
  GameObject& a = Add(101, 50, {WithSpeed(BehaviourType::LeftInvader, 2, 100, 500)});
  GameObject& b = Add(141, 50, {WithSpeed(BehaviourType::LeftInvader, 2, 100, 500)});
  GameObject& c = Add(181, 50, {WithSpeed(BehaviourType::LeftInvader, 2, 100, 500)});
  Group({&a, &b, &c});
  // Marking b dead is not enough by itself: the StepPhysics call removes it. The asserts then
  // check that both the object list and a's group list shrank to two.
  b.dead = true;
  world.StepPhysics();  // removes and deletes b
  ASSERT_EQ(world.Objects().size(), 2u);
  ASSERT_EQ(a.GroupMembers().size(), 2u);
  // The turn at a's limit now steps and turns only the members still alive, a and c.
  Frame(a, 1);
  EXPECT_FLOAT_EQ(a.GetY(), 56);
  EXPECT_FLOAT_EQ(c.GetY(), 56);
  EXPECT_EQ(c.behaviours[0].type, BehaviourType::RightInvader);
}

// --- Rotating movers: the group turn ------------------------------------------

TEST_F(BehaviourTest, LeftRotateAtItsLimitTurnsTheGroupsPlainLeftMovers) {
  // b holds both a plain Left mover and a LeftRotate. This shows that the group turn flips the
  // first and leaves the second alone.
  GameObject& a = Add(101, 50, {WithSpeed(BehaviourType::LeftRotate, 2, 100, 500)});
  GameObject& b = Add(200, 70, {Make(BehaviourType::Left), Make(BehaviourType::LeftRotate, 100, 500)});
  Group({&a, &b});
  a.angle = -4;
  // At 101 - 2 <= 100 the rotate rule snaps a to 100. The group steps down 6, so b goes from 70 to
  // 76, and Left is swapped for Right across the group. RotateMarchTurns returns true, so the
  // caller does not tilt a.
  Frame(a, 1);
  EXPECT_FLOAT_EQ(a.GetX(), 100);
  EXPECT_FLOAT_EQ(a.GetY(), 56);
  EXPECT_FLOAT_EQ(b.GetY(), 76);
  EXPECT_FLOAT_EQ(a.angle, -4);  // no tilt on the turning frame
  EXPECT_EQ(a.behaviours[0].type, BehaviourType::LeftRotate);  // keeps its type
  EXPECT_EQ(b.behaviours[0].type, BehaviourType::Right);
  EXPECT_EQ(b.behaviours[1].type, BehaviourType::LeftRotate);
}

TEST_F(BehaviourTest, RightRotateTiltsTowardTenAndTurnsRightMoversLeft) {
  GameObject& a = Add(300, 50, {Make(BehaviourType::RightRotate, 100, 320), Make(BehaviourType::Right)});
  a.angle = -3;
  // The rotate rule runs first: 300 + 10 = 310 < 320, so it moves and tilts -3 toward 10 by 5 to
  // reach 2. The Right mover then adds 10 more, to 320.
  Frame(a);  // rightrotate: 310 and angle 2; right: 320
  EXPECT_FLOAT_EQ(a.angle, 2);
  EXPECT_FLOAT_EQ(a.GetX(), 320);
  // This time the Right mover, now a Left mover, comes later in the list. It moves in this same
  // frame, from 320 to 310, after the step down to 56.
  Frame(a);  // rightrotate: 320 + 10 >= 320 turns; the right mover now moves left
  EXPECT_FLOAT_EQ(a.GetY(), 56);
  EXPECT_FLOAT_EQ(a.angle, 2);
  EXPECT_EQ(a.behaviours[1].type, BehaviourType::Left);
  EXPECT_FLOAT_EQ(a.GetX(), 310);
}

// --- Reappear on top ----------------------------------------------------------

TEST_F(BehaviourTest, ReappearOnTopAloneJumpsUp700) {
  // At 519, one pixel above ReappearLine, the rule returns at once.
  GameObject& o = Add(300, 519, {Make(BehaviourType::ReappearOnTop)});
  Frame(o);
  EXPECT_FLOAT_EQ(o.GetY(), 519);
  // The line is inclusive: at exactly 520 a lone object jumps up by ReappearJump, 520 - 700 =
  // -180. With newx empty its x stays.
  o.SetY(520);
  Frame(o);
  EXPECT_FLOAT_EQ(o.GetY(), -180);
  EXPECT_FLOAT_EQ(o.GetX(), 300);
}

TEST_F(BehaviourTest, ReappearOnTopAloneTakesItsNewX) {
  // newx is passed through EvalRandom and ReadReal. A plain number comes back as itself, so x
  // becomes 250 and y is 530 - 700.
  Behaviour b = Make(BehaviourType::ReappearOnTop);
  b.newx = "250";
  GameObject& o = Add(300, 530, {b});
  Frame(o);
  EXPECT_FLOAT_EQ(o.GetX(), 250);
  EXPECT_FLOAT_EQ(o.GetY(), -170);
}

TEST_F(BehaviourTest, ReappearOnTopAloneEvaluatesARandomNewXEachTime) {
  Behaviour b = Make(BehaviourType::ReappearOnTop);
  b.newx = "rand40to600";
  GameObject& o = Add(300, 530, {b});
  // Seeding the same value before the expected draws and again before the frames makes each
  // frame's EvalRandom draw the same value as in the list.
  SeedRandom(5);
  std::vector<float> expected;
  for (int i = 0; i < 3; ++i) expected.push_back(float(corvane::StringToFloat(world.EvalRandom(b.newx))));
  SeedRandom(5);
  for (int i = 0; i < 3; ++i) {
    // Putting o back below the line each time makes every frame a new reappearance, and so a new
    // newx evaluation.
    o.SetY(600);
    Frame(o);
    EXPECT_FLOAT_EQ(o.GetX(), expected[i]);
    EXPECT_GE(o.GetX(), 40);
    EXPECT_LE(o.GetX(), 600);
  }
  EXPECT_EQ(o.behaviours[0].newx, "rand40to600");  // kept unevaluated
}

TEST_F(BehaviourTest, ReappearOnTopGroupWaitsForItsLastMember) {
  GameObject& a = Add(100, 530, {Make(BehaviourType::ReappearOnTop)});
  // c sits above the line at 500, so in these frames the member loop returns before anything
  // moves, for a and b alike.
  GameObject& b = Add(200, 600, {Make(BehaviourType::ReappearOnTop)});
  GameObject& c = Add(300, 500, {Make(BehaviourType::ReappearOnTop)});
  Group({&a, &b, &c});
  Frame(a);
  Frame(b);
  EXPECT_FLOAT_EQ(a.GetY(), 530);
  EXPECT_FLOAT_EQ(b.GetY(), 600);
  // Once c is moved down, every member is at or below 520. The lowest, b at 600, sets the jump to
  // 600 + ReappearMargin = 800 for all three: 530, 600 and 525 become -270, -200 and -275.
  c.SetY(525);
  Frame(a);  // the lowest is 600: everyone up by 800
  EXPECT_FLOAT_EQ(a.GetY(), -270);
  EXPECT_FLOAT_EQ(b.GetY(), -200);
  EXPECT_FLOAT_EQ(c.GetY(), -275);
  EXPECT_FLOAT_EQ(a.GetX(), 100);
  // All members are now above the line, so the first check in b's and c's own rules returns at
  // once.
  Frame(b);
  Frame(c);  // already back on top: nothing more
  EXPECT_FLOAT_EQ(b.GetY(), -200);
}

TEST_F(BehaviourTest, ReappearOnTopGroupEvaluatesNewXPerMember) {
  Behaviour r = Make(BehaviourType::ReappearOnTop);
  r.newx = "rand40to600";
  GameObject& a = Add(100, 530, {r});
  // b and c have no behaviours at all. They move only because a's rule walks the group.
  GameObject& b = Add(200, 540);
  GameObject& c = Add(300, 550);
  Group({&a, &b, &c});
  SeedRandom(9);
  std::vector<float> expected;
  for (int i = 0; i < 3; ++i) expected.push_back(float(corvane::StringToFloat(world.EvalRandom(r.newx))));
  SeedRandom(9);
  // newX is evaluated once per member, in the order of GroupMembers, so the three seeded draws
  // land on a, b and c in turn. The lowest member, c at 550, makes the jump 750, taking c to -200.
  Frame(a);
  EXPECT_FLOAT_EQ(a.GetX(), expected[0]);
  EXPECT_FLOAT_EQ(b.GetX(), expected[1]);
  EXPECT_FLOAT_EQ(c.GetX(), expected[2]);
  for (GameObject* member : {&a, &b, &c}) {
    EXPECT_GE(member->GetX(), 40);
    EXPECT_LE(member->GetX(), 600);
  }
  EXPECT_FLOAT_EQ(c.GetY(), -200);
}

TEST_F(BehaviourTest, ReappearOnTopGroupAfterAMemberDied) {
  GameObject& a = Add(100, 530, {Make(BehaviourType::ReappearOnTop)});
  // Placed at 300, b would make the member loop return. After its removal the lowest member is c
  // at 560, so both a and c move up 760.
  GameObject& b = Add(200, 300);  // would hold the group back
  GameObject& c = Add(300, 560);
  Group({&a, &b, &c});
  b.dead = true;
  world.StepPhysics();
  Frame(a);
  EXPECT_FLOAT_EQ(a.GetY(), -230);
  EXPECT_FLOAT_EQ(c.GetY(), -200);
}

// --- Eagles -------------------------------------------------------------------

class EagleTest : public BehaviourTest {
 protected:
  // A march between 200 and 400 and both swoops asleep, as levels set it up.
  GameObject& Eagle(float x = 300, float y = 100) {
    // The behaviour order is fixed here: 0 is the march, 1 the left swoop and 2 the right swoop.
    // The Awake checks and the frame-order effects in the tests below rely on that order.
    return Add(x, y, {Make(BehaviourType::LeftEagleEmpire, 200, 400), Sleeping(BehaviourType::EagleSwoopLeft),
                      Sleeping(BehaviourType::EagleSwoopRight)});
  }
  static bool Awake(const GameObject& o, size_t index) { return !o.behaviours[index].sleeping; }
};

TEST_F(EagleTest, TheMarchFlipsAtItsLimitsWithoutSteppingDown) {
  GameObject& o = Eagle(220);
  GameObject& mate = Add(260, 100, {Make(BehaviourType::LeftEagleEmpire, 200, 400)});
  Group({&o, &mate});
  // s is 40 * 0.25 = 10, so the march takes o from 220 to 210. Only o's rules run, so the mate's x
  // never changes.
  Frame(o);
  EXPECT_FLOAT_EQ(o.GetX(), 210);
  // EmpireMarch only snaps and turns: unlike the invaders it never calls MoveGroupBy, so both y
  // values stay at 100.
  Frame(o);  // 210 - 10 <= 200
  EXPECT_FLOAT_EQ(o.GetX(), 200);
  EXPECT_FLOAT_EQ(o.GetY(), 100);
  EXPECT_FLOAT_EQ(mate.GetY(), 100);
  EXPECT_EQ(o.behaviours[0].type, BehaviourType::RightEagleEmpire);
  EXPECT_EQ(mate.behaviours[0].type, BehaviourType::RightEagleEmpire);
  // Nineteen frames carry o from 200 to 390. The twentieth gives 390 + 10 >= 400, which snaps to
  // 400 and flips the whole group back to left.
  Frames(o, 19);
  EXPECT_FLOAT_EQ(o.GetX(), 390);
  Frame(o);
  EXPECT_FLOAT_EQ(o.GetX(), 400);
  EXPECT_EQ(o.behaviours[0].type, BehaviourType::LeftEagleEmpire);
  EXPECT_EQ(mate.behaviours[0].type, BehaviourType::LeftEagleEmpire);
}

TEST_F(EagleTest, SwoopSpeedIsSetOnInitialisationEvenAsleep) {
  GameObject& o = Eagle();
  // Initialisation gives the march 40 and both sleeping swoops 120 pixels per second. Sleeping
  // swoops do not move, so y stays 100.
  Frame(o);
  EXPECT_FLOAT_EQ(o.behaviours[0].speed, 40);
  EXPECT_FLOAT_EQ(o.behaviours[1].speed, 120);
  EXPECT_FLOAT_EQ(o.behaviours[2].speed, 120);
  EXPECT_TRUE(o.behaviours[1].initialised);
  EXPECT_FLOAT_EQ(o.GetY(), 100);
}

TEST_F(EagleTest, ASwoopStartsOnTheStepRandChooses) {
  int hit = 0;
  // The seed search gives the step, hit, on which SwoopStart's draw first passes. The loop below
  // expects the march to stay awake and the left swoop asleep on every step before it.
  const unsigned seed = SeedWithLateHit(10000, 10, 5, 20000, &hit);
  GameObject& o = Eagle();
  SeedRandom(seed);
  for (int i = 0; i < hit; ++i) {
    world.StepPhysics();
    ASSERT_TRUE(Awake(o, 0)) << "step " << i;
    ASSERT_FALSE(Awake(o, 1)) << "step " << i;
  }
  // On step hit, SwoopStart puts the leftward march to sleep and wakes EagleSwoopLeft. Setting
  // fireDirectionOffset to 180 turns the eagle's fire around.
  world.StepPhysics();
  EXPECT_FALSE(Awake(o, 0));
  EXPECT_TRUE(Awake(o, 1));
  EXPECT_FALSE(Awake(o, 2));
  EXPECT_FLOAT_EQ(o.fireDirectionOffset, 180);
}

TEST_F(EagleTest, ARightwardMarchSwoopsRight) {
  int hit = 0;
  const unsigned seed = SeedWithLateHit(10000, 10, 0, 20000, &hit);
  GameObject& o = Eagle();
  // SwoopStart chooses the swoop from the march's type, so a RightEagleEmpire march wakes index 2,
  // the right swoop.
  o.behaviours[0].type = BehaviourType::RightEagleEmpire;
  SeedRandom(seed);
  for (int i = 0; i <= hit; ++i) Step(o);
  EXPECT_FALSE(Awake(o, 0));
  EXPECT_FALSE(Awake(o, 1));
  EXPECT_TRUE(Awake(o, 2));
}

TEST_F(EagleTest, TheSwoopAlternatesEverySecondAndEndsAtTheStartLine) {
  GameObject& o = Eagle();
  Frame(o);  // initialises; the march moves to 290
  // Waking the left swoop by hand stands in for SwoopStart. y is 100, which is not above
  // startPosition.y, so the swoop does not end at once.
  o.behaviours[0].sleeping = true;
  o.behaviours[1].sleeping = false;
  o.fireDirectionOffset = 180;
  // s = 0.25 * 120 = 30 per frame. Three frames down-left.
  Frames(o, 3);
  EXPECT_FLOAT_EQ(o.GetX(), 200);
  EXPECT_FLOAT_EQ(o.GetY(), 190);
  EXPECT_FLOAT_EQ(o.angle, -135);
  // The fourth frame completes the second: left sleeps, right wakes and,
  // coming later in the list, already moves in this frame.
  Frame(o);
  EXPECT_FALSE(Awake(o, 1));
  EXPECT_TRUE(Awake(o, 2));
  EXPECT_FLOAT_EQ(o.behaviours[1].phase, 0);
  EXPECT_FLOAT_EQ(o.behaviours[2].phase, 0.25f);
  EXPECT_FLOAT_EQ(o.GetX(), 200);
  EXPECT_FLOAT_EQ(o.GetY(), 250);
  EXPECT_FLOAT_EQ(o.angle, -225);
  // Three more frames of the right swoop complete its second; the left one
  // wakes, but it comes earlier in the list and so moves from the next
  // frame on.
  Frames(o, 2);
  EXPECT_FLOAT_EQ(o.GetX(), 260);
  EXPECT_TRUE(Awake(o, 2));
  // Its phase reaches 1 at 290 and 340. The left swoop wakes, but it was already passed over in
  // this frame, so the angle stays at the right swoop's -225.
  Frame(o);
  EXPECT_TRUE(Awake(o, 1));
  EXPECT_FALSE(Awake(o, 2));
  EXPECT_FLOAT_EQ(o.angle, -225);
  EXPECT_FLOAT_EQ(o.GetX(), 290);
  EXPECT_FLOAT_EQ(o.GetY(), 340);
  // Out at the bottom and back from the top (as wrapy would do): crossing
  // the start line going down ends the swoop there.
  o.SetY(40);
  // Now y is 40, above the start line, so above is true. The left swoop moves to 260 and 70, does
  // not yet reach 100, and keeps going.
  Frame(o);
  EXPECT_FLOAT_EQ(o.GetX(), 260);
  EXPECT_FLOAT_EQ(o.GetY(), 70);
  EXPECT_FLOAT_EQ(o.angle, -135);
  EXPECT_TRUE(Awake(o, 1));
  // From 70 going down past 100, the end branch snaps y to the start line. It wakes the marches,
  // resets the angle, the fire offset and the phase, and puts the left swoop to sleep.
  Frame(o);  // 70 -> 100 reaches the start line
  EXPECT_FLOAT_EQ(o.GetY(), 100);
  EXPECT_FALSE(Awake(o, 1));
  EXPECT_FALSE(Awake(o, 2));
  EXPECT_TRUE(Awake(o, 0));
  EXPECT_EQ(o.angle, 0);
  EXPECT_EQ(o.fireDirectionOffset, 0);
  EXPECT_EQ(o.behaviours[1].phase, 0);
  // Back in formation: the march moves it again.
  const float x = o.GetX();
  // The march, index 0, was asleep when this frame reached it, so it moves only now: 10 to the
  // left, with y held.
  Frame(o);
  EXPECT_FLOAT_EQ(o.GetX(), x - 10);
  EXPECT_FLOAT_EQ(o.GetY(), 100);
}

TEST_F(EagleTest, TheEndOfARightSwoopWakesBothMarchTypes) {
  // Both march types are present and asleep. At 90 the object starts above startPosition.y 100, so
  // the first swoop frame can end the dive.
  GameObject& o = Add(300, 90, {Sleeping(BehaviourType::LeftEagleEmpire, 200, 400),
                                Sleeping(BehaviourType::RightEagleEmpire, 200, 400),
                                Make(BehaviourType::EagleSwoopRight)});
  o.startPosition.y = 100;
  // The right swoop moves to 330 and 120, crosses the start line from above, snaps back to 100 and
  // wakes both marches. They come earlier in the list and so do not move this frame.
  Frame(o);
  EXPECT_FLOAT_EQ(o.GetY(), 100);
  EXPECT_FLOAT_EQ(o.GetX(), 330);
  EXPECT_TRUE(Awake(o, 0));
  EXPECT_TRUE(Awake(o, 1));
  EXPECT_FALSE(Awake(o, 2));
}

TEST_F(EagleTest, AFullCycleThroughTheWorld) {
  // March, break formation, dive off the bottom, come back over the top
  // through wrapy and fall in again, all through the world's own loop.
  int hit = 0;
  const unsigned seed = SeedWithLateHit(10000, 10, 0, 20000, &hit);
  GameObject& o = Eagle(300, 100);
  // WrapY goes last in the list. It brings the eagle back over the top after it dives off the
  // bottom, and from there the swoop can cross the start line going down.
  o.behaviours.push_back(Make(BehaviourType::WrapY));
  SeedRandom(seed);
  // Running StepPhysics hit + 1 times makes SwoopStart's draw pass on the last of these steps, so
  // a swoop is awake afterwards.
  for (int i = 0; i <= hit; ++i) world.StepPhysics();
  ASSERT_TRUE(Awake(o, 1) || Awake(o, 2));
  bool back = false;
  // The 400-frame cap, at 0.02 s each, keeps the test bounded if the eagle never falls in again.
  for (int frame = 0; frame < 400 && !back; ++frame) {
    world.UpdateFrame(0.02f);
    back = Awake(o, 0);
  }
  ASSERT_TRUE(back);
  EXPECT_FLOAT_EQ(o.GetY(), 100);
  EXPECT_EQ(o.angle, 0);
  EXPECT_EQ(o.fireDirectionOffset, 0);
  EXPECT_FALSE(Awake(o, 1));
  EXPECT_FALSE(Awake(o, 2));
}

// --- Shooting -----------------------------------------------------------------

class ShootTest : public BehaviourTest {
 protected:
  // Shoot fires EnemyShotType by name, so the shot definition has to be registered.
  // ShootWithoutShotType below shows what happens without it.
  void SetUp() override { registry.AddDefinition("enemyshot1", "enemyshot\n#Y\n"); }

  // The steps (1-based) of `count` on which the shooter fired.
  std::vector<int> FiringSteps(GameObject& o, int count) {
    std::vector<int> fired;
    for (int step = 1; step <= count; ++step) {
      // A step counts as firing when the object count changes. A volley from several cannons
      // therefore still gives one entry.
      const size_t before = world.Objects().size();
      Step(o);
      if (world.Objects().size() != before) fired.push_back(step);
    }
    return fired;
  }
};

TEST_F(ShootTest, PeriodicFiresEveryParam1thStep) {
  // param2 1 selects the counter mode. The counter reaches 25 on step 25 and drops back to 0, so
  // shots come on steps 25, 50, 75 and 100, and the counter ends at 0.
  GameObject& o = Shooter({Make(BehaviourType::Shoot, 25, 1)});
  EXPECT_EQ(FiringSteps(o, 100), (std::vector<int>{25, 50, 75, 100}));
  EXPECT_EQ(Shots(), 4u);
  // The sound goes through PlaySoundDirect, which host.direct records. host.sounds, which stays
  // empty, is not used by Shoot.
  EXPECT_EQ(host.direct, std::vector<std::string>(4, "Shot.Enemy"));
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(o.behaviours[0].counter, 0);
}

TEST_F(ShootTest, EveryCannonFires) {
  // The last argument gives the shooter two cannons. On step 2 one Fire call adds two shots but
  // plays a single sound.
  GameObject& o = Shooter({Make(BehaviourType::Shoot, 2, 1)}, 2);
  FiringSteps(o, 2);
  EXPECT_EQ(Shots(), 2u);
  EXPECT_EQ(host.direct.size(), 1u);  // one sound per volley
}

TEST_F(ShootTest, ShotsGoInTheDirectionOfParam3PlusTheAngle) {
  // The direction passed to Fire is param3 + angle, here 90 + 10 = 100. The test expects the
  // shot's angle to be 100 and its velocity to point along 190 degrees at EnemyShotSpeed 300.
  GameObject& o = Shooter({Make(BehaviourType::Shoot, 1, 1, 90)});
  o.angle = 10;
  Step(o);
  ASSERT_EQ(Shots(), 1u);
  const GameObject& shot = *world.Objects().back();
  EXPECT_FLOAT_EQ(shot.angle, 100);
  EXPECT_NEAR(shot.velocity.x, 300 * std::cos(190 * corvane::RadiansPerDegree), 1e-3);
  EXPECT_NEAR(shot.velocity.y, 300 * std::sin(190 * corvane::RadiansPerDegree), 1e-3);
  EXPECT_EQ(shot.blocks.size(), 1u);  // the registered definition (needs ParseObjectDefinition)
  for (const PixelBlock& block : shot.blocks) EXPECT_EQ(block.hitPoints, 1);
}

TEST_F(ShootTest, RandomFiresEveryStepAtTheTopOfTheRange) {
  // In the random mode the test expects a shot on all 50 steps: every draw modulo 10000 seen here
  // is at most 9999, so it is <= param1.
  GameObject& o = Shooter({Make(BehaviourType::Shoot, 9999, 0)});
  EXPECT_EQ(FiringSteps(o, 50).size(), 50u);
  EXPECT_EQ(host.direct.size(), 50u);
}

TEST_F(ShootTest, RandomNeverFiresWithANegativeParam1) {
  // With param1 at -1, the check draw <= -1 fails on each of the 500 steps.
  GameObject& o = Shooter({Make(BehaviourType::Shoot, -1, 0)});
  EXPECT_TRUE(FiringSteps(o, 500).empty());
  EXPECT_TRUE(host.direct.empty());
}

TEST_F(ShootTest, RandomFiresWhenRandSaysSo) {
  SeedRandom(21);
  std::vector<int> expected;
  for (int step = 1; step <= 300; ++step) {
    // This replays the seed with the same test Shoot makes, draw % 10000 <= param1, one draw per
    // step. The expected steps are those where it passes.
    if (Random() % 10000 <= 100) expected.push_back(step);
  }
  GameObject& o = Shooter({Make(BehaviourType::Shoot, 100, 0)});
  SeedRandom(21);
  EXPECT_EQ(FiringSteps(o, 300), expected);
}

TEST_F(ShootTest, RandomFiresWhenTheDrawEqualsParam1) {
  SeedRandom(33);
  const int draw = Random() % 10000;
  ASSERT_GT(draw, 0);
  // The comparison is inclusive: a draw equal to param1 fires, while param1 = draw - 1 does not.
  GameObject& at = Shooter({Make(BehaviourType::Shoot, draw, 0)});
  SeedRandom(33);
  EXPECT_EQ(FiringSteps(at, 1), std::vector<int>{1});
  GameObject& below = Shooter({Make(BehaviourType::Shoot, draw - 1, 0)});
  SeedRandom(33);
  EXPECT_TRUE(FiringSteps(below, 1).empty());
}

TEST_F(ShootTest, PeriodicWithoutAPositivePeriodFiresEveryStepWithoutOverflow) {
  for (int period : {0, -5, INT_MIN}) {
    GameObject& o = Shooter({Make(BehaviourType::Shoot, period, 1)});
    // Starting the counter near INT_MAX makes plain int arithmetic overflow within five steps. For
    // period -5, the first step gives INT_MAX - 1, then INT_MAX - 1 + 5, which clamps to INT_MAX
    // and stays there. INT_MIN subtracts 2^31 in int64 before the clamp.
    o.behaviours[0].counter = INT_MAX - 2;
    EXPECT_EQ(FiringSteps(o, 5).size(), 5u) << period;
  }
}

TEST_F(ShootTest, OtherModesSleepingAndCannonlessShootersStaySilent) {
  // param2 2 matches neither branch, so fire stays false.
  GameObject& otherMode = Shooter({Make(BehaviourType::Shoot, 1, 2)});
  EXPECT_TRUE(FiringSteps(otherMode, 20).empty());
  Behaviour asleep = Make(BehaviourType::Shoot, 1, 1);
  asleep.sleeping = true;
  GameObject& sleeping = Shooter({asleep});
  EXPECT_TRUE(FiringSteps(sleeping, 20).empty());
  // Step rules skip a sleeping behaviour, so even the counter does not advance.
  EXPECT_EQ(sleeping.behaviours[0].counter, 0);
  // A shooter with zero cannons makes neither shots nor sounds over 20 steps.
  GameObject& cannonless = Shooter({Make(BehaviourType::Shoot, 1, 1)}, 0);
  EXPECT_TRUE(FiringSteps(cannonless, 20).empty());
  EXPECT_TRUE(host.direct.empty());
}

// An enemy with one cannon that shoots on every step.
GameObject* AddShooter(World& world) {
  // The object is built by hand, without the fixture, so these tests can choose the registry and
  // the host themselves.
  auto* o = new GameObject(ObjectKind::Enemy);
  o->blocks.emplace_back(0.0f, 0.0f, 0xFFFFFFFFu, BlockSize::Tiny);
  o->cannons.push_back(&o->blocks.back());
  // Behaviour(Shoot, 1, 1) has period 1, so the first step's counter, 1 >= 1, fires.
  o->behaviours.push_back(Behaviour(BehaviourType::Shoot, 1, 1));
  world.AddObject(o);
  return o;
}

TEST(ShootWithoutShotType, NothingIsFiredOrHeard) {
  ObjectTypeRegistry registry;  // no "enemyshot1"
  RecordingHost host;
  World world(registry, &host);
  GameObject* o = AddShooter(world);
  // The step rule is called directly, one step for this one behaviour.
  UpdateBehaviourStep(o->behaviours[0], world, *o);
  // Without the type, Fire adds nothing and gives false, so PlaySoundDirect is never reached.
  EXPECT_EQ(world.Objects().size(), 1u);
  EXPECT_TRUE(host.direct.empty());
}

TEST(ShootWithoutHost, FiresSilently) {
  ObjectTypeRegistry registry;
  registry.AddDefinition("enemyshot1", "enemyshot\n#Y\n");
  World world(registry, nullptr);
  GameObject* o = AddShooter(world);
  UpdateBehaviourStep(o->behaviours[0], world, *o);
  // With Host() null the shot is still added. Only the sound is skipped, by the null check.
  EXPECT_EQ(world.Objects().size(), 2u);
}

}  // namespace
}  // namespace stackraid
