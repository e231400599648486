#pragma once
// Shared by the plug-in loading tests. Each scenario's test program lies in
// a directory of its own, next to exactly the libraries the scenario needs:
// the test renderer library under the names the application looks for.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/Environment.h"
#include "app/SilentPlugins.h"
#include "app/TestApp.h"
#include "platform/System.h"
#include "render/common/IRenderer2d.h"
#include "tests/support/RecordingRenderer.h"

namespace corvane::test {

class ChainApp : public TestApp {
 public:
  using CTesselApp2d::ReadConfiguration;

  // The libraries the application tried, in order: the console lines of the
  // switches that named one.
  std::vector<std::string> Attempts() {
    std::vector<std::string> attempts;
    for (const std::string& line : GetConsole().Lines()) {
      if (line.starts_with("Switch") && !line.ends_with(" (null)")) attempts.push_back(line);
    }
    return attempts;
  }
};

// A fresh application per test; the plug-ins go as at the end of a run, so
// no library stays loaded into the next test.
class PluginChainTest : public ::testing::Test {
 protected:
  void SetUp() override { app.GetDispatcher().AddListener(&commands); }
  void TearDown() override { app.ShutDown(); }

  bool Create() { return app.Create(0x100c0000, 640, 480, 16, "Stackraid", 0, 106, 0); }

  std::vector<int> CommandTypes() const {
    std::vector<int> types;
    for (const AppCommand& command : commands.commands) types.push_back(command.type);
    return types;
  }

  CommandRecorder commands;  // outlives the application, which may still dispatch
  ChainApp app;
};

// A configuration file of its own for each test.
class ConfigFile {
 public:
  explicit ConfigFile(const char* text) {
    char pattern[] = "/tmp/corvane-cfg-XXXXXX";
    int fd = mkstemp(pattern);
    EXPECT_GE(fd, 0);
    if (fd >= 0) close(fd);
    path_ = pattern;
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~ConfigFile() { std::remove(path_.c_str()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The object the named test library of the program directory hands out
// while the library is loaded; null when it is not loaded.
inline IRenderer2d* LoadedRenderer(const char* file) {
  void* handle = dlopen(platform::LibraryPathFor(file).c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return nullptr;
  auto getInterface = reinterpret_cast<void* (*)()>(dlsym(handle, "GetInterface"));
  auto* renderer = getInterface ? static_cast<IRenderer2d*>(getInterface()) : nullptr;
  dlclose(handle);
  return renderer;
}

inline bool IsLoaded(const char* file) { return LoadedRenderer(file) != nullptr; }

inline RecordingRenderer* Recording(IRenderer2d* renderer) { return static_cast<RecordingRenderer*>(renderer); }

inline IService* RegisteredService(const char* name) { return ProgramEnvironment().GetService(name); }

// What every scenario without sound, music and input libraries ends with.
inline void ExpectSilentAudioAndNoInput(const CTesselApp2d& app) {
  EXPECT_EQ(app.GetSound(), &SilentSound());
  EXPECT_EQ(RegisteredService("Sound"), SilentSound().GetService());
  EXPECT_EQ(app.GetMusic(), &SilentMusic());
  EXPECT_EQ(RegisteredService("Music"), &SilentMusic());
  EXPECT_EQ(app.GetInput(), nullptr);
  EXPECT_EQ(RegisteredService("Input"), nullptr);
}

// The libraries tried when the accelerated renderer cannot be used.
inline const std::vector<std::string> RendererFallBackAttempts = {"SwitchRenderer render_gl.so",
                                                                  "SwitchRenderer render_soft.so"};
// The same, when the software renderer could be used but none of the sound,
// input and music libraries.
inline const std::vector<std::string> FullFallBackAttempts = {
    "SwitchRenderer render_gl.so", "SwitchRenderer render_soft.so", "SwitchSound sound_plugin.so",
    "SwitchInput input_plugin.so", "SwitchMusic music_plugin.so",   "SwitchMusic ogg_music_plugin.so"};

}  // namespace corvane::test
