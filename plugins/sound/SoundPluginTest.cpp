/*
 * Tests the sound library through the SoundLibraryTest fixture. SetUp registers six assets, of
 * which only "Long" has a file that loads, and each test then drives the library's channel, group,
 * volume and pause operations using the handles that Attached gives. ForeignSound and out-of-range
 * channel numbers check that calls are refused. The two tests outside the fixture load their own
 * copy of the library so that they can control Init themselves.
 */
#include <gtest/gtest.h>

#include "app/PluginInterfaces.h"
#include "plugins/sound/SoundLibraryTest.h"
#include "tests/support/ScopedVariable.h"
#include "text/TestDirectory.h"

namespace corvane {
namespace {

// Passed to Start so that exactly this many channels exist; the tests count on channel numbers 0
// to 15 being valid and 16 being the first invalid one.
constexpr int ChannelCount = 16;

// A handle the library never made, so ChunkOf maps it to null and every operation has to refuse
// it.
class ForeignSound : public SoundHandle {};

class SoundPluginTest : public test::SoundLibraryTest {
 protected:
  // Each asset other than "Long" fails to attach for its own reason: a truncated RIFF header, a
  // missing path, an empty name, a FIFO, or a file outside the program and data directories.
  void SetUp() override {
    const std::string longFile = files.Write("long.wav", test::MakeWav(3000));
    const std::string brokenFile = files.Write("broken.wav", "RIFF, but nothing else");
    // A FIFO would keep the loader waiting for a writer for ever.
    const std::string pipe = files.MakeFifo("pipe.wav");
    // A good sound, but outside the program and data directories.
    const std::string outsideFile = outside.MakeFile("long.wav", test::MakeWav(3000));
    // "Long" is a 3000 ms sound, which the length test checks, so it is still playing while each
    // test inspects the channels.
    Start({{"Long", longFile},
           {"Broken", brokenFile},
           {"Missing", "audio-fixture-none\\none.wav"},
           {"NoFile", ""},
           {"Pipe", pipe},
           {"Outside", outsideFile}},
          ChannelCount);
  }
  // A directory separate from the fixture's files, which gives the "Outside" asset a real file
  // that should still be refused.
  test::TestDirectory outside;
  // Plays the long sound on every channel from the first free one on.
  void FillChannels() {
    // Stops once FindFreeChannel returns -1. An ASSERT failure here returns only from this helper,
    // so the calling test keeps running.
    for (int channel = sound().FindFreeChannel(); channel != -1; channel = sound().FindFreeChannel()) {
      ASSERT_TRUE(sound().PlayOnChannel(Attached("Long"), channel, 0, 100, 0, 0, 0));
    }
  }
};

TEST_F(SoundPluginTest, IsASoundLibraryWithAServicePart) {
  EXPECT_EQ(plugin.type, SoundInterfaceType);
  EXPECT_NE(sound().GetService(), nullptr);
}

// The 20 ms tolerance allows for rounding between the file's sample count and the device format.
// After Release, no device is open, so even a free-channel search gives -1.
TEST_F(SoundPluginTest, AttachesTheSoundsWhoseFileLoadsAndDetachesThemOnRelease) {
  EXPECT_NE(Attached("Long"), nullptr);
  for (const char* name : {"Broken", "Missing", "NoFile", "Pipe", "Outside"}) EXPECT_EQ(Attached(name), nullptr) << name;
  EXPECT_NEAR(sound().GetSoundLength(Attached("Long")), 3000, 20);

  EXPECT_TRUE(sound().Release());
  EXPECT_EQ(Attached("Long"), nullptr);
  EXPECT_EQ(sound().FindFreeChannel(), -1);  // no device any more
}

// Each channel starts before the next search, so the channels come back in order 0, 1, 2 and so
// on. Halting 5 makes it the lowest free channel, and HaltAll frees them all again, so the search
// returns 0.
TEST_F(SoundPluginTest, HandsOutEachChannelWhileTheOthersPlayThenNone) {
  for (int channel = 0; channel < ChannelCount; ++channel) {
    ASSERT_EQ(sound().FindFreeChannel(), channel);
    ASSERT_TRUE(sound().PlayOnChannel(Attached("Long"), channel, 0, 100, 0, 0, 0));
    EXPECT_TRUE(sound().IsPlaying(channel));
  }
  EXPECT_EQ(sound().FindFreeChannel(), -1);
  EXPECT_FALSE(sound().Play(Attached("Long"), 0));
  EXPECT_EQ(sound().CountPlaying(Attached("Long")), ChannelCount);

  EXPECT_TRUE(sound().HaltChannel(5));
  EXPECT_FALSE(sound().IsPlaying(5));
  EXPECT_EQ(sound().FindFreeChannel(), 5);
  sound().HaltAll();
  EXPECT_EQ(sound().FindFreeChannel(), 0);
}

// Channel 0 is taken, so Play lands on 1 and leaves 2 as the lowest free channel.
TEST_F(SoundPluginTest, PlayTakesTheFirstFreeChannel) {
  ASSERT_TRUE(sound().PlayOnChannel(Attached("Long"), 0, 0, 100, 0, 0, 0));
  ASSERT_TRUE(sound().Play(Attached("Long"), 0));
  EXPECT_EQ(sound().GetChannelSound(1), Attached("Long"));
  EXPECT_EQ(sound().GetChannelSound(2), nullptr);
  EXPECT_EQ(sound().FindFreeChannel(), 2);
}

TEST_F(SoundPluginTest, RefusesWhatIsNotOneOfItsSoundsOrChannels) {
  ForeignSound foreign;
  EXPECT_FALSE(sound().Play(nullptr, 0));
  EXPECT_FALSE(sound().Play(&foreign, 0));
  EXPECT_FALSE(sound().PlayOnChannel(&foreign, 0, 0, 100, 0, 0, 0));
  EXPECT_FALSE(sound().PlayOnChannel(Attached("Long"), ChannelCount, 0, 100, 0, 0, 0));
  // Only -1 means "first free channel"; -2, like 16, is not a channel and is refused.
  EXPECT_FALSE(sound().PlayOnChannel(Attached("Long"), -2, 0, 100, 0, 0, 0));
  EXPECT_FALSE(sound().SetChannelVolume(ChannelCount, 50));
  EXPECT_FALSE(sound().SetSoundVolume(&foreign, 50));
  // Still 0, which proves that none of the refused calls started a sound.
  EXPECT_EQ(sound().FindFreeChannel(), 0);
}

TEST_F(SoundPluginTest, ChannelVolumeAndPauseAreKept) {
  EXPECT_EQ(sound().GetChannelVolume(3), 100);
  ASSERT_TRUE(sound().SetChannelVolume(3, 50));
  EXPECT_EQ(sound().GetChannelVolume(3), 50);
  EXPECT_EQ(sound().GetChannelVolume(4), 100);
  ASSERT_TRUE(sound().SetChannelVolume(-1, 0));
  EXPECT_EQ(sound().IsChannelMuted(4), 1);

  ASSERT_TRUE(sound().PlayOnChannel(Attached("Long"), 2, 0, 100, 0, 0, 0));
  // Start applies the play volume through ApplyMix, replacing the 0 that was set for every channel
  // just above.
  EXPECT_EQ(sound().GetChannelVolume(2), 100);  // playing sets the channel's volume
  ASSERT_TRUE(sound().PauseChannel(2));
  EXPECT_EQ(sound().IsChannelPaused(2), 1);
  EXPECT_TRUE(sound().IsPlaying(2));  // a paused channel stays taken
  int playing = -1, paused = -1, fading = -1, inGroup = -1;
  ASSERT_TRUE(sound().GetChannelCounts(0, ChannelCount - 1, -1, &playing, &paused, &fading, &inGroup));
  EXPECT_EQ(playing, 1);
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(fading, 0);
  // Tag -1 stands for every channel, so all sixteen count as members whatever their own group is.
  EXPECT_EQ(inGroup, ChannelCount);
  ASSERT_TRUE(sound().ResumeChannel(2));
  EXPECT_EQ(sound().IsChannelPaused(2), 0);
}

TEST_F(SoundPluginTest, GroupsPlayOnlyOnTheirOwnChannels) {
  EXPECT_EQ(sound().GroupChannels(4, 6, 7), 3);
  EXPECT_EQ(sound().GetGroupSize(7), 3);
  for (int round = 0; round < 3; ++round) EXPECT_TRUE(sound().PlayInGroup(Attached("Long"), 7, 0, 100, 0));
  EXPECT_FALSE(sound().PlayInGroup(Attached("Long"), 7, 0, 100, 0));
  for (int channel : {4, 5, 6}) EXPECT_TRUE(sound().IsPlaying(channel)) << channel;
  // Group plays stay on channels 4 to 6, so channel 0 is still free after the group is full.
  EXPECT_EQ(sound().FindFreeChannel(), 0);

  ASSERT_TRUE(sound().HaltGroup(7));
  EXPECT_EQ(sound().CountPlaying(Attached("Long")), 0);
}

TEST_F(SoundPluginTest, KeepsPlayingWhileTheMusicLibraryOpensAndClosesTheDevice) {
  FillChannels();
  test::LoadedPlugin<IMusicPlugin> music("music_plugin.so");
  ASSERT_NE(music.object, nullptr);
  ASSERT_TRUE(music.object->Init(&environment, nullptr));
  ASSERT_TRUE(music.object->Release());
  EXPECT_EQ(sound().CountPlaying(Attached("Long")), ChannelCount);
  EXPECT_EQ(sound().FindFreeChannel(), -1);
}

// An audio driver SDL does not know stands for a machine without a sound
// card: Init fails and says why in SDL's words. Once a device opens, no
// reason is left.
TEST(SoundPluginWithoutDevice, InitSaysWhyThereIsNoDevice) {
  // ScopedVariable holds the unknown driver name only inside the block. The second Init sees the
  // normal driver and succeeds, and because Init stores OpenMixer's result, success leaves an
  // empty reason.
  test::LoadedPlugin<ISoundPlugin> plugin("sound_plugin.so");
  ASSERT_NE(plugin.object, nullptr) << platform::LibraryError();
  ServiceRegistry environment;
  {
    test::ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_FALSE(plugin.object->Init(&environment, nullptr, ChannelCount));
    const char* reason = plugin.object->GetNoDeviceReason();
    ASSERT_NE(reason, nullptr);
    EXPECT_NE(std::string(reason).find("no-such-driver"), std::string::npos) << reason;
    EXPECT_EQ(plugin.object->FindFreeChannel(), -1);
  }
  ASSERT_TRUE(plugin.object->Init(&environment, nullptr, ChannelCount));
  EXPECT_EQ(plugin.object->GetNoDeviceReason(), nullptr);
  EXPECT_TRUE(plugin.object->Release());
}

TEST(SoundPluginWithoutAssets, StartsWithNoSounds) {
  test::LoadedPlugin<ISoundPlugin> plugin("sound_plugin.so");
  ASSERT_NE(plugin.object, nullptr) << platform::LibraryError();
  ServiceRegistry environment;
  ASSERT_TRUE(plugin.object->Init(&environment, nullptr, 8));
  // With an 8-channel Init, -1 counts every allocated channel, which shows that the channel count
  // came from the argument and not from the default.
  EXPECT_EQ(plugin.object->GetGroupSize(-1), 8);
  EXPECT_TRUE(plugin.object->Release());
}

}  // namespace
}  // namespace corvane
