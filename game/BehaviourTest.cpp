// The behaviour rules of single objects: names, TurnToward, the
// movers, swings, spins, wraps, animation, tetris, pong, the debris effects,
// and initialisation and sleeping. Formations and fire are in
// BehaviourFormationsTest.cpp.
#include "game/Behaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/Angles.h"
#include "game/BehaviourTestWorld.h"
#include "game/Random.h"
#include "tests/support/ViewerListener.h"

namespace stackraid {
namespace {

using namespace behaviour_test;

// --- Names and TurnToward ---------------------------------------------------

TEST(BehaviourNames, LevelKeywordsGiveTheirCodes) {
  // The codes are not contiguous: 10, 11, 12 and 20 have no keyword in this table.
  const std::vector<std::pair<std::string, int>> names = {
      {"leftinvader", 1},   {"rightinvader", 2},     {"left", 3},             {"right", 4},
      {"leftrotate", 5},    {"rightrotate", 6},      {"xswing", 7},           {"straightdown", 8},
      {"shoot", 9},         {"rotate", 13},          {"reappearontop", 14},   {"swing8", 15},
      {"leftdown", 16},     {"wrapx", 17},           {"wrapy", 18},           {"rightdown", 19},
      {"lefteagleempire", 21}, {"righteagleempire", 22}, {"eagleswoopleft", 23}, {"eagleswoopright", 24},
      {"tetris", 25},       {"pong", 26},            {"movestraight", 27},    {"spawnonkill", 28},
      {"rotateswing", 29}};
  for (const auto& [name, code] : names) {
    BehaviourType type = BehaviourType::Left;
    ASSERT_TRUE(BehaviourTypeFromName(name, &type)) << name;
    EXPECT_EQ(static_cast<int>(type), code) << name;
  }
}

TEST(BehaviourNames, CodeOnlyTypesAndOtherNamesHaveNoKeyword) {
  // A failed lookup must leave the out value as it was, which the Pong sentinel checks. The cases
  // cover code-only types, the empty string, capitals, a trailing space, an extra suffix and a
  // bare number.
  for (const char* name : {"gravity", "dampx", "fadeout", "animation", "", "Left", "left ", "leftinvader2", "10"}) {
    BehaviourType type = BehaviourType::Pong;
    EXPECT_FALSE(BehaviourTypeFromName(name, &type)) << name;
    EXPECT_EQ(type, BehaviourType::Pong) << name;
  }
}

// current moves toward target by at most step, and expected is the angle that should result.
struct TurnCase {
  float current, target, step, expected;
};

// Gives each parameter case a readable name in gtest's output.
void PrintTo(const TurnCase& c, std::ostream* out) {
  *out << c.current << " toward " << c.target << " by " << c.step;
}

class TurnTowardCases : public testing::TestWithParam<TurnCase> {};

TEST_P(TurnTowardCases, TurnsTheShortWay) {
  const TurnCase& c = GetParam();
  EXPECT_FLOAT_EQ(TurnToward(c.current, c.target, c.step), c.expected);
}

// Where target and current differ by more than 180, current is shifted by 360 first and the result
// is not brought back into range, as in -185. 350 becomes -10 and moves 5 to -5. At exactly 180
// apart no shift happens, so 180 moves down to 175.
INSTANTIATE_TEST_SUITE_P(
    Table, TurnTowardCases,
    testing::Values(TurnCase{0, -10, 3, -3}, TurnCase{0, 10, 3, 3}, TurnCase{-8, -10, 5, -10},  // no overshoot
                    TurnCase{8, 10, 5, 10}, TurnCase{10, 10, 5, 10},                            // equal stays
                    TurnCase{170, -170, 5, -185},  // across 180: 170 becomes -190 first
                    TurnCase{-170, 170, 5, 185},   // -170 becomes 190 first
                    TurnCase{175, -175, 20, -175},
                    TurnCase{180, 0, 5, 175},      // exactly 180 apart: no jump
                    TurnCase{350, 0, 5, -5}));

// --- Movers -------------------------------------------------------------------

struct MoverCase {
  const char* name;
  Behaviour behaviour;
  float dt;
  float dx, dy;
};

void PrintTo(const MoverCase& c, std::ostream* out) { *out << c.name; }

// Combines the world fixture with the table parameter, so each table row gets a fresh world.
class MoverCases : public BehaviourTest, public testing::WithParamInterface<MoverCase> {};

TEST_P(MoverCases, MoveByTheirSpeed) {
  const MoverCase& c = GetParam();
  GameObject& o = Add(300, 200, {c.behaviour});
  // The default speed is 40 and the default frame is 0.25 s, which gives 10 pixels. The second
  // frame checks that movement adds up linearly.
  Frame(o, c.dt);
  EXPECT_FLOAT_EQ(o.GetX(), 300 + c.dx);
  EXPECT_FLOAT_EQ(o.GetY(), 200 + c.dy);
  EXPECT_EQ(o.angle, 0);
  Frame(o, c.dt);
  EXPECT_FLOAT_EQ(o.GetX(), 300 + 2 * c.dx);
  EXPECT_FLOAT_EQ(o.GetY(), 200 + 2 * c.dy);
}

// In leftFast, speed 80 over 0.5 s gives 40. In movestraight, param1 30 and param2 -20 per second
// over 0.5 s give 15 and -10, and the speed of 1000 has no effect.
INSTANTIATE_TEST_SUITE_P(
    Table, MoverCases,
    testing::Values(MoverCase{"left", Make(BehaviourType::Left), 0.25f, -10, 0},
                    MoverCase{"right", Make(BehaviourType::Right), 0.25f, 10, 0},
                    MoverCase{"leftFast", WithSpeed(BehaviourType::Left, 80), 0.5f, -40, 0},
                    MoverCase{"straightdown", Make(BehaviourType::StraightDown), 0.25f, 0, 10},
                    MoverCase{"leftdown", Make(BehaviourType::LeftDown), 0.25f, -10, 10},
                    MoverCase{"rightdown", Make(BehaviourType::RightDown), 0.25f, 10, 10},
                    // Pixels per second from the parameters; speed plays no part.
                    MoverCase{"movestraight", WithSpeed(BehaviourType::MoveStraight, 1000, 30, -20), 0.5f, 15, -10},
                    // Rules that do nothing per frame.
                    MoverCase{"shoot", Make(BehaviourType::Shoot, 9999), 0.25f, 0, 0},
                    MoverCase{"gravity", Make(BehaviourType::Gravity), 0.25f, 0, 0},
                    MoverCase{"dampx", Make(BehaviourType::DampX), 0.25f, 0, 0},
                    MoverCase{"spawnonkill", Make(BehaviourType::SpawnOnKill), 0.25f, 0, 0}),
    [](const testing::TestParamInfo<MoverCase>& info) { return std::string(info.param.name); });

TEST_F(BehaviourTest, MoversDragTheirAttachedObjects) {
  GameObject& o = Add(300, 200, {Make(BehaviourType::Right)});
  GameObject& child = Add(310, 200);
  // Both links are set by hand: the mover's attached list and the child's parent.
  o.attached.push_back(&child);
  child.parent = &o;
  Frame(o);
  EXPECT_FLOAT_EQ(child.GetX(), 320);
}

// --- Rotating movers: the tilt (the group turn is in BehaviourFormationsTest) -

TEST_F(BehaviourTest, LeftRotateTiltsTowardMinusTenWhileMoving) {
  // The tilt turns toward -10 at 20 degrees per second and stops there, while x keeps falling by
  // 10 each frame.
  GameObject& o = Add(300, 50, {Make(BehaviourType::LeftRotate, 100, 500)});
  Frame(o);  // dt * 20 = 5 degrees
  EXPECT_FLOAT_EQ(o.GetX(), 290);
  EXPECT_FLOAT_EQ(o.angle, -5);
  Frame(o);
  EXPECT_FLOAT_EQ(o.angle, -10);
  Frame(o);
  EXPECT_FLOAT_EQ(o.angle, -10);
  EXPECT_FLOAT_EQ(o.GetX(), 270);
}

// --- Swings -------------------------------------------------------------------

TEST_F(BehaviourTest, XSwingDefaultsToAmplitudeEighty) {
  GameObject& o = Add(300, 200, {Make(BehaviourType::XSwing, 900)});
  // phase grows by 40 * 0.25 = 10. x is base + param2 * sin(phase * param1 / 100 degrees), here
  // 300 + 80 * sin 90. The tilt is -20 * sin(phase degrees).
  Frame(o);  // phase 10: 10 * 900 hundredths of a degree are a quarter turn
  EXPECT_EQ(o.behaviours[0].param2, 80);
  EXPECT_FLOAT_EQ(o.behaviours[0].base, 300);
  EXPECT_NEAR(o.GetX(), 380, 1e-3);
  EXPECT_FLOAT_EQ(o.GetY(), 200);
  EXPECT_NEAR(o.angle, std::sin(10 * corvane::RadiansPerDegree) * -20, 1e-5);
  Frame(o);  // half a turn: back at the base
  EXPECT_NEAR(o.GetX(), 300, 1e-3);
  // phase 30 gives 270 degrees, so x is 300 - 80.
  Frame(o);
  EXPECT_NEAR(o.GetX(), 220, 1e-3);
  Frame(o);
  EXPECT_NEAR(o.GetX(), 300, 1e-3);
}

TEST_F(BehaviourTest, XSwingWithItsOwnAmplitude) {
  // An explicit param2 replaces the default 80, giving 300 + 30 * sin 90.
  GameObject& o = Add(300, 200, {Make(BehaviourType::XSwing, 900, 30)});
  Frame(o);
  EXPECT_EQ(o.behaviours[0].param2, 30);
  EXPECT_NEAR(o.GetX(), 330, 1e-3);
}

// With param1 0 the sine argument is always 0, so x stays at base. The tilt uses phase alone and
// still changes.
TEST_F(BehaviourTest, XSwingWithParam1ZeroStaysAtItsBase) {
  GameObject& o = Add(300, 200, {Make(BehaviourType::XSwing)});
  for (int i = 0; i < 5; ++i) {
    Frame(o);
    EXPECT_FLOAT_EQ(o.GetX(), 300);
  }
  EXPECT_NE(o.angle, 0);  // the tilt still swings
}

TEST_F(BehaviourTest, Swing8DrawsAFigureEight) {
  // param3 50 is the vertical amplitude. x uses phase * 900 hundredths of a degree and y uses
  // twice that angle, so at phase 5 x is at 45 degrees and y at 90.
  GameObject& o = Add(300, 200, {Make(BehaviourType::Swing8, 900, 0, 50)});
  Frame(o, 0.125f);  // phase 5: an eighth turn across, a quarter turn down
  EXPECT_EQ(o.behaviours[0].param2, 80);
  EXPECT_FLOAT_EQ(o.behaviours[0].base, 300);
  EXPECT_FLOAT_EQ(o.behaviours[0].base2, 200);
  EXPECT_NEAR(o.GetX(), 300 + 80 * std::sqrt(0.5), 1e-3);
  EXPECT_NEAR(o.GetY(), 250, 1e-3);
  Frame(o, 0.125f);  // phase 10: a quarter turn across, half a turn down
  EXPECT_NEAR(o.GetX(), 380, 1e-3);
  EXPECT_NEAR(o.GetY(), 200, 1e-3);
}

TEST_F(BehaviourTest, RotateTurnsByParam1DegreesPerSecond) {
  // Only param1 matters: 90 degrees per second over 0.5 s is 45, with the speed of 1000 ignored.
  // For p, -40 over two 0.25 s frames is -20.
  GameObject& o = Add(300, 200, {WithSpeed(BehaviourType::Rotate, 1000, 90)});
  Frame(o, 0.5f);
  EXPECT_FLOAT_EQ(o.angle, 45);
  GameObject& p = Add(300, 200, {Make(BehaviourType::Rotate, -40)});
  Frames(p, 2);
  EXPECT_FLOAT_EQ(p.angle, -20);
}

TEST_F(BehaviourTest, RotateSwingTiltsWithinItsEnvelope) {
  // Here phase advances by dt itself, so Frame(o, 30) means phase 30. base holds the envelope,
  // param2 * |sin phase|, and the angle is that envelope times sin(phase * param1).
  GameObject& o = Add(300, 200, {Make(BehaviourType::RotateSwing, 2, 30)});
  Frame(o, 30);  // phase 30: envelope 30 * sin 30 = 15; angle 30 * sin(15 * 2)
  EXPECT_NEAR(o.behaviours[0].base, 15, 1e-4);
  EXPECT_NEAR(o.angle, 15, 1e-4);
  Frame(o, 60);  // phase 90: envelope 30; angle 30 * sin 60
  EXPECT_NEAR(o.behaviours[0].base, 30, 1e-4);
  EXPECT_NEAR(o.angle, 30 * std::sqrt(3.0) / 2, 1e-4);
  Frame(o, 180);  // phase 270: the envelope is |sin|
  EXPECT_NEAR(o.behaviours[0].base, 30, 1e-4);
}

// --- Wraps --------------------------------------------------------------------

TEST_F(BehaviourTest, WrapXJumpsToTheOtherSideOnceArmed) {
  GameObject& o = Add(700, 200, {Make(BehaviourType::WrapX)});
  // Initialised inside the screen, the wrap is armed, with param2 at 1.
  Frame(o);
  EXPECT_EQ(o.behaviours[0].param2, 1);
  o.SetX(730);
  // Past 720, an armed wrap jumps to -80 and disarms, so it cannot bounce straight back.
  Frame(o);
  EXPECT_FLOAT_EQ(o.GetX(), -80);
  EXPECT_EQ(o.behaviours[0].param2, 0);
  Frame(o);  // -80 is inside: armed again
  EXPECT_EQ(o.behaviours[0].param2, 1);
  // Left of -80 it jumps to 720.
  o.SetX(-81);
  Frame(o);
  EXPECT_FLOAT_EQ(o.GetX(), 720);
  Frame(o);
  EXPECT_EQ(o.behaviours[0].param2, 1);
}

TEST_F(BehaviourTest, WrapXInitialisedOutsideIsNotArmedUntilInsideOnce) {
  // At initialisation param2 is set from the position. Starting outside at 800 gives 0 whatever
  // was passed in.
  GameObject& o = Add(800, 200, {Make(BehaviourType::WrapX, 0, 1)});  // param2 1 is overwritten
  Frame(o);
  EXPECT_EQ(o.behaviours[0].param2, 0);
  EXPECT_FLOAT_EQ(o.GetX(), 800);
  o.SetX(-200);
  // While disarmed, even -200 is left alone until the object has been inside once.
  Frame(o);
  EXPECT_FLOAT_EQ(o.GetX(), -200);
  o.SetX(600);
  Frame(o);
  EXPECT_EQ(o.behaviours[0].param2, 1);
  o.SetX(721);
  Frame(o);
  EXPECT_FLOAT_EQ(o.GetX(), -80);
}

TEST_F(BehaviourTest, WrapYJumpsBetweenTopAndBottom) {
  // WrapY comes before StraightDown in the list, so in each frame the jump happens first and the
  // move of 10 comes after it. The limits are -80 and 560.
  GameObject& o = Add(300, -100, {Make(BehaviourType::WrapY), Make(BehaviourType::StraightDown)});
  Frame(o);  // initialised above -80: not armed; moved to -90
  EXPECT_EQ(o.behaviours[0].param2, 0);
  EXPECT_FLOAT_EQ(o.GetY(), -90);
  Frame(o);  // -90 is still outside: no jump, then down to -80
  EXPECT_FLOAT_EQ(o.GetY(), -80);
  Frame(o);  // inside: armed
  EXPECT_EQ(o.behaviours[0].param2, 1);
  o.SetY(561);
  Frame(o);  // below 560: back to -80, then down 10
  EXPECT_FLOAT_EQ(o.GetY(), -70);
  EXPECT_EQ(o.behaviours[0].param2, 0);
  o.SetY(-81);
  Frame(o);  // not armed again since the jump: no jump back
  EXPECT_FLOAT_EQ(o.GetY(), -71);
  Frame(o);  // -71 is inside
  EXPECT_EQ(o.behaviours[0].param2, 1);
  o.SetY(-81);
  Frame(o);  // above -80: to 560, then down 10
  EXPECT_FLOAT_EQ(o.GetY(), 570);
}

// --- Animation ----------------------------------------------------------------

class AnimationTest : public BehaviourTest {
 protected:
  // Frames are counted from the first block's positions, so frames sets the cycle length.
  GameObject& Animated(float speed, size_t frames = 3) {
    Behaviour b = WithSpeed(BehaviourType::Animation, speed);
    GameObject& o = Add(300, 200, {b});
    o.blocks.emplace_back(0.0f, 0.0f, 0xFFFFFFFFu, BlockSize::Tiny);
    o.blocks.back().positions.resize(frames);
    return o;
  }
};

TEST_F(AnimationTest, StepsAFrameEveryHalfSecondRegardlessOfSpeed) {
  for (float speed : {40.0f, 1000.0f, 0.0f}) {
    GameObject& o = Animated(speed);
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
      Frame(o);
      // Two 0.25 s frames make each half second, and the frame advances one step each time,
      // wrapping after 3: 1, 2, 0, 1.
      if (i % 2 == 1) seen.push_back(o.frame);  // at 0.5, 1.0, 1.5, 2.0 s
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1})) << "speed " << speed;
  }
}

