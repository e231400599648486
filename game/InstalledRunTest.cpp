// The game installed into a prefix of its own (cmake --install) and started
// the way the desktop starts it, headless, with the installed tree made
// read-only: what it writes lands in the user's folders, and the user's
// corvane.cfg is read over the shipped one.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/ProgramTestSupport.h"
#include "tests/support/ScopedVariable.h"

namespace {

namespace fs = std::filesystem;
using namespace corvane::test;

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every file, folder and link under the folder with its size and time.
std::map<std::string, std::uintmax_t> Snapshot(const fs::path& folder) {
  std::map<std::string, std::uintmax_t> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const fs::file_status status = entry.symlink_status();
    const std::uintmax_t size = fs::is_regular_file(status) ? entry.file_size() : 0;
    entries[entry.path().string()] = size ^ static_cast<std::uintmax_t>(
        fs::is_symlink(status) ? 0 : entry.last_write_time().time_since_epoch().count());
  }
  return entries;
}

// The width and height a PNG file's header gives, or 0 x 0.
std::pair<int, int> PngSize(const fs::path& path) {
  const std::string bytes = ReadText(path);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto at = [&](size_t offset) {
    int value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
    return value;
  };
  return {at(16), at(20)};
}

// The Exec line of the desktop file.
std::string ExecLine(const fs::path& desktopFile) {
  std::ifstream file(desktopFile);
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("Exec=", 0) == 0) return line.substr(5);
  }
  return {};
}

class InstalledRunTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/stackraid-installed-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    Shell("chmod -R u+w " + root_.string());
    fs::remove_all(root_);
  }
  fs::path root_;
};

TEST_F(InstalledRunTest, StartsFromTheLauncherAndWritesOnlyIntoTheUsersFolders) {
  const fs::path prefix = root_ / "prefix";
  ASSERT_EQ(Shell("'" CMAKE_COMMAND "' --install '" BUILD_FOLDER "' --prefix '" + prefix.string() + "' >/dev/null"), 0);

  // A Debian game's layout.
  const fs::path program = prefix / "lib/games/stackraid", data = prefix / "share/games/stackraid";
  for (const fs::path& file :
       {prefix / "games/stackraid", program / "stackraid", program / "render_gl.so", program / "render_soft.so",
        program / "input_plugin.so", program / "sound_plugin.so", program / "music_plugin.so", program / "corvane.cfg",
        program / "installed", program / "tracewell-viewer", program / "media/blocks.tga",
        data / "Stackraid.assetproject", data / "data/level1.txt", data / "customships/default.shp",
        prefix / "share/applications/stackraid.desktop", prefix / "share/man/man6/stackraid.6.gz"}) {
    EXPECT_TRUE(fs::exists(file)) << file;
  }
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const std::string sized = std::to_string(size) + "x" + std::to_string(size);
    EXPECT_EQ(PngSize(prefix / "share/icons/hicolor" / sized / "apps/stackraid.png"), std::make_pair(size, size));
  }

  // The user: a home of their own with the default data folder, and a
  // configuration folder named by XDG_CONFIG_HOME whose corvane.cfg asks
  // for a frame cap the game warns about.
  const fs::path home = root_ / "home", config = root_ / "config";
  fs::create_directories(config / "stackraid");
  std::ofstream(config / "stackraid/corvane.cfg") << "<CorvaneConfig><FrameCap>bogus</FrameCap></CorvaneConfig>\n";
  fs::create_directories(home);
  ASSERT_EQ(Shell("chmod -R a-w '" + prefix.string() + "'"), 0);
  const auto installed = Snapshot(prefix);

  const ScopedVariable homeVariable("HOME", home.c_str());
  const ScopedVariable dataVariable("XDG_DATA_HOME", nullptr);
  const ScopedVariable configVariable("XDG_CONFIG_HOME", config.c_str());
  const std::string path = (prefix / "games").string() + ":" + std::getenv("PATH");
  const ScopedVariable pathVariable("PATH", path.c_str());
  const ScopedVariable frameTime("STACKRAID_FRAME_TIME", "0.02");
  const ScopedVariable seed("STACKRAID_SEED", "1");
  // A screenshot of the menu; a ship of one block saved in the builder; in
  // the chooser a screenshot of the first ship, then two ships on: the new
  // one (after "default" and "manta"), which has no cannon and goes up, so
  // the game is over with a score for the table.
  const ScopedVariable script("STACKRAID_SCRIPT",
                              "10 press F3;"
                              "20 press S; 30 move 172 232; 31 press MouseLeft;"
                              "40 move 600 30; 41 press MouseLeft; 45 type mine; 50 move 500 30; 51 press MouseLeft;"
                              "60 press Escape; 70 press P; 80 press F3; 85 press Right; 90 press Right;"
                              "100 press Enter; 380 press Enter; 400 press Escape");
  const std::string exec = ExecLine(prefix / "share/applications/stackraid.desktop");
  ASSERT_EQ(exec, "stackraid");
  const fs::path errors = root_ / "errors.txt";
  ASSERT_EQ(Shell("cd / && " + exec + " /logfile:Renderer.Full 2>'" + errors.string() + "'"), 0) << ReadText(errors);

  const fs::path user = home / ".local/share/stackraid";
  const std::vector<uint8_t> menu = ReadScreenshot(user / "shot1.tga");
  const std::vector<uint8_t> chooser = ReadScreenshot(user / "shot2.tga");
  ASSERT_FALSE(menu.empty());
  ASSERT_FALSE(chooser.empty());
  EXPECT_GT(Lit(menu, 0, 0, 640, 120), 500) << "the title";
  EXPECT_GT(Lit(chooser, 280, 200, 360, 280), 100) << "the shipped default ship, listed first";
  EXPECT_EQ(fs::file_size(user / "customships/mine.shp"), 12u + 16) << "one cell";
  EXPECT_EQ(ReadText(user / "highscores.txt"), "0 1\n");
  EXPECT_FALSE(ReadText(user / "log.txt").empty()) << "the renderer's set-up on its channel";
  EXPECT_NE(ReadText(errors).find("FrameCap \"bogus\""), std::string::npos) << "the user's corvane.cfg";
  EXPECT_EQ(Snapshot(prefix), installed) << "nothing written into the installed tree";
}

}  // namespace
