#pragma once
// Running a real program in tests (the game, the examples): a program
// directory of its own, key scripts with a fixed frame time and seed, and
// reading its screenshots.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/ViewerListener.h"

extern char** environ;

namespace corvane::test {

namespace fs = std::filesystem;

// A signal sent to the running program once it has logged a line.
struct SignalAfter {
  std::string line;
  int signal = 0;
};

// How the program is started: in `directory` when one is given, without
// the environment variables named in `unset`, its standard error written to
// the file `errors` when one is given; and, with a viewer, `interrupt`'s
// signal sent when its line has arrived.
struct Launch {
  fs::path directory;
  std::vector<std::string> unset;
  fs::path errors;
  SignalAfter interrupt;
};

// This process's environment without the named variables.
inline std::vector<char*> EnvironmentWithout(const std::vector<std::string>& unset) {
  std::vector<char*> kept;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view variable(*entry);
    const std::string_view name = variable.substr(0, variable.find('='));
    bool removed = false;
    for (const std::string& gone : unset) removed = removed || name == gone;
    if (!removed) kept.push_back(*entry);
  }
  kept.push_back(nullptr);
  return kept;
}

// Runs the program as `launch` says and returns its exit status, or -1 when
// it did not exit (a crash, a signal it did not handle). A viewer listener
// given is kept reading while the program runs: the log socket holds only a
// few lines, and a program that logs more than that before anyone reads
// loses them.
inline int RunProgram(const std::string& program, const Launch& launch,
                      ViewerListener* viewer = nullptr) {
  std::vector<char> path(program.begin(), program.end());
  path.push_back('\0');
  char* argv[] = {path.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!launch.directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, launch.directory.c_str());
  if (!launch.errors.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, launch.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  }
  std::vector<char*> environment = EnvironmentWithout(launch.unset);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.data(), &actions, nullptr, argv, environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  bool signalled = launch.interrupt.signal == 0;
  for (;;) {
    const pid_t ended = waitpid(pid, &status, viewer ? WNOHANG : 0);
    if (ended == pid) break;
    if (ended != 0) return -1;
    viewer->WaitForLine("\x01never sent", 0.005);  // reads what arrives for a moment
    if (!signalled && viewer->WaitForLine(launch.interrupt.line, 0)) {
      kill(pid, launch.interrupt.signal);
      signalled = true;
    }
  }
  if (viewer) viewer->Received();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int RunProgram(const std::string& program, const fs::path& directory = {},
                      ViewerListener* viewer = nullptr) {
  return RunProgram(program, Launch{directory, {}, {}, {}}, viewer);
}

// A program directory of its own under `directory`: the built program, the
// configuration and the named plug-ins from beside it and, when asked, the
// media.
inline fs::path CopyProgram(const fs::path& program, const fs::path& directory,
                            std::initializer_list<const char*> plugins, bool withMedia = false) {
  fs::create_directory(directory);
  const fs::path built = program.parent_path();
  fs::copy_file(program, directory / program.filename());
  fs::copy_file(built / "corvane.cfg", directory / "corvane.cfg");
  for (const char* file : plugins) fs::copy_file(built / file, directory / file);
  if (withMedia) fs::copy(built / "media", directory / "media", fs::copy_options::recursive);
  return directory;
}

// A program directory of its own for running the program as a player does:
// the software renderer, the input, sound and music plug-ins and the media.
inline fs::path PlayingDirectory(const fs::path& program, const ViewerListener& viewer) {
  return CopyProgram(program, fs::path(viewer.Directory()) / "program",
                     {"render_soft.so", "input_plugin.so", "sound_plugin.so", "music_plugin.so"}, true);
}

// A data directory of its own under `directory`, copied from `content`:
// the asset project, definitions and levels, without saved ships or scores,
// so that what the game writes stays there.
inline fs::path ContentCopy(const fs::path& content, const fs::path& directory) {
  const fs::path copy = directory / "content";
  fs::create_directory(copy);
  fs::copy(content / "data", copy / "data", fs::copy_options::recursive);
  fs::copy_file(content / "Stackraid.assetproject", copy / "Stackraid.assetproject");
  return copy;
}

// Runs the program with a key script, a fixed frame time and seed.
inline int RunScripted(const std::string& program, const char* script, const Launch& launch,
                       ViewerListener* viewer = nullptr) {
  setenv("STACKRAID_FRAME_TIME", "0.02", 1);
  setenv("STACKRAID_SEED", "1", 1);
  setenv("STACKRAID_SCRIPT", script, 1);
  const int status = RunProgram(program, launch, viewer);
  for (const char* name : {"STACKRAID_FRAME_TIME", "STACKRAID_SEED", "STACKRAID_SCRIPT"}) unsetenv(name);
  return status;
}

inline int RunScripted(const std::string& program, const char* script, const fs::path& directory = {},
                       ViewerListener* viewer = nullptr) {
  return RunScripted(program, script, Launch{directory, {}, {}, {}}, viewer);
}

// A file's whole contents (empty when it cannot be read).
inline std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A 640 x 480 screenshot's 24-bit pixels, or nothing when the file is not one.
inline std::vector<uint8_t> ReadScreenshot(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return bytes.size() == 18u + 640 * 480 * 3 && bytes[16] == 24 ? bytes : std::vector<uint8_t>{};
}

// The pixel at (x, y) as 0xRRGGBB (rows are stored bottom-up as blue,
// green, red).
inline uint32_t ShotPixel(const std::vector<uint8_t>& shot, int x, int y) {
  const uint8_t* pixel = shot.data() + 18 + ((479 - y) * 640 + x) * 3;
  return uint32_t{pixel[2]} << 16 | uint32_t{pixel[1]} << 8 | pixel[0];
}

// How many pixels of the rectangle (left to right - 1, top to bottom - 1)
// pass the test, which takes 0xRRGGBB.
template <typename PixelTest>
int CountPixels(const std::vector<uint8_t>& shot, PixelTest test, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) count += test(ShotPixel(shot, x, y)) ? 1 : 0;
  return count;
}

// Pixels of the rectangle that are not black.
inline int Lit(const std::vector<uint8_t>& shot, int left, int top, int right, int bottom) {
  return CountPixels(shot, [](uint32_t rgb) { return rgb != 0; }, left, top, right, bottom);
}

// How many pixels in rows top to bottom - 1 have the colour.
inline int CountColourInRows(const std::vector<uint8_t>& shot, uint32_t rgb, int top, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < 640; ++x) count += ShotPixel(shot, x, y) == rgb;
  }
  return count;
}

}  // namespace corvane::test
