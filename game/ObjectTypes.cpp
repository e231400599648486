/*
 * Turns object definition text into prototype GameObjects and spawns copies of them by name.
 * DefinitionReader takes the lines in order: keyword lines set the kind and append behaviours,
 * "pixel" lines fill a character table, and "#" lines collect picture rows; Build then lays out
 * section 0 of the picture as blocks on a 6-pixel grid centred on the object. Each later section,
 * opened by an empty "#" row, adds one animation position to every block, and its "index,dx,dy"
 * rows shift single blocks. ObjectTypeRegistry keeps one prototype per name, filled from files or
 * text, and SpawnObject copies one out, scaled for size 0, 1 or 2, with unset colours replaced.
 */
#include "game/ObjectTypes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "game/DataFiles.h"
#include "text/DiskFile.h"
#include "text/Paths.h"
#include "text/Strings.h"

namespace stackraid {

using corvane::Split;

namespace {

// Distance between neighbouring cells of a picture, in pixels at size 0.
constexpr int CellPixels = 6;

// A picture far larger than any object of the game (a typing slip, say)
// would make every frame crawl: rows, columns and animation frames are cut
// at these, with a warning.
constexpr int MaxPictureRows = 32;
constexpr int MaxPictureColumns = 32;
constexpr int MaxFrames = 64;
// A frame row moves a block by at most this many cells either way.
constexpr int MaxFrameOffset = 256;

// One entry of a file's character table.
struct CharacterMeaning {
  // UnsetColour marks a cell that takes its colour when the object is spawned.
  uint32_t colour = UnsetColour;
  BlockKind kind = BlockKind::Normal;
};

// The meanings of picture characters without an entry in the file's table;
// any other character is a white Normal block.
struct BuiltIn {
  char character;
  CharacterMeaning meaning;
};
constexpr BuiltIn BuiltIns[] = {
    {'!', {UnsetColour, BlockKind::Cannon1}}, {'"', {UnsetColour, BlockKind::Cannon2}},
    {'%', {0xFFFF4040, BlockKind::Heart}},    {'1', {0xFFFFFFFF, BlockKind::Cannon1}},
    {'2', {0xFFFFFFFF, BlockKind::Cannon2}},  {'G', {0xFF00FF00, BlockKind::Normal}},
    {'M', {0xFFC000C0, BlockKind::Normal}},   {'R', {0xFFFF0000, BlockKind::Normal}},
    {'S', {UnsetColour, BlockKind::Shield}},  {'T', {0xFF00FFFF, BlockKind::Normal}},
    {'U', {UnsetColour, BlockKind::Normal}},  {'W', {0xFFFFFFFF, BlockKind::Normal}},
    {'Y', {0xFFFFFF00, BlockKind::Normal}},
};

// Consulted only for characters that have no entry in the file's table, so a file can redefine any
// of these.
CharacterMeaning BuiltInMeaning(char c) {
  for (const BuiltIn& entry : BuiltIns)
    if (entry.character == c) return entry.meaning;
  return {0xFFFFFFFF, BlockKind::Normal};
}

bool IsEmptyCell(char c) { return c == ' ' || c == '.'; }

// A line starts with a keyword when the keyword's first occurrence is at 0.
bool StartsWith(const std::string& line, const char* keyword) { return line.find(keyword) == 0; }

// Everything read from one definition file before the picture is built.
class DefinitionReader {
 public:
  // `source` names the file in warnings.
  explicit DefinitionReader(std::string source) : source_(std::move(source)) {}

  void ReadLine(const std::string& line) {
    ++lineNumber_;
    // A bare "#" gives an empty row, which ends a section and opens an animation frame.
    if (!line.empty() && line[0] == '#') {
      ReadPictureRow(line.substr(1));
    } else if (StartsWith(line, "pixel")) {
      ReadCharacterDefinition(line);
    } else {
      ReadKeyword(line);
    }
  }

  // Moves the prototype out, so a reader builds only once.
  GameObject Build() {
    BuildPicture();
    return std::move(prototype_);
  }

 private:
  void ReadPictureRow(std::string row) {
    // After the frame limit, every further picture row is ignored.
    if (cutAtFrames_) return;
    if (row.empty()) {
      if (++frames_ > MaxFrames) {
        Warn("more than 64 animation frames; the rest are left out");
        cutAtFrames_ = true;
        return;
      }
    } else if (frames_ == 0 && ++baseRows_ > MaxPictureRows) {
      Warn("the picture has more than 32 rows; the rest are left out");
      return;
    }
    if (row.size() > static_cast<size_t>(MaxPictureColumns)) {
      Warn("a picture row of more than 32 cells; the rest of it is left out");
      row.resize(MaxPictureColumns);
    }
    rows_.push_back(std::move(row));
    // width_ is the length of the longest row kept, which BuildPicture uses to centre the columns.
    width_ = std::max(width_, static_cast<int>(rows_.back().size()));
  }

