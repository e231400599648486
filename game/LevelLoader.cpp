// Level files: one wave's objects, one per line, with a few level-wide
// settings; objects that share a group id are linked after loading.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "game/DataFiles.h"
#include "game/FileNumbers.h"
#include "game/ObjectTypes.h"
#include "game/Random.h"
#include "game/World.h"
#include "text/DiskFile.h"
#include "text/Strings.h"

namespace stackraid {

using corvane::Split;

namespace {

// The word before the first space and the rest after it; false without a
// space.
// A wave far beyond any the game plays (thousands of objects far apart)
// would leave every frame crawling.
constexpr int MaxLevelObjects = 500;

// rest may come back empty when the line ends in its first space.
bool SplitWord(const std::string& line, std::string& word, std::string& rest) {
  const size_t space = line.find(' ');
  if (space == std::string::npos) return false;
  word = line.substr(0, space);
  rest = line.substr(space + 1);
  return true;
}


}  // namespace

// Reads "data/level<n>.txt" line by line. Each line is tried first as an object; only lines that
// make no object are read as settings. Settings act in file order: killpercentage affects only
// objects on later lines. Returns false only when the file cannot be opened; bad lines are
// skipped.
bool World::LoadLevel(int number) {
  char path[64];
  std::snprintf(path, sizeof path, "data/level%d.txt", number);
  corvane::DiskFile file;
  if (!OpenDataFile(file, path)) return false;

  // Reset on every load, so a level that gives no difficulty uses 10 and not the last level's
  // value.
  difficulty = 10;
  int defaultKillPercentage = 100;
  int lineNumber = 0, objects = 0;
  std::string line;
  while (file.ReadLine(line)) {
    ++lineNumber;
    // The test comes before parsing, so once 500 objects exist the next line stops the load, even
    // a settings line.
    if (objects >= MaxLevelObjects) {
      corvane::LogWarning("%s line %d: more than %d objects; the rest are left out", path, lineNumber,
                          MaxLevelObjects);
      break;
    }
    if (GameObject* object = ParseObjectLine(line)) {
      // An object that gave no killpercentage, or gave 0, takes the default in force when its line
      // was read.
      if (object->killPercentage == 0) object->killPercentage = defaultKillPercentage;
      ++objects;
      continue;
    }
    std::string word, rest;
    // A line with no space at all is neither object nor setting and is skipped without a log.
    if (!SplitWord(line, word, rest)) continue;
    if (word == "difficulty") {
      difficulty = ReadWhole(rest);
    } else if (word == "killpercentage") {
      defaultKillPercentage = ReadWhole(rest);
    } else if (word == "shootchance") {
      // Accepted; the value has no effect.
    } else {
      corvane::LogInfo("Unknown Object: %s", word.c_str());
    }
  }
  file.Close();
  // Groups are linked only after every object exists, so members of a group may sit anywhere in
  // the file.
  LinkGroups();
  return true;
}

// A groupId of -1 means no group. The ordered map forms groups by rising id, with members in the
// world's object order.
void World::LinkGroups() {
  std::map<int, GroupList> groups;
  for (GameObject* object : objects_)
    if (object->groupId != -1) groups[object->groupId].push_back(object);
  for (const auto& [id, members] : groups) GameObject::FormGroup(members);
}

// Reads "<type> key=value, key=value, ...". Every item is collected, and its rand expressions
// evaluated, before the type is checked. So a line that spawns nothing, such as a settings line,
// still draws random numbers and shifts a seeded sequence. size and color are read first because
// SpawnObject needs them. Returns null for an unknown type or when the world has no room.
GameObject* World::ParseObjectLine(const std::string& line) {
  std::string typeName, rest;
  if (!SplitWord(line, typeName, rest)) return nullptr;

  std::vector<std::pair<std::string, std::string>> pairs;
  int size = 0;
  uint32_t colour = 0xFFFFFFFF;
  for (const std::string& rawItem : Split(rest, ',')) {
    const std::string item = corvane::Trim(' ', rawItem);
    const size_t equals = item.find('=');
    if (equals == std::string::npos) continue;
    std::string key = item.substr(0, equals);
    std::string value = item.substr(equals + 1);
    // newx keeps its raw text, rand expressions included.
    if (key != "newx") value = EvalRandom(value);
    if (key == "size") size = ReadWhole(value);
    // color is read as hex, e.g. "FF4040".
    if (key == "color") colour = static_cast<uint32_t>(corvane::StringToInt(value, 16));
    pairs.emplace_back(std::move(key), std::move(value));
  }

  if (!types_.HasObjectType(typeName) || !HasRoom()) return nullptr;
  GameObject* object = types_.SpawnObject(typeName, colour, size);
  object->sleeping = true;

  for (const auto& [key, value] : pairs) {
    // param1 to sleeping change the most recently added behaviour, so they must follow their
    // "behaviour=" item; before any behaviour they are ignored.
    Behaviour* last = object->behaviours.empty() ? nullptr : &object->behaviours.back();
    if (key == "x") {
      object->SetX(ReadReal(value));
    } else if (key == "y") {
      object->SetY(ReadReal(value));
    } else if (key == "angle") {
      object->angle = ReadReal(value);
    } else if (key == "killpercentage") {
      object->killPercentage = ReadWhole(value);
    } else if (key == "name") {
      object->name = value;
    } else if (key == "attachmove") {
      // Only an object loaded on an earlier line can be found, so a parent named further down
      // leaves the item ignored.
      if (GameObject* parent = FindByName(value)) {
        object->parent = parent;
        parent->attached.push_back(object);
      }
    } else if (key == "behaviour") {
      BehaviourType type;
      if (BehaviourTypeFromName(value, &type))
        object->behaviours.emplace_back(type);
      else
        corvane::LogInfo("Invalid Behaviour type: %s", value.c_str());
    } else if (key == "param1") {
      if (last) last->param1 = ReadWhole(value);
    } else if (key == "param2") {
      if (last) last->param2 = ReadWhole(value);
    } else if (key == "param3") {
      if (last) last->param3 = ReadWhole(value);
    } else if (key == "speed") {
      if (last) last->speed = ReadReal(value);
    } else if (key == "offset") {
      if (last) last->phase = ReadReal(value);
    } else if (key == "newx") {
      if (last) last->newx = value;
    } else if (key == "spawnparam") {
      if (last) last->spawnparam = value;
    } else if (key == "sleeping") {
      if (last) last->sleeping = true;
    } else if (key == "speedx") {
      object->velocity.x = ReadReal(value);
    } else if (key == "speedy") {
      object->velocity.y = ReadReal(value);
    } else if (key == "group") {
      object->groupId = ReadWhole(value);
    } else if (key == "extra") {
      object->extras.push_back(value);
    }
  }

  // Recorded after the x and y items have moved the object.
  object->startPosition = object->position;
  AddObject(object);
  if (typeName == "player") player = object;
  ApplySpawnSettings(*object, colour, size);
  return object;
}

// "randAtoB" picks an integer in [A, B], ends in either order: "rand3to1" gives lo 1, hi 3, span
// 3, so pick % 3 + 1. "randa;b;c" picks one item. Text without the prefix comes back as is.
std::string World::EvalRandom(const std::string& text) const {
  if (text.compare(0, 4, "rand") != 0) return text;
  const std::string rest = text.substr(4);
  const size_t to = rest.find("to");
  if (to != std::string::npos) {
    const int64_t a = corvane::StringToInt(rest.substr(0, to), 10);
    const int64_t b = corvane::StringToInt(rest.substr(to + 2), 10);
    const int64_t lo = std::min(a, b), hi = std::max(a, b);
    if (lo == hi) return corvane::IntToString(lo);
    // Unsigned arithmetic: the widest ranges neither overflow nor divide by 0.
    const uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) + 1;
    const uint64_t pick = static_cast<uint64_t>(Random());
    // Only lo = INT64_MIN with hi = INT64_MAX wraps span to 0; then any pick is in range and is
    // used whole.
    const uint64_t offset = span == 0 ? pick : pick % span;
    return corvane::IntToString(static_cast<int64_t>(static_cast<uint64_t>(lo) + offset));
  }
  // "rand" alone leaves nothing to choose from.
  if (rest.empty()) return {};
  const std::vector<std::string> items = Split(rest, ';');
  return items[static_cast<size_t>(Random()) % items.size()];
}

