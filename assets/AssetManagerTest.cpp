/*
 * Tests CAssetManager through its process-wide instance, writing each project to a file named
 * after the run's random seed. All tests share that one instance, so the fixture empties it before
 * and after each test and then removes the file.
 */
#include "assets/AssetManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tests/support/ViewerListener.h"
#include "text/XMLElement.h"

namespace corvane {
namespace {

class AssetManagerTest : public ::testing::Test {
 protected:
  // The shared manager may still hold tables from an earlier test.
  void SetUp() override { manager.ReleaseAll(); }
  void TearDown() override {
    manager.ReleaseAll();
    std::remove(path.c_str());
  }
  bool Load(const std::string& text) {
    // The temporary stream is flushed and closed at the end of this statement, before LoadProject
    // reads the file.
    std::ofstream(path) << text;
    return manager.LoadProject(path);
  }
  // Names come in std::map key order, so "Block" precedes "Ship" and the empty name precedes
  // "Big".
  std::vector<std::string> Names(int type) {
    std::vector<std::string> names;
    if (AssetTable* table = manager.GetAssets(type))
      for (const auto& [name, entry] : *table) names.push_back(name);
    return names;
  }

  CAssetManager& manager = CAssetManager::Instance();
  std::string path = "asset-manager-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     ".assetproject";
};

TEST_F(AssetManagerTest, GroupsAreReadByTheirExactTypeName) {
  // Shows that FindElement reaches AssetProject nested inside Root. Type="image" fails the
  // exact-case match, and the group without Type and the Other element are skipped.
  ASSERT_TRUE(Load(R"(<?xml version="1.0"?>
<Root><AssetProject>
  <AssetGroup Type="Image"><Image Name="Ship" File="ship.png"/><Whatever Name="Block" File="b.tga"/></AssetGroup>
  <AssetGroup Type="image"><Image Name="Lower"/></AssetGroup>
  <AssetGroup><Image Name="NoType"/></AssetGroup>
  <Other Type="Sound"><Sound Name="Stray"/></Other>
  <AssetGroup Type="Sound"><Sound Name="Fire" File="fire.wav"/></AssetGroup>
</AssetProject></Root>)"));
  EXPECT_EQ(Names(asset_type::Image), (std::vector<std::string>{"Block", "Ship"}));
  EXPECT_EQ(Names(asset_type::Sound), (std::vector<std::string>{"Fire"}));
  EXPECT_EQ(manager.GetAssets(asset_type::Font), nullptr);
  AssetTable& images = *manager.GetAssets(asset_type::Image);
  // The Whatever child is accepted and keeps its own element name in the description.
  EXPECT_EQ(images["Block"].description->GetName(), "Whatever");
  EXPECT_EQ(images["Block"].description->GetAttribute("File"), "b.tga");
}

TEST_F(AssetManagerTest, LaterAssetOfTheSameNameWinsAndAMissingNameIsEmpty) {
  ASSERT_TRUE(Load(R"(<AssetProject>
  <AssetGroup Type="Font"><Font Name="Big" File="one.fnt"/><Font File="anon.fnt"/></AssetGroup>
  <AssetGroup Type="Font"><Font Name="Big" File="two.fnt"/></AssetGroup>
</AssetProject>)"));
  // A Font without Name is stored under the empty name. The second group's Big replaces the first
  // one, so one.fnt is gone.
  EXPECT_EQ(Names(asset_type::Font), (std::vector<std::string>{"", "Big"}));
  EXPECT_EQ((*manager.GetAssets(asset_type::Font))["Big"].description->GetAttribute("File"), "two.fnt");
}

TEST_F(AssetManagerTest, MissingFileOrRootFails) {
  EXPECT_FALSE(manager.LoadProject("no-such.assetproject"));
  // The root here is Project, so LoadProject finds no AssetProject and fails without creating an
  // Image table.
  EXPECT_FALSE(Load("<Project><AssetGroup Type=\"Image\"><Image Name=\"x\"/></AssetGroup></Project>"));
  EXPECT_EQ(manager.GetAssets(asset_type::Image), nullptr);
}

TEST_F(AssetManagerTest, AttachmentsAreFoundAndReportedWhenLeftAtRelease) {
  ASSERT_TRUE(Load(R"(<AssetProject><AssetGroup Type="Sound"><Sound Name="Boom"/><Sound Name="Fire"/></AssetGroup></AssetProject>)"));
  // ReleaseAll only logs and drops the pointer, so a holder on the stack works here.
  AssetHolder holder;
  (*manager.GetAssets(asset_type::Sound))["Fire"].attachment = &holder;
  EXPECT_EQ(manager.GetAttached(asset_type::Sound, "Fire"), &holder);
  EXPECT_EQ(manager.GetAttached(asset_type::Sound, "Boom"), nullptr);
  EXPECT_EQ(manager.GetAttached(asset_type::Sound, "Nope"), nullptr);
  // Tables are per type, so the same name under Image is not found.
  EXPECT_EQ(manager.GetAttached(asset_type::Image, "Fire"), nullptr);
  test::ViewerListener viewer;
  manager.ReleaseAll();
  // Only Fire is reported because Boom had no attachment; LogError's output carries the [Error]
  // prefix.
  EXPECT_EQ(viewer.Lines(), (std::vector<std::string>{"[Error]Asset Fire is still allocated!\n"}));
  EXPECT_EQ(manager.GetAssets(asset_type::Sound), nullptr);
}

TEST(AssetTypeTest, NamesMapToTheFixedNumbers) {
  // The numbers are checked literally, so a reordered names array in AssetTypeFromName shows up
  // here.
  EXPECT_EQ(AssetTypeFromName("Image"), 1);
  EXPECT_EQ(AssetTypeFromName("ImageSection"), 2);
  EXPECT_EQ(AssetTypeFromName("Animation"), 3);
  EXPECT_EQ(AssetTypeFromName("Sound"), 4);
  EXPECT_EQ(AssetTypeFromName("Font"), 5);
  EXPECT_EQ(AssetTypeFromName("Text"), 6);
  EXPECT_EQ(AssetTypeFromName("Mesh"), 7);
  EXPECT_EQ(AssetTypeFromName("Spline"), 8);
  EXPECT_EQ(AssetTypeFromName("sound"), 0);
  EXPECT_EQ(AssetTypeFromName(""), 0);
}

}  // namespace
}  // namespace corvane
