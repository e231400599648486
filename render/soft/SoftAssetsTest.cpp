// The renderer's asset holders: images, sections and fonts of an asset
// project become textures and fonts reachable by the asset's name.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "base/ServiceRegistry.h"
#include "imaging/Format.h"
#include "imaging/FormatTGA.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "render/common/AssetHolders.h"
#include "render/common/BasicFont.h"
#include "render/soft/SoftRenderClass.h"
#include "tests/support/ViewerListener.h"
#include "tests/support/WorkingDirectory.h"
#include "text/Strings.h"
#include "text/TestDirectory.h"

namespace corvane {
namespace {

// Opaque colours as 32-bit X8R8G8B8 pixel values, with red in bits 16-23 and green in bits 8-15;
// WriteHalves paints them and the drawing tests compare page pixels against them.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;

// A picture file of width x height pixels whose left half is red and right
// half green, saved as TGA.
void WriteHalves(const std::string& path, int width, int height) {
  ImageData image;
  // Built as 32-bit pixels so each one can be written as a single uint32_t.
  image.CreateData(width, height, IF_X8R8G8B8);
  for (int y = 0; y < height; ++y) {
    // With width 16, columns 0 to 7 are red and 8 to 15 green; the Block.Right section (X=8, W=8)
    // relies on this split.
    for (int x = 0; x < width; ++x)
      *reinterpret_cast<uint32_t*>(image.GetPixelAddress(x, y)) = x < width / 2 ? kRed : kGreen;
  }
  // Saved as 24-bit, so the file holds only the colour bytes and no top byte.
  image.ConvertSelfTo(IF_R8G8B8);
  // An ASSERT inside a void helper records the failure but returns only from this helper, not from
  // the calling test.
  ASSERT_TRUE(CFormatTGA().Save(path, &image, nullptr));
}

// Each test gets a temporary directory with two pictures and an asset project, a visible window,
// the asset manager registered as "AssetLoader", and two renderers that TearDown destroys.
class SoftAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Create returns false with a null window, so every test needs a real one.
    window = platform::CreateAppWindow("Assets", 640, 480, platform::style::Visible, platform::DefWindowProc, nullptr);
    ASSERT_NE(window, nullptr);
    // 16 x 8, red left half and green right half; Block.Right cuts out the green half.
    WriteHalves(dir.PathOf("blocks.tga"), 16, 8);
    WriteHalves(dir.PathOf("grid.tga"), 128, 128);  // every cell inked: a grid font
    // The project names files relative to the program's data directory.
    const std::string fromProgram =
        std::filesystem::relative(dir.Path(), DataDirectoryFor(platform::ProgramPath())).string() + "/";
    // Blocks loads; Broken names an absent file; OddFormat forces format INT_MIN; Orphan and
    // OfBroken point at a missing and a failed image; Huge carries extreme numbers; GUI and
    // Letters read the same picture with LoadFlags 10 and 8.
    const std::string project = dir.MakeFile("test.assetproject", R"(<AssetProject>
  <AssetGroup Type="Image">
    <Image Name="Blocks" File=")" + fromProgram + R"(blocks.tga" ColorKey="0x000000" ForcedFormat="0"/>
    <Image Name="Broken" File=")" + fromProgram + R"(absent.tga"/>
    <Image Name="OddFormat" File=")" + fromProgram + R"(blocks.tga" ForcedFormat="-2147483648"/>
  </AssetGroup>
  <AssetGroup Type="ImageSection">
    <Section Name="Block.Right" Image="Blocks" X="8" Y="0" W="8" H="8" Flags="4"/>
    <Section Name="Orphan" Image="Missing" X="0" Y="0" W="8" H="8"/>
    <Section Name="OfBroken" Image="Broken" X="0" Y="0" W="8" H="8"/>
    <Section Name="Huge" Image="Blocks" X="2147483647" Y="-2147483648" W="2147483647" H="-99999999999" Flags="3"/>
  </AssetGroup>
  <AssetGroup Type="Font">
    <Font Name="GUI" File=")" + fromProgram + R"(grid.tga" LoadFlags="10" ColorKey="0"/>
    <Font Name="Letters" File=")" + fromProgram + R"(grid.tga" LoadFlags="8" ColorKey="0"/>
  </AssetGroup>
</AssetProject>)");
    // Holders are looked up only after a renderer's Create, which attaches the project's assets.
    ASSERT_TRUE(assets.LoadProject(project));
    // The renderer finds the asset manager through this entry; NoAssetLoaderNoHolders removes it
    // to show that nothing is attached without it.
    environment.SetService("AssetLoader", &assets);
    environment.SetService("ImageLoader", &ImageLoaderRegistry::Instance());
  }
  // Renderers are destroyed first, while the services they were created with are still registered,
  // and the window they present into goes last.
  void TearDown() override {
    first.Destroy();
    second.Destroy();
    environment.RemoveService("AssetLoader");
    environment.RemoveService("ImageLoader");
    platform::DestroyAppWindow(window);
  }
  bool Create(CSoftRenderClass& renderer) {
    // Fixed 640 x 480 at depth 32, windowed, with this fixture's window and environment.
    return renderer.Create(640, 480, 32, window, false, &environment);
  }
  template <typename Holder>
  Holder* Attached(int type, const std::string& name) {
    // GetAttached returns an untyped pointer; the caller must name the holder type that matches
    // the asset type.
    return static_cast<Holder*>(assets.GetAttached(type, name));
  }
  static size_t CountContaining(const std::vector<std::string>& lines, const std::string& text) {
    size_t count = 0;
    // Counts matching lines, not matches: a line holding the text twice counts once.
    for (const std::string& line : lines) count += line.find(text) != std::string::npos;
    return count;
  }