  // Each kind of warning once per file, naming the file and the line.
  void Warn(const char* what) {
    // set::insert reports false for a warning already given, so each kind is logged once per file.
    if (!warned_.insert(what).second) return;
    corvane::LogWarning("%s line %d: %s", source_.c_str(), lineNumber_, what);
  }

  // "pixel", one separator, then key=value items separated by ",".
  void ReadCharacterDefinition(const std::string& line) {
    // "pixel" plus one separator is 6 characters; a line no longer than that has no items.
    if (line.size() <= 6) return;
    CharacterMeaning* current = nullptr;
    for (const std::string& item : Split(line.substr(6), ',')) {
      const size_t equals = item.find('=');
      if (equals == std::string::npos) continue;
      const std::string key = corvane::Trim(' ', item.substr(0, equals));
      const std::string value = corvane::Trim(' ', item.substr(equals + 1));
      if (key == "desc") {
        // desc picks the character that later items describe; items before any desc, and a desc of
        // more than one character, change nothing.
        if (value.size() == 1) current = &table_[value[0]];
      } else if (key == "color") {
        if (current)
          current->colour = static_cast<uint32_t>(corvane::StringToInt(value, 16)) | 0xFF000000u;
      } else if (key == "type") {
        if (!current) continue;
        if (value == "cannon1")
          current->kind = BlockKind::Cannon1;
        else if (value == "cannon2")
          current->kind = BlockKind::Cannon2;
        else if (value == "heart")
          current->kind = BlockKind::Heart;
        else if (value == "shield")
          current->kind = BlockKind::Shield;
      }
    }
  }

  // "enemyshot" must be tested before "enemy", which is also its prefix; an unknown line is
  // ignored.
  void ReadKeyword(const std::string& line) {
    if (StartsWith(line, "inertia")) {
      prototype_.inertia = true;
    } else if (StartsWith(line, "player")) {
      prototype_.kind = ObjectKind::Player;
      prototype_.removedWhenOffScreen = false;
    } else if (StartsWith(line, "enemyshot")) {
      prototype_.kind = ObjectKind::EnemyShot;
    } else if (StartsWith(line, "spawnonkill ")) {
      // Accepted; the name has no effect.
    } else if (StartsWith(line, "shield")) {
      prototype_.kind = ObjectKind::Shield;
    } else if (StartsWith(line, "shot")) {
      prototype_.kind = ObjectKind::Shot;
    } else if (StartsWith(line, "enemy")) {
      prototype_.kind = ObjectKind::Enemy;
      prototype_.removedWhenOffScreen = false;
    } else if (StartsWith(line, "extra")) {
      prototype_.kind = ObjectKind::Extra;
    } else if (StartsWith(line, "animation")) {
      prototype_.behaviours.emplace_back(BehaviourType::Animation);
    } else if (StartsWith(line, "xswing")) {
      prototype_.behaviours.emplace_back(BehaviourType::XSwing);
    } else if (StartsWith(line, "straightdown")) {
      prototype_.behaviours.emplace_back(BehaviourType::StraightDown);
    }
  }

  void Reach(const Vec2& position) {
    // The radius is the farthest block position plus 3: a block at (-6, 0) gives at least 9.
    radius_ = std::max(radius_, std::sqrt(position.x * position.x + position.y * position.y) + 3);
  }

