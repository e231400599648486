/*
 * Checks how a definition text becomes a prototype, how the registry spawns and scales copies, and
 * how definition files are found and read. Each parameterized case parses one text with
 * ParseObjectDefinition and compares the result as strings from DescribeBlocks and DescribeObject,
 * so a failure shows the whole picture at once. SpawnTest registers one "ship" definition per test
 * and wraps every spawned object in a unique_ptr, since the caller owns it. LoadTest works inside
 * a fresh test directory, builds files there and reads what the registry logs through a
 * ViewerListener.
 */
#include "game/GameTestSupport.h"
#include "game/ObjectTypes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ViewerListener.h"
#include "text/TestDirectory.h"

namespace stackraid {
namespace {

namespace test = corvane::test;

// Eight upper-case hex digits, zero-padded, so a colour such as 0xFF00FF00 reads "FF00FF00" and
// the top byte is always visible.
std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", value);
  return text;
}

// %g prints whole values without a decimal point, so a cell position reads "-12" rather than
// "-12.000000", the form the expected strings use.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// A block as "x,y/x,y... COLOUR kind": every frame's position, then the
// colour and the BlockKind's value.
std::string DescribeBlock(const PixelBlock& block) {
  std::string text;
  // Entry 0 is the base picture and each later entry one animation frame, joined by '/', e.g.
  // "-12,0/-12,6" for a block that moves one cell down in frame 1.
  for (size_t i = 0; i < block.positions.size(); ++i) {
    if (i) text += '/';
    text += Number(block.positions[i].x) + "," + Number(block.positions[i].y);
  }
  return text + " " + Hex(block.colour) + " " + std::to_string(static_cast<int>(block.kind));
}

std::vector<std::string> DescribeBlocks(const GameObject& object) {
  std::vector<std::string> blocks;
  for (const PixelBlock& block : object.blocks) blocks.push_back(DescribeBlock(block));
  return blocks;
}

// What a definition sets besides the blocks, in one text.
std::string DescribeObject(const GameObject& object) {
  // Kinds and behaviour types are printed as their enum values, so "kind 2" and "20@40" in the
  // expectations are numbers. The off-screen flag always prints a word; inertia prints only when
  // set.
  std::string text = "kind " + std::to_string(static_cast<int>(object.kind)) +
                     (object.removedWhenOffScreen ? " offscreen" : " stays") +
                     (object.inertia ? " inertia" : "") +
                     " count " + std::to_string(object.initialBlockCount) +
                     " hearts " + std::to_string(object.heartCount) + " behaviours";
  for (const Behaviour& behaviour : object.behaviours)
    text += " " + std::to_string(static_cast<int>(behaviour.type)) + "@" + Number(behaviour.speed);
  return text;
}

// One parse case: blocks in the order the parser stores them, positions in pixels (a cell is 6 px,
// the picture centred on 0,0), and radius the largest centre distance over every frame plus 3,
// e.g. a single row of width 4 reaches -12, giving 15.
struct DefinitionCase {
  const char* title;
  std::string text;
  std::vector<std::string> blocks;
  std::string object;  // DescribeObject; empty: a plain object of kind None
  float radius;
};

// gtest calls this to name a parameter in failure output, so a failing case shows its title rather
// than a byte dump of the struct.
void PrintTo(const DefinitionCase& c, std::ostream* out) { *out << c.title; }

// What an empty text yields: kind 0, removed off screen, no counts and no behaviours.
const std::string Plain = "kind 0 offscreen count 0 hearts 0 behaviours";

class DefinitionCases : public testing::TestWithParam<DefinitionCase> {};

// Besides the case's own values, every parse must leave initialBlockCount equal to the block
// count, no cannons, frame 0 and each block Tiny with 1 hit point; scaled block sizes come only at
// spawn time.
TEST_P(DefinitionCases, BuildThePrototype) {
  const DefinitionCase& c = GetParam();
  const GameObject object = ParseObjectDefinition(c.text);
  EXPECT_EQ(DescribeBlocks(object), c.blocks);
  if (!c.object.empty()) {
    EXPECT_EQ(DescribeObject(object), c.object);
  }
  EXPECT_NEAR(object.radius, c.radius, 1e-3);
  EXPECT_EQ(object.initialBlockCount, static_cast<int>(c.blocks.size()));
  EXPECT_TRUE(object.cannons.empty());
  EXPECT_EQ(object.frame, 0);
  for (const PixelBlock& block : object.blocks) {
    EXPECT_EQ(block.size, BlockSize::Tiny);
    EXPECT_EQ(block.hitPoints, 1);
  }
}

const float R5x3 = 16.41641f;  // sqrt(12 * 12 + 6 * 6) + 3

// Picture rows start with '#'; the first row that is only "#" ends the picture, every row after it
// is a frame row "block,dx,dy" in cells, and a later bare "#" starts the next frame. Frame rows
// count toward the width, which is why "#1,-1,0" makes the two-cell picture six wide: (0 - 3) * 6
// = -18 and (1 - 3) * 6 = -12. Frames are offsets from the base, not from the previous frame: in
// the "unnamed blocks" case block 0 is back at -12,0 in frame 2.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DefinitionCases,
    testing::Values(
        DefinitionCase{"width 5, height 3",
                       "#X...X\n#..X..\n#X...X\n",
                       {"-12,-6 FFFFFFFF 0", "12,-6 FFFFFFFF 0", "0,0 FFFFFFFF 0",
                        "-12,6 FFFFFFFF 0", "12,6 FFFFFFFF 0"},
                       "kind 0 offscreen count 5 hearts 0 behaviours",
                       R5x3},
        DefinitionCase{"even width lies half a cell left",
                       "#XXXX\n",
                       {"-12,0 FFFFFFFF 0", "-6,0 FFFFFFFF 0", "0,0 FFFFFFFF 0", "6,0 FFFFFFFF 0"},
                       "",
                       15},
        DefinitionCase{"even height lies half a cell up",
                       "#X\n#X\n",
                       {"0,-6 FFFFFFFF 0", "0,0 FFFFFFFF 0"},
                       "",
                       9},
        DefinitionCase{"dots and blanks are empty cells",
                       "#. X\n",
                       {"6,0 FFFFFFFF 0"},
                       "",
                       9},
        DefinitionCase{"a line that is empty does not end the section",
                       "#X\n\n#X\n",
                       {"0,-6 FFFFFFFF 0", "0,0 FFFFFFFF 0"},
                       "",
                       9},
        DefinitionCase{"a line starting with a blank is no row",
                       " #X\n#X\n",
                       {"0,0 FFFFFFFF 0"},
                       "",
                       3},
        DefinitionCase{"a frame row widens the picture",
                       "#XX\n#\n#1,-1,0\n",
                       {"-18,0/-18,0 FFFFFFFF 0", "-12,0/-18,0 FFFFFFFF 0"},
                       "",
                       21},
        DefinitionCase{"frames: unnamed blocks keep the base position",
                       "#XZ\n#\n#0,0,1\n#\n#1,1,0\n",
                       {"-12,0/-12,6/-12,0 FFFFFFFF 0", "-6,0/-6,0/0,0 FFFFFFFF 0"},
                       "",
                       R5x3},
        DefinitionCase{"offsets of one block in one frame add up",
                       "#X\n#\n#0,1,0\n#0,1,2\n",
                       {"-12,0/0,12 FFFFFFFF 0"},
                       "",
                       15},
        DefinitionCase{"a frame row naming a missing block is ignored",
                       "#X\n#\n#5,1,1\n#-1,1,1\n",
                       {"-18,0/-18,0 FFFFFFFF 0"},
                       "",
                       21},
        DefinitionCase{"frame rows without three fields are ignored",
                       "#X\n#\n#0,1\n#0,1,1,1\n",
                       {"-18,0/-18,0 FFFFFFFF 0"},
                       "",
                       21},
        DefinitionCase{"an empty row at the end adds a frame",
                       "#X\n#\n",
                       {"0,0/0,0 FFFFFFFF 0"},
                       "",
                       3},
        DefinitionCase{"without picture rows: no blocks, radius 0",
                       "enemy\n",
                       {},
                       "kind 2 stays count 0 hearts 0 behaviours",
                       0},
        DefinitionCase{"an empty text", "", {}, Plain, 0}));

