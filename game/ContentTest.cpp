// The game's own data in content/: every definition and level file loads
// without a logged complaint, and the campaign holds together: levels
// numbered without gaps, only registered types, every level behaviour in use,
// pick-ups that fall away, an enemy in every wave, and no enemy that leaves
// the screen for good. The example ships use the whole budget and are
// offered with "default" first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/CustomShipFiles.h"
#include "game/GameTestSupport.h"
#include "game/ObjectTypes.h"
#include "game/Random.h"
#include "game/World.h"
#include "tests/support/ViewerListener.h"
#include "text/Strings.h"

namespace stackraid {
namespace {

// The behaviour names a level line can give.
constexpr const char* LevelBehaviourNames[] = {
    "leftinvader", "rightinvader", "left", "right", "leftrotate", "rightrotate", "xswing", "straightdown",
    "shoot", "rotate", "reappearontop", "swing8", "leftdown", "wrapx", "wrapy", "rightdown", "lefteagleempire",
    "righteagleempire", "eagleswoopleft", "eagleswoopright", "tetris", "pong", "movestraight", "spawnonkill",
    "rotateswing",
};

// The words of a level file that are settings rather than object types.
const std::set<std::string> SettingWords = {"difficulty", "killpercentage", "shootchance"};

std::string LevelPath(int number) { return "data/level" + std::to_string(number) + ".txt"; }

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

std::string TypeOf(const std::string& line) { return line.substr(0, line.find(' ')); }

bool OnScreen(const GameObject& object) {
  return object.GetX() >= 0 && object.GetX() <= 640 && object.GetY() >= 0 && object.GetY() <= 480;
}

// One object line of a level: written in the file, or hex-encoded in a
// spawnparam of another line (spawned when that object is removed).
struct ObjectLine {
  std::string where;  // the level file
  std::string text;
  bool spawned;
};

// Loads the definitions from the content directory, with a listener that
// catches every log line.
class ContentTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(viewer.IsListening());
    types.LoadObjectTypes();
    while (types.HasObjectType("level" + std::to_string(levelCount + 1))) ++levelCount;
    ASSERT_GT(levelCount, 0);
  }

  // Every level in turn, loaded into a world of its own.
  void ForEachLevel(const std::function<void(const std::string&, World&)>& visit) {
    for (int number = 1; number <= levelCount; ++number) {
      World world(types);
      ASSERT_TRUE(world.LoadLevel(number)) << LevelPath(number);
      visit(LevelPath(number), world);
    }
  }

  // The object lines of every level with the lines their spawnparams
  // encode, nested ones included.
  std::vector<ObjectLine> ObjectLines() const {
    std::vector<ObjectLine> lines;
    for (int number = 1; number <= levelCount; ++number)
      for (const std::string& text : ReadLines(LevelPath(number)))
        if (!SettingWords.count(TypeOf(text))) lines.push_back({LevelPath(number), text, false});
    for (size_t i = 0; i < lines.size(); ++i) {
      for (const std::string& item : corvane::Split(lines[i].text, ',')) {
        const std::string key = "spawnparam=";
        if (item.compare(0, key.size(), key) != 0) continue;
        const std::string hex = item.substr(key.size());
        EXPECT_EQ(hex.size() % 2, 0u) << lines[i].where << ": an odd spawnparam spawns nothing";
        std::string text;
        for (size_t at = 0; at + 1 < hex.size(); at += 2)
          text.push_back(static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16)));
        lines.push_back({lines[i].where, text, true});
      }
    }
    return lines;
  }

  // The behaviours the level line added after those of the definition.
  std::set<BehaviourType> LevelBehaviours(const GameObject& object, const std::string& type) const {
    std::set<BehaviourType> added;
    for (size_t i = types.Types().at(type).behaviours.size(); i < object.behaviours.size(); ++i)
      added.insert(object.behaviours[i].type);
    return added;
  }

  stackraid::test::WorkingDirectory inContent{STACKRAID_CONTENT};
  corvane::test::ViewerListener viewer;
  ObjectTypeRegistry types;
  int levelCount = 0;  // levels 1..levelCount are registered
};

// Loading every level, and spelling every wave banner and the score's
// digits with the letter pictures, logs nothing: no unknown word, behaviour
// or letter.
TEST_F(ContentTest, EverythingLoadsWithoutALogLine) {
  ForEachLevel([](const std::string&, World&) {});
  std::string spelt = "0123456789";
  for (int number = 1; number <= levelCount; ++number) spelt += "wave" + std::to_string(number);
  for (char c : spelt) delete types.SpawnObject(std::string("letter") + c, UnsetColour, 0);
  EXPECT_EQ(viewer.Lines(), std::vector<std::string>{});
}

// Texts put a letter every 25 pixels. Every letter and digit is three
// cells wide (20 pixels, leaving a gap before the next) and five tall, and
// reaches both sides, so all share one footprint around the same centre.
TEST_F(ContentTest, LettersFitTheirSlot) {
  const std::set<float> columns = {-6, 0, 6};
  const std::set<float> rows = {-12, -6, 0, 6, 12};
  for (char c : std::string("abcdefghijklmnopqrstuvwxyz0123456789")) {
    const std::string name = std::string("letter") + c;
    ASSERT_TRUE(types.HasObjectType(name)) << name;
    const std::unique_ptr<GameObject> letter(types.SpawnObject(name, UnsetColour, 0));
    bool left = false, right = false;
    for (const PixelBlock& block : letter->blocks) {
      for (const Vec2& at : block.positions) {
        EXPECT_TRUE(columns.count(at.x)) << name << ": a block at x " << at.x;
        EXPECT_TRUE(rows.count(at.y)) << name << ": a block at y " << at.y;
        left |= at.x == -6;
        right |= at.x == 6;
      }
    }
    EXPECT_TRUE(left) << name << " leaves its left column empty";
    EXPECT_TRUE(right) << name << " leaves its right column empty";
  }
}

