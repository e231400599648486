#pragma once
// The audio device shared by the sound and music libraries. SDL_mixer counts
// the openings: each library opens it on Init and closes it on Release.
#include <string>

namespace corvane {

// Opens 44.1 kHz stereo output (SDL may change the rate and the number of
// channels to the device's) that mixes in 32-bit float, so sounds that play
// together add up without clipping, whatever the card takes in the end.
// Returns the empty text, or why no audio device could be opened, in SDL's
// words; it logs nothing, as the program says once that sound is off.
std::string OpenMixer();
void CloseMixer();

class MixLimiter;

// Runs the limiter over the finished mix of all channels and the music, on
// the audio thread, from the next block on; null takes it off. There is one
// such place: a library that puts its limiter there takes it off before it
// closes the device, as the device may stay open for another library.
void LimitMix(MixLimiter* limiter);

// A media file named relative to the program directory (or absolute), with
// "\" or "/".
std::string DataFilePath(const std::string& file);

// Why the file cannot be loaded as a sound or a tune: it lies outside the
// program and data directories, it is no regular file (a FIFO would be
// waited for, /dev/zero never ends) or it is larger than any sound should
// be; the empty text when it can be.
std::string RefusedAudioFile(const std::string& path);

}  // namespace corvane
