// New files of a numbered series, never in the place of one that is there.
#include "text/NumberedFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "text/TestDirectory.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

struct SeriesCase {
  std::vector<std::string> present;  // files with the text "there"; a name ending in "/" is a directory
  std::string created;
};

TEST(NumberedFilesTest, TheNextNumberIsOneMoreThanTheHighestOfAnyLength) {
  const std::string thirtyNines(30, '9');
  const SeriesCase cases[] = {
      {{}, "shot1.tga"},
      {{"shot1.tga", "shot7.tga", "shot3.tga"}, "shot8.tga"},
      {{"shot999999999.tga"}, "shot1000000000.tga"},
      // More digits than any integer type holds are still a number.
      {{"shot999999999.tga", "shot1000000000.tga"}, "shot1000000001.tga"},
      {{"shot" + thirtyNines + ".tga", "shot5.tga"}, "shot1" + std::string(30, '0') + ".tga"},
      {{"shot0009.tga", "shot0.tga"}, "shot10.tga"},
      // Names outside the series count for nothing.
      {{"shot.tga", "shotx.tga", "shot-4.tga", "shot+4.tga", "shot 4.tga", "shot4.png", "xshot9.tga", "shot9.tga.bak",
        "Shot9.tga"},
       "shot1.tga"},
      // Whatever takes a name, a directory too, takes its number.
      {{"shot4.tga/"}, "shot5.tga"},
  };
  for (const SeriesCase& test : cases) {
    test::TestDirectory dir;
    for (const std::string& name : test.present) {
      if (name.ends_with("/")) {
        dir.MakeDirectory(name);
      } else {
        dir.MakeFile(name, "there");
      }
    }
    const std::string path = CreateNextNumberedFile(dir.PathOf("shot"), ".tga");
    const std::string context = ::testing::PrintToString(test.present);
    EXPECT_EQ(path, dir.PathOf(test.created)) << context;
    EXPECT_TRUE(fs::is_regular_file(path)) << context;
    EXPECT_EQ(fs::file_size(path), 0u) << context;
    for (const std::string& name : test.present) {
      if (!name.ends_with("/")) EXPECT_EQ(dir.Contents(name), "there") << name;
    }
  }
}

// A file that appears between two new files of the series, made by someone
// else, is left alone: the second one comes after it. A link there, even to
// nowhere, is never followed.
TEST(NumberedFilesTest, WhatAppearsBetweenTwoFilesIsLeftAlone) {
  test::TestDirectory dir;
  const std::string stem = dir.PathOf("shot");
  EXPECT_EQ(CreateNextNumberedFile(stem, ".tga"), dir.PathOf("shot1.tga"));
  dir.MakeFile("shot2.tga", "someone else's");
  EXPECT_EQ(CreateNextNumberedFile(stem, ".tga"), dir.PathOf("shot3.tga"));
  fs::create_symlink(dir.PathOf("target"), dir.PathOf("shot4.tga"));
  EXPECT_EQ(CreateNextNumberedFile(stem, ".tga"), dir.PathOf("shot5.tga"));
  EXPECT_EQ(dir.Contents("shot2.tga"), "someone else's");
  EXPECT_FALSE(fs::exists(dir.PathOf("target")));
}

TEST(NumberedFilesTest, NoFileWhereNoneCanBeMade) {
  test::TestDirectory dir;
  EXPECT_EQ(CreateNextNumberedFile(dir.PathOf("missing/shot"), ".tga"), "");
  EXPECT_TRUE(fs::is_empty(dir.Path()));
}

}  // namespace
}  // namespace corvane
