// The high-score table and its file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/GameTestSupport.h"
#include "game/HighScores.h"
#include "tests/support/ViewerListener.h"
#include "text/TestDirectory.h"

namespace stackraid {
namespace {

namespace fs = std::filesystem;

// Returns the file's bytes unchanged; a missing file gives an empty string.
std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Builds over-long tables such as the eleven identical lines of the eleven_entries case.
std::string Repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

// Each test runs inside a fresh TestDirectory, so the highscores.txt that Load and Save use lands
// there. dir is declared before inDirectory, so the folder exists before the working directory
// moves into it.
class HighScoresTest : public testing::Test {
 protected:
  // An empty path means the scratch folder was not made; the test stops before touching any file.
  void SetUp() override { ASSERT_FALSE(dir.Path().empty()); }
  corvane::test::TestDirectory dir;
  test::WorkingDirectory inDirectory{dir.Path()};
};

// Trace: 100 gives [100]; 300 goes in front; the second 100 goes after the first at 2. The seven
// 200s fill the table to ten. 50 is below all ten, so -1. 150 goes after the 200s at 8, and the
// 100 of wave 2 falls off the end.
TEST_F(HighScoresTest, KeepsTheTenBestBestFirstAfterEqualOnes) {
  HighScores table;
  EXPECT_EQ(table.Add(100, 1), 0);
  EXPECT_EQ(table.Add(300, 3), 0);
  EXPECT_EQ(table.Add(100, 2), 2) << "after the equal score already there";
  for (int i = 0; i < 7; ++i) table.Add(200, 2);
  ASSERT_EQ(table.Entries().size(), 10u);
  EXPECT_EQ(table.Add(50, 1), -1);
  EXPECT_EQ(table.Add(150, 4), 8);
  EXPECT_EQ(table.Entries().size(), 10u);
  EXPECT_EQ(table.Entries().front(), (HighScore{300, 3}));
  EXPECT_EQ(table.Entries()[8], (HighScore{150, 4}));
  EXPECT_EQ(table.Entries().back(), (HighScore{100, 1})) << "the later 100 dropped off";
}

// Score 0 is allowed, since only negatives are refused. After the rename no "highscores.txt.new"
// may remain.
TEST_F(HighScoresTest, SavedAndLoadedAgain) {
  HighScores table;
  table.Add(1234567, 12);
  table.Add(0, 1);
  ASSERT_TRUE(table.Save());
  EXPECT_EQ(ReadText("highscores.txt"), "1234567 12\n0 1\n");
  EXPECT_EQ(HighScores::Load().Entries(), table.Entries());
  EXPECT_FALSE(fs::exists("highscores.txt.new"));
}

TEST_F(HighScoresTest, NoFileIsAnEmptyTable) { EXPECT_TRUE(HighScores::Load().Entries().empty()); }

struct DamagedCase {
  const char* name;
  std::string text;
};

class DamagedHighScores : public HighScoresTest, public testing::WithParamInterface<DamagedCase> {};

// The listener captures the log, so exactly one warning naming the file is required. The damaged
// file must move aside with its bytes unchanged.
TEST_P(DamagedHighScores, AreSetAsideWithAWarning) {
  corvane::test::ViewerListener viewer;
  ASSERT_TRUE(viewer.IsListening());
  dir.MakeFile("highscores.txt", GetParam().text);
  EXPECT_TRUE(HighScores::Load().Entries().empty());
  EXPECT_FALSE(fs::exists("highscores.txt"));
  EXPECT_EQ(ReadText("highscores.txt.damaged"), GetParam().text);
  const std::vector<std::string> lines = viewer.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("highscores.txt is damaged"), std::string::npos);
}

// Each case breaks one rule that Parse checks; the last lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedHighScores,
    testing::Values(DamagedCase{"words", "lots of points\n"}, DamagedCase{"one_number", "100\n"},
                    DamagedCase{"three_numbers", "100 2 3\n"}, DamagedCase{"negative_score", "-5 1\n"},
                    DamagedCase{"wave_zero", "5 0\n"}, DamagedCase{"too_large", "99999999999 1\n"},
                    DamagedCase{"not_best_first", "10 1\n20 1\n"},
                    DamagedCase{"eleven_entries", Repeated("9 1\n", 11)},
                    DamagedCase{"binary", std::string("\x00\xFF\x10 1\n", 6)}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

// CRLF ends are stripped and empty lines skipped, so neither counts as damage.
TEST_F(HighScoresTest, CarriageReturnsAndBlankLinesAreFine) {
  dir.MakeFile("highscores.txt", "300 2\r\n\r\n100 1\r\n");
  EXPECT_EQ(HighScores::Load().Entries(), (std::vector<HighScore>{{300, 2}, {100, 1}}));
}

TEST_F(HighScoresTest, ASaveThatCannotFinishKeepsTheOldTable) {
  dir.MakeFile("highscores.txt", "5 1\n");
  HighScores table;
  for (int i = 0; i < 10; ++i) table.Add(1000000 + i, 12);
  // A file-size limit below the new table's size: the write comes up short.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // SIGXFSZ is ignored so that going past the limit makes the write fail instead of killing the
  // test process.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = old;
  // Ten lines of "100000i 12\n" make 110 bytes, so a 20-byte soft limit cuts the write short.
  limit.rlim_cur = 20;
  setrlimit(RLIMIT_FSIZE, &limit);
  const bool saved = table.Save();
  // The limit and the handler are restored before any EXPECT, so a failing check cannot leave them
  // lowered for later tests.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(saved);
  // The failed save must leave the old file as it was and no temporary file behind.
  EXPECT_EQ(ReadText("highscores.txt"), "5 1\n");
  EXPECT_FALSE(fs::exists("highscores.txt.new"));
}

}  // namespace
}  // namespace stackraid