TEST_F(ContentTest, LevelsAreNumberedWithoutGaps) {
  int levelTypes = 0;
  for (const auto& entry : types.Types()) levelTypes += entry.first.compare(0, 5, "level") == 0;
  EXPECT_EQ(levelTypes, levelCount) << "a level number is missing";
  World world(types);
  EXPECT_FALSE(world.LoadLevel(levelCount + 1));
}

// A line naming no registered type (or without a space) makes nothing,
// and a spawned one does so without a word in the log.
TEST_F(ContentTest, EveryObjectLineNamesARegisteredType) {
  for (const ObjectLine& line : ObjectLines()) {
    EXPECT_NE(line.text.find(' '), std::string::npos) << line.where << ": \"" << line.text << "\"";
    EXPECT_TRUE(types.HasObjectType(TypeOf(line.text))) << line.where << ": \"" << line.text << "\"";
  }
}

// No level default reaches a spawned object: without its own kill
// percentage (0) it would live until its last block is shot.
TEST_F(ContentTest, SpawnedObjectsHaveAKillPercentage) {
  World world(types);
  for (const ObjectLine& line : ObjectLines()) {
    if (!line.spawned) continue;
    const GameObject* object = world.ParseObjectLine(line.text);
    ASSERT_NE(object, nullptr) << line.where << ": \"" << line.text << "\"";
    EXPECT_GT(object->killPercentage, 0) << line.where << ": \"" << line.text << "\"";
  }
}

TEST_F(ContentTest, EveryLevelBehaviourIsUsed) {
  World world(types);
  std::set<BehaviourType> used;
  for (const ObjectLine& line : ObjectLines()) {
    if (const GameObject* object = world.ParseObjectLine(line.text))
      used.merge(LevelBehaviours(*object, TypeOf(line.text)));
  }
  for (const char* name : LevelBehaviourNames) {
    BehaviourType type;
    ASSERT_TRUE(BehaviourTypeFromName(name, &type)) << name;
    EXPECT_TRUE(used.count(type)) << name << " is used by no level";
  }
}

TEST_F(ContentTest, EveryLevelHasAnEnemy) {
  ForEachLevel([](const std::string& where, World& world) {
    int enemies = 0;
    for (const GameObject* object : world.Objects()) enemies += object->kind == ObjectKind::Enemy;
    EXPECT_GT(enemies, 0) << where;
  });
}

TEST_F(ContentTest, ExtrasAreRegisteredPickUpsThatFall) {
  ForEachLevel([&](const std::string& where, World& world) {
    for (const GameObject* object : world.Objects()) {
      for (const std::string& extra : object->extras) {
        ASSERT_TRUE(types.HasObjectType(extra)) << where << ": " << extra;
        const GameObject& type = types.Types().at(extra);
        EXPECT_EQ(type.kind, ObjectKind::Extra) << extra;
        bool falls = false;
        for (const Behaviour& behaviour : type.behaviours) falls |= behaviour.type == BehaviourType::StraightDown;
        EXPECT_TRUE(falls) << extra << " never leaves the screen, so its wave never ends";
      }
    }
  });
}

// Left alone for two minutes, every enemy of a wave is on the screen again
// and again: none flies off for good or sinks below it for ever.
constexpr int WatchedSteps = 6000;    // two minutes of fixed steps
constexpr int LongestAbsence = 1000;  // twenty seconds

TEST_F(ContentTest, NoEnemyStaysOffTheScreen) {
  SeedRandom(1);
  ForEachLevel([](const std::string& where, World& world) {
    std::vector<GameObject*> enemies;
    for (GameObject* object : world.Objects()) {
      object->sleeping = false;
      if (object->kind == ObjectKind::Enemy) enemies.push_back(object);
    }
    std::vector<int> lastSeen(enemies.size(), 0);
    for (int step = 1; step <= WatchedSteps; ++step) {
      world.StepPhysics();
      world.UpdateFrame(World::StepSeconds);
      for (size_t i = 0; i < enemies.size(); ++i)
        if (OnScreen(*enemies[i])) lastSeen[i] = step;
    }
    for (size_t i = 0; i < enemies.size(); ++i)
      EXPECT_LE(WatchedSteps - lastSeen[i], LongestAbsence)
          << where << ": enemy " << i << " ends at (" << enemies[i]->GetX() << ", " << enemies[i]->GetY() << ")";
  });
}

TEST_F(ContentTest, TheExampleShipsUseTheWholeBudget) {
  // Ships a player saved may lie beside the examples.
  ASSERT_FALSE(ListCustomShips().empty());
  EXPECT_EQ(ListCustomShips().front(), "default");
  for (const std::string name : {"default", "manta", "wasp"}) {
    CustomShip ship;
    ASSERT_TRUE(LoadCustomShip(name, ship)) << name;
    int cannons = 0;
    for (const ShipCell& cell : ship.cells) cannons += cell.kind == BlockKind::Cannon1;
    EXPECT_EQ(ship.cells.size(), 17u) << name;
    EXPECT_EQ(cannons, 3) << name;
  }
}

}  // namespace
}  // namespace stackraid