TEST_F(AnimationTest, ALongFrameStepsSeveralFrames) {
  GameObject& o = Animated(40);
  // 1.25 s holds two half-seconds, so the frame goes 0 to 2, with 0.25 left in phase.
  Frame(o, 1.25f);
  EXPECT_EQ(o.frame, 2);
  EXPECT_FLOAT_EQ(o.behaviours[0].phase, 0.25f);
}

TEST_F(AnimationTest, AHugeOffsetDoesNotHang) {
  GameObject& o = Animated(40, 4);
  // A phase of 1e30 must be reduced without stepping half-second by half-second. An infinite phase
  // is reset to 0.
  o.behaviours[0].phase = 1e30f;  // the level key "offset"
  Frame(o);
  EXPECT_GE(o.behaviours[0].phase, 0);
  EXPECT_LT(o.behaviours[0].phase, 0.5f);
  EXPECT_GE(o.frame, 0);
  EXPECT_LT(o.frame, 4);
  o.behaviours[0].phase = INFINITY;
  Frame(o);
  EXPECT_EQ(o.behaviours[0].phase, 0);
}

TEST_F(AnimationTest, ManyStepsAtOnceEndWhereSingleStepsWould) {
  GameObject& once = Animated(40, 3);
  GameObject& steps = Animated(40, 3);
  // Stepping 1000 half-seconds at once, plus 0.25, has to give the same frame as 1000 single
  // steps, even when the start frame is negative.
  once.frame = steps.frame = -4;  // out of range, as bad data could leave it
  Frame(once, 500.25f);
  for (int i = 0; i < 1000; ++i) Frame(steps, 0.5f);
  EXPECT_EQ(once.frame, steps.frame);
}