  test::TestDirectory dir;
  // The data directory: the project's files lie there, outside the program
  // directory.
  test::WorkingDirectory here{dir.Path()};
  ServiceRegistry environment;
  CAssetManager assets;
  platform::Window* window = nullptr;
  // Two renderers so that SecondCreateReplacesEachHolderOnce can attach the same project twice.
  CSoftRenderClass first, second;
};

TEST_F(SoftAssetsTest, CreateAttachesImagesSectionsAndFonts) {
  // Made before Create so that it catches the lines logged while assets are attached.
  test::ViewerListener viewer;
  ASSERT_TRUE(Create(first));

  auto* image = Attached<TextureHolder>(asset_type::Image, "Blocks");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->name, "Blocks");
  ASSERT_NE(image->texture, nullptr);
  // 16 is the width of blocks.tga.
  EXPECT_EQ(image->texture->allocatedWidth, 16);

  auto* section = Attached<SectionHolder>(asset_type::ImageSection, "Block.Right");
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->name, "Block.Right");
  // The section shares the Blocks image's texture pointer instead of holding its own copy.
  EXPECT_EQ(section->section.texture, image->texture);
  EXPECT_EQ(section->section.x, 8);
  EXPECT_EQ(section->section.width, 8);
  EXPECT_EQ(section->section.height, 8);
  // Derived from the texture width: uLeft = X 8 / 16 = 0.5, uRight = (8 + 8) / 16 = 1.0.
  EXPECT_FLOAT_EQ(section->section.uLeft, 0.5f);
  EXPECT_FLOAT_EQ(section->section.uRight, 1.0f);
  EXPECT_EQ(section->section.flags, 4u);

  auto* font = Attached<FontHolder>(asset_type::Font, "GUI");
  ASSERT_NE(font, nullptr);
  ASSERT_NE(font->font, nullptr);
  EXPECT_TRUE(font->font->Flags() & 0x10) << "LoadFlags 10 is hexadecimal: a grid font";

  // Failures leave their assets without holders and name the right asset.
  EXPECT_EQ(assets.GetAttached(asset_type::Image, "Broken"), nullptr);
  EXPECT_EQ(assets.GetAttached(asset_type::ImageSection, "Orphan"), nullptr);
  EXPECT_EQ(assets.GetAttached(asset_type::ImageSection, "OfBroken"), nullptr);
  EXPECT_EQ(assets.GetAttached(asset_type::Font, "Letters"), nullptr) << "LoadFlags 8 reads a letter file";
  const std::vector<std::string> lines = viewer.Lines();
  // Each failure is named exactly once, and a single Create must log no "already loaded" line.
  EXPECT_EQ(CountContaining(lines, "Pixmill: Failed to load image Broken"), 1u);
  EXPECT_EQ(CountContaining(lines, "Pixmill: ImageSection Asset, Image Missing not found"), 1u);
  EXPECT_EQ(CountContaining(lines, "Pixmill: ImageSection Asset, Image Broken not found"), 1u);
  EXPECT_EQ(CountContaining(lines, "Pixmill: Failed to load font Letters"), 1u);
  EXPECT_EQ(CountContaining(lines, "Asset already loaded"), 0u);
}