// Characters map to a colour and a block kind: 'X' is white kind 0, and pixel lines add entries
// "desc=<one character>,color=RRGGBB,type=...". An entry without a colour gets FFFF00FF, and the
// top byte is always forced to FF. Only a built-in '%' adds to the heart count, and a pixel line's
// entries apply to the whole text, even to rows above it.
INSTANTIATE_TEST_SUITE_P(
    Characters, DefinitionCases,
    testing::Values(
        DefinitionCase{"the built-in table",
                       "#!\"%12GMRSTUWYZ#\n",
                       {"-42,0 FFFF00FF 1", "-36,0 FFFF00FF 2", "-30,0 FFFF4040 3",
                        "-24,0 FFFFFFFF 1", "-18,0 FFFFFFFF 2", "-12,0 FF00FF00 0",
                        "-6,0 FFC000C0 0", "0,0 FFFF0000 0", "6,0 FFFF00FF 4",
                        "12,0 FF00FFFF 0", "18,0 FFFF00FF 0", "24,0 FFFFFFFF 0",
                        "30,0 FFFFFF00 0", "36,0 FFFFFFFF 0", "42,0 FFFFFFFF 0"},
                       "kind 0 offscreen count 15 hearts 1 behaviours",
                       45},
        DefinitionCase{"desc, color and type",
                       "pixel desc=X,color=FF8000,type=cannon1\n#X\n",
                       {"0,0 FFFF8000 1"},
                       "",
                       3},
        DefinitionCase{"the colour's top byte is forced",
                       "pixel desc=X,color=12345678\n#X\n",
                       {"0,0 FF345678 0"},
                       "",
                       3},
        DefinitionCase{"keys and values are trimmed; # and 0x prefixes",
                       "pixel  desc = Q , color = #00FF00 , type = shield\n"
                       "pixel:desc=P,color=0x0000FF,type=cannon2\n#QP\n",
                       {"-6,0 FF00FF00 4", "0,0 FF0000FF 2"},
                       "",
                       9},
        DefinitionCase{"color before desc: the entry keeps the default colour",
                       "pixel color=FF8000,desc=X\n#X\n",
                       {"0,0 FFFF00FF 0"},
                       "",
                       3},
        DefinitionCase{"a two-character desc changes nothing",
                       "pixel desc=XY,color=FF8000,type=heart\n#X\n",
                       {"0,0 FFFFFFFF 0"},
                       "",
                       3},
        DefinitionCase{"a two-character desc keeps the current entry",
                       "pixel desc=A,desc=AB,color=123456\n#A\n",
                       {"0,0 FF123456 0"},
                       "",
                       3},
        DefinitionCase{"every pixel line starts without a current entry",
                       "pixel desc=A\npixel color=123456\n#A\n",
                       {"0,0 FFFF00FF 0"},
                       "",
                       3},
        DefinitionCase{"a later pixel line changes an entry",
                       "pixel desc=A,color=111111\npixel desc=A,type=cannon1\n#A\n",
                       {"0,0 FF111111 1"},
                       "",
                       3},
        DefinitionCase{"keys and type values compare exactly",
                       "pixel desc=A,Color=FF0000,type=Cannon1,colour=00FF00\n#A\n",
                       {"0,0 FFFF00FF 0"},
                       "",
                       3},
        DefinitionCase{"items without = are ignored",
                       "pixel desc=A,FF0000,color=0000FF\n#A\n",
                       {"0,0 FF0000FF 0"},
                       "",
                       3},
        DefinitionCase{"the character after pixel is a separator",
                       "pixeldesc=A,color=0000FF\npixel,desc=B,color=00FF00\n#AB\n",
                       {"-6,0 FFFFFFFF 0", "0,0 FF00FF00 0"},
                       "",
                       9},
        DefinitionCase{"built-in % hearts count",
                       "#%.%\n",
                       {"-6,0 FFFF4040 3", "6,0 FFFF4040 3"},
                       "kind 0 offscreen count 2 hearts 2 behaviours",
                       9},
        DefinitionCase{"a pixel-defined % heart does not count",
                       "pixel desc=%,type=heart\n#%%\n",
                       {"-6,0 FFFF00FF 3", "0,0 FFFF00FF 3"},
                       "kind 0 offscreen count 2 hearts 0 behaviours",
                       9},
        DefinitionCase{"a picture row before the pixel line still uses it",
                       "#A\npixel desc=A,color=00FF00\n",
                       {"0,0 FF00FF00 0"},
                       "",
                       3}));