TEST_F(AnimationTest, WithoutBlocksNothingHappens) {
  // Without blocks there are no positions to count, so neither frame nor phase changes.
  GameObject& o = Add(300, 200, {Make(BehaviourType::Animation)});
  Frames(o, 4);
  EXPECT_EQ(o.frame, 0);
  EXPECT_FLOAT_EQ(o.behaviours[0].phase, 0);
}

TEST_F(AnimationTest, AFirstBlockWithoutPositionsIsLogged) {
  corvane::test::ViewerListener viewer;
  ASSERT_TRUE(viewer.IsListening());
  GameObject& o = Animated(40, 0);
  // The first 0.25 s does not reach a frame step, so nothing is logged. The second frame reaches
  // 0.5 s and logs once, and frame stays 0.
  Frame(o);
  EXPECT_TRUE(viewer.Lines().empty());
  Frame(o);
  const std::vector<std::string> lines = viewer.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("FATAL - Positions-Vektor ist leer!"), std::string::npos) << lines[0];
  EXPECT_EQ(o.frame, 0);
}

// --- Tetris -------------------------------------------------------------------

TEST_F(BehaviourTest, TetrisTurnsExactlyNinetyOverOneSecond) {
  for (int direction : {1, 0}) {
    // param1 1 means turning now, and param2 picks the direction. The turn starts from base, 30,
    // and covers 90 degrees per second.
    Behaviour b = Make(BehaviourType::Tetris, 1, direction);
    b.base = 30;
    GameObject& o = Add(300, 200, {b});
    // Three 0.25 s frames cover 67.5 degrees: 30 + 67.5 or 30 - 67.5.
    Frames(o, 3);
    EXPECT_FLOAT_EQ(o.angle, direction == 1 ? 97.5f : -37.5f);
    EXPECT_EQ(o.behaviours[0].param1, 1);
    // The fourth frame lands exactly on base ± 90 and clears param1, and later frames leave the
    // angle there.
    Frame(o);
    EXPECT_EQ(o.angle, direction == 1 ? 120 : -60);
    EXPECT_EQ(o.behaviours[0].param1, 0);
    Frames(o, 4);
    EXPECT_EQ(o.angle, direction == 1 ? 120 : -60);
  }
}

