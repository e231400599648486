// The ship builder, the ship chooser and the play state flying a custom
// ship, driven frame by frame with a mouse and keyboard the test works.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/CustomShipFiles.h"
#include "game/GSGame.h"
#include "game/GSShipBuilder.h"
#include "game/GSShipChooser.h"
#include "game/ShipBuilderScreen.h"
#include "game/StateTestSupport.h"
#include "gui/ComboBox.h"
#include "gui/Edit.h"
#include "gui/GuiManager.h"
#include "tests/support/RecordingRenderer.h"

namespace stackraid {
namespace {

using test::ChangeState;
using test::Keys;
using test::OfKind;
using test::PostedEvent;

// Two opaque brush colours in the 0xFFRRGGBB form that ship cells store.
constexpr uint32_t Blue = 0xFF2040C0, Red = 0xFFC02020;

// The control of that identifier among the screen's children.
template <typename Control>
Control& ControlOf(const corvane::Component& screen, int32_t id) {
  // Matches on the identifier alone and casts without checking the type, so the caller must name
  // the control's real class.
  for (corvane::Component* child : screen.Children())
    if (child->GetId() == id) return static_cast<Control&>(*child);
  // With no such control there is no reference to return, so the failure is recorded and the
  // process aborts.
  ADD_FAILURE() << "no control " << id;
  std::abort();
}

// ---- the builder ----------------------------------------------------------------

class GSShipBuilderTest : public test::StateTest {
 protected:
  // The builder's preview fires the player's shot, so its shape is defined before Init.
  void SetUp() override {
    Define("playershot", "shot\n#Y\n");
    builder.Init();
  }
  // Also runs after a test that has already called Exit, so a second Exit has to leave things as
  // they are.
  void TearDown() override { builder.Exit(); }

  ShipBuilderScreen& Screen() const { return *builder.Screen(); }
  // A click in the middle of the grid cell.
  void Click(int column, int row, int button = key::MouseLeft) {
    // Cells are 16 pixels square from the grid's origin, (100, 176) in the drawing test; adding 8
    // reaches the middle, so cell (2, 1) is clicked at (140, 200).
    game.input.mouse = {GSShipBuilder::GridOrigin.x + column * 16 + 8, GSShipBuilder::GridOrigin.y + row * 16 + 8};
    // One 0.02 second frame with the button pressed; the preview advances with it too.
    Frame(builder, 0.02f, {button});
  }
  void Brush(uint32_t colour, BlockKind kind) {
    // The Red, Green and Blue bars have consecutive identifiers; shifts of 16, 8 and 0 pick their
    // bytes, so 0xFF12AB05 sets 0x12, 0xAB and 0x05.
    for (int channel = 0; channel < 3; ++channel) {
      ControlOf<corvane::Scrollbar>(Screen(), ShipBuilderScreen::Red + channel)
          .SetPosition(static_cast<int>(colour >> (16 - 8 * channel) & 0xFF));
    }
    ControlOf<corvane::ComboBox>(Screen(), ShipBuilderScreen::Kind).SetSelection(kind == BlockKind::Cannon1 ? 1 : 0);
  }
  std::string Caption(int32_t id) const { return ControlOf<corvane::Component>(Screen(), id).GetCaption(); }
  // Types the name into the edit and calls SaveShip directly instead of clicking Save; the outcome
  // shows in the SaveResult caption.
  void Save(const std::string& name) {
    ControlOf<corvane::Edit>(Screen(), ShipBuilderScreen::Name).SetCaption(name);
    builder.SaveShip();
  }

