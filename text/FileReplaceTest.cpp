// A file replaced only by a whole new one.
#include "text/FileReplace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "text/TestDirectory.h"

namespace corvane {
namespace {

// Reads the whole file as raw bytes, so the checks below compare exact contents.
std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Returns true only when Write reports every byte written, so a short write makes the callback
// report failure.
bool WriteText(DiskFile& file, const std::string& text) {
  return file.Write(text.data(), static_cast<uint32_t>(text.size())) == text.size();
}

TEST(FileReplaceTest, AWholeWriteTakesTheOldFilesPlace) {
  test::TestDirectory dir;
  const std::string path = dir.MakeFile("table.txt", "old\n");
  EXPECT_TRUE(ReplaceFileWhole(path, [](DiskFile& file) { return WriteText(file, "new\n"); }));
  EXPECT_EQ(ReadText(path), "new\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST(FileReplaceTest, AFailedWriteLeavesTheOldFileAndNoPartOfTheNew) {
  test::TestDirectory dir;
  const std::string path = dir.MakeFile("table.txt", "old\n");
  EXPECT_FALSE(ReplaceFileWhole(path, [](DiskFile& file) {
    // Part of the text reaches the .new file before the callback fails, so the checks below show
    // that the partial file is removed and the old one is kept.
    WriteText(file, "half");
    return false;
  }));
  EXPECT_EQ(ReadText(path), "old\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST(FileReplaceTest, AFileThatCannotBeMadeChangesNothing) {
  test::TestDirectory dir;
  // With no such directory the new file cannot be opened, so the call returns false and nothing is
  // created.
  EXPECT_FALSE(ReplaceFileWhole(dir.Path() + "/missing/table.txt", [](DiskFile&) { return true; }));
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/missing"));
}

}  // namespace
}  // namespace corvane