TEST_F(BehaviourTest, TetrisWithSmallFramesStopsAtNinety) {
  GameObject& o = Add(300, 200, {Make(BehaviourType::Tetris, 1, 1)});
  // 49 frames of 0.02 s are 0.98 s, which is still short of 90. The next frames clamp to exactly
  // 90 and never overshoot.
  Frames(o, 49, 0.02f);
  EXPECT_LT(o.angle, 90);
  for (int i = 0; i < 5; ++i) {
    Frame(o, 0.02f);
    EXPECT_LE(o.angle, 90);
  }
  EXPECT_EQ(o.angle, 90);
  EXPECT_EQ(o.behaviours[0].param1, 0);
}

TEST_F(BehaviourTest, TetrisStartsOnTheStepRandChoosesAndAgainLater) {
  int hit = 0;
  // The step rule makes one draw per step to decide on a start. On the start step it makes one
  // more draw, whose value modulo 2 gives the direction, and the replay above derives that value.
  const unsigned seed = SeedWithLateHit(100, 3, 3, 1000, &hit);
  SeedRandom(seed);
  for (int i = 0; i <= hit; ++i) Random();
  const int direction = Random() % 2;

  GameObject& o = Add(300, 200, {Make(BehaviourType::Tetris)});
  o.angle = 30;
  SeedRandom(seed);
  for (int i = 0; i < hit; ++i) {
    Step(o);
    ASSERT_EQ(o.behaviours[0].param1, 0);
  }
  // A start records the current angle in base and resets phase to 0.
  Step(o);
  const Behaviour& b = o.behaviours[0];
  EXPECT_EQ(b.param1, 1);
  EXPECT_EQ(b.param2, direction);
  EXPECT_FLOAT_EQ(b.base, 30);
  EXPECT_EQ(b.phase, 0);
  Frame(o);
  // While param1 is 1 the step rule starts nothing new. phase shows the one frame's 90 * 0.25 =
  // 22.5 degrees.
  Step(o);  // turning: no new start
  EXPECT_EQ(b.phase, 22.5f);
  EXPECT_EQ(b.param1, 1);
  Frames(o, 3);
  EXPECT_EQ(o.angle, direction == 1 ? 120 : -60);
  EXPECT_EQ(b.param1, 0);
  bool again = false;
  // A later start takes the finished angle as its new base.
  for (int i = 0; i < 2000 && !again; ++i) {
    Step(o);
    again = b.param1 == 1;
  }
  EXPECT_TRUE(again);
  EXPECT_EQ(b.base, direction == 1 ? 120 : -60);
}