// A keyword counts only at the very start of a line and only in lower case, and the rest of the
// line is ignored; "enemy" and "player" clear off-screen removal, and a later kind keyword does
// not set it again. Each behaviour keyword appends one behaviour at speed 40, repeats included.
INSTANTIATE_TEST_SUITE_P(
    Keywords, DefinitionCases,
    testing::Values(
        DefinitionCase{"enemy", "enemy\n", {}, "kind 2 stays count 0 hearts 0 behaviours", 0},
        DefinitionCase{"enemyshot leaves off-screen removal",
                       "enemyshot\n",
                       {},
                       "kind 5 offscreen count 0 hearts 0 behaviours",
                       0},
        DefinitionCase{"player", "player\n", {}, "kind 1 stays count 0 hearts 0 behaviours", 0},
        DefinitionCase{"shot and any line starting so",
                       "shotgun\n",
                       {},
                       "kind 3 offscreen count 0 hearts 0 behaviours",
                       0},
        DefinitionCase{"shield", "shield\n", {}, "kind 7 offscreen count 0 hearts 0 behaviours", 0},
        DefinitionCase{"extra", "extra\n", {}, "kind 6 offscreen count 0 hearts 0 behaviours", 0},
        DefinitionCase{
            "inertia", "inertia\n", {}, "kind 0 offscreen inertia count 0 hearts 0 behaviours", 0},
        DefinitionCase{"the last kind wins; off-screen removal stays cleared",
                       "enemy\nshot\n",
                       {},
                       "kind 3 stays count 0 hearts 0 behaviours",
                       0},
        DefinitionCase{"spawnonkill with a name has no effect", "spawnonkill shot\n", {}, Plain, 0},
        DefinitionCase{"keywords must start the line",
                       " enemy\nxenemy\nspawnonkillshot\nENEMY\n",
                       {},
                       Plain,
                       0},
        DefinitionCase{"the rest of a keyword line is ignored",
                       "enemy shot\n",
                       {},
                       "kind 2 stays count 0 hearts 0 behaviours",
                       0},
        DefinitionCase{"behaviours in file order, speed 40",
                       "animation\nxswing\nstraightdown\nanimation\n",
                       {},
                       "kind 0 offscreen count 0 hearts 0 behaviours 20@40 7@40 8@40 20@40",
                       0}));