  GSShipBuilder builder;
};

// Each swatch shows its channel in two upper-case hex digits, and the brush keeps full alpha.
TEST_F(GSShipBuilderTest, TheScrollBarsMixTheBrushAndTheSwatchesShowIt) {
  Brush(0xFF12AB05, BlockKind::Normal);
  EXPECT_EQ(Screen().BrushColour(), 0xFF12AB05u);
  const std::vector<std::string> swatches{Caption(ShipBuilderScreen::RedValue), Caption(ShipBuilderScreen::GreenValue),
                                          Caption(ShipBuilderScreen::BlueValue)};
  EXPECT_EQ(swatches, (std::vector<std::string>{"12", "AB", "05"}));
}

// The budget is 14 blocks and 3 cannons; 17 cells make 12 header bytes plus 17 * 16 = 272 record
// bytes, 284 in all.
TEST_F(GSShipBuilderTest, PaintingTheWholeBudgetAndSavingWrites284Bytes) {
  EXPECT_EQ(Caption(ShipBuilderScreen::BlocksLeft), "Blocks left: 14");
  EXPECT_EQ(Caption(ShipBuilderScreen::CannonsLeft), "Cannons left: 3");
  Brush(Blue, BlockKind::Normal);
  for (int i = 0; i < 14; ++i) Click(i / 7, i % 7);
  Brush(Red, BlockKind::Cannon1);
  for (int row = 0; row < 3; ++row) Click(8, row);
  EXPECT_EQ(Caption(ShipBuilderScreen::BlocksLeft), "Blocks left: 0");
  EXPECT_EQ(Caption(ShipBuilderScreen::CannonsLeft), "Cannons left: 0");
  // Cannons count among the preview's blocks as well as its cannons: 14 + 3 = 17.
  EXPECT_EQ(builder.Showcase().Preview().blocks.size(), 17u);
  EXPECT_EQ(builder.Showcase().Preview().cannons.size(), 3u);

  Save("arrow");
  EXPECT_EQ(Caption(ShipBuilderScreen::SaveResult), "Saved as arrow");
  EXPECT_EQ(std::filesystem::file_size("customships/arrow.shp"), 284u);
  CustomShip saved;
  ASSERT_TRUE(LoadCustomShip("arrow", saved));
  EXPECT_EQ(saved, builder.Design().Ship());
  // Column-major order puts column 8 last, and within it row 2 after rows 0 and 1.
  EXPECT_EQ(saved.cells.back(), (ShipCell{BlockKind::Cannon1, Red, 8, 2}));
}

// One refused save: the test's name suffix, the name typed, whether customships/ is blocked, and
// the message expected.
struct SaveCase {
  const char* name;
  const char* shipName;
  bool blockTheFolder;  // a file where customships/ would go
  const char* shown;
};

class GSShipBuilderSaving : public GSShipBuilderTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(GSShipBuilderSaving, ShowsWhyNothingWasSaved) {
  // A plain file named customships makes creating the folder fail, so the save stops before
  // writing anything.
  if (GetParam().blockTheFolder) directory.MakeFile("customships", "");
  Click(4, 3);
  Save(GetParam().shipName);
  EXPECT_EQ(Caption(ShipBuilderScreen::SaveResult), GetParam().shown);
  EXPECT_TRUE(ListCustomShips().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, GSShipBuilderSaving,
    testing::Values(SaveCase{"no_name", "", false, "Type a name first"},
                    SaveCase{"comma", "a,b", false, "Not saved: name not allowed"},
                    SaveCase{"slash", "../x", false, "Not saved: name not allowed"},
                    SaveCase{"no_folder", "arrow", true, "Not saved: cannot write file"}),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

TEST_F(GSShipBuilderTest, RightClickClearsAndRefundsAndClicksOffTheGridDoNothing) {
  Brush(Red, BlockKind::Cannon1);
  Click(4, 0);
  // The right click empties the cell and gives the cannon back to the budget.
  Click(4, 0, key::MouseRight);
  EXPECT_FALSE(builder.Design().CellAt(4, 0));
  EXPECT_EQ(Caption(ShipBuilderScreen::CannonsLeft), "Cannons left: 3");
  // The last pixel inside the grid, and the first outside either edge.
  for (const corvane::Point pointer : {corvane::Point{243, 287}, corvane::Point{244, 200}, corvane::Point{150, 288},
                                       corvane::Point{99, 200}}) {
    // The grid spans x 100 to 243 and y 176 to 287, so only (243, 287), in cell (8, 6), lands
    // inside; the others are one pixel past the right, bottom and left edges.
    game.input.mouse = pointer;
    Frame(builder, 0.02f, {key::MouseLeft});
  }
  EXPECT_EQ(builder.Design().Ship().cells, (std::vector<ShipCell>{{BlockKind::Cannon1, Red, 8, 6}}));
}

TEST_F(GSShipBuilderTest, ThePreviewTurnsAndFiresAVolleyEverySecond) {
  Brush(Red, BlockKind::Cannon1);
  Click(4, 0);
  Click(2, 0);
  // 2.5 seconds with the clicks' frames: two volleys from two cannons.
  for (int frame = 0; frame < 10; ++frame) Frame(builder, 0.246f);
  // 62.5 degrees over the 2.5 seconds: the preview turns 25 degrees a second.
  EXPECT_NEAR(builder.Showcase().Preview().angle, 62.5, 0.01);
  EXPECT_EQ(OfKind(builder.Showcase().GetWorld(), ObjectKind::Shot).size(), 4u);
}

TEST_F(GSShipBuilderTest, DrawsTheGridAndEachBlockInTheMiddleOfItsCellWithCannonsMarked) {
  Brush(Blue, BlockKind::Normal);
  Click(2, 1);
  Brush(Red, BlockKind::Cannon1);
  Click(3, 1);
  corvane::test::RecordingRenderer renderer;
  builder.Render(&renderer);
  int lines = 0;
  for (const corvane::test::RecordedCall& call : renderer.callLog) lines += call.name == "DrawLine";
  // Nine columns need 10 vertical lines and seven rows need 8 horizontal ones.
  EXPECT_EQ(lines, 10 + 8);
  // The grid's left edge, running 7 * 16 = 112 pixels down from its top corner, drawn in green.
  EXPECT_NE(std::find_if(renderer.callLog.begin(), renderer.callLog.end(),
                         [](const auto& call) { return call.Text() == "DrawLine((100,176),(100,288),0xFF00FF00)"; }),
            renderer.callLog.end());
  ASSERT_FALSE(renderer.draws.empty());
  // Blocks are drawn in the ship's column-major order, so the blue cell (2, 1) comes first, at
  // (140, 200).
  EXPECT_EQ(renderer.draws.front().x, 100 + 2 * 16 + 8);
  EXPECT_EQ(renderer.draws.front().y, 176 + 16 + 8);
  EXPECT_EQ(renderer.draws.front().color, Blue);
  // The cannon's block, then its white mark on the same spot.
  ASSERT_GE(renderer.draws.size(), 3u);
  EXPECT_EQ(renderer.draws[1].x, 100 + 3 * 16 + 8);
  EXPECT_EQ(renderer.draws[1].color, Red);
  EXPECT_EQ(renderer.draws[2].x, renderer.draws[1].x);
  EXPECT_EQ(renderer.draws[2].color, GSShipBuilder::CannonMarkColour);
}

TEST_F(GSShipBuilderTest, EscLeavesForTheMenuAndExitTakesTheControlsAway) {
  corvane::GuiManager& root = corvane::GuiManager::Instance();
  const auto shown = std::count(root.Children().begin(), root.Children().end(), builder.Screen());
  EXPECT_EQ(shown, 1);
  // Escape only posts the change of state; the screen stays until Exit removes it and clears the
  // pointer.
  Frame(builder, 0.02f, {key::Escape});
  EXPECT_EQ(events.Take(), std::vector<PostedEvent>{ChangeState("GSMenu")});
  const size_t before = root.Children().size();
  builder.Exit();
  EXPECT_EQ(root.Children().size(), before - 1);
  EXPECT_EQ(builder.Screen(), nullptr);
}

// ---- the chooser ----------------------------------------------------------------

class GSShipChooserTest : public test::StateTest {
 protected:
  // Init is left to each test, so it can save its ships before the chooser starts.
  void SetUp() override { Define("playershot", "shot\n#Y\n"); }
  // A ship of `blocks` plain blocks in the first column.
  static void SaveShip(const std::string& name, int blocks) {
    CustomShip ship;
    // Column 0 only, so more than 7 blocks would run off the grid's seven rows and be dropped when
    // read.
    for (int row = 0; row < blocks; ++row) ship.cells.push_back({BlockKind::Normal, Blue, 0, row});
    ASSERT_TRUE(SaveCustomShip(name, ship));
  }
  size_t PreviewBlocks() const { return chooser.Showcase().Preview().blocks.size(); }

  GSShipChooser chooser;
};

// "alpha" sorts before "default", yet the list opens on default; the keypad's Enter chooses just
// as the main one does.
TEST_F(GSShipChooserTest, OpensOnDefaultAndEnterFliesTheSelectedShip) {
  SaveShip("alpha", 1);
  SaveShip("default", 2);
  chooser.Init();
  EXPECT_EQ(chooser.Names()[chooser.Selected()], "default");
  EXPECT_EQ(PreviewBlocks(), 2u);
  Frame(chooser, 0.02f, {key::KeypadEnter});
  EXPECT_EQ(events.Take(), std::vector<PostedEvent>{ChangeState("GSGame( CustomShip=default)")});
}

TEST_F(GSShipChooserTest, TheArrowsGoRoundTheShips) {
  SaveShip("default", 1);
  SaveShip("b", 2);
  SaveShip("c", 3);
  chooser.Init();
  ASSERT_EQ(chooser.Names(), (std::vector<std::string>{"default", "b", "c"}));
  // From index 0, Left wraps to the last ship, c, whose three blocks the preview shows.
  Frame(chooser, 0.02f, {key::Left});
  EXPECT_EQ(chooser.Selected(), 2);
  EXPECT_EQ(PreviewBlocks(), 3u) << "c";
  // Down and Right both step forward: Down wraps 2 to 0, then Right moves to 1.
  for (int key : {key::Down, key::Right}) Frame(chooser, 0.02f, {key});
  EXPECT_EQ(chooser.Selected(), 1);
  Frame(chooser, 0.02f, {key::Up});
  EXPECT_EQ(chooser.Selected(), 0);
  EXPECT_EQ(PreviewBlocks(), 1u);
  Frame(chooser, 0.02f, {key::Enter});
  EXPECT_EQ(events.Take(), std::vector<PostedEvent>{ChangeState("GSGame( CustomShip=default)")});
}

TEST_F(GSShipChooserTest, WithoutShipsOnlyEscActsAndTheScreenSaysHowToBuildOne) {
  chooser.Init();
  for (int key : {key::Enter, key::KeypadEnter, key::Left, key::Right, key::Up, key::Down})
    Frame(chooser, 0.02f, {key});
  EXPECT_TRUE(events.Take().empty());
  EXPECT_EQ(PreviewBlocks(), 0u);
  corvane::test::RecordingRenderer renderer;
  chooser.Render(&renderer);
  // The hint is the last thing drawn, centred at x 320, y 380.
  EXPECT_EQ(renderer.callLog.back().Text(),
            "DrawTextCentered(null,320,380,\"No ships yet: press S in the menu to build one\",0xFFC0C0C0)");
  Frame(chooser, 0.02f, {key::Escape});
  EXPECT_EQ(events.Take(), std::vector<PostedEvent>{ChangeState("GSMenu")});
}

// ---- the play state with a custom ship ----------------------------------------------

class CustomShipGameTest : public test::StateTest {
 protected:
  void SetUp() override {
    // The built-in player shape and an empty level 1; the ship's file, not this shape, supplies
    // the player's blocks, even when the file is missing.
    Define("player", "player\n#.1.\n#UUU\n");
    Define("playershot", "shot\n#Y\n");
    Level(1, "");
    // The parameter the chooser sends, set before each test's Init reads it.
    game_.parameters["CustomShip"] = "arrow";
  }
  GameObject* Player() { return game_.GetWorld().player; }

  GSGame game_;
};

TEST_F(CustomShipGameTest, TheShipIsBuiltFromItsFile) {
  // Cells (0, 3), (4, 0) and (8, 3) land at (-24, 0), (0, -18) and (24, 0): (column - 4) * 6 and
  // (row - 3) * 6.
  ASSERT_TRUE(SaveCustomShip("arrow", {{{BlockKind::Normal, Blue, 0, 3}, {BlockKind::Cannon1, Red, 4, 0},
                                        {BlockKind::Normal, Blue, 8, 3}}}));
  game_.Init();
  GameObject* ship = Player();
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->kind, ObjectKind::Player);
  EXPECT_TRUE(ship->inertia);
  EXPECT_EQ(ship->killPercentage, 50);
  EXPECT_EQ(ship->initialBlockCount, 3);
  EXPECT_EQ(ship->position, (Vec2{320, 410}));
  EXPECT_FLOAT_EQ(ship->radius, 27);
  std::vector<Vec2> positions;
  for (const PixelBlock& block : ship->blocks) {
    positions.push_back(block.positions.front());
    EXPECT_EQ(block.hitPoints, 10);
  }
  EXPECT_EQ(positions, (std::vector<Vec2>{{-24, 0}, {0, -18}, {24, 0}}));
  ASSERT_EQ(ship->cannons.size(), 1u);
  EXPECT_EQ(ship->cannons.front()->colour, Red);
}

TEST_F(CustomShipGameTest, AShipWhoseFileIsMissingHasNoBlocksAndGoesUpAfterThreeSeconds) {
  game_.Init();
  ASSERT_NE(Player(), nullptr);
  EXPECT_TRUE(Player()->blocks.empty());
  // 2.999 seconds in all, and the empty ship is still there.
  for (float seconds : {1.0f, 1.0f, 0.999f}) Frame(game_, seconds);
  EXPECT_NE(Player(), nullptr);
  // 0.002 seconds more passes three seconds, and the player is gone.
  Frame(game_, 0.002f);
  EXPECT_EQ(Player(), nullptr);
}

}  // namespace
}  // namespace stackraid
