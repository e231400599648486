// The real program, built with AddressSanitizer, played headless for a
// short while (the menu, a wave, back, quit) with LeakSanitizer on, once
// with the software renderer alone and once with the GL renderer: at exit
// nothing of ours may be left unfreed, the plug-ins' statics included,
// which are unloaded with their libraries before the check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

#include "tests/support/ProgramTestSupport.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/ViewerListener.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane::test;

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(ProgramLeakTest, AScriptedRunLeavesNothingOfOursUnfreed) {
  const struct {
    const char* name;
    std::initializer_list<const char*> renderers;
  } runs[] = {
      {"soft", {"render_soft.so"}},
      {"gl", {"render_gl.so", "render_soft.so"}},
  };
  for (const auto& run : runs) {
    ViewerListener viewer;
    const fs::path program = CopyProgram(STACKRAID_PROGRAM, fs::path(viewer.Directory()) / "program", run.renderers,
                                         true);
    for (const char* plugin : {"input_plugin.so", "sound_plugin.so", "music_plugin.so"})
      fs::copy_file(fs::path(STACKRAID_PROGRAM).parent_path() / plugin, program / plugin);
    const fs::path content = ContentCopy(STACKRAID_CONTENT, viewer.Directory());
    const fs::path errors = fs::path(viewer.Directory()) / "errors.txt";
    // System libraries stay loaded to the end, so that what they keep is
    // theirs and named (see PinSystemLibraries.cpp).
    ScopedVariable preload("LD_PRELOAD", PIN_SYSTEM_LIBRARIES);
    ScopedVariable leaks("ASAN_OPTIONS", "detect_leaks=1");
    const int status = RunScripted((program / "stackraid").string(),
                                   "10 press C; 260 down Space; 330 up Space; 340 press Escape; 360 press Escape",
                                   Launch{content, {}, errors, {}}, &viewer);
    const std::string said = Contents(errors);
    EXPECT_EQ(said.find("LeakSanitizer"), std::string::npos) << run.name << ":\n" << said;
    EXPECT_EQ(status, 0) << run.name << ":\n" << said;
    // It played: the wave began.
    EXPECT_TRUE(viewer.WaitForLine("GSGame: wave 1", 0)) << run.name;
    fs::remove_all(program);
  }
}

}  // namespace
