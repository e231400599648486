#pragma once
// For the sound and music library tests: WAV files, an asset project naming
// them, and a plug-in library loaded from the program directory.
#include <SDL_mixer.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetManager.h"
#include "platform/System.h"

namespace corvane::test {

// SDL_mixer and the decoder libraries it pulls in keep a few allocations in
// their globals, which look leaked once the libraries are unloaded with the
// last plug-in. The test programs link the mixer themselves, as it stays
// loaded in a program that uses it, so only leaks of our own show.
inline const SDL_version* const linkedMixerVersion = Mix_Linked_Version();

// An 8-bit mono PCM WAV file at 8000 Hz: a quiet square wave lasting the
// given time.
inline std::string MakeWav(int milliseconds) {
  const uint32_t samples = static_cast<uint32_t>(milliseconds) * 8;
  std::string wav;
  auto text = [&wav](const char* chars) { wav.append(chars, 4); };
  auto number = [&wav](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  text("RIFF");
  number(36 + samples, 4);
  text("WAVE");
  text("fmt ");
  number(16, 4);
  number(1, 2);     // PCM
  number(1, 2);     // mono
  number(8000, 4);  // samples per second
  number(8000, 4);  // bytes per second
  number(1, 2);     // bytes per sample
  number(8, 2);     // bits per sample
  text("data");
  number(samples, 4);
  for (uint32_t i = 0; i < samples; ++i) wav.push_back(static_cast<char>((i / 20) % 2 ? 0x90 : 0x70));
  return wav;
}

// A directory of media inside the program directory (where the libraries
// look for the files an asset project names), removed with the object.
class AudioFiles {
 public:
  AudioFiles() : name_("audio-fixture-" + std::to_string(::getpid())) {
    std::filesystem::create_directories(platform::ProgramDirectory() + name_);
  }
  ~AudioFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(platform::ProgramDirectory() + name_, ignored);
  }
  AudioFiles(const AudioFiles&) = delete;
  AudioFiles& operator=(const AudioFiles&) = delete;

  // Writes a file; returns its name as an asset project gives it: relative
  // to the program directory, with the Windows-style separator of the data.
  std::string Write(const std::string& file, const std::string& contents) const {
    std::ofstream(platform::ProgramDirectory() + name_ + "/" + file, std::ios::binary) << contents;
    return name_ + "\\" + file;
  }

  // Makes a FIFO; returns its name as Write does.
  std::string MakeFifo(const std::string& file) const {
    ::mkfifo((platform::ProgramDirectory() + name_ + "/" + file).c_str(), 0600);
    return name_ + "\\" + file;
  }

  // Loads an asset project whose Sound group holds the (name, file) pairs;
  // an empty file leaves out the "File" attribute.
  bool LoadSounds(CAssetManager& assets, const std::vector<std::pair<std::string, std::string>>& sounds) const {
    std::string project = "<AssetProject><AssetGroup Type=\"Sound\">";
    for (const auto& [name, file] : sounds) {
      project += "<Sound Name=\"" + name + "\"" + (file.empty() ? "" : " File=\"" + file + "\"") + "/>";
    }
    project += "</AssetGroup></AssetProject>";
    Write("test.assetproject", project);
    return assets.LoadProject(platform::ProgramDirectory() + name_ + "/test.assetproject");
  }

 private:
  std::string name_;
};

// A plug-in library from the program's build directory and its one object.
template <typename Interface>
class LoadedPlugin {
 public:
  explicit LoadedPlugin(const std::string& file)
      : library_(platform::LoadLibrary((std::string(PLUGIN_DIRECTORY) + file).c_str())) {
    using GetInterfaceFunction = void* (*)();
    using GetInterfaceTypeFunction = int (*)();
    if (!library_) return;
    auto getInterface = reinterpret_cast<GetInterfaceFunction>(platform::GetProcAddress(library_, "GetInterface"));
    auto getType = reinterpret_cast<GetInterfaceTypeFunction>(platform::GetProcAddress(library_, "GetInterfaceType"));
    object = getInterface ? static_cast<Interface*>(getInterface()) : nullptr;
    type = getType ? getType() : 0;
  }
  ~LoadedPlugin() { platform::FreeLibrary(library_); }
  LoadedPlugin(const LoadedPlugin&) = delete;
  LoadedPlugin& operator=(const LoadedPlugin&) = delete;

  Interface* object = nullptr;
  int type = 0;

 private:
  platform::Library* library_;
};

}  // namespace corvane::test