// --- Pong ---------------------------------------------------------------------

struct PongCase {
  // In the bits, 1 means moving left and 2 means moving up. Other bits, such as 4, must pass
  // through unchanged.
  float x, y;
  int bits;
  float expectedX, expectedY;
  int expectedBits;
};

void PrintTo(const PongCase& c, std::ostream* out) {
  *out << "(" << c.x << ", " << c.y << ") bits " << c.bits;
}

class PongCases : public BehaviourTest, public testing::WithParamInterface<PongCase> {};

TEST_P(PongCases, BouncesInsideTheRectangle) {
  const PongCase& c = GetParam();
  GameObject& o = Add(c.x, c.y, {Make(BehaviourType::Pong, 0, 0, c.bits)});
  // The move is clamped to the rectangle 40..600 by 40..440. Reaching a side sets or clears that
  // axis's bit for the next frame.
  Frame(o, 0.5f);  // s = 20
  EXPECT_FLOAT_EQ(o.GetX(), c.expectedX);
  EXPECT_FLOAT_EQ(o.GetY(), c.expectedY);
  EXPECT_EQ(o.behaviours[0].param3, c.expectedBits);
}

INSTANTIATE_TEST_SUITE_P(Table, PongCases,
                         testing::Values(PongCase{300, 200, 0, 320, 220, 0},   // down-right at first
                                         PongCase{300, 200, 3, 280, 180, 3},   // up-left
                                         PongCase{590, 200, 0, 600, 220, 1},   // right wall
                                         PongCase{300, 430, 0, 320, 440, 2},   // bottom
                                         PongCase{590, 430, 0, 600, 440, 3},   // corner
                                         PongCase{50, 200, 1, 40, 220, 0},     // left wall
                                         PongCase{300, 50, 2, 320, 40, 0},     // top
                                         PongCase{50, 50, 3, 40, 40, 0},       // corner
                                         PongCase{580, 420, 0, 600, 440, 0},   // exactly at the limits
                                         PongCase{300, 200, 4 | 1, 280, 220, 5}));  // other bits stay

