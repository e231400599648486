// The builder's grid and budgets, and a ship turned into an object's blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/CustomShipBlocks.h"
#include "game/ShipDesign.h"

namespace stackraid {
namespace {

// Colours only need to differ, so a test can tell which paint a cell kept.
constexpr uint32_t Blue = 0xFF2040C0, Red = 0xFFC02020;

// Both budgets in one value, so a single EXPECT_EQ compares them; the defaulted == compares
// blocks, then cannons.
struct Budgets {
  int blocks, cannons;
  bool operator==(const Budgets&) const = default;
};
// googletest finds this through argument lookup, so a failed comparison prints the two budgets in
// words instead of raw bytes.
void PrintTo(const Budgets& budgets, std::ostream* out) {
  *out << budgets.blocks << " blocks, " << budgets.cannons << " cannons";
}
Budgets Left(const ShipDesign& design) { return {design.BlocksLeft(), design.CannonsLeft()}; }

// A fresh design has the full 14 plain and 3 cannon budgets and lists no cells.
TEST(ShipDesign, StartsEmptyWithTheWholeBudget) {
  const ShipDesign design;
  EXPECT_EQ(Left(design), (Budgets{14, 3}));
  EXPECT_TRUE(design.Ship().cells.empty());
}

// One step painting or clearing a cell of a design that already holds a
// plain block at (0, 0) and a cannon at (1, 0).
struct PaintCase {
  const char* name;
  int column, row;
  BlockKind brush;  // Normal or Cannon1; -1 clears
  bool painted;
  Budgets after;
};

class ShipDesignSteps : public testing::TestWithParam<PaintCase> {};

// Every case starts from the state the two ASSERTs leave: budgets of 13 and 2, with (0, 0) plain
// and (1, 0) a cannon.
TEST_P(ShipDesignSteps, SpendAndRefundTheBudgets) {
  ShipDesign design;
  ASSERT_TRUE(design.Paint(0, 0, BlockKind::Normal, Blue));
  ASSERT_TRUE(design.Paint(1, 0, BlockKind::Cannon1, Red));
  const PaintCase& step = GetParam();
  // A brush cast from -1 stands for clearing; the case's painted flag is then not checked.
  if (static_cast<int>(step.brush) < 0) {
    design.Clear(step.column, step.row);
  } else {
    EXPECT_EQ(design.Paint(step.column, step.row, step.brush, Red), step.painted);
  }
  EXPECT_EQ(Left(design), step.after);
}

// Worked from 13 and 2: a cannon over (0, 0) spends a cannon (2 to 1) and refunds the plain block
// (13 to 14); plain over plain spends one and refunds one, so 13 stays; column 9 and row 7 lie
// just past the 9 by 7 grid, and a Heart brush is refused, so those leave 13 and 2.
INSTANTIATE_TEST_SUITE_P(
    Table, ShipDesignSteps,
    testing::Values(PaintCase{"plain_on_empty", 4, 3, BlockKind::Normal, true, {12, 2}},
                    PaintCase{"cannon_over_plain_refunds_the_plain", 0, 0, BlockKind::Cannon1, true, {14, 1}},
                    PaintCase{"plain_over_cannon_refunds_the_cannon", 1, 0, BlockKind::Normal, true, {12, 3}},
                    PaintCase{"plain_over_plain_costs_nothing", 0, 0, BlockKind::Normal, true, {13, 2}},
                    PaintCase{"clearing_a_plain", 0, 0, static_cast<BlockKind>(-1), false, {14, 2}},
                    PaintCase{"clearing_a_cannon", 1, 0, static_cast<BlockKind>(-1), false, {13, 3}},
                    PaintCase{"clearing_an_empty_cell", 5, 5, static_cast<BlockKind>(-1), false, {13, 2}},
                    PaintCase{"outside_the_grid", 9, 0, BlockKind::Normal, false, {13, 2}},
                    PaintCase{"below_the_grid", 0, 7, BlockKind::Normal, false, {13, 2}},
                    PaintCase{"another_kind", 4, 3, BlockKind::Heart, false, {13, 2}}),
    [](const testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

// Columns 0 and 1, seven rows each, spend exactly the 14 plain blocks.
TEST(ShipDesign, ASpentBudgetPaintsNothingNotEvenOverItsOwnKind) {
  ShipDesign design;
  for (int row = 0; row < 7; ++row) {
    ASSERT_TRUE(design.Paint(0, row, BlockKind::Normal, Blue));
    ASSERT_TRUE(design.Paint(1, row, BlockKind::Normal, Blue));
  }
  ASSERT_EQ(design.BlocksLeft(), 0);
  // Refused although repainting (0, 0) would refund as much as it costs, because the budget is
  // checked before the refund.
  EXPECT_FALSE(design.Paint(0, 0, BlockKind::Normal, Red));
  EXPECT_FALSE(design.Paint(4, 4, BlockKind::Normal, Red));
  EXPECT_EQ(design.CellAt(0, 0)->colour, Blue);
  EXPECT_FALSE(design.CellAt(4, 4));
  // A cannon still goes over a plain block, and gives that block back.
  EXPECT_TRUE(design.Paint(0, 0, BlockKind::Cannon1, Red));
  // The plain refund raises blocks from 0 to 1, and the cannon spends one of the 3.
  EXPECT_EQ(Left(design), (Budgets{1, 2}));
}

// The paint order differs from column order, so the expected list shows Ship() sorting by column,
// then row: (2, 0), (2, 6), (5, 1).
TEST(ShipDesign, TheShipListsTheCellsColumnByColumn) {
  ShipDesign design;
  design.Paint(5, 1, BlockKind::Normal, Blue);
  design.Paint(2, 6, BlockKind::Cannon1, Red);
  design.Paint(2, 0, BlockKind::Normal, Red);
  const std::vector<ShipCell> expected{
      {BlockKind::Normal, Red, 2, 0}, {BlockKind::Cannon1, Red, 2, 6}, {BlockKind::Normal, Blue, 5, 1}};
  EXPECT_EQ(design.Ship().cells, expected);
}

TEST(ShipBlocks, CellsBecomeTinyBlocksAroundTheMiddleCell) {
  // Cells (0, 0), (4, 3) and (8, 6): the middle one lands at the origin and each cell step is 6
  // pixels, so (0, 0) becomes (-24, -18) and (8, 6) becomes (24, 18).
  const CustomShip ship{{{BlockKind::Normal, Blue, 0, 0}, {BlockKind::Cannon1, Red, 4, 3}, {BlockKind::Normal, Red, 8, 6}}};
  GameObject object;
  AppendShipBlocks(ship, object);
  ASSERT_EQ(object.blocks.size(), 3u);
  std::vector<Vec2> positions;
  for (const PixelBlock& block : object.blocks) {
    EXPECT_EQ(block.size, BlockSize::Tiny);
    ASSERT_EQ(block.positions.size(), 1u);
    positions.push_back(block.positions.front());
  }
  EXPECT_EQ(positions, (std::vector<Vec2>{{-24, -18}, {0, 0}, {24, 18}}));
  EXPECT_EQ(object.blocks.front().colour, Blue);
  EXPECT_EQ(std::next(object.blocks.begin())->kind, BlockKind::Cannon1);
  // The corner blocks lie 30 pixels from the centre.
  EXPECT_FLOAT_EQ(ShipRadius(object), 33);
}

// With no blocks the radius is 3, the same margin that turns the corner distance of 30 in the test
// above into 33.
TEST(ShipBlocks, AnObjectWithoutBlocksHasRadiusThree) { EXPECT_FLOAT_EQ(ShipRadius(GameObject()), 3); }

}  // namespace
}  // namespace stackraid
