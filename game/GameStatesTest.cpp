// The play state, the menu and the frame editor driven frame by frame with
// a keyboard the test presses, and the play state's sound channels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/GSEdit.h"
#include "game/GSGame.h"
#include "game/GSMenu.h"
#include "game/StateTestSupport.h"
#include "game/SoundChannels.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/ViewerListener.h"
#include "text/Strings.h"

namespace stackraid {
namespace {

using test::ChangeState;
using test::IndexOf;
using test::Keys;
using test::OfKind;
using test::PostedEvent;
using test::StateTest;

// ---- sound channels ------------------------------------------------------------

class SoundChannelsTest : public testing::Test {
 protected:
  // Returns whatever channel the channels picked for the sound at this priority, or -1 when it was
  // not played; the busy-channel cases below rely on that -1.
  int Play(uint32_t priority) { return channels.Play(sound, &boom, priority); }
  // Every channel busy, playing sounds of these priorities.
  void Busy(const std::vector<uint32_t>& priorities) {
    // Channel c is filled by making c the one free channel for that single play, so priorities[c]
    // ends up recorded on channel c.
    for (size_t c = 0; c < priorities.size(); ++c) {
      sound.freeChannel = static_cast<int>(c);
      Play(priorities[c]);
    }
    // With -1 as the free channel, later plays find nothing free and must displace a busy channel
    // or give up. Clearing onChannel leaves only the sounds started by the test itself.
    sound.freeChannel = -1;
    sound.onChannel.clear();
  }

  // freeChannel picks the answer to the channels' search for a free channel. onChannel collects
  // every sound that was started, in order.
  test::RecordingSound sound;
  test::NamedSound boom{"Boom"};
  SoundChannels channels;
};

// Channel 7 is free, so the sound goes there and the call returns 7. Only channel 7 takes priority
// 2; a channel never played keeps priority 0.
TEST_F(SoundChannelsTest, AFreeChannelPlaysTheSoundAndKeepsItsPriority) {
  sound.freeChannel = 7;
  EXPECT_EQ(Play(2), 7);
  EXPECT_EQ(sound.onChannel, (std::vector<test::StartedSound>{{"Boom", 7, 0, 100, 0, 0, 0}}));
  EXPECT_EQ(channels.PriorityOf(7), 2u);
  EXPECT_EQ(channels.PriorityOf(0), 0u);
}

// Each case fills all sixteen channels, then plays one sound and checks where it lands.
struct BusyCase {
  const char* name;
  std::vector<uint32_t> busy;  // the sixteen channels' priorities
  uint32_t priority;
  int expected;  // channel, or -1: not played
};

// Gives one priority for each channel, SoundChannels::Count entries in all.
std::vector<uint32_t> AllAt(uint32_t priority) { return std::vector<uint32_t>(SoundChannels::Count, priority); }

// Channel 1 holds priority 2 and channel 2 holds priority 1. A priority-2 sound could replace
// channel 1 as an equal, but it must take channel 2, the first lower one, even though channel 1
// comes earlier.
std::vector<uint32_t> ThreeTwoOneThenThrees() {
  std::vector<uint32_t> busy = AllAt(3);
  busy[1] = 2;
  busy[2] = 1;
  return busy;
}

class BusyChannelsTest : public SoundChannelsTest, public testing::WithParamInterface<BusyCase> {};

// Worked cases: with every channel at 3, a priority-3 sound takes channel 0, the first equal one.
// A priority-2 sound finds nothing lower or equal and returns -1.
TEST_P(BusyChannelsTest, TakesTheFirstLowerThenTheFirstEqualChannel) {
  const BusyCase& c = GetParam();
  Busy(c.busy);
  EXPECT_EQ(Play(c.priority), c.expected);
  // A sound that is not played starts nothing and leaves every channel's priority as Busy set it.
  if (c.expected < 0) {
    EXPECT_TRUE(sound.onChannel.empty());
    for (int channel = 0; channel < SoundChannels::Count; ++channel)
      EXPECT_EQ(channels.PriorityOf(channel), c.busy[size_t(channel)]);
  } else {
    ASSERT_EQ(sound.onChannel.size(), 1u);
    EXPECT_EQ(sound.onChannel[0].channel, c.expected);
    EXPECT_EQ(channels.PriorityOf(c.expected), c.priority);
  }
}

// Each case's name field becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Channels, BusyChannelsTest,
    testing::Values(BusyCase{"EqualTakesChannel0", AllAt(3), 3, 0},
                    BusyCase{"LowerIsNotPlayed", AllAt(3), 2, -1},
                    BusyCase{"LowerChannelBeforeEarlierEqual", ThreeTwoOneThenThrees(), 2, 2},
                    // Priorities compare unsigned: -1 is the highest there is.
                    BusyCase{"MinusOneOutranksThree", AllAt(3), 0xFFFFFFFFu, 0},
                    BusyCase{"MinusOneIsNeverReplaced", AllAt(0xFFFFFFFFu), 5, -1}),
    [](const testing::TestParamInfo<BusyCase>& info) { return std::string(info.param.name); });

// The channel number is still returned and the sound still starts, but none of the sixteen
// recorded priorities moves from 0.
TEST_F(SoundChannelsTest, AFreeChannelBeyondTheSixteenPlaysUnrecorded) {
  sound.freeChannel = 20;
  EXPECT_EQ(Play(5), 20);
  ASSERT_EQ(sound.onChannel.size(), 1u);
  EXPECT_EQ(sound.onChannel[0].channel, 20);
  for (int channel = 0; channel < SoundChannels::Count; ++channel) EXPECT_EQ(channels.PriorityOf(channel), 0u);
}

// ---- play state ------------------------------------------------------------------

constexpr uint32_t BannerColour = 0xFF9FAECF;
// Digit letters carry a marker block of this colour plus the digit, so a
// drawing call tells which digit was drawn.
constexpr uint32_t DigitMarker = 0xFF00AB00;

// Types are given as a kind line followed by rows of cells after '#'. The digit letters carry the
// marker colour OR-ed with the digit, so digit 7 gets 0x00AB07. This works because the marker's
// low byte is 0, and it lets TopRowDigits read the digit back from the drawn colour.
class GSGameTest : public StateTest {
 protected:
  GSGameTest() {
    Define("player", "player\n#.1.\n#UUU\n");  // one cannon above three blocks
    Define("playershot", "shot\n#Y\n");
    Define("invader", "enemy\n#UU\n");
    Define("wall", "shield\n#S\n");
    for (char c : std::string("wave")) Define(std::string("letter") + c, "#U\n");
    for (int digit = 0; digit <= 9; ++digit) {
      Define(corvane::Format("letter%d", digit),
             corvane::Format("pixel desc=A,color=%06X\n#UA\n", (DigitMarker & 0xFFFFFF) | unsigned(digit)));
    }
    // An invader away from the ship's line of fire, and a shield.
    Level(1, "invader x=100,y=100\nwall x=500,y=300\n");
  }