// CR is dropped wherever it appears, so "en\remy" still reads as enemy and a lone CR line is an
// empty line; a final line without LF is still read.
INSTANTIATE_TEST_SUITE_P(
    Lines, DefinitionCases,
    testing::Values(
        DefinitionCase{"CR LF lines",
                       "pixel desc=X,color=FF0000\r\n#X.X\r\n#\r\n#0,1,0\r\nenemy\r\n",
                       {"-12,0/-6,0 FFFF0000 0", "0,0/0,0 FFFF0000 0"},
                       "kind 2 stays count 2 hearts 0 behaviours",
                       15},
        DefinitionCase{"a last line without LF counts",
                       "#X\nenemy",
                       {"0,0 FFFFFFFF 0"},
                       "kind 2 stays count 1 hearts 0 behaviours",
                       3},
        DefinitionCase{"a CR-only line is empty; a last line's CR is dropped",
                       "#X\n\r\n#X\r",
                       {"0,-6 FFFFFFFF 0", "0,0 FFFFFFFF 0"},
                       "",
                       9},
        DefinitionCase{"a CR alone at the end is no line",
                       "#X\r\n\r",
                       {"0,0 FFFFFFFF 0"},
                       "",
                       3},
        DefinitionCase{"CR inside a line is dropped",
                       "en\remy\n#X\r.\rX\n",
                       {"-6,0 FFFFFFFF 0", "6,0 FFFFFFFF 0"},
                       "kind 2 stays count 2 hearts 0 behaviours",
                       9}));

