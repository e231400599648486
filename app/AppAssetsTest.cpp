// Named sections and fonts, and the animation and spline assets the
// application builds at start and removes at shutdown.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "app/Environment.h"
#include "app/TestApp.h"
#include "assets/Spline.h"
#include "tests/support/ViewerListener.h"

namespace corvane::test {
namespace {

// Each test starts from the process-wide asset manager emptied and then loaded from a small
// project file written to the working directory. TearDown empties the manager again and deletes
// the file, so nothing carries over to the next test.
class AppAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loader.ReleaseAll();
    // The project declares one image section, "Block". Animation B has three frames with a Note
    // child between them, which the builder skips. Animation A has one frame, and spline Swoop has
    // one point.
    std::ofstream(path) << R"(<AssetProject>
  <AssetGroup Type="ImageSection"><Section Name="Block" Image="blocks" X="0" Y="0" W="8" H="8"/></AssetGroup>
  <AssetGroup Type="Animation">
    <Animation Name="B"><Frame Section="a" Length="0.5"/><Note/><Frame Section="b" Length="0.25"/><Frame Section="c" Length="1"/></Animation>
    <Animation Name="A"><Frame Section="x" Length="2"/></Animation>
  </AssetGroup>
  <AssetGroup Type="Spline"><Spline Name="Swoop"><Point X="10" Y="10" ControlX1="0" ControlY1="10"/></Spline></AssetGroup>
</AssetProject>)";
    ASSERT_TRUE(loader.LoadProject(path));
  }
  void TearDown() override {
    loader.ReleaseAll();
    std::remove(path.c_str());
  }

  CAssetManager& loader = CAssetManager::Instance();
  std::string path = "app-assets-test.assetproject";
};

TEST_F(AppAssetsTest, SectionIsCopiedFromItsHolderOrReportedMissing) {
  TestApp app;
  ViewerListener viewer;
  // "Block" has an entry, but nothing is attached to it, so Section logs the name and returns a
  // default section.
  TextureSection missing = app.Section("Block");  // declared, but no renderer attached it
  EXPECT_EQ(missing.texture, nullptr);
  EXPECT_EQ(missing.width, 0);
  SectionHolder holder;
  holder.section.width = 8;
  holder.section.flags = 0x10;
  (*loader.GetAssets(asset_type::ImageSection))["Block"].attachment = &holder;
  TextureSection found = app.Section("Block");
  EXPECT_EQ(found.width, 8);
  EXPECT_EQ(found.flags, 0x10u);
  // "Nothing" has no entry at all and is reported too. The attachment is cleared right after, so
  // the manager does not keep the address of the local holder.
  app.Section("Nothing");
  (*loader.GetAssets(asset_type::ImageSection))["Block"].attachment = nullptr;
  // Only the failed lookups logged, one line per name; the successful lookup logged nothing.
  EXPECT_EQ(viewer.Lines(), (std::vector<std::string>{"[Error]CTesselApp2d::Section Section not found (Block)\n",
                                                     "[Error]CTesselApp2d::Section Section not found (Nothing)\n"}));
  // Fonts and sounds are looked up under their own asset types, where "Block" does not exist.
  EXPECT_EQ(app.GetFont("Block"), nullptr);
  EXPECT_EQ(app.GetSound("Block"), nullptr);
}

// Asked for once per block per frame, a missing section is reported once
// per name, and once more after the renderer that attaches sections changed.
TEST_F(AppAssetsTest, AMissingSectionIsReportedOncePerNameAndRenderer) {
  TestApp app;
  ViewerListener viewer;
  for (int frame = 0; frame < 3; ++frame) {
    for (const char* name : {"Block", "Nothing", "Block"}) EXPECT_EQ(app.Section(name).width, 0);
  }
  EXPECT_EQ(viewer.Lines(), (std::vector<std::string>{"[Error]CTesselApp2d::Section Section not found (Block)\n",
                                                     "[Error]CTesselApp2d::Section Section not found (Nothing)\n"}));
  // The earlier Lines() call took the first two lines, so the next check sees only what is logged
  // after the switch.
  app.SwitchRenderer(nullptr);
  app.Section("Nothing");
  app.Section("Nothing");
  EXPECT_EQ(viewer.Lines(), (std::vector<std::string>{"[Error]CTesselApp2d::Section Section not found (Nothing)\n"}));
}

TEST_F(AppAssetsTest, SectionWithoutLoaderSaysSo) {
  TestApp app;
  // With the service gone, AssetLoader() yields null and Section takes its no-loader path.
  ProgramEnvironment().RemoveService("AssetLoader");
  ViewerListener viewer;
  EXPECT_EQ(app.Section("Block").width, 0);
  EXPECT_EQ(viewer.Lines(), (std::vector<std::string>{"[Error]CTesselApp2d::Section No loader registered\n"}));
  // The service is put back for TearDown and for later tests.
  ProgramEnvironment().SetService("AssetLoader", &loader);
}

TEST_F(AppAssetsTest, InitInstanceBuildsAnimationsAndSplinesAndShutdownRemovesThem) {
  TestApp app;
  ASSERT_TRUE(app.InitInstance());
  // Animations are built in name order: A first.
  auto* first = static_cast<AnimationHolder*>(loader.GetAttached(asset_type::Animation, "A"));
  auto* second = static_cast<AnimationHolder*>(loader.GetAttached(asset_type::Animation, "B"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->index, 0);
  EXPECT_EQ(second->index, 1);
  // Three frames, not four: the Note child is not a Frame and is skipped.
  ASSERT_EQ(second->frames.size(), 3u);
  EXPECT_EQ(second->frames[1].section, "b");
  EXPECT_FLOAT_EQ(second->frames[1].length, 0.25f);
  auto* spline = static_cast<Spline*>(loader.GetAttached(asset_type::Spline, "Swoop"));
  ASSERT_NE(spline, nullptr);
  ASSERT_EQ(spline->PointCount(), 1);
  EXPECT_FLOAT_EQ(spline->Points()[0].control2.x, 20);

  ViewerListener viewer;
  app.ShutDown();
  // Nothing is reported as still allocated: the framework detached its own.
  EXPECT_TRUE(viewer.Lines().empty());
  // ShutDown removes the loader service, and the next line registers it again so later tests still
  // find it.
  EXPECT_EQ(ProgramEnvironment().GetService("AssetLoader"), nullptr);
  ProgramEnvironment().SetService("AssetLoader", &loader);
}

}  // namespace
}  // namespace corvane::test
