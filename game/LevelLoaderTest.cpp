/*
 * Tests World's level loading and the object lines it reads, along with EvalRandom, spawning, name
 * look-ups and the world's object limits. Each test writes data/levelN.txt through Level, calls
 * LoadLevel or ParseObjectLine on the fixture's world, and checks the objects that result and the
 * log lines the viewer caught. Types come from three inline definitions in SetUp, so block
 * indices, cannons and positions can be traced from those few characters. Tests that draw random
 * values reseed the generator and draw the same numbers first, so the values they expect follow
 * the order in which the loader draws.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/BlockDrawing.h"
#include "game/GameTestSupport.h"
#include "game/ObjectTypes.h"
#include "game/Random.h"
#include "game/World.h"
#include "tests/support/RecordingRenderer.h"
#include "tests/support/ViewerListener.h"
#include "text/TestDirectory.h"

namespace stackraid {
namespace {

namespace test = corvane::test;

// Runs each test inside a fresh directory with a data/ folder for level
// files, with a registry of a few types and an empty world.
class LevelTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.Path().empty());
    // LoadLevel names its files by relative data/ paths, which resolve inside the test directory
    // for as long as this object lives.
    inDirectory = std::make_unique<stackraid::test::WorkingDirectory>(dir.Path());
    // The listener must be active before anything logs, because tests compare its whole list of
    // lines.
    ASSERT_TRUE(viewer.IsListening());

    // U: unset Normal, 1: Cannon1 (white), ": Cannon2 (unset).
    types.AddDefinition("ship", "enemy\nxswing\n#U1\"\n");
    types.AddDefinition("rock", "enemy\n#X\n");
    types.AddDefinition("player", "player\n#1\n");
  }
  void Level(int number, const std::string& text) {
    dir.MakeFile("data/level" + std::to_string(number) + ".txt", text);
  }
  // at() throws on a bad index, so a missing object fails the test instead of reading past the
  // list.
  GameObject* At(size_t index) const { return world.Objects().at(index); }

  // Every block section is an empty one: drawing is recorded, not done.
  class NoSections final : public SectionSource {
   public:
    // Any name gets the same empty section.
    corvane::TextureSection Section(const std::string&) const override { return {}; }
  } sections;
  test::TestDirectory dir;
  std::unique_ptr<stackraid::test::WorkingDirectory> inDirectory;
  test::ViewerListener viewer;
  ObjectTypeRegistry types;
  // Declared after types, so members initialise in this order and the world gets a registry that
  // already exists.
  World world{types};
};

// X of each object in world order, so positions can be compared as one list.
std::vector<float> Xs(const World& world) {
  std::vector<float> xs;
  for (const GameObject* object : world.Objects()) xs.push_back(object->GetX());
  return xs;
}

// The index of every cannon block within its object's blocks.
std::vector<int> CannonIndices(const GameObject& object) {
  // Matches by address, so a cannon counts only if it points into this object's own blocks;
  // indices follow the order of the cannons list, so ship "U1\"" gives {1, 2}.
  std::vector<int> indices;
  for (const PixelBlock* cannon : object.cannons) {
    int index = 0;
    for (const PixelBlock& block : object.blocks) {
      if (&block == cannon) indices.push_back(index);
      ++index;
    }
  }
  return indices;
}

TEST_F(LevelTest, EveryKeyOfAnObjectLine) {
  Level(1,
        "ship x=100,y=50,angle=45,killpercentage=30,name=boss,speedx=3,speedy=-4,group=7,"
        "extra=rock,extra=ship,color=FF00FF00,size=1,param1=5,param2=6,param3=-7,speed=12.5,"
        "offset=0.25,newx=rand40to600,spawnparam=726f636b,sleeping=0,unknown=3\n");
  ASSERT_TRUE(world.LoadLevel(1));
  ASSERT_EQ(world.Objects().size(), 1u);
  const GameObject& ship = *At(0);
  EXPECT_EQ(ship.kind, ObjectKind::Enemy);
  EXPECT_EQ(ship.position, (Vec2{100, 50}));
  EXPECT_EQ(ship.startPosition, (Vec2{100, 50}));
  EXPECT_EQ(ship.angle, 45);
  EXPECT_EQ(ship.killPercentage, 30);
  EXPECT_EQ(ship.name, "boss");
  EXPECT_EQ(ship.velocity, (Vec2{3, -4}));
  EXPECT_EQ(ship.groupId, 7);
  EXPECT_EQ(ship.extras, (std::vector<std::string>{"rock", "ship"}));
  // Objects read by LoadLevel sleep anyway (see the CRLF test), so sleeping=0 does not wake this
  // one.
  EXPECT_TRUE(ship.sleeping);
  // Size 1: double scale, Small blocks with 5 hit points; the colour
  // replaces the unset ones.
  std::vector<uint32_t> colours;
  for (const PixelBlock& block : ship.blocks) {
    colours.push_back(block.colour);
    EXPECT_EQ(block.size, BlockSize::Small);
    EXPECT_EQ(block.hitPoints, 5);
  }
  EXPECT_EQ(colours, (std::vector<uint32_t>{0xFF00FF00, 0xFFFFFFFF, 0xFF00FF00}));
  // The definition row is 3 cells wide, so column 0 sits at 6 * (0 - 3/2) = -6; size 1 doubles
  // that to -12.
  EXPECT_EQ(ship.blocks.front().positions.front(), (Vec2{-12, 0}));
  // Difficulty 10: both cannon kinds fire.
  EXPECT_EQ(CannonIndices(ship), (std::vector<int>{1, 2}));
  // No behaviour item: the parameters go to the definition's xswing.
  ASSERT_EQ(ship.behaviours.size(), 1u);
  const Behaviour& swing = ship.behaviours.front();
  EXPECT_EQ(swing.type, BehaviourType::XSwing);
  EXPECT_EQ(swing.param1, 5);
  EXPECT_EQ(swing.param2, 6);
  EXPECT_EQ(swing.param3, -7);
  EXPECT_EQ(swing.speed, 12.5f);
  EXPECT_EQ(swing.phase, 0.25f);
  // newx and spawnparam are stored as raw text; the rand form is not evaluated here.
  EXPECT_EQ(swing.newx, "rand40to600");
  EXPECT_EQ(swing.spawnparam, "726f636b");
  EXPECT_TRUE(swing.sleeping);
  EXPECT_EQ(world.player, nullptr);
  // The unknown key is dropped without a log line.
  EXPECT_TRUE(viewer.Lines().empty());
}

TEST_F(LevelTest, KeysApplyInOrder) {
  Level(1,
        "rock x=10,x=20,y=5\n"
        "rock name=a,name=b\n"
        "ship speed=1,speed=2\n");
  ASSERT_TRUE(world.LoadLevel(1));
  ASSERT_EQ(world.Objects().size(), 3u);
  EXPECT_EQ(At(0)->position, (Vec2{20, 5}));
  EXPECT_EQ(At(1)->name, "b");
  EXPECT_EQ(At(2)->behaviours.front().speed, 2);
}

TEST_F(LevelTest, ColourAndSizeAreReadBeforeTheObjectExists) {
  // The last size and colour win wherever they stand.
  Level(1, "ship x=1,size=2,color=#123456,size=0,color=0xFF00FFFF\nship size=2\n");
  ASSERT_TRUE(world.LoadLevel(1));
  const GameObject& normal = *At(0);
  EXPECT_EQ(normal.blocks.front().size, BlockSize::Tiny);
  EXPECT_EQ(normal.blocks.front().hitPoints, 1);
  EXPECT_EQ(normal.blocks.front().colour, 0xFF00FFFFu);
  const GameObject& large = *At(1);
  EXPECT_EQ(large.blocks.front().size, BlockSize::Large);
  EXPECT_EQ(large.blocks.front().hitPoints, 10);
  EXPECT_EQ(large.blocks.front().colour, 0xFFFFFFFFu);  // the default colour
  EXPECT_EQ(large.blocks.front().positions.front(), (Vec2{-24, 0}));
}

TEST_F(LevelTest, AColourWithoutTopByteIsNotForced) {
  Level(1, "ship color=123456\n");
  ASSERT_TRUE(world.LoadLevel(1));
  // Unlike a colour in the definition's pixel table, a level colour keeps a zero top byte.
  EXPECT_EQ(At(0)->blocks.front().colour, 0x00123456u);
}

TEST_F(LevelTest, ItemsAreTrimmedAsAWhole) {
  // Only the whole item is trimmed: "x =9" leaves key "x ", which matches nothing, so x stays 5,
  // and "name= a b" keeps the space after "=".
  Level(1, "rock   x=5 ,  y=7  , x =9,name= a b \n");
  ASSERT_TRUE(world.LoadLevel(1));
  EXPECT_EQ(At(0)->position, (Vec2{5, 7}));
  EXPECT_EQ(At(0)->name, " a b");
}

TEST_F(LevelTest, ParametersFollowTheirBehaviourItem) {
  Level(1,
        "ship param1=1,behaviour=nosuchthing,param1=2\nrock param1=5,speed=3,sleeping=1,newx=4\n");
  ASSERT_TRUE(world.LoadLevel(1));
  ASSERT_EQ(At(0)->behaviours.size(), 1u);
  EXPECT_EQ(At(0)->behaviours.front().param1, 2);
  EXPECT_TRUE(At(1)->behaviours.empty());
  EXPECT_EQ(viewer.Lines(), std::vector<std::string>{"Invalid Behaviour type: nosuchthing\n"});
}

TEST_F(LevelTest, ABehaviourItemAppendsANewBehaviour) {
  Level(1, "ship param1=1,behaviour=leftinvader,param1=2,speed=10,behaviour=rotate,param2=3\n");
  ASSERT_TRUE(world.LoadLevel(1));
  const std::vector<Behaviour>& behaviours = At(0)->behaviours;
  ASSERT_EQ(behaviours.size(), 3u);
  EXPECT_EQ(behaviours[0].type, BehaviourType::XSwing);
  EXPECT_EQ(behaviours[0].param1, 1);
  EXPECT_EQ(behaviours[1].type, BehaviourType::LeftInvader);
  EXPECT_EQ(behaviours[1].param1, 2);
  EXPECT_EQ(behaviours[1].speed, 10);
  EXPECT_EQ(behaviours[2].type, BehaviourType::Rotate);
  // A behaviour appended by an item starts with parameters at 0, and a rotate starts with speed
  // 40.
  EXPECT_EQ(behaviours[2].param1, 0);
  EXPECT_EQ(behaviours[2].param2, 3);
  EXPECT_EQ(behaviours[2].speed, 40);
  EXPECT_TRUE(viewer.Lines().empty());
}

TEST_F(LevelTest, AttachMoveFindsTheFirstObjectOfThatName) {
  Level(1,
        "rock name=base,x=10\n"
        "rock name=base,x=99\n"
        "rock x=5,attachmove=base,x=7\n"
        "rock attachmove=nobody\n");
  ASSERT_TRUE(world.LoadLevel(1));
  GameObject* base = At(0);
  GameObject* child = At(2);
  // The base is the first object named "base"; the second one gets no child.
  EXPECT_EQ(child->parent, base);
  EXPECT_EQ(base->attached, std::vector<GameObject*>{child});
  EXPECT_TRUE(At(1)->attached.empty());
  EXPECT_EQ(At(3)->parent, nullptr);
  // x=7 comes after the attachment and still sets the child's X, and MoveBy on the base then
  // carries the child along.
  EXPECT_EQ(child->GetX(), 7);
  base->MoveBy(1, 0);
  EXPECT_EQ(child->GetX(), 8);
}

TEST_F(LevelTest, ThePlayerLineSetsThePlayer) {
  Level(1, "rock x=1\nplayer x=320,y=440\n");
  ASSERT_TRUE(world.LoadLevel(1));
  EXPECT_EQ(world.player, At(1));
  EXPECT_EQ(world.player->kind, ObjectKind::Player);
  // The player definition "#1" has one block, a Cannon1, and it is armed.
  EXPECT_EQ(CannonIndices(*world.player), std::vector<int>{0});
}

TEST_F(LevelTest, DifficultyIsStoredAndGatesCannon2) {
  world.difficulty = 3;
  // A difficulty line holds for the objects after it: at 1 only the Cannon1 block fires, at 5 both
  // kinds fire.
  Level(1, "difficulty 1\nship x=1\ndifficulty 5\nship x=2\n");
  ASSERT_TRUE(world.LoadLevel(1));
  EXPECT_EQ(world.difficulty, 5);
  EXPECT_EQ(CannonIndices(*At(0)), std::vector<int>{1});
  EXPECT_EQ(CannonIndices(*At(1)), (std::vector<int>{1, 2}));
}

TEST_F(LevelTest, DifficultyStartsAtTenForEveryFile) {
  world.difficulty = 1;
  Level(1, "ship x=1\n");
  ASSERT_TRUE(world.LoadLevel(1));
  // LoadLevel sets 10 at the start of each file, whatever the world held before.
  EXPECT_EQ(world.difficulty, 10);
  EXPECT_EQ(CannonIndices(*At(0)), (std::vector<int>{1, 2}));
}

TEST_F(LevelTest, DefaultKillPercentage) {
  Level(1,
        "rock x=1\n"
        "killpercentage 50\n"
        "rock x=2\n"
        "rock x=3,killpercentage=0\n"
        "rock x=4,killpercentage=20\n");
  Level(2, "rock x=5\n");
  ASSERT_TRUE(world.LoadLevel(1));
  ASSERT_TRUE(world.LoadLevel(2));
  std::vector<int> percentages;
  for (const GameObject* object : world.Objects()) percentages.push_back(object->killPercentage);
  // The default is 100 for each file; a "killpercentage 50" line changes it for the objects that
  // follow; an explicit 0 keeps the current default, while 20 overrides it; level 2 starts again
  // at 100.
  EXPECT_EQ(percentages, (std::vector<int>{100, 50, 50, 20, 100}));
}

TEST_F(LevelTest, GroupsSpanTheWholeWorld) {
  Level(1, "rock x=1,group=3\nrock x=2,group=3\nrock x=3,group=4\nrock x=4\n");
  Level(2, "rock x=5,group=3\nrock x=6,group=5\n");
  ASSERT_TRUE(world.LoadLevel(1));
  EXPECT_EQ(At(0)->GroupMembers(), (std::vector<GameObject*>{At(0), At(1)}));
  ASSERT_TRUE(world.LoadLevel(2));
  // Group ids span files: level 2's group-3 rock joins the two from level 1.
  const std::vector<GameObject*> three{At(0), At(1), At(4)};
  EXPECT_EQ(At(0)->GroupMembers(), three);
  EXPECT_EQ(At(1)->GroupMembers(), three);
  EXPECT_EQ(At(4)->GroupMembers(), three);
  EXPECT_EQ(At(2)->GroupMembers(), std::vector<GameObject*>{At(2)});
  // An object with no group has an empty member list.
  EXPECT_TRUE(At(3)->GroupMembers().empty());
  EXPECT_EQ(At(5)->GroupMembers(), std::vector<GameObject*>{At(5)});
  // One list per group, shared by its members: a group of n holds n
  // pointers, not n for each member.
  EXPECT_EQ(&At(0)->GroupMembers(), &At(1)->GroupMembers());
  EXPECT_EQ(&At(0)->GroupMembers(), &At(4)->GroupMembers());
  EXPECT_NE(&At(0)->GroupMembers(), &At(2)->GroupMembers());
  // The group moves together.
  At(0)->MoveGroupBy(10, 0);
  // Only group 3 moves by 10: objects 0, 1 and 4 go to 11, 12 and 15.
  EXPECT_EQ(Xs(world), (std::vector<float>{11, 12, 3, 4, 15, 6}));
}

TEST_F(LevelTest, UnknownWordsAreLoggedAndSkipped) {
  Level(1,
        "bogus 12\n"
        "missing x=5,y=6\n"
        "nospace\n"
        "\n"
        "shootchance 40\n"
        "Rock x=1\n"
        "rock x=2\n");
  ASSERT_TRUE(world.LoadLevel(1));
  EXPECT_EQ(Xs(world), std::vector<float>{2});
  // Type names are case-sensitive ("Rock"); a line without a space, an empty line and the known
  // word "shootchance" produce no log line.
  EXPECT_EQ(viewer.Lines(),
            (std::vector<std::string>{"Unknown Object: bogus\n", "Unknown Object: missing\n",
                                      "Unknown Object: Rock\n"}));
}

TEST_F(LevelTest, LevelFilesAppendAndReadCrLfLines) {
  Level(1, "rock x=1,name=first\r\nrock x=2,name=second\r\nrock x=3");
  world.AddObject(types.SpawnObject("rock", 0, 0));
  ASSERT_TRUE(world.LoadLevel(1));
  // The level appends after the object that is already there, and the last line is read although
  // no newline ends it.
  EXPECT_EQ(Xs(world), (std::vector<float>{0, 1, 2, 3}));
  // The name is "second", not "second\r": carriage returns are stripped.
  EXPECT_EQ(At(2)->name, "second");
  EXPECT_FALSE(At(0)->sleeping);
  EXPECT_TRUE(At(3)->sleeping);
}

TEST_F(LevelTest, AMissingLevelFileChangesNothing) {
  Level(1, "difficulty 2\nrock x=1\n");
  world.difficulty = 3;
  // A missing file returns false with no log line and leaves the difficulty untouched, so the file
  // is opened before anything is reset.
  EXPECT_FALSE(world.LoadLevel(2));
  EXPECT_EQ(world.difficulty, 3);
  EXPECT_TRUE(world.Objects().empty());
  EXPECT_TRUE(viewer.Lines().empty());
}

// A level file that is there but cannot be read changes nothing either, and
// an error line names it and says why.
TEST_F(LevelTest, ALevelFileThatCannotBeReadIsReported) {
  struct Case {
    int level;
    std::function<void(const std::string& path)> make;
    std::string why;
  };
  std::vector<Case> cases = {
      {2, [](const std::string& path) { std::filesystem::create_directory(path); }, "not a regular file"},
      {3, [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
      {4, [&](const std::string& path) { std::filesystem::create_symlink(dir.PathOf("gone.txt"), path); },
       "a link to nowhere"},
  };
  if (geteuid() != 0) {  // permissions bind everyone but root
    cases.push_back({5,
                     [](const std::string& path) {
                       std::ofstream(path) << "rock x=1\n";
                       chmod(path.c_str(), 0);
                     },
                     "Permission denied"});
  }
  // Made here because Level, which would create the files, is not called.
  std::filesystem::create_directory(dir.PathOf("data"));
  for (const Case& test : cases) {
    const std::string path = "data/level" + std::to_string(test.level) + ".txt";
    test.make(dir.PathOf(path));
    // Set again for each case, so the check below shows that this load left it alone.
    world.difficulty = 3;
    EXPECT_FALSE(world.LoadLevel(test.level)) << path;
    EXPECT_EQ(world.difficulty, 3);
    EXPECT_TRUE(world.Objects().empty());
    EXPECT_EQ(viewer.Lines(), std::vector<std::string>{"[Error]" + path + " cannot be read: " + test.why + "\n"});
  }
}

TEST_F(LevelTest, RandomValuesInObjectLines) {
  SeedRandom(7);
  // The x range "100to100" draws nothing, so y takes the first draw; reversed bounds still span
  // 100..300, that is 201 values.
  const int expected = 100 + Random() % 201;
  SeedRandom(7);
  Level(1, "rock x=rand100to100,y=rand300to100\n");
  ASSERT_TRUE(world.LoadLevel(1));
  EXPECT_EQ(At(0)->position, (Vec2{100, static_cast<float>(expected)}));
}

// ------------------------------------------------------------ EvalRandom

TEST_F(LevelTest, EvalRandomRanges) {
  SeedRandom(11);
  const int first = Random(), second = Random(), third = Random();
  SeedRandom(11);
  EXPECT_EQ(world.EvalRandom("rand100to100"), "100");  // draws nothing
  // A range picks low + draw % (high - low + 1): -5..5 gives 11 values, and 40..600 gives 561.
  EXPECT_EQ(world.EvalRandom("rand300to100"), std::to_string(100 + first % 201));
  EXPECT_EQ(world.EvalRandom("rand-5to5"), std::to_string(-5 + second % 11));
  EXPECT_EQ(world.EvalRandom("rand40to600"), std::to_string(40 + third % 561));
}

TEST_F(LevelTest, EvalRandomChoices) {
  SeedRandom(5);
  const int first = Random(), second = Random();
  SeedRandom(5);
  const char* items[] = {"100", "320", "540"};
  // Items split at ";" are picked by draw % count; a text with no ";" comes back as it is.
  EXPECT_EQ(world.EvalRandom("rand100;320;540"), items[first % 3]);
  const char* spaced[] = {"a", " b"};
  EXPECT_EQ(world.EvalRandom("randa; b"), spaced[second % 2]);  // items are not trimmed
  EXPECT_EQ(world.EvalRandom("randsingle"), "single");
}

TEST_F(LevelTest, EvalRandomLeavesOtherTextsAlone) {
  // "rand" must be lowercase and at position 0; with nothing after it, the result is empty.
  EXPECT_EQ(world.EvalRandom("rand"), "");
  EXPECT_EQ(world.EvalRandom("Rand1to5"), "Rand1to5");
  EXPECT_EQ(world.EvalRandom(" rand1to5"), " rand1to5");
  EXPECT_EQ(world.EvalRandom("ran"), "ran");
  EXPECT_EQ(world.EvalRandom(""), "");
  EXPECT_EQ(world.EvalRandom("42"), "42");
}

TEST_F(LevelTest, EvalRandomSurvivesHugeRanges) {
  // The span of this range does not fit in 64 bits; the result only has to be some number.
  const std::string value = world.EvalRandom("rand-9223372036854775808to9223372036854775807");
  EXPECT_FALSE(value.empty());
}

// ------------------------------------------------- spawning and look-ups

TEST_F(LevelTest, SpawnAtArmsEveryCannonAtAnyDifficulty) {
  world.difficulty = 1;
  // Unlike LoadLevel, SpawnAt arms both cannon kinds even at difficulty 1, keeps the definition's
  // 1 hit point and does not put the object to sleep.
  GameObject* ship = world.SpawnAt("ship", 0xFF112233, 1);
  ASSERT_EQ(world.Objects(), std::vector<GameObject*>{ship});
  EXPECT_EQ(CannonIndices(*ship), (std::vector<int>{1, 2}));
  EXPECT_EQ(ship->blocks.front().colour, 0xFF112233u);
  EXPECT_EQ(ship->blocks.front().hitPoints, 1);  // no size adjustment
  EXPECT_FALSE(ship->sleeping);
}

// Numbers a user may type into a level are kept in range, and the world
// runs on with them: the sanitizers of the test build stop at any overflow
// or out-of-range conversion on the way.
TEST_F(LevelTest, HostileNumbersAreKeptInRangeAndPlayedSafely) {
  struct Case {
    const char* line;
    float x, y, angle, vx, vy;
    int param1, param2;
  };
  const Case cases[] = {
      {"rock x=1e30,y=-1e39", 1e6f, -1e6f, 0, 0, 0, 0, 0},
      {"rock x=100,y=50,angle=1e39", 100, 50, 1e6f, 0, 0, 0, 0},
      {"rock x=100,y=50,speedx=nan,speedy=-1e39", 100, 50, 0, 0, -1e6f, 0, 0},
      {"ship x=100,y=50,behaviour=movestraight,param1=2147483647,param2=-2147483648", 100, 50, 0, 0, 0, 1000000,
       -1000000},
      {"ship x=100,y=50,size=-2147483648,behaviour=rotate,param1=99999999999", 100, 50, 0, 0, 0, 1000000, 0},
      {"rock x=rand-9223372036854775808to9223372036854775807,y=50", 0, 50, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    world.ClearWorld();
    GameObject* object = world.ParseObjectLine(c.line);
    ASSERT_NE(object, nullptr) << c.line;
    // A random x cannot be predicted, so only its bound is checked.
    if (std::string(c.line).find("rand") == std::string::npos) EXPECT_EQ(object->GetX(), c.x) << c.line;
    EXPECT_LE(std::fabs(object->GetX()), 1e6f) << c.line;
    EXPECT_EQ(object->GetY(), c.y) << c.line;
    EXPECT_EQ(object->angle, c.angle) << c.line;
    EXPECT_EQ(object->velocity.x, c.vx) << c.line;
    EXPECT_EQ(object->velocity.y, c.vy) << c.line;
    if (!object->behaviours.empty()) {
      EXPECT_EQ(object->behaviours.back().param1, c.param1) << c.line;
      EXPECT_EQ(object->behaviours.back().param2, c.param2) << c.line;
    }
    // Woken so that physics and behaviours run with the extreme values for 100 steps.
    object->sleeping = false;
    corvane::test::RecordingRenderer renderer;
    for (int step = 0; step < 100; ++step) {
      world.StepPhysics();
      world.UpdateFrame(0.05f);
      world.DrawWorld(renderer, sections);
    }
  }
}

// What flies far from the screen is removed, even an object that is not
// removed when merely off the screen (an enemy).
TEST_F(LevelTest, FarAwayObjectsAreRemoved) {
  world.ParseObjectLine("ship x=320,y=240");
  world.ParseObjectLine("ship x=-150000,y=240");
  world.ParseObjectLine("ship x=320,y=100500");
  // One physics step removes the two ships far off the screen and keeps the one on it.
  world.StepPhysics();
  ASSERT_EQ(world.Objects().size(), 1u);
  EXPECT_EQ(At(0)->GetX(), 320);
}

// A level of more objects than any wave needs keeps the first 500 and says
// where it stopped.
TEST_F(LevelTest, ALevelHoldsAtMostFiveHundredObjects) {
  std::string text;
  for (int i = 0; i < 600; ++i) text += "rock x=" + std::to_string(i % 600) + ",y=10\n";
  Level(1, text);
  ASSERT_TRUE(world.LoadLevel(1));
  EXPECT_EQ(world.Objects().size(), 500u);
  EXPECT_TRUE(viewer.WaitForLine("data/level1.txt line 501: more than 500 objects", 1));
}

// The world makes nothing beyond its limit: explosions, sparks and shots
// stop there.
TEST_F(LevelTest, TheWorldStopsGrowingAtItsLimit) {
  // Filled to one below the limit, so the rock is the last object that fits.
  for (size_t i = 0; i + 1 < World::MaxObjects; ++i) world.AddObject(new GameObject(ObjectKind::Debris));
  GameObject* rock = world.ParseObjectLine("rock x=100,y=100");
  ASSERT_NE(rock, nullptr);
  ASSERT_EQ(world.Objects().size(), World::MaxObjects);
  world.Explode(*rock);
  world.BlockSparks({100, 100}, rock->blocks.front(), 0);
  EXPECT_EQ(world.Objects().size(), World::MaxObjects);
  // Once the world is full, ParseObjectLine returns null.
  EXPECT_EQ(world.ParseObjectLine("rock x=1,y=1"), nullptr);
}

TEST_F(LevelTest, ParseObjectLineNeedsASpaceAndAKnownType) {
  // A line with no space and an unknown type both give null, without the log line LoadLevel would
  // write.
  EXPECT_EQ(world.ParseObjectLine("rock"), nullptr);
  EXPECT_EQ(world.ParseObjectLine("boulder x=1"), nullptr);
  EXPECT_TRUE(world.Objects().empty());
  GameObject* rock = world.ParseObjectLine("rock x=3");
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(world.Objects(), std::vector<GameObject*>{rock});
  EXPECT_EQ(rock->killPercentage, 0);  // only LoadLevel gives the default
  EXPECT_TRUE(viewer.Lines().empty());
}

TEST_F(LevelTest, ApplySpawnSettings) {
  GameObject* ship = types.SpawnObject("ship", 0xFF00FF00, 2);
  world.AddObject(ship);
  ship->blocks.front().colour = UnsetColour;
  world.difficulty = 2;
  // The unset colour is replaced, size 2 gives 10 hit points, and difficulty 2 arms both cannon
  // kinds.
  world.ApplySpawnSettings(*ship, 0xFF445566, 2);
  EXPECT_EQ(ship->blocks.front().colour, 0xFF445566u);
  for (const PixelBlock& block : ship->blocks) EXPECT_EQ(block.hitPoints, 10);
  EXPECT_EQ(CannonIndices(*ship), (std::vector<int>{1, 2}));
}

TEST_F(LevelTest, FindByName) {
  GameObject* first = world.SpawnAt("rock", 0, 0);
  GameObject* second = world.SpawnAt("rock", 0, 0);
  GameObject* third = world.SpawnAt("rock", 0, 0);
  second->name = "x";
  third->name = "x";
  // The search returns the first match in world order; the unnamed first rock matches "".
  EXPECT_EQ(world.FindByName("x"), second);
  EXPECT_EQ(world.FindByName(""), first);
  EXPECT_EQ(world.FindByName("y"), nullptr);
}

}  // namespace
}  // namespace stackraid