// An image or font file is read only from inside the program and data
// directories, and only when it is a regular file: what lies elsewhere
// (reached by climbing out, by an absolute path or through a link), a
// FIFO and a device stay without holder, each refusal named in the log.
// Nested and absolute paths inside load.
TEST_F(SoftAssetsTest, FilesStayInsideTheProgramAndDataDirectories) {
  // A second temporary directory outside the data directory, holding readable copies of the same
  // pictures, so every refusal turns away a file that could be read.
  test::TestDirectory outside;
  WriteHalves(outside.PathOf("blocks.tga"), 16, 8);
  WriteHalves(outside.PathOf("grid.tga"), 128, 128);
  dir.MakeDirectory("nested");
  WriteHalves(dir.PathOf("nested/blocks.tga"), 16, 8);
  // The link's path lies inside the data directory but its target lies outside.
  std::filesystem::create_symlink(outside.PathOf("blocks.tga"), dir.PathOf("link.tga"));
  // A FIFO inside the data directory: the name passes the directory check, so only the
  // regular-file check can turn it away.
  ASSERT_EQ(::mkfifo(dir.PathOf("pipe.tga").c_str(), 0600), 0);
  const std::string fromProgram =
      std::filesystem::relative(dir.Path(), DataDirectoryFor(platform::ProgramPath())).string() + "/";
  const std::string outsideRefusal = "refused: it lies outside the program and data directories";
  const struct {
    const char* kind;
    std::string name, file;
    std::string refusal;  // empty: the asset is attached
  } cases[] = {
      {"Image", "Nested", fromProgram + "nested\\blocks.tga", ""},
      {"Image", "AbsoluteInside", dir.PathOf("blocks.tga"), ""},
      {"Image", "ClimbsOut", fromProgram + "../" + std::filesystem::path(outside.Path()).filename().string() +
                                 "/blocks.tga", outsideRefusal},
      {"Image", "AbsoluteOutside", outside.PathOf("blocks.tga"), outsideRefusal},
      {"Image", "LinkOut", fromProgram + "link.tga", outsideRefusal},
      {"Image", "Zero", "../../../../../../../../../../../../dev/zero", outsideRefusal},
      {"Image", "Pipe", fromProgram + "pipe.tga", "refused: it is no regular file"},
      {"Font", "FontOutside", outside.PathOf("grid.tga"), outsideRefusal},
  };
  // One asset at a time: the log socket holds only a few lines.
  environment.RemoveService("AssetLoader");
  test::ViewerListener viewer;
  // Each case writes over the same project file and gets its own asset manager and renderer, so
  // every log line belongs to one asset.
  for (const auto& entry : cases) {
    CAssetManager one;
    ASSERT_TRUE(one.LoadProject(dir.MakeFile(
        "paths.assetproject", std::string("<AssetProject><AssetGroup Type=\"") + entry.kind + "\"><A Name=\"" +
                                  entry.name + "\" File=\"" + entry.file +
                                  "\" LoadFlags=\"10\"/></AssetGroup></AssetProject>")));
    environment.SetService("AssetLoader", &one);
    CSoftRenderClass renderer;
    ASSERT_TRUE(Create(renderer));
    const int type = std::string(entry.kind) == "Image" ? asset_type::Image : asset_type::Font;
    const bool attached = one.GetAttached(type, entry.name) != nullptr;
    // Torn down before the next case registers its own loader.
    renderer.Destroy();
    environment.RemoveService("AssetLoader");
    const std::vector<std::string> lines = viewer.Lines();
    // The attached cases come first in the table, so a count of zero "refused" lines holds even if
    // the listener keeps earlier lines.
    if (entry.refusal.empty()) {
      EXPECT_TRUE(attached) << entry.name;
      EXPECT_EQ(CountContaining(lines, "refused"), 0u) << entry.name;
    } else {
      EXPECT_FALSE(attached) << entry.name;
      // For example: "[Error]Pixmill: Image AbsoluteOutside: file <outside>/blocks.tga refused: it
      // lies outside the program and data directories" followed by a newline.
      const std::string line = std::string("[Error]Pixmill: ") + entry.kind + " " + entry.name + ": file " +
                               entry.file + " " + entry.refusal + "\n";
      EXPECT_EQ(CountContaining(lines, line), 1u) << line;
    }
  }
}