// ---------------------------------------------------------------- spawning

class SpawnTest : public testing::Test {
 protected:
  // "#U.1.A.\n#\n#0,0,1\n" is six cells wide, so U, 1 and A sit at (0 - 3) * 6 = -18, -6 and 6,
  // and frame 1 moves U one cell down to -18,6.
  void SetUp() override {
    registry.AddDefinition("ship",
                           "enemy\nanimation\npixel desc=A,color=00FF00\n#U.1.A.\n#\n#0,0,1\n");
  }
  // SpawnObject hands over a new object; the unique_ptr deletes it when the test ends.
  std::unique_ptr<GameObject> Spawn(const std::string& name, uint32_t colour, int size) {
    return std::unique_ptr<GameObject>(registry.SpawnObject(name, colour, size));
  }

  ObjectTypeRegistry registry;
};

const float ShipRadius = 21.97367f;  // sqrt(18 * 18 + 6 * 6) + 3

// U is FFFF00FF in the prototype and comes out in the spawn colour FF123456, while the white '1'
// and the pixel-defined A keep their colours.
TEST_F(SpawnTest, SizeZeroKeepsTheScaleAndGivesTinyBlocks) {
  auto object = Spawn("ship", 0xFF123456, 0);
  EXPECT_EQ(DescribeBlocks(*object),
            (std::vector<std::string>{"-18,0/-18,6 FF123456 0", "-6,0/-6,0 FFFFFFFF 1",
                                      "6,0/6,0 FF00FF00 0"}));
  for (const PixelBlock& block : object->blocks) EXPECT_EQ(block.size, BlockSize::Tiny);
  EXPECT_NEAR(object->radius, ShipRadius, 1e-3);
}

// Size 1 scales every frame position, so -18,6 becomes -36,12 and the radius doubles to about
// 43.95; hit points stay 1 whatever the size.
TEST_F(SpawnTest, SizeOneDoublesEveryFrameAndTheRadius) {
  auto object = Spawn("ship", 0xFF123456, 1);
  EXPECT_EQ(DescribeBlocks(*object),
            (std::vector<std::string>{"-36,0/-36,12 FF123456 0", "-12,0/-12,0 FFFFFFFF 1",
                                      "12,0/12,0 FF00FF00 0"}));
  for (const PixelBlock& block : object->blocks) {
    EXPECT_EQ(block.size, BlockSize::Small);
    EXPECT_EQ(block.hitPoints, 1);
  }
  EXPECT_NEAR(object->radius, 2 * ShipRadius, 2e-3);
}

TEST_F(SpawnTest, SizeTwoQuadruples) {
  auto object = Spawn("ship", 0xFF123456, 2);
  EXPECT_EQ(DescribeBlocks(*object),
            (std::vector<std::string>{"-72,0/-72,24 FF123456 0", "-24,0/-24,0 FFFFFFFF 1",
                                      "24,0/24,0 FF00FF00 0"}));
  for (const PixelBlock& block : object->blocks) EXPECT_EQ(block.size, BlockSize::Large);
  EXPECT_NEAR(object->radius, 4 * ShipRadius, 4e-3);
}

TEST_F(SpawnTest, OtherSizesKeepTheScale) {
  auto object = Spawn("ship", 0xFF123456, 3);
  EXPECT_EQ(DescribeBlocks(*object).front(), "-18,0/-18,6 FF123456 0");
  // A size other than 0, 1 or 2 keeps positions and radius, and the block size is the enum value
  // -1.
  EXPECT_EQ(static_cast<int>(object->blocks.front().size), -1);
  EXPECT_NEAR(object->radius, ShipRadius, 1e-3);
}

