/*
 * Checks the name-to-path rules, loading a test plug-in through an upper-case .DLL name and
 * calling its export, and the null results and error text for a missing library, an empty name and
 * an unknown symbol.
 */
#include <gtest/gtest.h>

#include "platform/System.h"

namespace platform {
namespace {

TEST(LibraryTest, PathsForLibraryNames) {
  const std::string dir = ProgramDirectory();
  struct Case {
    const char* name;
    std::string path;
  };
  // A .dll that is not at the end stays, and the bare name dll is shorter than the four-character
  // suffix, so it only gets the program directory.
  const Case cases[] = {
      {"render_gl.so", dir + "render_gl.so"},
      {"render_gl.dll", dir + "render_gl.so"},
      {"Sound_Plugin.DLL", dir + "Sound_Plugin.so"},
      {"plugins\\input.Dll", "plugins/input.so"},
      {"/opt/x/music.dll", "/opt/x/music.so"},
      {"./local.dll.txt", "./local.dll.txt"},
      {"dll", dir + "dll"},
  };
  for (const Case& c : cases) EXPECT_EQ(LibraryPathFor(c.name), c.path) << c.name;
}

TEST(LibraryTest, PluginIsLoadedThroughItsDllName) {
  Library* library = LoadLibrary("platform_test_plugin.DLL");
  ASSERT_NE(library, nullptr) << LibraryError();
  auto answer = reinterpret_cast<int (*)()>(GetProcAddress(library, "PlatformTestAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  // A failed lookup returns null and leaves a reason that names the symbol.
  EXPECT_EQ(GetProcAddress(library, "NoSuchExport"), nullptr);
  EXPECT_NE(LibraryError().find("NoSuchExport"), std::string::npos) << LibraryError();
  FreeLibrary(library);
}

TEST(LibraryTest, MissingLibraryGivesNullAndTheReason) {
  EXPECT_EQ(LoadLibrary("no_such_plugin.dll"), nullptr);
  // The reason must name the rewritten .so file, showing the name was converted before dlopen
  // tried it.
  EXPECT_NE(LibraryError().find("no_such_plugin.so"), std::string::npos) << LibraryError();
  EXPECT_EQ(LoadLibrary(""), nullptr);
  EXPECT_FALSE(LibraryError().empty());
}

}  // namespace
}  // namespace platform