TEST_F(BehaviourTest, PongGoesRoundTheRectangle) {
  GameObject& o = Add(300, 200, {Make(BehaviourType::Pong)});
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  // 400 frames of 20 pixels are enough to touch all four sides, so the extremes equal the
  // rectangle's limits.
  for (int i = 0; i < 400; ++i) {
    Frame(o, 0.5f);
    minX = std::min(minX, o.GetX());
    maxX = std::max(maxX, o.GetX());
    minY = std::min(minY, o.GetY());
    maxY = std::max(maxY, o.GetY());
  }
  EXPECT_FLOAT_EQ(minX, 40);
  EXPECT_FLOAT_EQ(maxX, 600);
  EXPECT_FLOAT_EQ(minY, 40);
  EXPECT_FLOAT_EQ(maxY, 440);
}

// --- Effects ------------------------------------------------------------------

TEST_F(BehaviourTest, FadeOutFadesToDead) {
  GameObject& o = Add(300, 200, {WithSpeed(BehaviourType::FadeOut, 1000)});
  // alpha falls by 255 per second whatever the speed: 255 * 0.5 = 127.5.
  Frame(o, 0.5f);
  EXPECT_FLOAT_EQ(o.alpha, 127.5f);
  EXPECT_FALSE(o.dead);
  Frame(o, 0.5f);
  EXPECT_EQ(o.alpha, 0);
  EXPECT_TRUE(o.dead);
  GameObject& p = Add(300, 200, {Make(BehaviourType::FadeOut)});
  // Three seconds would go far below zero, but alpha is held at 0 and the object is marked dead.
  Frame(p, 3);
  EXPECT_EQ(p.alpha, 0);  // not below
  EXPECT_TRUE(p.dead);
}

