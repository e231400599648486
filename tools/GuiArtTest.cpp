// The game's GUI pictures and other assets as the game meets them: the asset
// project's entries, the files they name, the font the renderer's grid
// loader makes, and the animations and splines the framework builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "app/Environment.h"
#include "app/TestApp.h"
#include "assets/AssetManager.h"
#include "assets/Spline.h"
#include "imaging/Format.h"
#include "render/common/AssetHolders.h"
#include "render/common/FontOperations.h"
#include "render/common/FontTestRenderer.h"
#include "text/Strings.h"
#include "text/TestDirectory.h"
#include "text/XMLElement.h"
#include "tools/GuiArt.h"

namespace stackraid {
namespace {

using corvane::AssetEntry;
using corvane::AssetTable;
using corvane::CAssetManager;
namespace asset_type = corvane::asset_type;
namespace gui_art = stackraid::gui_art;

// Root that the project file, the committed pictures and every asset's File attribute are resolved
// against.
const std::string Content = STACKRAID_CONTENT;
// Screen width that the ship chooser's text and the swoop spline's end points are measured
// against.
constexpr int ScreenWidth = 640;

// Reads the whole file as raw bytes. A file that cannot be opened leaves both iterators at end, so
// it gives an empty string, which the comparison test catches with its emptiness check.
std::string Bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Text of an attribute of the entry's description element; Decimal and Hex parse that same text in
// base 10 and base 16 and narrow the result.
std::string Attribute(const AssetEntry& entry, const char* name) { return entry.description->GetAttribute(name); }
int Decimal(const AssetEntry& entry, const char* name) {
  return static_cast<int>(corvane::StringToInt(Attribute(entry, name), 10));
}
// Base 16 suits colour keys and load flags: the text FF00FF gives 0xFF00FF, and 30 gives 0x30.
uint32_t Hex(const AssetEntry& entry, const char* name) {
  return static_cast<uint32_t>(corvane::StringToInt(Attribute(entry, name), 16));
}

// The game's asset project, read once for all tests.
class GameAssets : public ::testing::Test {
 protected:
  // Every fixture derived from this one inherits this pair, so each test suite loads the project
  // anew and releases it at its end.
  static void SetUpTestSuite() { ASSERT_TRUE(Loader().LoadProject(Content + "/Stackraid.assetproject")); }
  static void TearDownTestSuite() { Loader().ReleaseAll(); }
  // The manager is a process-wide singleton, so one loaded project is shared by every test of a
  // suite.
  static CAssetManager& Loader() { return CAssetManager::Instance(); }