// Blocks with UnsetColour take the line's colour. Sizes 1 and 2 set 5 and 10 hit points; other
// sizes keep the type's. Cannon2 blocks are added as cannons only above difficulty 1.
void World::ApplySpawnSettings(GameObject& object, uint32_t colour, int size) const {
  for (PixelBlock& block : object.blocks) {
    if (block.colour == UnsetColour) block.colour = colour;
    if (size == 1) block.hitPoints = 5;
    if (size == 2) block.hitPoints = 10;
    if (block.kind == BlockKind::Cannon1) object.cannons.push_back(&block);
    if (block.kind == BlockKind::Cannon2 && difficulty > 1) object.cannons.push_back(&block);
  }
}

// Unlike a loaded object, this one is not sleeping, gets no colour fill or hit points, and counts
// both cannon kinds whatever the difficulty.
GameObject* World::SpawnAt(const std::string& name, uint32_t colour, int size) {
  GameObject* object = types_.SpawnObject(name, colour, size);
  AddObject(object);
  for (PixelBlock& block : object->blocks)
    if (block.kind == BlockKind::Cannon1 || block.kind == BlockKind::Cannon2)
      object->cannons.push_back(&block);
  return object;
}

// Returns the first object with that name in the world's order, or null when there is none.
GameObject* World::FindByName(const std::string& name) const {
  for (GameObject* object : objects_)
    if (object->name == name) return object;
  return nullptr;
}

}  // namespace stackraid