  // Builds a new GSGame each time, replacing any earlier one. Init is what loads wave 1, so the
  // tests call Start only after their Define and Level calls.
  GSGame& Start() {
    state = std::make_unique<GSGame>();
    state->Init();
    return *state;
  }
  World& GameWorld() { return state->GetWorld(); }
  GameObject* Player() { return GameWorld().player; }
  // Runs one frame of dt seconds. Keys passed here are pressed in that frame; keys in
  // game.input.held stay held.
  void Frame(float dt, const Keys& pressed = {}) { StateTest::Frame(*state, dt, pressed); }
  // The whole banner in one frame, nothing held.
  void EndBanner() { Frame(GSGame::BannerSeconds); }

  std::unique_ptr<GSGame> state;
};

// Init puts the ship at (320, 410) with one cannon and a kill percentage of 50. Its block, which
// the definition gives no colour, comes out white.
TEST_F(GSGameTest, InitLoadsWaveOneBuildsTheShipAndSpellsTheBanner) {
  Start();
  EXPECT_EQ(state->Wave(), 1);
  EXPECT_EQ(state->Score(), 0);
  EXPECT_EQ(state->BannerTimer(), 5);

  GameObject* player = Player();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->kind, ObjectKind::Player);
  EXPECT_EQ(player->GetX(), 320);
  EXPECT_EQ(player->GetY(), 410);
  EXPECT_EQ(player->killPercentage, 50);
  ASSERT_EQ(player->cannons.size(), 1u);
  EXPECT_EQ(player->cannons[0]->kind, BlockKind::Cannon1);
  EXPECT_EQ(player->blocks.back().colour, 0xFFFFFFFFu);  // unset blocks white

  // The level's objects come first and sleep.
  const std::vector<GameObject*> invaders = OfKind(GameWorld(), ObjectKind::Enemy);
  ASSERT_EQ(invaders.size(), 1u);
  EXPECT_TRUE(invaders[0]->sleeping);
  EXPECT_LT(IndexOf(GameWorld(), invaders[0]), IndexOf(GameWorld(), player));

  // "wave 1" centred: (640 - 25 * 6) / 2 = 245, the space left out.
  std::vector<float> xs;
  // The banner letters are the objects of kind None: w, a, v, e and 1, each 25 pixels wide. The
  // space counts in the centring and takes up a slot, so the 1 sits at 370 rather than 345.
  for (GameObject* letter : OfKind(GameWorld(), ObjectKind::None)) {
    xs.push_back(letter->GetX());
    EXPECT_EQ(letter->GetY(), 200);
    EXPECT_FALSE(letter->sleeping);
    ASSERT_FALSE(letter->blocks.empty());
    EXPECT_EQ(letter->blocks.front().colour, BannerColour);
  }
  EXPECT_EQ(xs, (std::vector<float>{245, 270, 295, 320, 370}));
}

// acceleration is the x value expected after one frame with these keys held.
struct SteeringCase {
  const char* name;
  Keys held;
  float acceleration;
};

class GSGameSteeringTest : public GSGameTest, public testing::WithParamInterface<SteeringCase> {};