  // All loaded assets of a type. When the manager has no table for that type, a shared empty table
  // stands in for null, so callers can iterate or call find without checking.
  static const AssetTable& Assets(int type) {
    static const AssetTable none;
    const AssetTable* table = Loader().GetAssets(type);
    return table ? *table : none;
  }
  // The entry of a named asset; fails the test when there is none.
  static const AssetEntry& Asset(int type, const std::string& name) {
    const AssetTable& table = Assets(type);
    const auto found = table.find(name);
    EXPECT_NE(found, table.end()) << name;
    // Every miss returns this one default entry. The scrollbar test checks its description to skip
    // a missing section after EXPECT_NE has already recorded the failure.
    static const AssetEntry none;
    return found != table.end() ? found->second : none;
  }
  // Asset files are relative to the program directory, which receives a
  // copy of content/media.
  static std::string FileOf(const AssetEntry& entry) { return Content + "/" + Attribute(entry, "File"); }
};

// Draws the GUI pictures afresh into a temporary directory and compares them byte for byte with
// the committed ones. It then checks that the project's GUI font and GUI image assets name those
// files under media/.
TEST_F(GameAssets, CommittedPicturesAreWhatTheGeneratorDraws) {
  corvane::test::TestDirectory fresh;
  ASSERT_TRUE(gui_art::SaveGuiArt(fresh.Path()));
  for (const char* file : {gui_art::FontFile, gui_art::ButtonsFile}) {
    const std::string drawn = Bytes(fresh.PathOf(file));
    ASSERT_FALSE(drawn.empty()) << file;
    // Byte equality needs the generator to draw identically on every run; any change to the
    // drawing code makes this fail until the committed files are drawn again.
    EXPECT_TRUE(drawn == Bytes(Content + "/media/" + file)) << file << " differs: run make-gui-art content/media";
  }
  EXPECT_EQ(Attribute(Asset(asset_type::Font, "GUI"), "File"), std::string("media/") + gui_art::FontFile);
  EXPECT_EQ(Attribute(Asset(asset_type::Image, "GUI"), "File"), std::string("media/") + gui_art::ButtonsFile);
}

// For each image section, loads the picture its Image attribute names and checks that the
// rectangle X, Y, W, H lies fully inside it. For example, a section at X 40 with W 20 needs a
// picture at least 60 wide.
TEST_F(GameAssets, EverySectionLiesInsideItsPicture) {
  ASSERT_FALSE(Assets(asset_type::ImageSection).empty());
  for (const auto& [name, section] : Assets(asset_type::ImageSection)) {
    const std::unique_ptr<corvane::ImageData> picture = corvane::ImageLoaderRegistry::Instance().FindAndLoad(
        FileOf(Asset(asset_type::Image, Attribute(section, "Image"))));
    ASSERT_NE(picture, nullptr) << name;
    const int x = Decimal(section, "X"), y = Decimal(section, "Y");
    const int width = Decimal(section, "W"), height = Decimal(section, "H");
    EXPECT_TRUE(x >= 0 && y >= 0 && width > 0 && height > 0) << name;
    EXPECT_LE(x + width, picture->GetWidth()) << name;
    EXPECT_LE(y + height, picture->GetHeight()) << name;
  }
}

// Compares the generator's six button rectangles with the project's sections of the same names, so
// the drawing and the project cannot drift apart.
TEST_F(GameAssets, ScrollbarButtonsAreWhereTheGeneratorDrewThem) {
  for (const gui_art::SectionPlace& place : gui_art::ButtonSections) {
    const AssetEntry& section = Asset(asset_type::ImageSection, place.name);
    if (!section.description) continue;
    EXPECT_EQ(Attribute(section, "Image"), "GUI") << place.name;
    EXPECT_EQ(Decimal(section, "X"), place.x) << place.name;
    EXPECT_EQ(Decimal(section, "Y"), place.y) << place.name;
    EXPECT_EQ(Decimal(section, "W"), place.width) << place.name;
    EXPECT_EQ(Decimal(section, "H"), place.height) << place.name;
  }
}

// The font as the renderer makes it from the asset's attributes.
class GuiFont : public GameAssets {
 protected:
  void SetUp() override {
    const AssetEntry& asset = Asset(asset_type::Font, "GUI");
    ASSERT_NE(asset.description, nullptr);
    // The mask 0x30 picks out the grid-font bits; the header's value 30 passes, since 0x30 & 0x30
    // is nonzero.
    ASSERT_NE(Hex(asset, "LoadFlags") & 0x30, 0u) << "a grid font";
    // Loads the font as the renderer would, with the asset's own flags and colour key, into a test
    // renderer that keeps the textures it is given.
    font = corvane::LoadGridFont(&renderer, &corvane::ImageLoaderRegistry::Instance(), FileOf(asset).c_str(), Hex(asset, "LoadFlags"),
                                 Hex(asset, "ColorKey"));
    // The whole grid must land on a single texture page, because ColoursOf reads every letter from
    // textures[0].
    ASSERT_EQ(renderer.textures.size(), 1u);
  }
  // at() throws for a code the table lacks, so a short font fails loudly instead of being read
  // past its end.
  int Advance(uint8_t code) const { return font->Letters().at(code).advance; }
  // The colours inside a letter's section.
  std::set<uint32_t> ColoursOf(uint8_t code) const {
    const corvane::TextureSection& section = font->Letters().at(code).section;
    const corvane::ImageData& page = renderer.textures[0]->pixels;
    std::set<uint32_t> colours;
    for (int y = section.y; y < section.y + section.height; ++y) {
      // Alpha is masked off so that the pixels compare with the 24-bit colour constants from
      // GuiArt.h.
      for (int x = section.x; x < section.x + section.width; ++x) colours.insert(page.GetPixel(x, y) & 0xFFFFFF);
    }
    return colours;
  }

