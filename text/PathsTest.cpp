/*
 * Tests the path helpers against real directories and fixed tables. ListFilesTest builds a small
 * tree in a TestDirectory, and ListFilesHereTest also moves the working directory into it, so
 * relative patterns and patterns without a separator can be checked. The directory gives its
 * entries in its own order, so lists are sorted before they are compared. The pure string
 * functions are checked in one table of computed and expected values, and file names through a
 * parameterized suite whose cases print with escaped bytes.
 */
#include "text/Paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "text/TestDirectory.h"

namespace corvane {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> list) {
  std::sort(list.begin(), list.end());
  return list;
}

// A directory with two text files, another file, a directory and a directory
// whose name matches "*.txt".
class ListFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp fails the test before any file is made.
    ASSERT_FALSE(dir.Path().empty());
    dir.MakeFile("level1.txt", "1");
    dir.MakeFile("level2.txt", "2");
    dir.MakeFile("notes.md", "n");
    // The listing of "*" below expects sub to exist as a directory.
    dir.MakeFile("sub/inner.txt", "i");
    // This directory matches "*.txt", so whether it appears shows that includeDirectories, and not
    // the pattern, decides.
    dir.MakeDirectory("folder.txt");
  }

  test::TestDirectory dir;
};

TEST_F(ListFilesTest, KeepsTheDirectoryPartAsWritten) {
  // The prefix comes back exactly as written with either separator, though only "/" reaches
  // opendir.
  for (const std::string separator : {"\\", "/"}) {
    const std::string prefix = dir.Path() + separator;
    std::vector<std::string> list;
    ListFiles(prefix + "*.txt", list, false, false);
    EXPECT_EQ(Sorted(list), (std::vector<std::string>{prefix + "level1.txt", prefix + "level2.txt"}));
  }
}

TEST_F(ListFilesTest, ListsDirectoriesOnRequestButNeverDots) {
  const std::string prefix = dir.Path() + "\\";
  std::vector<std::string> list;
  ListFiles(prefix + "*.txt", list, true, false);
  EXPECT_EQ(Sorted(list), (std::vector<std::string>{prefix + "folder.txt", prefix + "level1.txt",
                                                    prefix + "level2.txt"}));
  // clearFirst drops the three earlier results, and "*" now also catches notes.md and the sub
  // directory.
  ListFiles(prefix + "*", list, true, true);
  EXPECT_EQ(Sorted(list),
            (std::vector<std::string>{prefix + "folder.txt", prefix + "level1.txt",
                                      prefix + "level2.txt", prefix + "notes.md", prefix + "sub"}));
  // The directory holds no names that begin with a dot, and "." and ".." are skipped, so ".*"
  // finds nothing and the cleared list stays empty.
  ListFiles(prefix + ".*", list, true, true);
  EXPECT_EQ(list, std::vector<std::string>{});
}

TEST_F(ListFilesTest, AppendsUnlessToldToClear) {
  const std::string prefix = dir.Path() + "/";
  std::vector<std::string> list{"kept"};
  // "kept" stays first because without clearFirst the new paths are appended.
  ListFiles(prefix + "level1.*", list, false, false);
  EXPECT_EQ(list, (std::vector<std::string>{"kept", prefix + "level1.txt"}));
  ListFiles(prefix + "level?.txt", list, false, true);
  EXPECT_EQ(Sorted(list), (std::vector<std::string>{prefix + "level1.txt", prefix + "level2.txt"}));
  // A directory that cannot be opened adds nothing and leaves the earlier entries.
  ListFiles(prefix + "missing/*.txt", list, false, false);
  EXPECT_EQ(list.size(), 2u);
  // clearFirst empties the list even though the directory cannot be opened.
  ListFiles(prefix + "missing/*.txt", list, false, true);
  EXPECT_TRUE(list.empty());
}

// Runs a test from inside the test directory and goes back afterwards.
class ListFilesHereTest : public ListFilesTest {
 protected:
  void SetUp() override {
    ListFilesTest::SetUp();
    // The previous working directory is restored in TearDown, which runs before the fixture and
    // its TestDirectory are destroyed.
    previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
  }
  void TearDown() override { std::filesystem::current_path(previous); }

  std::filesystem::path previous;
};