// Numbers typed into the project are held where sums of them cannot
// overflow, and such a section draws (nothing visible) safely; a format
// that is none is ignored.
TEST_F(SoftAssetsTest, HostileNumbersInTheProjectAreHeldInRange) {
  ASSERT_TRUE(Create(first));
  auto* huge = Attached<SectionHolder>(asset_type::ImageSection, "Huge");
  ASSERT_NE(huge, nullptr);
  // X = 2147483647 is held to 1 << 24 = 16777216; the negative Y and H, including one below the
  // int range, are held to -(1 << 24).
  EXPECT_EQ(huge->section.x, 1 << 24);
  EXPECT_EQ(huge->section.y, -(1 << 24));
  EXPECT_EQ(huge->section.width, 1 << 24);
  EXPECT_EQ(huge->section.height, -(1 << 24));
  // The straight, rotated and keyed paths each receive the extreme section and must return without
  // writing outside the page.
  ASSERT_TRUE(first.BeginScene());
  first.RenderTextureSection(10, 10, &huge->section);
  first.RenderTextureSectionRotatedZoomedColorized(10, 10, &huge->section, 0x80FFFFFF, 30, 1, 1);
  first.RenderTextureSectionColorKeyed(10, 10, &huge->section, 0x000000, 1);
  first.EndScene();
  // ForcedFormat INT_MIN names no format, so it is ignored and the image loads at its own width of
  // 16.
  auto* odd = Attached<TextureHolder>(asset_type::Image, "OddFormat");
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->texture->allocatedWidth, 16);
}

TEST_F(SoftAssetsTest, AttachedSectionDrawsItsPartOfTheImage) {
  ASSERT_TRUE(Create(first));
  TextureSection section = Attached<SectionHolder>(asset_type::ImageSection, "Block.Right")->section;
  // Flags 4 from the project are cleared, so no anchor shifts the section and its top-left lands
  // at (100, 100).
  section.flags = 0;
  first.RenderTextureSection(100, 100, &section);
  const ContextDescriptor& page = first.Page();
  // Page pixels (100..107, 100..107) come from columns 8 to 15 of blocks.tga, the green half; the
  // top byte is ORed in because the X8R8G8B8 page does not keep it.
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(page.GetPixelAddress(100, 100)) | 0xFF000000, kGreen);
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(page.GetPixelAddress(107, 107)) | 0xFF000000, kGreen);
  // Column 108 lies past the 8-wide section, so it keeps the page's cleared black.
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(page.GetPixelAddress(108, 100)) & 0xFFFFFF, 0u);
}

TEST_F(SoftAssetsTest, SecondCreateReplacesEachHolderOnce) {
  ASSERT_TRUE(Create(first));
  // Made after the first Create, so it sees only what the second one logs.
  test::ViewerListener viewer;
  ASSERT_TRUE(Create(second));
  const std::vector<std::string> lines = viewer.Lines();
  // These five are the only assets attached after the first Create; each must be replaced and
  // named exactly once.
  for (const char* name : {"Blocks", "OddFormat", "Block.Right", "Huge", "GUI"})
    EXPECT_EQ(CountContaining(lines, std::string("Pixmill: Asset already loaded! ") + name), 1u) << name;
  EXPECT_EQ(CountContaining(lines, "Asset already loaded"), 5u);
  // The holders now name the second renderer's texture.
  auto* image = Attached<TextureHolder>(asset_type::Image, "Blocks");
  ASSERT_NE(image, nullptr);
  // The holder now points at a texture owned by the second renderer.
  EXPECT_EQ(std::count(second.Textures().begin(), second.Textures().end(), image->texture), 1);
}