  corvane::test::FontTestRenderer renderer;
  corvane::CBasicFont* font = nullptr;
};

TEST_F(GuiFont, EveryPrintableLatin1CharacterIsAnOutlinedLetter) {
  EXPECT_EQ(font->Letters().size(), 256u);
  EXPECT_EQ(font->CellWidth(), gui_art::FontCellWidth);
  EXPECT_EQ(font->CellHeight(), gui_art::FontCellHeight);
  EXPECT_EQ(font->ColorKey(), gui_art::FontColorKey);
  const std::set<uint32_t> letterColours{gui_art::FontColorKey, gui_art::FontFill, gui_art::FontOutline};
  // Covers codes 33 to 126 and 161 to 255. Each of these must show both fill and outline, only the
  // key, fill and outline colours, and an advance from 4 up to the cell width.
  for (int code = 33; code < 256; ++code) {
    if (code >= 127 && code <= 160) continue;  // control codes and the no-break space
    const std::set<uint32_t> colours = ColoursOf(static_cast<uint8_t>(code));
    EXPECT_TRUE(colours.count(gui_art::FontFill) && colours.count(gui_art::FontOutline)) << code;
    // std::includes needs both ranges sorted, which std::set gives; it holds when every colour
    // found is one of the three allowed.
    EXPECT_TRUE(std::includes(letterColours.begin(), letterColours.end(), colours.begin(), colours.end())) << code;
    EXPECT_GE(Advance(static_cast<uint8_t>(code)), 4) << code << ": a bold pixel and its outline";
    EXPECT_LE(Advance(static_cast<uint8_t>(code)), gui_art::FontCellWidth) << code;
  }
}

TEST_F(GuiFont, WidthsSuitTheGame) {
  // Space matches a narrow letter rather than a full cell, and all ten digits share one advance so
  // that columns of numbers line up.
  EXPECT_EQ(Advance(' '), Advance('I'));
  for (uint8_t digit = '1'; digit <= '9'; ++digit) EXPECT_EQ(Advance(digit), Advance('0')) << digit;
  EXPECT_LT(Advance('i'), Advance('m')) << "letters keep their own widths";
  // Text of the ship chooser, centred on the screen, and the controls' 20
  // pixels of height.
  EXPECT_LT(font->TextWidth("Choose a ship and press Enter"), ScreenWidth - 40);
  // The height of the section of g, a letter with a descender, must fit within the controls.
  EXPECT_LE(font->Letters().at('g').section.height, 20);
}

// The animations and splines as the framework builds them at start-up.
class FrameworkAssets : public GameAssets {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Loader().LoadProject(Content + "/Stackraid.assetproject"));  // a shutdown released them
    // The animation and spline attachments that these tests read through entry.attachment are
    // built during start-up.
    ASSERT_TRUE(app.InitInstance());
  }
  void TearDown() override {
    app.ShutDown();
    // Registers the singleton again as the AssetLoader service after shutdown, so that the next
    // test's start-up finds it there.
    corvane::ProgramEnvironment().SetService("AssetLoader", &Loader());
  }

  corvane::test::TestApp app;
};

TEST_F(FrameworkAssets, AnimationsShowSectionsThatExist) {
  ASSERT_FALSE(Assets(asset_type::Animation).empty());
  for (const auto& [name, entry] : Assets(asset_type::Animation)) {
    // dynamic_cast gives null for an entry without an animation attachment, and the ASSERT then
    // reports that entry's name.
    const auto* animation = dynamic_cast<const corvane::AnimationHolder*>(entry.attachment);
    ASSERT_NE(animation, nullptr) << name;
    EXPECT_GE(animation->frames.size(), 2u) << name;
    for (const corvane::AnimationFrame& frame : animation->frames) {
      // Each frame must name a section that exists among the loaded image sections.
      EXPECT_EQ(Assets(asset_type::ImageSection).count(frame.section), 1u) << name << ": " << frame.section;
      EXPECT_GT(frame.length, 0) << name << ": " << frame.section;
    }
  }
}

TEST_F(FrameworkAssets, SwoopCrossesTheScreenAsWritten) {
  const AssetEntry& asset = Asset(asset_type::Spline, "Path.Swoop");
  const auto* spline = dynamic_cast<const corvane::Spline*>(asset.attachment);
  ASSERT_NE(spline, nullptr);
  ASSERT_GE(spline->PointCount(), 3);
  // The first point lies left of x 0 and the last right of x 640, so the path starts and ends off
  // screen.
  EXPECT_LT(spline->Points().front().position.x, 0);
  EXPECT_GT(spline->Points().back().position.x, ScreenWidth);
  // The framework mirrors every outgoing handle; the file says the same.
  size_t index = 0;
  // Pairs the n-th Point child of the description with the spline's n-th point. at() throws if the
  // file lists more points than the spline holds.
  for (const auto& point : asset.description->Children()) {
    if (point->GetName() != "Point") continue;
    const corvane::Vector3& handle = spline->Points().at(index++).control2;
    EXPECT_FLOAT_EQ(handle.x, corvane::StringToFloat(point->GetAttribute("ControlX2"))) << index;
    EXPECT_FLOAT_EQ(handle.y, corvane::StringToFloat(point->GetAttribute("ControlY2"))) << index;
  }
}

}  // namespace
}  // namespace stackraid