// The acceleration starts at a nonzero value, so a 0 result proves the frame wrote it. Left gives
// -1000 and Right gives +1000; both together sum to 0, and y is always reset to 0.
TEST_P(GSGameSteeringTest, ArrowsSetTheShipsAcceleration) {
  Start();
  Player()->acceleration = {123, 45};
  game.input.held = GetParam().held;
  Frame(0.001f);
  EXPECT_EQ(Player()->acceleration.x, GetParam().acceleration);
  EXPECT_EQ(Player()->acceleration.y, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, GSGameSteeringTest,
                         testing::Values(SteeringCase{"None", {}, 0}, SteeringCase{"Left", {key::Left}, -1000},
                                         SteeringCase{"Right", {key::Right}, 1000},
                                         SteeringCase{"Both", {key::Left, key::Right}, 0}),
                         [](const testing::TestParamInfo<SteeringCase>& info) { return std::string(info.param.name); });

// The banner lasts 5 s. After four 1 s frames, 1 s remains and Space held fires nothing. The fifth
// frame brings the timer to 0 and fires in that same frame, which also starts the Fire sound on a
// channel.
TEST_F(GSGameTest, NothingIsFiredWhileTheBannerShows) {
  Start();
  game.input.held = {key::Space};
  for (int second = 1; second <= 4; ++second) Frame(1);
  EXPECT_TRUE(OfKind(GameWorld(), ObjectKind::Shot).empty());
  EXPECT_TRUE(game.sound.onChannel.empty());

  Frame(1);  // the banner ends in this frame, and the ship fires
  EXPECT_EQ(state->BannerTimer(), 0);
  EXPECT_EQ(OfKind(GameWorld(), ObjectKind::Shot).size(), 1u);
  EXPECT_EQ(game.sound.NamesOnChannels(), std::vector<std::string>{"Fire"});
}

// shots is how many are fired over five frames of dt seconds with Space held.
struct CooldownCase {
  const char* name;
  float dt;
  int shots;  // in five frames with Space held
};

class GSGameCooldownTest : public GSGameTest, public testing::WithParamInterface<CooldownCase> {};

// The cooldown is tested after this frame's time came off it: frames of
// exactly 0.15 s fire every time.
TEST_P(GSGameCooldownTest, SpaceHeldFiresAtMostEveryCooldown) {
  // EndBanner comes first so that the cooldown, not the banner, is the only limit on firing.
  Start();
  EndBanner();
  game.input.held = {key::Space};
  // The first frame fires at once. Half (0.075 s) leaves 0.075 after frame 2 and reaches 0 at
  // frames 3 and 5, for 3 shots. Quarter reaches 0 again only at frame 5, for 2 shots. Every shot
  // flies straight up at 200 pixels per second.
  for (int frame = 0; frame < 5; ++frame) Frame(GetParam().dt);
  const std::vector<GameObject*> shots = OfKind(GameWorld(), ObjectKind::Shot);
  EXPECT_EQ(shots.size(), size_t(GetParam().shots));
  EXPECT_EQ(game.sound.NamesOnChannels(), std::vector<std::string>(size_t(GetParam().shots), "Fire"));
  for (const GameObject* shot : shots) {
    EXPECT_NEAR(shot->velocity.x, 0, 1e-3);
    EXPECT_NEAR(shot->velocity.y, -200, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, GSGameCooldownTest,
                         testing::Values(CooldownCase{"Exactly", 0.15f, 5}, CooldownCase{"Half", 0.075f, 3},
                                         CooldownCase{"Quarter", 0.0375f, 2},
                                         // 0.15 - 0.1 - 0.1 goes below 0 and counts as 0
                                         CooldownCase{"Uneven", 0.1f, 3}),
                         [](const testing::TestParamInfo<CooldownCase>& info) { return std::string(info.param.name); });

// introTimer still reads 5 after the first 1 s frame, while BannerTimer has already dropped to 4.
TEST_F(GSGameTest, TheBannersEndBurstsItsLettersAndWakesEveryObject) {
  Start();
  Frame(1);
  EXPECT_EQ(GameWorld().introTimer, 5);  // the timer before this frame's time came off
  EXPECT_EQ(state->BannerTimer(), 4);
  // After this frame 0.01 s is left, so all five letters are still whole and there is no debris.
  // The next 0.02 s frame crosses zero.
  Frame(3.99f);
  const std::vector<GameObject*> letters = OfKind(GameWorld(), ObjectKind::None);
  ASSERT_EQ(letters.size(), 5u);
  size_t letterBlocks = 0;
  for (const GameObject* letter : letters) letterBlocks += letter->blocks.size();
  EXPECT_TRUE(OfKind(GameWorld(), ObjectKind::Debris).empty());

  Frame(0.02f);
  EXPECT_EQ(state->BannerTimer(), 0);
  EXPECT_TRUE(OfKind(GameWorld(), ObjectKind::None).empty());
  // Each block of each letter becomes one Debris object when the banner ends. The same frame wakes
  // every sleeping level object.
  EXPECT_EQ(OfKind(GameWorld(), ObjectKind::Debris).size(), letterBlocks);  // a piece per block
  for (const GameObject* object : GameWorld().Objects()) EXPECT_FALSE(object->sleeping);
}

// The wave ends by clearing it or by the skip key.
struct AdvanceCase {
  // skip true means N is pressed during the banner; false means the wave is cleared.
  const char* name;
  bool skip;
};

class GSGameAdvanceTest : public GSGameTest, public testing::WithParamInterface<AdvanceCase> {
 protected:
  // Clearing needs the banner to be over and every enemy dead, and then one more frame to notice
  // it. Skipping needs only one frame with N pressed.
  void Advance() {
    if (GetParam().skip) {
      Frame(0.02f, {key::N});
      return;
    }
    EndBanner();
    for (GameObject* invader : OfKind(GameWorld(), ObjectKind::Enemy)) invader->dead = true;
    Frame(0.02f);
  }
};

// The ship has four blocks (three plain, one cannon). Removing the second one leaves three, and
// the new wave restores it and empties removedBlocks. The ship is the same object throughout, and
// wave 2's invader again comes before it in the world.
TEST_P(GSGameAdvanceTest, TheNextWaveKeepsTheShipAndGivesABlockBack) {
  Level(2, "invader x=200,y=80\n");
  Start();
  GameObject* ship = Player();
  ship->RemoveBlock(std::next(ship->blocks.begin()));
  Advance();

  EXPECT_EQ(state->Wave(), 2);
  EXPECT_EQ(Player(), ship);
  EXPECT_EQ(ship->blocks.size(), 4u);
  EXPECT_TRUE(ship->removedBlocks.empty());
  const std::vector<GameObject*> invaders = OfKind(GameWorld(), ObjectKind::Enemy);
  ASSERT_EQ(invaders.size(), 1u);
  EXPECT_EQ(invaders[0]->GetX(), 200);
  EXPECT_LT(IndexOf(GameWorld(), invaders[0]), IndexOf(GameWorld(), ship));
  // The cleared wave's shield stays; skipping starts from an empty world.
  EXPECT_EQ(OfKind(GameWorld(), ObjectKind::Shield).size(), GetParam().skip ? 0u : 1u);

  // Starting wave 2 resets both banner timers to 5 and plays Level.Done at priority 5, with no
  // state change posted.
  EXPECT_EQ(state->BannerTimer(), 5);
  EXPECT_EQ(GameWorld().introTimer, 5);
  ASSERT_FALSE(game.sound.onChannel.empty());
  const test::StartedSound& done = game.sound.onChannel.back();
  EXPECT_EQ(done.name, "Level.Done");
  EXPECT_EQ(state->Channels().PriorityOf(done.channel), 5u);
  EXPECT_TRUE(events.Take().empty());
}

// The fixture defines only level 1, so leaving wave 1 has no next level. The game finishes without
// a sound or an event, and the wave number stays at the last one played.
TEST_P(GSGameAdvanceTest, WithoutANextLevelTheGameEndsWithTheShipStillFlying) {
  Start();
  GameObject* ship = Player();
  Advance();
  EXPECT_EQ(state->GetEnding(), GSGame::Ending::Finished);
  EXPECT_EQ(state->Wave(), 1) << "the last wave played";
  EXPECT_EQ(Player(), ship);
  EXPECT_EQ(OfKind(GameWorld(), ObjectKind::Player).size(), 1u);
  EXPECT_TRUE(events.Take().empty());
  EXPECT_TRUE(game.sound.onChannel.empty());
  // No more waves to skip to; Enter leads to the menu.
  Frame(0.02f, {key::N});
  EXPECT_EQ(state->Wave(), 1);
  EXPECT_EQ(state->GetEnding(), GSGame::Ending::Finished);
  Frame(0.02f, {key::Enter});
  EXPECT_EQ(events.Take(), std::vector<PostedEvent>{ChangeState("GSMenu")});
}

INSTANTIATE_TEST_SUITE_P(Ways, GSGameAdvanceTest,
                         testing::Values(AdvanceCase{"Cleared", false}, AdvanceCase{"Skipped", true}),
                         [](const testing::TestParamInfo<AdvanceCase>& info) { return std::string(info.param.name); });

// The dead ship is removed in the first frame, so Player() becomes null before N is pressed.
TEST_F(GSGameTest, SkippingWithoutAShipShowsTheSameWavesBannerAgain) {
  Start();
  Player()->dead = true;
  Frame(0.02f);
  ASSERT_EQ(Player(), nullptr);
  game.sound.onChannel.clear();
  const size_t objects = GameWorld().Objects().size();

  // With no ship, N keeps wave 1 and restarts its banner. It adds five more letters without
  // clearing the world, giving 10 letters, and plays no sound.
  Frame(0.5f, {key::N});
  EXPECT_EQ(state->Wave(), 1);
  EXPECT_EQ(state->BannerTimer(), 5);
  EXPECT_EQ(GameWorld().introTimer, 5);
  EXPECT_EQ(GameWorld().Objects().size(), objects + 5);  // a second "wave 1", nothing removed
  EXPECT_EQ(OfKind(GameWorld(), ObjectKind::None).size(), 10u);
  EXPECT_TRUE(game.sound.onChannel.empty());
  EXPECT_TRUE(events.Take().empty());
}

// Letters that move can leave the screen while the skip key keeps the
// banner up; the world deletes them, and the banner's end must not touch
// them again.
TEST_F(GSGameTest, LettersTheWorldDeletedEarlyAreNotBurstAgain) {
  // Redefining letterw with a moving kind makes the w letters fall.
  Define("letterw", "straightdown\n#U\n");
  Start();
  Player()->dead = true;
  // Each round leaves 3 s of banner and then presses N, which adds five letters each time. Four
  // rounds on top of Start's five make 25 letters if none were deleted, which is why the check
  // uses fewer than 25.
  for (int banner = 0; banner < 4; ++banner) {
    for (int second = 0; second < 3; ++second) Frame(1);
    Frame(0.01f, {key::N});
  }
  ASSERT_LT(OfKind(GameWorld(), ObjectKind::None).size(), 25u);  // some "w" fell off the screen

  // A full banner's time ends the last banner. No letter survives, and letters the world already
  // deleted do not break the burst.
  Frame(GSGame::BannerSeconds);
  EXPECT_EQ(state->BannerTimer(), 0);
  EXPECT_TRUE(OfKind(GameWorld(), ObjectKind::None).empty());
}

// The ship is defined with three plain blocks and no cannon. Level 2 spawns such a ship itself, at
// the same spot.
TEST_F(GSGameTest, AShipWithoutCannonsExplodesAfterThreeSecondsOnce) {
  Define("player", "player\n#UUU\n");
  Level(2, "invader x=100,y=100\nplayer x=320,y=410\n");
  Start();
  Frame(1);
  Frame(1);
  // 2.999 s have passed and the ship still stands. 0.002 s more crosses 3 s, and its three blocks
  // become three pieces of debris.
  Frame(0.999f);
  ASSERT_NE(Player(), nullptr);
  EXPECT_TRUE(OfKind(GameWorld(), ObjectKind::Debris).empty());

  Frame(0.002f);
  EXPECT_EQ(Player(), nullptr);
  EXPECT_EQ(OfKind(GameWorld(), ObjectKind::Debris).size(), 3u);
  const std::vector<std::string> sounds = game.sound.NamesOnChannels();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Explosion.Player"), sounds.end());

  // The next wave's level brings a ship without cannons: the countdown is spent.
  for (GameObject* invader : OfKind(GameWorld(), ObjectKind::Enemy)) invader->dead = true;
  // This 2 s frame finishes the banner, which was about 2 s from its end. With every invader dead,
  // the wave advances to 2.
  Frame(2);
  ASSERT_EQ(state->Wave(), 2);
  GameObject* next = Player();
  ASSERT_NE(next, nullptr);
  // Eight seconds pass with the second cannon-less ship unharmed: the three-second countdown runs
  // only once per game.
  for (int second = 0; second < 8; ++second) Frame(1);
  ASSERT_EQ(Player(), next);
  EXPECT_FALSE(next->dead);
}

// The gunner has a cannon, shoots with the given parameters, and fires enemyshot1. Each enemy shot
// plays Shot.Enemy directly, one per shot, and never takes a channel.
TEST_F(GSGameTest, EnemyFireIsHeardOutsideTheChannels) {
  Define("gunner", "enemy\n#U1\n");
  Define("enemyshot1", "enemyshot\n#R\n");
  Level(1, "gunner x=100,y=100,behaviour=shoot,param1=25,param2=1\n");
  Start();
  EndBanner();
  ASSERT_FALSE(OfKind(GameWorld(), ObjectKind::EnemyShot).empty());
  EXPECT_EQ(game.sound.direct,
            std::vector<std::string>(OfKind(GameWorld(), ObjectKind::EnemyShot).size(), "Shot.Enemy"));
  EXPECT_TRUE(game.sound.onChannel.empty());
}

// Escape together with N in a 1 s frame only posts the change to the menu. The skip does not
// happen and no banner time comes off.
TEST_F(GSGameTest, EscGoesBackToTheMenuAndEndsTheFrame) {
  Start();
  Frame(1, {key::Escape, key::N});
  EXPECT_EQ(events.Take(), std::vector<PostedEvent>{ChangeState("GSMenu")});
  EXPECT_EQ(state->Wave(), 1);
  EXPECT_EQ(state->BannerTimer(), 5);
}

// ---- the score and the wave number ---------------------------------------------------

struct DrawnDigit {
  // x is the letter object's x and digit is 0 to 9.
  int x;
  int digit;
  bool operator==(const DrawnDigit&) const = default;
};

// Lets gtest print a digit as digit@x in failure messages.
void PrintTo(const DrawnDigit& d, std::ostream* out) { *out << d.digit << "@" << d.x; }

// The digit letters drawn in the top row, in drawing order, each at its
// object's x (the marker block sits at the centre, drawn 4 pixels on).
std::vector<DrawnDigit> TopRowDigits(const corvane::test::RecordingRenderer& renderer) {
  // Draws are kept only if they are rotated and zoomed, sit at y 24, and carry the marker in every
  // bit but the low four. For 0xFF00AB07 the mask leaves the marker and the low nibble gives digit
  // 7.
  std::vector<DrawnDigit> digits;
  for (const corvane::SectionDraw& draw : renderer.draws) {
    if (draw.geometry != corvane::SectionDraw::Geometry::RotatedZoomed) continue;
    if (draw.y == 24 && (draw.color & 0xFFFFFFF0u) == DigitMarker)
      digits.push_back({draw.x - 4, int(draw.color & 0xF)});
  }
  return digits;
}

// Digits 25 pixels apart from firstX.
std::vector<DrawnDigit> Row(const std::string& text, int firstX) {
  std::vector<DrawnDigit> row;
  // For example, Row("12", 600) gives 1@600 and 2@625.
  for (size_t i = 0; i < text.size(); ++i) row.push_back({firstX + 25 * int(i), text[i] - '0'});
  return row;
}

std::vector<DrawnDigit> Joined(std::vector<DrawnDigit> a, const std::vector<DrawnDigit>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct HudCase {
  const char* name;
  int score;
  int wave;
  std::vector<DrawnDigit> expected;
};

class GSGameHudTest : public GSGameTest, public testing::WithParamInterface<HudCase> {};

// Empty levels 1 to wave exist, and each frame with N skips one wave, so wave 12 takes eleven
// skips. The score is then set directly before rendering.
TEST_P(GSGameHudTest, ScoreFromTheLeftWaveRightAlignedAt625) {
  const HudCase& c = GetParam();
  for (int level = 1; level <= c.wave; ++level) Level(level, "");
  Start();
  for (int skipped = 1; skipped < c.wave; ++skipped) Frame(0.001f, {key::N});
  ASSERT_EQ(state->Wave(), c.wave);
  state->SetScore(c.score);
  corvane::test::RecordingRenderer renderer;
  state->Render(&renderer);
  EXPECT_EQ(TopRowDigits(renderer), c.expected);
}

// The score is zero-padded to six digits from x 15, and longer scores extend to the right. The
// wave's last digit sits at 625, so wave 12 starts at 600.
INSTANTIATE_TEST_SUITE_P(
    Numbers, GSGameHudTest,
    testing::Values(HudCase{"SixZeros", 0, 1, Joined(Row("000000", 15), Row("1", 625))},
                    HudCase{"PaddedScore", 4071, 9, Joined(Row("004071", 15), Row("9", 625))},
                    HudCase{"SevenDigitsTwoDigitWave", 1234567, 12, Joined(Row("1234567", 15), Row("12", 600))}),
    [](const testing::TestParamInfo<HudCase>& info) { return std::string(info.param.name); });

// ---- main menu -------------------------------------------------------------------

class GSMenuTest : public StateTest {
 protected:
  // eagle1 is the menu's eagle and has a cannon; enemyshot1 is what it fires.
  GSMenuTest() {
    Define("eagle1", "enemy\n#.1.\n#UUU\n");
    Define("enemyshot1", "enemyshot\n#R\n");
  }
  GSMenu& Start() {
    menu = std::make_unique<GSMenu>();
    menu->Init();
    return *menu;
  }
  void Frame(float dt, const Keys& pressed = {}) { StateTest::Frame(*menu, dt, pressed); }

  std::unique_ptr<GSMenu> menu;
};

struct TurnCase {
  const char* name;
  Keys held;
  float angle;  // after half a second
};

class GSMenuTurnTest : public GSMenuTest, public testing::WithParamInterface<TurnCase> {};

// The eagle starts at (320, 240) and turns 145 degrees per second. Half a second gives 72.5,
// negative for Left, and both keys cancel to 0.
TEST_P(GSMenuTurnTest, ArrowsTurnTheEagle145DegreesPerSecond) {
  Start();
  EXPECT_EQ(menu->Eagle()->GetX(), 320);
  EXPECT_EQ(menu->Eagle()->GetY(), 240);
  game.input.held = GetParam().held;
  Frame(0.5f);
  EXPECT_FLOAT_EQ(menu->Eagle()->angle, GetParam().angle);
}

INSTANTIATE_TEST_SUITE_P(Keys, GSMenuTurnTest,
                         testing::Values(TurnCase{"Left", {key::Left}, -72.5f}, TurnCase{"Right", {key::Right}, 72.5f},
                                         TurnCase{"Both", {key::Left, key::Right}, 0}),
                         [](const testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST_F(GSMenuTest, SpaceFiresUpwardShotsThatFlyOnForever) {
  Start();
  // Five presses give five shots. Then 10 s pass at 120 pixels per second, carrying the shots from
  // y 240 past -500, and none is removed.
  for (int press = 0; press < 5; ++press) Frame(0.1f, {key::Space});
  for (int frame = 0; frame < 100; ++frame) Frame(0.1f);
  const std::vector<GameObject*> shots = OfKind(menu->GetWorld(), ObjectKind::EnemyShot);
  ASSERT_EQ(shots.size(), 5u);
  for (const GameObject* shot : shots) {
    EXPECT_NEAR(shot->velocity.x, 0, 1e-3);
    EXPECT_NEAR(shot->velocity.y, -120, 1e-3);
    EXPECT_LT(shot->GetY(), -500);  // far off the screen and still there
  }

  // Turned a quarter to the right, it fires to the right.
  menu->Eagle()->angle = 90;
  Frame(0.1f, {key::Space});
  const GameObject* turned = menu->GetWorld().Objects().back();
  EXPECT_NEAR(turned->velocity.x, 120, 1e-3);
  EXPECT_NEAR(turned->velocity.y, 0, 1e-3);
}

struct MenuKeysCase {
  const char* name;
  Keys pressed;
  PostedEvent expected;
};

class GSMenuKeysTest : public GSMenuTest, public testing::WithParamInterface<MenuKeysCase> {};

// Keys are pressed in the order listed. Only the first key that changes state is acted on, so
// exactly one event is posted, and Escape posts App.ShutDown only when it comes alone.
TEST_P(GSMenuKeysTest, OnlyTheFirstStateKeyOfAFrameActs) {
  Start();
  Frame(0.01f, GetParam().pressed);
  EXPECT_EQ(events.Take(), std::vector<PostedEvent>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GSMenuKeysTest,
    testing::Values(MenuKeysCase{"PBeforeC", {key::P, key::C}, ChangeState("GSShipChooser")},
                    MenuKeysCase{"EBeforeS", {key::E, key::S, key::Escape}, ChangeState("GSEdit")},
                    MenuKeysCase{"SBeforeC", {key::S, key::C}, ChangeState("GSShipBuilder")},
                    MenuKeysCase{"CBeforeEsc", {key::C, key::Escape}, ChangeState("GSGame")},
                    MenuKeysCase{"EscShutsDown", {key::Escape}, PostedEvent{"App.ShutDown", "", 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<MenuKeysCase>& info) { return std::string(info.param.name); });

TEST_F(GSMenuTest, WithoutAnEagleTheMenuSaysSoOnceAndFiresNothing) {
  // The registry is emptied and only the shot type is defined again, so eagle1 is unknown.
  game.types = ObjectTypeRegistry();
  Define("enemyshot1", "enemyshot\n#R\n");
  corvane::test::ViewerListener viewer;
  ASSERT_TRUE(viewer.IsListening());
  Start();
  Frame(0.1f, {key::Space});
  Frame(0.1f, {key::Space});
  // Two frames with Space give a single complaint. The world holds only the empty eagle, and no
  // shot was spawned.
  EXPECT_EQ(viewer.Lines(), std::vector<std::string>{"Spawning unknown object eagle1\n"});
  EXPECT_EQ(menu->GetWorld().Objects().size(), 1u);  // the empty eagle alone
}

// ---- frame editor -----------------------------------------------------------------

class GSEditTest : public StateTest {
 protected:
  // zeta has no blocks, alpha has fourteen and Beta has three.
  GSEditTest() {
    // Byte-wise name order: "Beta" < "alpha" < "zeta".
    Define("zeta", "enemy\n");  // no blocks
    Define("alpha", "#UUUUUUUUUUUUUU\n");  // fourteen blocks
    Define("Beta", "#UUU\n");
  }
  GSEdit& Start() {
    editor.Init();
    return editor;
  }
  // Every frame lasts 0.02 s, and the keys given are pressed in that frame.
  void Frame(const Keys& pressed) { StateTest::Frame(editor, 0.02f, pressed); }
  void Frames(const std::vector<Keys>& frames) {
    for (const Keys& pressed : frames) Frame(pressed);
  }
  bool AllOffsetsZero() const {
    return std::all_of(editor.Offsets().begin(), editor.Offsets().end(),
                       [](const GSEdit::Offset& o) { return o.dx == 0 && o.dy == 0; });
  }

  GSEdit editor;
};

TEST_F(GSEditTest, StartsWithTheFirstTypeInNameOrder) {
  Start();
  EXPECT_EQ(editor.TypeName(), "Beta");
  EXPECT_EQ(editor.Offsets().size(), 3u);
  EXPECT_TRUE(AllOffsetsZero());
  EXPECT_EQ(editor.Selected(), 0);
}

TEST_F(GSEditTest, OneAndTwoStepTheSelectionRoundTheBlocks) {
  Start();
  std::vector<int> selected;
  // Over Beta's three blocks, Two steps back and wraps (0 to 2), and One steps forward and wraps
  // (2 to 0). So Two, One, One, Two, Two gives 2, 0, 1, 0, 2.
  for (int pressed : {key::Two, key::One, key::One, key::Two, key::Two}) {
    Frame({pressed});
    selected.push_back(editor.Selected());
  }
  EXPECT_EQ(selected, (std::vector<int>{2, 0, 1, 0, 2}));
}

TEST_F(GSEditTest, ArrowsMoveTheSelectedBlockCellByCell) {
  Start();
  // In the first frame, One moves the selection to 1 before Left moves block 1. Down counts
  // positive. Right and Left in one frame cancel out.
  Frames({{key::One, key::Left}, {key::Down}, {key::Down}, {key::Right, key::Left}});
  const std::vector<GSEdit::Offset>& offsets = editor.Offsets();
  EXPECT_EQ(offsets[1].dx, -1);  // the selection moved first, then the block
  EXPECT_EQ(offsets[1].dy, 2);
  for (size_t other : {0u, 2u}) {
    EXPECT_EQ(offsets[other].dx, 0);
    EXPECT_EQ(offsets[other].dy, 0);
  }
}

TEST_F(GSEditTest, DWritesARowForEveryMovedBlockInIndexOrder) {
  Start();
  // From block 0, Two, Two selects 12 on alpha's fourteen blocks. One, One then wraps through 13
  // to 0, and block 0's Right and Left leave it at 0,0. Three more Ones reach block 3.
  Frame({key::KeypadPlus});  // alpha: fourteen blocks
  Frames({{key::Two}, {key::Two}, {key::Left}, {key::Down}, {key::Down}});  // block 12
  Frames({{key::One}, {key::One}, {key::Right}, {key::Left}});              // block 0, moved back
  Frames({{key::One}, {key::One}, {key::One}, {key::Right}});               // block 3
  corvane::test::ViewerListener viewer;
  ASSERT_TRUE(viewer.IsListening());
  // D writes one row per block whose offset is not zero, in index order. Block 0, moved back to
  // zero, gets none.
  Frame({key::D});
  EXPECT_EQ(viewer.Lines(), (std::vector<std::string>{"#3,1,0\n", "#12,-1,2\n"}));
}

TEST_F(GSEditTest, KeypadPlusStepsThroughTheTypesAndStartsEachAfresh) {
  Start();
  // Changing the type resets every offset and the selection, even for a block moved in the same
  // frame.
  Frame({key::One, key::Left, key::KeypadPlus});
  EXPECT_EQ(editor.TypeName(), "alpha");
  EXPECT_EQ(editor.Offsets().size(), 14u);
  EXPECT_TRUE(AllOffsetsZero());
  EXPECT_EQ(editor.Selected(), 0);

  Frames({{key::Two, key::Up}, {key::KeypadPlus}});
  EXPECT_EQ(editor.TypeName(), "zeta");
  Frame({key::KeypadPlus});
  EXPECT_EQ(editor.TypeName(), "Beta");  // wrapped round
  EXPECT_EQ(editor.Offsets().size(), 3u);
  EXPECT_TRUE(AllOffsetsZero());
  EXPECT_EQ(editor.Selected(), 0);
}

// The main keyboard's + (the = key) and - step too; - goes back.
TEST_F(GSEditTest, PlusAndMinusStepForwardAndBack) {
  Start();
  std::vector<std::string> names;
  // Equals steps forward; Minus and KeypadMinus step back, and back from Beta wraps to zeta. So
  // the run ends on zeta, which has no blocks and so no offsets.
  for (int pressed : {key::Equals, key::Equals, key::Minus, key::KeypadMinus, key::KeypadMinus}) {
    Frame({pressed});
    names.push_back(editor.TypeName());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"alpha", "zeta", "alpha", "Beta", "zeta"}));
  EXPECT_EQ(editor.Offsets().size(), 0u);
}

TEST_F(GSEditTest, ATypeWithoutBlocksIgnoresTheSelectionAndArrows) {
  Start();
  Frames({{key::KeypadPlus}, {key::KeypadPlus}});
  ASSERT_EQ(editor.TypeName(), "zeta");
  corvane::test::ViewerListener viewer;
  ASSERT_TRUE(viewer.IsListening());
  // With no blocks, the selection keys, the arrows and D change and log nothing.
  Frame({key::One, key::Two, key::Left, key::Right, key::Up, key::Down, key::D});
  EXPECT_EQ(editor.Selected(), 0);
  EXPECT_TRUE(editor.Offsets().empty());
  EXPECT_TRUE(viewer.Lines().empty());
  corvane::test::RecordingRenderer renderer;
  // Render draws no sections for a type without blocks. Its second recorded call writes No blocks
  // in white at (20, 40).
  editor.Render(&renderer);
  EXPECT_TRUE(renderer.draws.empty());
  EXPECT_EQ(renderer.callLog[1].Text(), "DrawText(null,20,40,\"No blocks\",0xFFFFFFFF)");
}

TEST_F(GSEditTest, AnEmptyRegistryLeavesNothingToEdit) {
  game.types = ObjectTypeRegistry();
  Start();
  // With no types at all, these keys leave the name empty and the offsets empty.
  Frame({key::One, key::Left, key::D, key::KeypadPlus});
  EXPECT_EQ(editor.TypeName(), "");
  EXPECT_TRUE(editor.Offsets().empty());
}

TEST_F(GSEditTest, EscGoesBackToTheMenu) {
  Start();
  // Escape posts the change back to GSMenu and nothing else.
  Frame({key::Escape});
  EXPECT_EQ(events.Take(), std::vector<PostedEvent>{ChangeState("GSMenu")});
}

}  // namespace
}  // namespace stackraid