TEST_F(SoftAssetsTest, ReleaseAndDestroyEmptyEverySlot) {
  ASSERT_TRUE(Create(first));
  // ReleaseAssets empties the holders but leaves the textures and fonts with the renderer.
  first.ReleaseAssets();
  for (auto [type, name] : {std::pair{asset_type::Image, "Blocks"}, std::pair{asset_type::ImageSection, "Block.Right"},
                            std::pair{asset_type::Font, "GUI"}})
    EXPECT_EQ(assets.GetAttached(type, name), nullptr) << name;
  // The textures and fonts stay the renderer's.
  EXPECT_FALSE(first.Textures().empty());
  EXPECT_FALSE(first.Fonts().empty());

  first.Destroy();
  // A new Create on the same renderer attaches the assets again, and the following Destroy empties
  // the holders again.
  ASSERT_TRUE(Create(first));
  EXPECT_NE(assets.GetAttached(asset_type::Image, "Blocks"), nullptr);
  first.Destroy();
  EXPECT_EQ(assets.GetAttached(asset_type::Image, "Blocks"), nullptr);
  EXPECT_EQ(assets.GetAttached(asset_type::Font, "GUI"), nullptr);
}

TEST_F(SoftAssetsTest, NoAssetLoaderNoHolders) {
  environment.RemoveService("AssetLoader");
  // Create succeeds without an asset loader and simply attaches nothing.
  ASSERT_TRUE(Create(first));
  EXPECT_EQ(assets.GetAttached(asset_type::Image, "Blocks"), nullptr);
}

TEST_F(SoftAssetsTest, TiledImageIsCutIntoTilesDrawnInPlace) {
  ASSERT_TRUE(Create(first));
  // 300 x 260: two columns (256 + 44) and two rows (256 + 4). Each pixel's
  // colour tells which tile it belongs to and where inside it.
  ImageData picture;
  picture.CreateData(300, 260, IF_X8R8G8B8);
  // Red byte 0xFF in the right column and 0x80 in the left, green byte 0xFF in the bottom row and
  // 0x80 in the top, and blue (x + y) & 0xFF; for example (299, 259) gives 0xFFFFFF2E.
  auto colourAt = [](int x, int y) {
    return 0xFF000000u | (x >= 256 ? 0xFF0000u : 0x800000u) | (y >= 256 ? 0xFF00u : 0x8000u) |
           static_cast<uint32_t>((x + y) & 0xFF);
  };
  for (int y = 0; y < 260; ++y) {
    for (int x = 0; x < 300; ++x) *reinterpret_cast<uint32_t*>(picture.GetPixelAddress(x, y)) = colourAt(x, y);
  }
  picture.ConvertSelfTo(IF_R8G8B8);
  ASSERT_TRUE(CFormatTGA().Save(dir.PathOf("big.tga"), &picture, nullptr));

  // Cut into tiles of at most 256 pixels: 300 = 256 + 44 wide and 260 = 256 + 4 high.
  TiledImage* tiled = first.LoadTiledImage(dir.PathOf("big.tga").c_str(), 0, 0);
  ASSERT_NE(tiled, nullptr);
  EXPECT_EQ(tiled->columns, 2);
  EXPECT_EQ(tiled->rows, 2);
  ASSERT_EQ(tiled->sections.size(), 4u);
  // Tile order: [0] at (0,0) 256x256, [1] at (0,256) 256x4, [2] at (256,0) 44x256, [3] at
  // (256,256) 44x4.
  EXPECT_EQ(tiled->sections[1].height, 4) << "column-major: the second tile is below the first";
  EXPECT_EQ(tiled->sections[2].width, 44);

  first.RenderTiledImage(10, 20, tiled);
  const ContextDescriptor& page = first.Page();
  // The points lie at tile corners and on either side of the seams at 256, so a tile drawn at the
  // wrong offset shows as a mismatch.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{255, 255}, std::pair{256, 0}, std::pair{0, 256}, std::pair{299, 259},
                      std::pair{256, 255}, std::pair{123, 257}}) {
    EXPECT_EQ(*reinterpret_cast<const uint32_t*>(page.GetPixelAddress(10 + x, 20 + y)) | 0xFF000000, colourAt(x, y))
        << x << "," << y;
  }
  // Page x 310 is image column 300, one past the right edge.
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(page.GetPixelAddress(310, 20)) & 0xFFFFFF, 0u);

  // A missing file gives no tiled image.
  EXPECT_EQ(first.LoadTiledImage(dir.PathOf("absent.tga").c_str(), 0, 0), nullptr);
  const size_t textures = first.Textures().size();
  first.DestroyAllTextures();  // the tiled image goes with its textures
  // The four tiles are added to the textures already attached at Create, so the count is above 4.
  EXPECT_GT(textures, 4u);
  EXPECT_TRUE(first.Textures().empty());
}

}  // namespace
}  // namespace corvane
