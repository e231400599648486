/*
 * Checks the XDG folder lookup and MakeUserFolder: one test fixes HOME and, for each case, both
 * XDG variables through ScopedVariable; the other builds a fresh tree under the temporary
 * directory.
 */
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/System.h"
#include "tests/support/ScopedVariable.h"

namespace platform {
namespace {

using corvane::test::ScopedVariable;

TEST(UserFoldersTest, FollowTheXdgVariablesOrFallBackUnderHome) {
  struct Case {
    const char* value;  // of XDG_DATA_HOME and XDG_CONFIG_HOME; null: unset
    const char* data;
    const char* config;
  };
  const Case cases[] = {
      {"/x/data", "/x/data/platform_system_tests/", "/x/data/platform_system_tests/"},
      {"/x/data/", "/x/data/platform_system_tests/", "/x/data/platform_system_tests/"},
      {nullptr, "/home/me/.local/share/platform_system_tests/", "/home/me/.config/platform_system_tests/"},
      {"", "/home/me/.local/share/platform_system_tests/", "/home/me/.config/platform_system_tests/"},
      // XDG says relative paths are to be ignored.
      {"relative/data", "/home/me/.local/share/platform_system_tests/", "/home/me/.config/platform_system_tests/"},
  };
  // With HOME fixed, each fall-back is a whole known path: for example, unset XDG_DATA_HOME gives
  // /home/me plus /.local/share, a slash, the program's name and a slash.
  const ScopedVariable home("HOME", "/home/me");
  for (const Case& c : cases) {
    const ScopedVariable data("XDG_DATA_HOME", c.value);
    const ScopedVariable config("XDG_CONFIG_HOME", c.value);
    EXPECT_EQ(UserDataFolder(), c.data) << (c.value ? c.value : "unset");
    EXPECT_EQ(UserConfigFolder(), c.config) << (c.value ? c.value : "unset");
  }
}

TEST(UserFoldersTest, MakesMissingFoldersForTheUserAlone) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "user-folders-test";
  // Removing the tree first leaves every level missing, so MakeUserFolder has to make each one.
  std::filesystem::remove_all(root);
  const std::string folder = (root / "share" / "game").string() + "/";
  ASSERT_TRUE(MakeUserFolder(folder));
  struct stat info {};
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  // Only the permission bits are compared, against the 0700 that MakeUserFolder passes to mkdir.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_TRUE(MakeUserFolder(folder));  // already there
  // A file where the folder should be is no folder.
  std::filesystem::remove_all(root / "share" / "game");
  // mkdir then fails with EEXIST, which MakeUserFolder tolerates, so only its closing stat and
  // S_ISDIR check turns the result false.
  std::fclose(std::fopen((root / "share" / "game").c_str(), "w"));
  EXPECT_FALSE(MakeUserFolder(folder));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace platform
