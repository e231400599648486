#pragma once
// The audio device shared by the sound and music libraries. SDL_mixer counts
// the openings: each library opens it on Init and closes it on Release.
#include <string>

namespace corvane {

// Opens 44.1 kHz 16-bit stereo output; logs the failure under the caller's
// name and returns false when there is no audio device.
bool OpenMixer(const char* caller);
void CloseMixer();

// A media file named relative to the program directory, with "\" or "/".
std::string DataFilePath(const std::string& file);

}  // namespace corvane