// Spawning at size 1 must not scale or recolour the stored prototype: it still holds U at FFFF00FF
// and the unscaled frames.
TEST_F(SpawnTest, CopiesTheRestAndLeavesThePrototypeAlone) {
  auto object = Spawn("ship", 0xFF123456, 1);
  EXPECT_EQ(DescribeObject(*object), "kind 2 stays count 3 hearts 0 behaviours 20@40");
  EXPECT_TRUE(object->cannons.empty());
  EXPECT_FALSE(object->sleeping);
  const GameObject& prototype = registry.Types().at("ship");
  EXPECT_EQ(DescribeBlocks(prototype),
            (std::vector<std::string>{"-18,0/-18,6 FFFF00FF 0", "-6,0/-6,0 FFFFFFFF 1",
                                      "6,0/6,0 FF00FF00 0"}));
  EXPECT_NEAR(prototype.radius, ShipRadius, 1e-3);
}

// HasObjectType matches names exactly, so "Ship" is unknown here; the fallback object is kind None
// with radius 1 and off-screen removal set. The last check expects Lines() to be empty after the
// first call took the message, so spawning a known type logs nothing new.
TEST_F(SpawnTest, UnknownNamesAreLoggedAndGiveAnEmptyObject) {
  test::ViewerListener viewer;
  ASSERT_TRUE(viewer.IsListening());
  EXPECT_TRUE(registry.HasObjectType("ship"));
  EXPECT_FALSE(registry.HasObjectType("Ship"));
  auto object = Spawn("Ship", 0xFF123456, 1);
  EXPECT_EQ(object->kind, ObjectKind::None);
  EXPECT_TRUE(object->blocks.empty());
  EXPECT_EQ(object->radius, 1);
  EXPECT_TRUE(object->removedWhenOffScreen);
  EXPECT_EQ(viewer.Lines(), std::vector<std::string>{"Spawning unknown object Ship\n"});
  auto known = Spawn("ship", 0, 0);
  EXPECT_TRUE(viewer.Lines().empty());
}

// AddDefinition on an existing name replaces the whole prototype, so enemy and animation from
// SetUp are gone: two blocks and kind None.
TEST_F(SpawnTest, ALaterDefinitionReplacesTheType) {
  registry.AddDefinition("ship", "#XX\n");
  auto object = Spawn("ship", 0, 0);
  EXPECT_EQ(object->blocks.size(), 2u);
  EXPECT_EQ(object->kind, ObjectKind::None);
}

// ---------------------------------------------------------- loading files

class LoadTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.Path().empty());
    inDirectory = std::make_unique<stackraid::test::WorkingDirectory>(dir.Path());
  }

  test::TestDirectory dir;
  std::unique_ptr<stackraid::test::WorkingDirectory> inDirectory;
  ObjectTypeRegistry registry;
};

