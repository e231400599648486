/*
 * Tests that the silent sound and music objects answer each call with the expected fixed value.
 * Each case pairs a slot number, taken from the numbering in the interface declaration, with a
 * call. Slot wraps that call in a std::function that turns the return value into an optional long
 * long through Result, so void, bool, int and pointer results compare alike. Each loop prints the
 * slot of a failing case. Separate tests cover the out-parameters of GetChannelCounts and check
 * that each accessor returns one object.
 */
#include "app/SilentPlugins.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>

namespace corvane {
namespace {

// What a call gave back: nothing for an operation without a result,
// pointers as their address.
template <typename Call>
std::optional<long long> Result(Call call) {
  using Returned = decltype(call());
  // A void call runs only for its effect and yields nullopt, so void slots expect Nothing.
  if constexpr (std::is_void_v<Returned>) {
    call();
    return std::nullopt;
  } else if constexpr (std::is_pointer_v<Returned>) {
    // A pointer becomes its integer address, so a null result compares equal to an expected 0.
    return static_cast<long long>(reinterpret_cast<intptr_t>(call()));
  } else {
    // A bool becomes 0 or 1, which is why true answers are written as 1 in the tables.
    return static_cast<long long>(call());
  }
}

// A named empty expectation, for slots whose operation returns void.
constexpr std::optional<long long> Nothing = std::nullopt;

// The slot number only labels failure messages; the call and the expected value do the checking.
template <typename Plugin>
struct SlotCase {
  int slot;
  std::function<std::optional<long long>(Plugin&)> call;
  std::optional<long long> expected;
};

template <typename Plugin, typename Operation>
SlotCase<Plugin> Slot(int slot, Operation operation, std::optional<long long> expected) {
  // The operation is copied into the std::function. The inner [&] lambda is safe because Result
  // calls it before it returns.
  return {slot, [operation](Plugin& plugin) { return Result([&] { return operation(plugin); }); }, expected};
}

// Slots 13 and 58 take out-pointers or return the service part, and are checked in the tests below
// this one.
TEST(SilentSoundTest, EverySlotGivesItsSafeAnswer) {
  using S = ISoundPlugin;
  // A null handle passed as every sound argument; the silent object never reads its arguments.
  SoundHandle* none = nullptr;
  const SlotCase<S> cases[] = {
      Slot<S>(1, [](S& s) { return s.SetMasterVolume(50); }, Nothing),
      Slot<S>(2, [](S& s) { return s.Init(nullptr, nullptr, 16); }, 1),
      Slot<S>(3, [](S& s) { return s.Release(); }, 1),
      Slot<S>(4, [](S& s) { return s.HaltAll(); }, Nothing),
      Slot<S>(5, [](S& s) { return s.PauseAll(); }, 1),
      Slot<S>(6, [](S& s) { return s.SetChannelVolume(1, 50); }, 1),
      Slot<S>(7, [](S& s) { return s.GetChannelVolume(1); }, 0),
      Slot<S>(8, [](S& s) { return s.FadeOutChannels(0, 15, 100); }, 0),
      Slot<S>(9, [](S& s) { return s.ExpireChannels(0, 15, 100); }, 0),
      Slot<S>(10, [](S& s) { return s.GroupChannels(0, 15, 1); }, 0),
      Slot<S>(11, [none](S& s) { return s.PlayPositioned(none, 1, 0, 100, 90, 10, 0, 0); }, 0),
      Slot<S>(12, [none](S& s) { return s.PlayStereo(none, 1, 0, 100, 50, 100, 0); }, 0),
      Slot<S>(14, [](S& s) { return s.HaltChannel(1); }, 1),
      Slot<S>(15, [](S& s) { return s.SetChannelPanning(1, 50, 100); }, 1),
      Slot<S>(16, [](S& s) { return s.SetChannelPosition(1, 90, 10); }, 1),
      Slot<S>(17, [](S& s) { return s.PauseChannel(1); }, 1),
      Slot<S>(18, [](S& s) { return s.FindFreeChannel(); }, 0),
      Slot<S>(19, [none](S& s) { return s.Play(none, 0); }, 1),
      Slot<S>(20, [none](S& s) { return s.PlayOnChannel(none, 3, 0, 100, 0, 0, 0); }, 1),
      Slot<S>(21, [](S& s) { return s.ResumeChannel(1); }, 1),
      Slot<S>(22, [](S& s) { return s.FadeOutChannel(1, 100); }, 1),
      Slot<S>(23, [none](S& s) { return s.PlayInGroup(none, 1, 0, 100, 0); }, 1),
      Slot<S>(24, [](S& s) { return s.HaltGroup(1); }, 1),
      Slot<S>(25, [](S& s) { return s.PauseGroup(1); }, 1),
      Slot<S>(26, [](S& s) { return s.ResumeAll(); }, 1),
      Slot<S>(27, [](S& s) { return s.ClearChannelEffects(1); }, 1),
      Slot<S>(28, [](S& s) { return s.IsPlaying(1); }, 0),
      Slot<S>(29, [none](S& s) { return s.HaltSound(none); }, Nothing),
      Slot<S>(30, [](S& s) { return s.SetLogFlags(11); }, Nothing),
      Slot<S>(31, [](S& s) { return s.ResumeGroup(1); }, 1),
      Slot<S>(32, [](S& s) { return s.ResetChannel(1); }, 1),
      Slot<S>(33, [](S& s) { return s.SetReverseStereo(1, true); }, 1),
      Slot<S>(34, [](S& s) { return s.IsChannelPaused(1); }, 1),
      Slot<S>(35, [](S& s) { return s.IsChannelMuted(1); }, 1),
      Slot<S>(36, [](S& s) { return s.SetChannelDistance(1, 10); }, 1),
      Slot<S>(37, [none](S& s) { return s.GetSoundVolume(none); }, 0),
      Slot<S>(38, [](S& s) { return s.GroupChannel(1, 2); }, 1),
      Slot<S>(39, [](S& s) { return s.FadeOutGroup(1, 100); }, 1),
      Slot<S>(40, [](S& s) { return s.GetGroupSize(1); }, 0),
      Slot<S>(41, [none](S& s) { return s.SetSoundVolume(none, 50); }, 1),
      Slot<S>(42, [none](S& s) { return s.GetSoundLength(none); }, 0),
      Slot<S>(43, [none](S& s) { return s.CountPlaying(none); }, 0),
      Slot<S>(44, [](S& s) { return s.ExpireChannel(1, 100); }, 1),
      Slot<S>(45, [](S& s) { return s.GetChannelSound(1); }, 0),
      Slot<S>(46, [](S& s) { return s.SetGroupVolume(1, 50); }, 1),
      Slot<S>(47, [](S& s) { return s.SetGroupPanning(1, -50); }, 1),
      Slot<S>(48, [](S& s) { return s.GetChannelFading(1); }, 0),
      Slot<S>(49, [](S& s) { return s.ResetAll(); }, 1),
      Slot<S>(50, [](S& s) { return s.SetVolumeRange(0, 15, 50); }, 1),
      Slot<S>(51, [](S& s) { return s.SetChannelMix(1, 50, 100, 100, 0, 0); }, 1),
      Slot<S>(52, [none](S& s) { return s.PlayWithSettings(none, 1, 2, 0, 100, 100, 100, 0, 0, false, 0, 0); }, 1),
      Slot<S>(53, [none](S& s) { return s.PauseSound(none); }, 1),
      Slot<S>(54, [none](S& s) { return s.ResumeSound(none); }, 1),
      Slot<S>(55, [](S& s) { return s.UngroupChannel(1); }, 1),
      Slot<S>(56, [none](S& s) { return s.CrossFade(1, none, 2, 100, 100); }, 1),
      Slot<S>(57, [none](S& s) { return s.PlayAt(none, 90, 10, 100); }, 1),
      Slot<S>(59, [](S& s) { return s.GetNoDeviceReason(); }, 0),
  };
  // Every case runs on the same shared SilentSound() object. It keeps no state that the calls
  // change, so the order of the cases does not matter.
  for (const auto& slotCase : cases) {
    EXPECT_EQ(slotCase.call(SilentSound()), slotCase.expected) << "slot " << slotCase.slot;
  }
}

TEST(SilentSoundTest, ChannelCountsAreAllZero) {
  // Seeding the counts with 7 shows that the call actually writes the zeros.
  int playing = 7, paused = 7, fading = 7, inGroup = 7;
  EXPECT_TRUE(SilentSound().GetChannelCounts(0, 15, -1, &playing, &paused, &fading, &inGroup));
  EXPECT_EQ(playing, 0);
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(fading, 0);
  EXPECT_EQ(inGroup, 0);
  // All four pointers are null, so nothing is written, yet the call must still answer true.
  EXPECT_TRUE(SilentSound().GetChannelCounts(0, 15, -1, nullptr, nullptr, nullptr, nullptr));
}

TEST(SilentSoundTest, IsOneObjectWithAServicePart) {
  EXPECT_EQ(&SilentSound(), &SilentSound());
  ASSERT_NE(SilentSound().GetService(), nullptr);
  // Both sides are cast to void* because IService* and ISoundPlugin* cannot be compared directly.
  // The check shows the service is a distinct sub-object.
  EXPECT_NE(static_cast<void*>(SilentSound().GetService()), static_cast<void*>(&SilentSound()));
}

TEST(SilentMusicTest, EverySlotGivesItsSafeAnswer) {
  using M = IMusicPlugin;
  // PlayFile and PlayAsset are the only music calls expected to answer 0 (false). Stop returns
  // nothing, and the reason is null.
  const SlotCase<M> cases[] = {
      Slot<M>(5, [](M& m) { return m.Init(nullptr, nullptr); }, 1),
      Slot<M>(6, [](M& m) { return m.Release(); }, 1),
      Slot<M>(7, [](M& m) { return m.Play(); }, 1),
      Slot<M>(8, [](M& m) { return m.SetVolume(50); }, 1),
      Slot<M>(9, [](M& m) { return m.PlayFile("tune.ogg"); }, 0),
      Slot<M>(10, [](M& m) { return m.PlayAsset("Music"); }, 0),
      Slot<M>(11, [](M& m) { return m.SetLooping(false); }, 1),
      Slot<M>(12, [](M& m) { return m.Stop(); }, Nothing),
      Slot<M>(13, [](M& m) { return m.Pause(); }, 1),
      Slot<M>(14, [](M& m) { return m.Resume(); }, 1),
      Slot<M>(15, [](M& m) { return m.Rewind(); }, 1),
      Slot<M>(16, [](M& m) { return m.GetNoDeviceReason(); }, 0),
  };
  for (const auto& slotCase : cases) {
    EXPECT_EQ(slotCase.call(SilentMusic()), slotCase.expected) << "slot " << slotCase.slot;
  }
  // Both calls must return one shared object.
  EXPECT_EQ(&SilentMusic(), &SilentMusic());
}

}  // namespace
}  // namespace corvane
