/*
 * Tests the custom ship file format and ship names through SaveCustomShip, LoadCustomShip,
 * IsValidShipName and ListCustomShips. Each fixture test runs inside a fresh working directory, so
 * customships/ only appears when the code under test makes it. Files are built byte by byte with
 * Ints and Record, then compared with what saving writes or with what loading returns. A table of
 * hand-made files pins how loading treats counts, short files, out-of-grid cells and unknown
 * kinds. A file size limit stands in for a full disk, and name tables check that refused names
 * touch nothing while accepted ones survive a state spec whole.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/StateStack.h"
#include "game/CustomShipFiles.h"
#include "game/GameTestSupport.h"
#include "text/Paths.h"
#include "text/TestDirectory.h"

namespace stackraid {
namespace {

// The file's bytes for a sequence of integers, little-endian.
std::string Ints(std::initializer_list<int64_t> values) {
  std::string bytes;
  // Only the low 32 bits of each value are written, least significant byte first: -5 gives FB FF
  // FF FF and 0xFFFF0000 gives 00 00 FF FF, so every integer takes four bytes.
  for (int64_t value : values)
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((value >> shift) & 0xFF);
  return bytes;
}

// Normal and Cannon1 are written as kinds 0 and 1, as the first records in the save test expect.
constexpr ShipCell Plain(int column, int row) { return {BlockKind::Normal, 0xFF204080, column, row}; }
constexpr ShipCell Cannon(int column, int row) { return {BlockKind::Cannon1, 0xFFFF0000, column, row}; }

// Each test in a fresh working directory, without customships/.
class CustomShipTest : public testing::Test {
 protected:
  void SetUp() override {
    // An empty path would leave the test in the current directory, so the test stops here.
    ASSERT_FALSE(dir.Path().empty());
    inDirectory = std::make_unique<test::WorkingDirectory>(dir.Path());
  }
  CustomShip Load(const std::string& name) {
    CustomShip ship;
    EXPECT_TRUE(LoadCustomShip(name, ship)) << name;
    return ship;
  }

  corvane::test::TestDirectory dir;
  // Declared after dir, so it is destroyed before dir.
  std::unique_ptr<test::WorkingDirectory> inDirectory;
};

// The full budget: 14 plain blocks and 3 cannons, column-major.
CustomShip FullShip() {
  CustomShip ship;
  // Columns 0 to 2 by rows 0 to 5 give 18 slots, and the cap of 17 drops the last one (column 2,
  // row 5). Row 0 of each column is a cannon, which gives 3 cannons and 14 plain blocks.
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 6; ++row)
      if (ship.cells.size() < 17) ship.cells.push_back(row == 0 ? Cannon(column, row) : Plain(column, row));
  return ship;
}

TEST_F(CustomShipTest, SavingWritesCountGridAndOneRecordPerCell) {
  const CustomShip ship = FullShip();
  ASSERT_EQ(ship.cells.size(), 17u);
  ASSERT_TRUE(SaveCustomShip("arrow", ship));

  const std::string bytes = dir.Contents("customships/arrow.shp");
  // A header of three ints (12 bytes) plus 16 bytes per cell: 12 + 17 × 16 = 284.
  ASSERT_EQ(bytes.size(), 12u + 17 * 16);
  // The header holds the cell count, then 9 and 7, the grid's column and row counts, as the
  // out-of-grid case shows (columns 0–8, rows 0–6).
  EXPECT_EQ(bytes.substr(0, 12), Ints({17, 9, 7}));
  // These are the first two records in FullShip's order: the cannon at column 0, row 0 with kind
  // 1, then the plain block below it with kind 0.
  EXPECT_EQ(bytes.substr(12, 32), Ints({1, 0xFFFF0000, 0, 0, 0, 0xFF204080, 0, 1}));
  EXPECT_EQ(Load("arrow"), ship);
}

TEST_F(CustomShipTest, SavingAnEmptyShipWritesTheHeaderOnly) {
  ASSERT_TRUE(SaveCustomShip("nothing", {}));
  EXPECT_EQ(dir.Contents("customships/nothing.shp"), Ints({0, 9, 7}));
  EXPECT_TRUE(Load("nothing").cells.empty());
}

// what labels a failure, bytes become customships/ship.shp, and cells are what Load must return.
struct ReadCase {
  const char* what;
  std::string bytes;
  std::vector<ShipCell> cells;
};

std::string Record(const ShipCell& cell) {
  return Ints({static_cast<int>(cell.kind), cell.colour, cell.column, cell.row});
}

std::string Records(int count) {
  std::string bytes;
  // Record i sits at column i / 7, row i % 7, so each 7-row column fills before the next; 63
  // records cover the whole 9 by 7 grid.
  for (int i = 0; i < count; ++i) bytes += Record(Plain(i / 7, i % 7));
  return bytes;
}

std::vector<ShipCell> Cells(int count) {
  std::vector<ShipCell> cells;
  for (int i = 0; i < count; ++i) cells.push_back(Plain(i / 7, i % 7));
  return cells;
}

class ShipReadCases : public CustomShipTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(ShipReadCases, ReadsOnlyTheRecordsTheFileHolds) {
  dir.MakeFile("customships/ship.shp", GetParam().bytes);
  EXPECT_EQ(Load("ship").cells, GetParam().cells) << GetParam().what;
}

// Loading trusts neither the count nor the length; it reads whole records up to the smaller of the
// two. A count of 0 reads none, while counts above the grid or below zero read what the file
// holds. A record cut short (16 + 8 bytes) is dropped, and no more than 63 come back. A short or
// header-only file still loads as an empty ship. Cells off the 9 by 7 grid are skipped, and so is
// every kind but plain blocks and cannons.
INSTANTIATE_TEST_SUITE_P(
    Table, ShipReadCases,
    testing::Values(
        ReadCase{"count as held", Ints({2, 9, 7}) + Records(2), Cells(2)},
        ReadCase{"count below held", Ints({2, 9, 7}) + Records(3), Cells(2)},
        ReadCase{"count 3, one record", Ints({3, 9, 7}) + Records(1), Cells(1)},
        ReadCase{"count 3, one and a half records", Ints({3, 9, 7}) + Records(2).substr(0, 24), Cells(1)},
        ReadCase{"count 0", Ints({0, 9, 7}) + Records(2), {}},
        ReadCase{"count above the grid", Ints({1000, 9, 7}) + Records(2), Cells(2)},
        ReadCase{"negative count", Ints({-5, 9, 7}) + Records(2), Cells(2)},
        ReadCase{"more records than cells", Ints({64, 9, 7}) + Records(63) + Record(Plain(0, 0)), Cells(63)},
        ReadCase{"count cut short", Ints({3}).substr(0, 2), {}},
        ReadCase{"header only", Ints({3, 9, 7}), {}},
        ReadCase{"cells outside the grid skipped",
                 Ints({4, 9, 7}) + Record(Plain(9, 0)) + Record(Plain(0, -1)) + Record(Plain(8, 6)) +
                     Record(Plain(0, 7)),
                 {Plain(8, 6)}},
        ReadCase{"only plain blocks and cannons",
                 Ints({3, 9, 7}) + Record({BlockKind::Heart, 0xFF00FF00, 1, 1}) + Record(Cannon(2, 2)) +
                     Record({static_cast<BlockKind>(-1), 0xFF00FF00, 3, 3}),
                 {Cannon(2, 2)}}));

TEST_F(CustomShipTest, AMissingFileLoadsNoShip) {
  CustomShip ship;
  ship.cells.push_back(Plain(1, 1));
  // A failed load empties the ship it was given rather than leaving its earlier cells.
  EXPECT_FALSE(LoadCustomShip("absent", ship));
  EXPECT_TRUE(ship.cells.empty());
}

// Lets the process write no file beyond a size, as a full disk would, for
// as long as it lives.
class FileSizeLimit {
 public:
  // Only the soft limit changes. SIGXFSZ is ignored because its default action ends the process;
  // ignored, a write past the limit fails with an error the save code sees.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Puts back the saved limit and the earlier SIGXFSZ disposition.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }
  // Copying is off so the saved settings are put back once.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

TEST_F(CustomShipTest, ASaveThatCannotFinishKeepsTheOldShip) {
  const CustomShip old{{Plain(4, 3), Cannon(4, 2)}};
  // The old ship is 12 + 2 × 16 = 44 bytes, below the 100-byte limit; FullShip needs 284 and
  // cannot fit.
  ASSERT_TRUE(SaveCustomShip("arrow", old));
  const std::string oldBytes = dir.Contents("customships/arrow.shp");

  bool saved = true;
  {
    // The limit is lifted at the closing brace, before the checks read and list the directory.
    const FileSizeLimit full(100);
    saved = SaveCustomShip("arrow", FullShip());
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(dir.Contents("customships/arrow.shp"), oldBytes);
  EXPECT_EQ(Load("arrow"), old);
  // One entry only: the failed save leaves no partial or extra file beside arrow.shp.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.PathOf("customships")),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(CustomShipTest, SavingReplacesAnEarlierShipOfTheSameName) {
  ASSERT_TRUE(SaveCustomShip("arrow", FullShip()));
  const CustomShip smaller{{Cannon(4, 3)}};
  ASSERT_TRUE(SaveCustomShip("arrow", smaller));
  // 12 + 16 bytes: the larger file's tail is gone, not just overwritten at the front.
  EXPECT_EQ(dir.Contents("customships/arrow.shp").size(), 12u + 16);
  EXPECT_EQ(Load("arrow"), smaller);
}

class RefusedShipNames : public CustomShipTest, public testing::WithParamInterface<const char*> {};

TEST_P(RefusedShipNames, NeverReachTheFileSystem) {
  const std::string name = GetParam();
  EXPECT_FALSE(IsValidShipName(name));
  EXPECT_FALSE(SaveCustomShip(name, FullShip()));
  // Not even customships/ may be created for a refused name.
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << "saving \"" << name << "\" touched the directory";

  // A file where the name would lead is not read either.
  dir.MakeFile("customships/" + name + ".shp", Ints({1, 9, 7}) + Record(Plain(0, 0)));
  CustomShip ship;
  EXPECT_FALSE(LoadCustomShip(name, ship));
  EXPECT_TRUE(ship.cells.empty());
}

// Empty names, '..', path separators, wildcard and quote characters, the spec syntax's brackets
// and '=', a comma, and leading, trailing or tab whitespace.
INSTANTIATE_TEST_SUITE_P(Table, RefusedShipNames,
                         testing::Values("", "..", "a/b", "a\\b", "a:b", "a*", "a?", "a\"b", "a,b", "a=b", "a(b",
                                         "a)b", " a", "a ", "a\tb"));

// Not a CustomShipTest: nothing here touches the file system.
class AcceptedShipNames : public testing::TestWithParam<const char*> {};

TEST_P(AcceptedShipNames, ArriveWholeAsThePlayStatesParameter) {
  const std::string name = GetParam();
  ASSERT_TRUE(IsValidShipName(name));
  // Names with spaces, dots, '#', '-', '_' or non-ASCII letters must come through the parse
  // unchanged.
  const corvane::StateSpec spec = corvane::ParseStateSpec("GSGame( CustomShip=" + name + ")");
  EXPECT_EQ(spec.name, "GSGame");
  ASSERT_EQ(spec.parameters.count("CustomShip"), 1u);
  EXPECT_EQ(spec.parameters.at("CustomShip"), name);
}

INSTANTIATE_TEST_SUITE_P(Table, AcceptedShipNames,
                         testing::Values("default", "Red Baron", "x-1.v2", "a", "ship_#3", "äöü"));

TEST_F(CustomShipTest, TheListPutsDefaultFirstThenTheOthersByNameAndLeavesOutWhatCannotBeSent) {
  // With no customships/ the list is empty rather than an error.
  EXPECT_TRUE(ListCustomShips().empty()) << "without customships/";
  for (const char* name : {"zeta", "Mid", "default", "alpha", "beta"}) ASSERT_TRUE(SaveCustomShip(name, FullShip()));
  dir.MakeFile("customships/notes.txt", "");
  dir.MakeFile("customships/a,b.shp", "");
  dir.MakeFile("customships/half.shp.new", "");
  // default leads and the rest sort without regard to case: Mid falls between beta and zeta, where
  // byte order would put it first. notes.txt, the refused name a,b and half.shp.new are left out.
  EXPECT_EQ(ListCustomShips(), (std::vector<std::string>{"default", "alpha", "beta", "Mid", "zeta"}));
}

}  // namespace
}  // namespace stackraid