// Only regular .txt files in data/ become types: notes.dat, other.txt and the folder named
// folder.txt give nothing, and the folder logs no error while the broken link and the FIFO each
// log one. Names keep their case and the map orders them byte-wise, so "Ship" comes before
// "level1" and "ship". A file with no known lines still becomes a type, with no blocks and radius
// 0.
TEST_F(LoadTest, EveryTextFileOfDataBecomesATypeNamedByItsTitle) {
  test::ViewerListener viewer;
  ASSERT_TRUE(viewer.IsListening());
  dir.MakeFile("data/ship.txt", "enemy\r\n#XX\r\n");
  dir.MakeFile("data/Ship.txt", "shot\n#X");
  dir.MakeFile("data/level1.txt", "difficulty 3\nrock x=5\n");
  dir.MakeFile("data/notes.dat", "#X\n");
  dir.MakeFile("other.txt", "#X\n");
  dir.MakeDirectory("data/folder.txt");
  std::filesystem::create_symlink(dir.PathOf("nowhere.txt"), dir.PathOf("data/broken.txt"));
  ASSERT_EQ(mkfifo(dir.PathOf("data/pipe.txt").c_str(), 0600), 0);

  registry.LoadObjectTypes();

  std::vector<std::string> names;
  for (const auto& [name, type] : registry.Types()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Ship", "level1", "ship"}));
  const GameObject& ship = registry.Types().at("ship");
  EXPECT_EQ(DescribeObject(ship), "kind 2 stays count 2 hearts 0 behaviours");
  EXPECT_EQ(DescribeBlocks(ship), (std::vector<std::string>{"-6,0 FFFFFFFF 0", "0,0 FFFFFFFF 0"}));
  EXPECT_EQ(DescribeObject(registry.Types().at("Ship")),
            "kind 3 offscreen count 1 hearts 0 behaviours");
  EXPECT_TRUE(registry.Types().at("level1").blocks.empty());
  EXPECT_EQ(registry.Types().at("level1").radius, 0);
  // What is listed but cannot be read is named, with why.
  std::vector<std::string> lines = viewer.Lines();
  // The order of the error lines is not checked, so they are sorted before comparing.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"[Error]data/broken.txt cannot be read: a link to nowhere\n",
                                             "[Error]data/pipe.txt cannot be read: not a regular file\n"}));
}

TEST_F(LoadTest, APatternWithADirectoryPart) {
  dir.MakeFile("defs/a.txt", "#X\n");
  // The type is named by the file title alone, "a", without the directory or the extension.
  registry.LoadObjectTypes(dir.PathOf("defs") + "/*.txt");
  EXPECT_TRUE(registry.HasObjectType("a"));
}

// A picture far beyond any object of the game is cut at 32 rows, 32
// columns and 64 frames, saying where; frame rows move a block by at most
// 256 cells; a file of more than 1 MiB is not read.
TEST_F(LoadTest, HugePicturesAreCutWithAWarning) {
  test::ViewerListener viewer;
  ASSERT_TRUE(viewer.IsListening());
  std::string huge;
  for (int row = 0; row < 200; ++row) huge += "#" + std::string(200, 'X') + "\n";
  dir.MakeFile("data/huge.txt", huge);
  std::string frames = "#X\n";
  for (int frame = 0; frame < 70; ++frame) frames += "#\n#0,99999999999,-99999999999\n";
  dir.MakeFile("data/frames.txt", frames);
  // "#X\n" plus 2^20 + 1 spaces is 1048580 bytes, just over 1 MiB, so the whole file is skipped
  // and no type "big" exists.
  dir.MakeFile("data/big.txt", "#X\n" + std::string((1 << 20) + 1, ' '));

  registry.LoadObjectTypes();

  // 200 rows of 200 cells keep only the first 32 rows of 32 cells: 1024 blocks.
  EXPECT_EQ(registry.Types().at("huge").blocks.size(), 32u * 32u);
  const GameObject& animated = registry.Types().at("frames");
  ASSERT_EQ(animated.blocks.size(), 1u);
  const std::vector<Vec2>& positions = animated.blocks.front().positions;
  EXPECT_EQ(positions.size(), 65u);  // the base and 64 frames
  EXPECT_EQ(positions.back().x - positions.front().x, 6.0f * 256);
  EXPECT_EQ(positions.back().y - positions.front().y, -6.0f * 256);
  EXPECT_FALSE(registry.HasObjectType("big"));
  for (const char* line : {"data/huge.txt line 1: a picture row of more than 32 cells",
                           "data/huge.txt line 33: the picture has more than 32 rows",
                           "data/frames.txt line 130: more than 64 animation frames",
                           "data/big.txt is larger than 1 MiB: not read"}) {
    EXPECT_TRUE(viewer.WaitForLine(line, 1)) << line;
  }
}

TEST_F(LoadTest, NoDataDirectoryGivesNoTypes) {
  // Without a data directory the pattern lists nothing, leaving the registry empty.
  registry.LoadObjectTypes();
  EXPECT_TRUE(registry.Types().empty());
}

}  // namespace
}  // namespace stackraid