  void BuildPicture() {
    // H: the rows of section 0.
    const auto firstEmpty = std::find_if(rows_.begin(), rows_.end(),
                                         [](const std::string& row) { return row.empty(); });
    const int height = static_cast<int>(firstEmpty - rows_.begin());

    std::vector<PixelBlock> blocks;
    int hearts = 0;
    int section = 0, row = 0;
    for (const std::string& text : rows_) {
      if (text.empty()) {
        ++section;
        row = 0;
        // Each new frame starts every block at its section-0 position; frame rows then shift
        // single blocks.
        for (PixelBlock& block : blocks) block.positions.push_back(block.positions.front());
        continue;
      }
      if (section == 0) {
        for (int column = 0; column < static_cast<int>(text.size()); ++column) {
          const char c = text[column];
          if (IsEmptyCell(c)) continue;
          CharacterMeaning meaning;
          const auto entry = table_.find(c);
          if (entry != table_.end()) {
            meaning = entry->second;
          } else {
            meaning = BuiltInMeaning(c);
            // Only a "%" without a table entry counts as a heart.
            if (c == '%') ++hearts;
          }
          // For a row "U1\"", width 3: column 0 gives 6 * (0 - 1) = -6, column 2 gives 6; a single
          // row is at y = 0.
          const float x = static_cast<float>(CellPixels * (column - width_ / 2));
          const float y = static_cast<float>(CellPixels * (row - height / 2));
          PixelBlock block(x, y, meaning.colour, BlockSize::Tiny);
          block.kind = meaning.kind;
          block.hitPoints = 1;
          Reach(block.positions.front());
          blocks.push_back(std::move(block));
        }
      } else {
        // A frame row counts only with exactly three fields: block index, dx and dy in cells, with
        // dx and dy clamped to 256 either way.
        const std::vector<std::string> fields = Split(text, ',');
        if (fields.size() == 3) {
          const int64_t index = corvane::StringToInt(fields[0], 10);
          const int64_t dx = std::clamp<int64_t>(corvane::StringToInt(fields[1], 10), -MaxFrameOffset, MaxFrameOffset);
          const int64_t dy = std::clamp<int64_t>(corvane::StringToInt(fields[2], 10), -MaxFrameOffset, MaxFrameOffset);
          // A row naming a block that does not exist has no meaning.
          if (index >= 0 && index < static_cast<int64_t>(blocks.size())) {
            Vec2& newest = blocks[static_cast<size_t>(index)].positions.back();
            // The product is formed in double and then narrowed to float.
            newest.x += static_cast<float>(CellPixels * static_cast<double>(dx));
            newest.y += static_cast<float>(CellPixels * static_cast<double>(dy));
            Reach(newest);
          }
        }
      }
      ++row;
    }

    prototype_.blocks.assign(blocks.begin(), blocks.end());
    prototype_.initialBlockCount = static_cast<int>(blocks.size());
    prototype_.heartCount = hearts;
    prototype_.radius = radius_;
  }

  GameObject prototype_;
  std::map<char, CharacterMeaning> table_;
  std::vector<std::string> rows_;
  int width_ = 0;
  float radius_ = 0;
  std::string source_;
  int lineNumber_ = 0;
  int baseRows_ = 0, frames_ = 0;
  bool cutAtFrames_ = false;
  std::set<std::string> warned_;
};

}  // namespace

// A file that cannot be opened is skipped; a type whose file title repeats is replaced by the
// later file.
void ObjectTypeRegistry::LoadObjectTypes(const std::string& pattern) {
  std::vector<std::string> paths;
  corvane::ListFiles(pattern, paths, false, true);
  for (const std::string& path : paths) {
    corvane::DiskFile file;
    if (!OpenDataFile(file, path)) continue;
    DefinitionReader reader(path);
    std::string line;
    while (file.ReadLine(line)) reader.ReadLine(line);
    file.Close();
    types_[corvane::FileTitle(path, '/')] = reader.Build();
  }
}

void ObjectTypeRegistry::AddDefinition(const std::string& name, const std::string& text) {
  // Replaces any type of the same name.
  types_[name] = ParseObjectDefinition(text);
}

GameObject* ObjectTypeRegistry::SpawnObject(const std::string& name, uint32_t colour,
                                            int size) const {
  const auto found = types_.find(name);
  if (found == types_.end()) {
    corvane::LogInfo("Spawning unknown object %s", name.c_str());
    // The caller gets a new None-kind object even for an unknown name.
    return new GameObject(ObjectKind::None);
  }
  // Size 2 scales positions by 4, size 1 by 2, and any other size by 1.
  const float scale = size == 2 ? 4.0f : size == 1 ? 2.0f : 1.0f;
  auto* object = new GameObject(found->second);
  for (PixelBlock& block : object->blocks) {
    if (block.colour == UnsetColour) block.colour = colour;
    for (Vec2& position : block.positions) {
      position.x *= scale;
      position.y *= scale;
    }
    // Size 0 gives Tiny, 1 Small and 2 Large blocks.
    block.size = static_cast<BlockSize>(2 - size);
  }
  object->radius *= scale;
  // The copy lists no cannons; which cannon blocks are armed is left to the caller.
  object->cannons.clear();
  return object;
}

GameObject ParseObjectDefinition(const std::string& text) {
  // Lines as ReadLine gives them: a line ends at LF, CR characters are
  // dropped, a last line without LF counts when it is not empty.
  DefinitionReader reader("a definition");
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      reader.ReadLine(line);
      line.clear();
    } else if (c != '\r') {
      line.push_back(c);
    }
  }
  if (!line.empty()) reader.ReadLine(line);
  return reader.Build();
}

}  // namespace stackraid