TEST_F(BehaviourTest, GravityAndDampXActOnTheAccelerationPerStep) {
  GameObject& o = Add(300, 200, {Make(BehaviourType::Gravity), Make(BehaviourType::DampX)});
  o.acceleration = {10, 1};
  // Per step, Gravity adds 3.2 to acceleration.y (1 to 4.2 to 7.4) and DampX multiplies
  // acceleration.x by 0.98 (10 to 9.8 to 9.604).
  Step(o);
  EXPECT_FLOAT_EQ(o.acceleration.y, 4.2f);
  EXPECT_FLOAT_EQ(o.acceleration.x, 9.8f);
  Step(o);
  EXPECT_FLOAT_EQ(o.acceleration.y, 7.4f);
  EXPECT_FLOAT_EQ(o.acceleration.x, 9.604f);
  Frame(o);  // nothing per frame
  EXPECT_FLOAT_EQ(o.acceleration.y, 7.4f);
  // Sleeping behaviours skip their step rule, so the values stay.
  o.behaviours[0].sleeping = o.behaviours[1].sleeping = true;
  Step(o);
  EXPECT_FLOAT_EQ(o.acceleration.y, 7.4f);
  EXPECT_FLOAT_EQ(o.acceleration.x, 9.604f);
}

TEST_F(BehaviourTest, MoversDoNothingPerStep) {
  GameObject& o =
      Add(300, 200, {Make(BehaviourType::Left), Make(BehaviourType::XSwing, 900), Make(BehaviourType::Pong)});
  // Movers, swings and pong act only per frame, so a step leaves the position as it was.
  Step(o);
  EXPECT_FLOAT_EQ(o.GetX(), 300);
  EXPECT_FLOAT_EQ(o.GetY(), 200);
}