TEST_F(ListFilesHereTest, RelativePatternKeepsItsDirectoryPart) {
  std::vector<std::string> list;
  // A relative pattern keeps its own directory part with its backslash, and no current directory
  // is put in front.
  ListFiles("sub\\*.txt", list, false, true);
  EXPECT_EQ(list, std::vector<std::string>{"sub\\inner.txt"});
}

TEST_F(ListFilesHereTest, PatternWithoutDirectoryUsesTheCurrentOne) {
  // A pattern without any separator gets the getcwd result plus "/" as its prefix, so the expected
  // paths are absolute.
  const std::string prefix = std::filesystem::current_path().string() + "/";
  std::vector<std::string> list;
  ListFiles("level*.txt", list, false, true);
  EXPECT_EQ(Sorted(list), (std::vector<std::string>{prefix + "level1.txt", prefix + "level2.txt"}));
}

struct PathCase {
  std::string result;
  std::string expected;
};

TEST(PathFunctions, Table) {
  const PathCase cases[] = {
      {PathBefore("data\\level1.txt", '\\'), "data"},
      {PathBefore("a/b\\c", '\\'), "a/b"},
      {PathBefore("a\\b/c", '\\'), "a\\b"},  // "/" counts as well
      {PathBefore("file", '\\'), "file"},
      {PathBefore("a,b,c", ','), "a,b"},
      {PathBefore("a/b", ','), "a/b"},
      {PathAfter("data\\level1.txt", '\\'), "level1.txt"},
      {PathAfter("/home/x/ship.shp", '\\'), "ship.shp"},
      {PathAfter("file", '/'), "file"},
      {PathAfter("dir\\", '\\'), ""},
      {PathJoin("data", "x.txt", '\\'), "data\\x.txt"},
      {PathJoin("data\\", "x.txt", '\\'), "data\\x.txt"},
      {PathJoin("data/", "x.txt", '\\'), "data/x.txt"},
      {PathJoin("", "x.txt", '\\'), "x.txt"},
      {PathJoin("a", "b", ','), "a,b"},
      {StripExtension("data\\level3.txt"), "data\\level3"},
      {StripExtension("a.b.c"), "a.b"},
      {StripExtension("noext"), "noext"},
      {StripExtension("my.game/ship"), "my.game/ship"},  // a dot in a directory name is no extension
      {StripExtension("my.game\\ship.shp"), "my.game\\ship"},
      {ReplaceExtension("ship.shp", "bak"), "ship.bak"},
      {ReplaceExtension("ship", "shp"), "ship.shp"},
      {FileTitle("data\\level3.txt", '\\'), "level3"},
      {FileTitle("/home/my.game/customships/default.shp", '\\'), "default"},
      {FileTitle("level3", '\\'), "level3"},
  };
  // All results are computed when the table is built, so the index in the message is what
  // identifies a failing row.
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].result, cases[i].expected) << "case " << i;
  }
}

struct NameCase {
  std::string name;
  bool valid;
};

// Bytes outside printable ASCII are shown as numbers, keeping test names
// printable.
void PrintTo(const NameCase& c, std::ostream* out) {
  *out << '"';
  for (const char ch : c.name) {
    const auto byte = static_cast<unsigned char>(ch);
    // Bytes that cannot be printed are shown as a backslash and their decimal value; a tab, for
    // example, shows as \9.
    if (byte < 32 || byte > 126) {
      *out << "\\" << static_cast<int>(byte);
    } else {
      *out << ch;
    }
  }
  *out << '"';
}

class FileNameCases : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameCases, Validates) {
  EXPECT_EQ(IsValidFileName(GetParam().name), GetParam().valid);
}

// The byte above 127 must be accepted. The name built with an explicit length of 5 keeps its
// embedded NUL, which a plain literal would cut off.
INSTANTIATE_TEST_SUITE_P(
    Table, FileNameCases,
    testing::Values(NameCase{"My Ship", true}, NameCase{"...", true}, NameCase{".hidden", true},
                    NameCase{"Sch\xF6n", true}, NameCase{"", false}, NameCase{".", false},
                    NameCase{"..", false}, NameCase{"a\\b", false}, NameCase{"../x", false},
                    NameCase{"x/y", false}, NameCase{"a:b", false}, NameCase{"?", false},
                    NameCase{"a*", false}, NameCase{"say \"hi\"", false},
                    NameCase{"tab\tname", false}, NameCase{std::string("nul\0x", 5), false}));

}  // namespace
}  // namespace corvane
