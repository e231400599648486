// The real program, headless, with an asset project that names files it
// must not read: it starts, plays and ends as always, and says what it
// refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/ProgramTestSupport.h"
#include "tests/support/ViewerListener.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane::test;

void Replace(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// The blocks' picture and the fire sound name /dev/zero (climbing out of
// the program directory), the GUI picture a good image in a directory beside
// the program's and the data's: none of them is read, each refusal is named
// in the log, and the program starts and ends with exit code 0.
TEST(ProgramDataFilesTest, FilesOutsideTheProgramAndDataDirectoriesAreRefused) {
  ViewerListener viewer;
  const fs::path program = PlayingDirectory(STACKRAID_PROGRAM, viewer);
  const fs::path content = ContentCopy(STACKRAID_CONTENT, viewer.Directory());
  const fs::path beside = fs::path(viewer.Directory()) / "outside";
  fs::create_directory(beside);
  fs::copy_file(program / "media" / "gui.igf", beside / "gui.igf");

  const std::string zero = "../../../../../../../../../../../../dev/zero";
  std::ifstream in(content / "Stackraid.assetproject", std::ios::binary);
  std::string project((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  Replace(project, "File=\"media/blocks.tga\"", "File=\"" + zero + "\"");
  Replace(project, "File=\"media/sounds/fire.wav\"", "File=\"" + zero + "\"");
  Replace(project, "File=\"media/gui.igf\"", "File=\"../outside/gui.igf\"");
  std::ofstream(content / "Stackraid.assetproject", std::ios::binary) << project;

  EXPECT_EQ(RunScripted((program / "stackraid").string(), "20 press Escape", content, &viewer), 0);
  const std::string outside = " it lies outside the program and data directories\n";
  std::vector<std::string> refusals;
  for (const std::string& line : viewer.Received()) {
    if (line.find("it lies outside") != std::string::npos) refusals.push_back(line);
  }
  // Those three (the sound library is loaded first), and nothing the
  // project names inside.
  EXPECT_EQ(refusals, (std::vector<std::string>{
                          "[Warning]SoundPlugin::Init sound Fire: cannot load \"" + zero + "\":" + outside,
                          "[Error]Pixmill: Image Blocks: file " + zero + " refused:" + outside,
                          "[Error]Pixmill: Image GUI: file ../outside/gui.igf refused:" + outside}));
  fs::remove_all(program);
}

}  // namespace