// --- Initialisation and sleeping ----------------------------------------------

TEST_F(BehaviourTest, ASleepingBehaviourIsStillInitialisedOnTheFirstFrame) {
  GameObject& o = Add(300, 200, {Sleeping(BehaviourType::XSwing, 900), Sleeping(BehaviourType::WrapX),
                                 Sleeping(BehaviourType::Swing8)});
  Frame(o);
  // The first frame initialises every behaviour, sleeping or not: base and param2 for xswing,
  // arming for wrapx, base2 for swing8.
  for (const Behaviour& b : o.behaviours) EXPECT_TRUE(b.initialised);
  EXPECT_FLOAT_EQ(o.behaviours[0].base, 300);
  EXPECT_EQ(o.behaviours[0].param2, 80);
  EXPECT_EQ(o.behaviours[1].param2, 1);
  EXPECT_FLOAT_EQ(o.behaviours[2].base2, 200);
  EXPECT_FLOAT_EQ(o.GetX(), 300);  // but it does not move
  EXPECT_EQ(o.behaviours[0].phase, 0);
}

TEST_F(BehaviourTest, InitialisationRunsOnlyOnce) {
  GameObject& o = Add(300, 200, {Make(BehaviourType::XSwing)});
  Frame(o);
  // A second frame does not initialise again: base stays 300, and with param1 0 the swing puts x
  // back at it.
  o.SetX(100);
  Frame(o);
  EXPECT_FLOAT_EQ(o.behaviours[0].base, 300);
  EXPECT_FLOAT_EQ(o.GetX(), 300);  // param1 0: back to its base
}

TEST_F(BehaviourTest, ASleepingBehaviourDoesNothingUntilWoken) {
  GameObject& o = Add(300, 200, {Sleeping(BehaviourType::Left)});
  Frames(o, 3);
  EXPECT_FLOAT_EQ(o.GetX(), 300);
  // Waking the behaviour takes effect on the next frame, which moves x by 10.
  o.SetBehaviourSleeping(BehaviourType::Left, false);
  Frame(o);
  EXPECT_FLOAT_EQ(o.GetX(), 290);
}

TEST_F(BehaviourTest, SleepingObjectsRunNoBehavioursInTheWorld) {
  GameObject& o = Add(300, 200, {Make(BehaviourType::Left)});
  o.sleeping = true;
  // The world skips a sleeping object entirely, even its first-frame initialisation.
  world.UpdateFrame(Dt);
  EXPECT_FLOAT_EQ(o.GetX(), 300);
  EXPECT_FALSE(o.behaviours[0].initialised);
  o.sleeping = false;
  world.UpdateFrame(Dt);
  EXPECT_FLOAT_EQ(o.GetX(), 290);
}

TEST_F(BehaviourTest, InitBehaviourSetsOnlyWhatItsTypeNeeds) {
  GameObject& o = Add(300, 200);
  Behaviour swoop = Make(BehaviourType::EagleSwoopRight);
  // InitBehaviour sets the speed by type: 120 for the swoops and 40 otherwise. It leaves
  // parameters and base as they are, and does not mark the behaviour initialised.
  InitBehaviour(swoop, world, o);
  EXPECT_FLOAT_EQ(swoop.speed, 120);
  Behaviour left = Make(BehaviourType::Left, 1, 2, 3);
  InitBehaviour(left, world, o);
  EXPECT_FLOAT_EQ(left.speed, 40);
  EXPECT_EQ(left.param2, 2);
  EXPECT_EQ(left.base, 0);
  EXPECT_FALSE(left.initialised);  // marking is the frame rule's part
  Behaviour wrap = Make(BehaviourType::WrapY, 0, 1);
  // Below WrapY's 560 at initialisation, the wrap starts disarmed, so the param2 of 1 passed in is
  // overwritten with 0.
  o.SetY(561);
  InitBehaviour(wrap, world, o);
  EXPECT_EQ(wrap.param2, 0);
}

}  // namespace
}  // namespace stackraid
