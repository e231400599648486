/*
 * Drives the timer with a test clock whose value each test sets by hand, so application, lap and
 * absolute times can be checked exactly. Each test starts with the clock at 100 and a reset, so
 * application time counts from 100. Each test ends by restoring the platform clock.
 */
#include "app/HighResTimer.h"

#include <gtest/gtest.h>

#include "platform/System.h"

namespace corvane {
namespace {

namespace cmd = timer_command;

double clockNow = 0;  // the test clock, in seconds
double TestClock() { return clockNow; }

class HighResTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clockNow = 100;
    // Installing a source also reinitialises the timer state, which clears any stop left by an
    // earlier test.
    SetHighResClockSource(&TestClock);
    HighResTimer(cmd::Reset);
  }
  void TearDown() override { SetHighResClockSource(nullptr); }

  static double ApplicationTime() { return HighResTimer(cmd::ApplicationTime); }
};

TEST_F(HighResTimerTest, ResetStartsApplicationTimeAtZero) {
  clockNow = 102.5;
  EXPECT_EQ(ApplicationTime(), 2.5);
  EXPECT_EQ(HighResTimer(cmd::Reset), 0);
  EXPECT_EQ(ApplicationTime(), 0);
  clockNow = 103;
  EXPECT_EQ(ApplicationTime(), 0.5);
}

TEST_F(HighResTimerTest, StopFreezesApplicationTimeAndStartResumesWithoutAJump) {
  clockNow = 102.5;
  EXPECT_EQ(HighResTimer(cmd::Stop), 0);
  clockNow = 110;
  EXPECT_EQ(ApplicationTime(), 2.5);

  EXPECT_EQ(HighResTimer(cmd::Start), 0);
  EXPECT_EQ(ApplicationTime(), 2.5);
  clockNow = 111;
  EXPECT_EQ(ApplicationTime(), 3.5);
}

TEST_F(HighResTimerTest, StartOnARunningTimerKeepsItsTime) {
  clockNow = 102;
  HighResTimer(cmd::Start);
  // Start on a timer that is not stopped leaves base at 100, so a clock reading of 102 still gives
  // 2.
  EXPECT_EQ(ApplicationTime(), 2);
}

TEST_F(HighResTimerTest, AdvanceAddsATenthOfASecondOnlyWhileStopped) {
  clockNow = 102;
  HighResTimer(cmd::Stop);
  EXPECT_EQ(HighResTimer(cmd::Advance), 0);
  HighResTimer(cmd::Advance);
  // Two advances move the frozen stop time from 102 to 102.2; EXPECT_NEAR allows for the sum of
  // tenths not being exact.
  EXPECT_NEAR(ApplicationTime(), 2.2, 1e-9);

  HighResTimer(cmd::Start);
  EXPECT_NEAR(ApplicationTime(), 2.2, 1e-9);
  HighResTimer(cmd::Advance);
  EXPECT_NEAR(ApplicationTime(), 2.2, 1e-9);
  clockNow = 103;
  EXPECT_NEAR(ApplicationTime(), 3.2, 1e-9);
}

TEST_F(HighResTimerTest, AbsoluteTimeReadsTheClockEvenWhileStopped) {
  clockNow = 102;
  EXPECT_EQ(HighResTimer(cmd::AbsoluteTime), 102);
  HighResTimer(cmd::Stop);
  clockNow = 107;
  EXPECT_EQ(HighResTimer(cmd::AbsoluteTime), 107);
}

TEST_F(HighResTimerTest, LapTimeIsTheTimeSinceTheLastLap) {
  clockNow = 101.5;
  EXPECT_EQ(HighResTimer(cmd::LapTime), 1.5);
  clockNow = 102;
  EXPECT_EQ(HighResTimer(cmd::LapTime), 0.5);

  HighResTimer(cmd::Stop);
  clockNow = 105;
  EXPECT_EQ(HighResTimer(cmd::LapTime), 0) << "now is the stop time while stopped";
  HighResTimer(cmd::Start);
  clockNow = 106;
  // Start set the lap mark to the real clock, 105, so one second later the lap is 1.
  EXPECT_EQ(HighResTimer(cmd::LapTime), 1);
}

class HighResTimerRejectTest : public HighResTimerTest, public ::testing::WithParamInterface<int> {};

// Reinitialise returns -1 just like an unknown command, so it shares these cases.
TEST_P(HighResTimerRejectTest, AnswersMinusOne) { EXPECT_EQ(HighResTimer(GetParam()), -1); }

INSTANTIATE_TEST_SUITE_P(Commands, HighResTimerRejectTest, ::testing::Values(cmd::Reinitialise, 8, -1, 100));

TEST(HighResTimerDefault, ReadsTheMonotonicClock) {
  SetHighResClockSource(nullptr);
  double before = platform::MonotonicSeconds();
  double now = HighResTimer(cmd::AbsoluteTime);
  double after = platform::MonotonicSeconds();
  // The default clock is read between two direct readings of the same platform clock, so its
  // result must fall between them.
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

}  // namespace
}  // namespace corvane
