// The game's generator gives what its rules are written for.
#include "game/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace stackraid {
namespace {

// Every number from 0 to 32767 comes, nothing beyond; so a chance written
// "Random() % 10000 < 100" is the 400 in 32768 the rules were tuned with.
TEST(RandomTest, CoversExactlyTheRulesRange) {
  SeedRandom(11);
  std::vector<int> seen(RandomMax + 1, 0);
  int below = 0;
  const int draws = 32 * (RandomMax + 1);
  for (int i = 0; i < draws; ++i) {
    const int value = Random();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, RandomMax);
    ++seen[static_cast<size_t>(value)];
    below += value % 10000 < 100;
  }
  for (int count : seen) ASSERT_GT(count, 0);
  EXPECT_NEAR(static_cast<double>(below) / draws, 400.0 / 32768, 0.001);
}

TEST(RandomTest, TheSameSeedGivesTheSameNumbers) {
  SeedRandom(7);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(Random());
  SeedRandom(7);
  for (int value : first) EXPECT_EQ(Random(), value);
  SeedRandom(8);
  std::vector<int> other;
  for (int i = 0; i < 20; ++i) other.push_back(Random());
  EXPECT_NE(other, first);
}

}  // namespace
}  // namespace stackraid
