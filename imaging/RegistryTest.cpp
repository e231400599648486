/*
 * Tests CFormat::LoadImage and ImageLoaderRegistry with a recording format that logs each CanLoad
 * and Load call into a shared vector, so the registry's order of probing can be checked. The
 * registry walks formats in name order and skips those whose CanLoad is false. It goes on past a
 * Load that returns null and reports the loading format through an optional out-pointer. The later
 * tests use the process-wide registry on real PNG and IGF files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "imaging/Format.h"
#include "imaging/ImageData.h"
#include "text/TestDirectory.h"

namespace corvane {
namespace {

using Calls = std::vector<std::string>;

// A format that records what it was asked and loads what it is told to.
class RecordingFormat : public CFormat {
 public:
  // calls is held by reference, so the vector must outlive the format.
  RecordingFormat(std::string name, Calls& calls, bool canLoad, int sequences, int frames)
      : name_(std::move(name)), calls_(calls), canLoad_(canLoad), sequences_(sequences), frames_(frames) {}

  bool CanLoad(const std::string& /*path*/) override {
    calls_.push_back(name_ + ".CanLoad");
    return canLoad_;
  }
  bool CanSaveAnimation(int /*frames*/) override { return false; }
  bool CanSave(const ImageData* /*image*/) override { return false; }
  std::string GetName() override { return name_; }
  std::string GetPattern() override { return "*.x"; }
  // sequences < 0 gives no result; each frame has a colour and an alpha image.
  std::unique_ptr<LoadResult> Load(const std::string& /*path*/) override {
    calls_.push_back(name_ + ".Load");
    if (sequences_ < 0) return nullptr;
    auto result = std::make_unique<LoadResult>();
    for (int s = 0; s < sequences_; ++s) {
      LoadedSequence& sequence = result->sequences.emplace_back();
      for (int f = 0; f < frames_; ++f) {
        LoadedFrame& frame = sequence.frames.emplace_back();
        frame.image = std::make_unique<ImageData>();
        // Sizes of s + 1 by f + 1 let a test tell which frame it got: 1 x 1 means sequence 0,
        // frame 0.
        frame.image->CreateData(s + 1, f + 1, IF_R8G8B8);
        frame.alpha = std::make_unique<ImageData>();
        frame.alpha->CreateData(1, 1, IF_P8);
      }
    }
    return result;
  }
  bool SaveAnimation(const std::string& /*path*/, const LoadResult* /*result*/) override { return false; }
  bool Save(const std::string& /*path*/, const ImageData* /*image*/, const ImageData* /*alpha*/) override {
    return false;
  }

 private:
  std::string name_;
  Calls& calls_;
  bool canLoad_;
  int sequences_;
  int frames_;
};

TEST(LoadImageTest, GivesFrameZeroOfSequenceZeroOrNothing) {
  Calls calls;
  const auto image = RecordingFormat("F", calls, true, 2, 2).LoadImage("x");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetWidth(), 1);
  EXPECT_EQ(image->GetHeight(), 1);
  EXPECT_EQ(image->GetFormat(), IF_R8G8B8);
  // A null result, zero sequences or a sequence with no frames all give null.
  EXPECT_EQ(RecordingFormat("F", calls, true, -1, 1).LoadImage("x"), nullptr);
  EXPECT_EQ(RecordingFormat("F", calls, true, 0, 1).LoadImage("x"), nullptr);
  EXPECT_EQ(RecordingFormat("F", calls, true, 1, 0).LoadImage("x"), nullptr);
}

TEST(ImageLoaderRegistryTest, VisitsFormatsInNameOrderUntilOneLoads) {
  Calls calls;
  RecordingFormat c("C Image", calls, true, 1, 1);
  RecordingFormat a("A Image", calls, true, -1, 1);
  RecordingFormat b("B Image", calls, false, 1, 1);
  RecordingFormat d("D Image", calls, true, 1, 1);
  ImageLoaderRegistry registry;
  // Registered D, C, B, A, yet A is asked first, so order comes from the name and not from
  // registration. A accepts but loads nothing, B refuses and gets no Load call, and C loads, so D
  // is never asked.
  for (CFormat* format : {static_cast<CFormat*>(&d), static_cast<CFormat*>(&c), static_cast<CFormat*>(&b),
                          static_cast<CFormat*>(&a)}) {
    registry.Register(format->GetName(), format);
  }

  CFormat* used = nullptr;
  EXPECT_NE(registry.FindAndLoad("x", &used), nullptr);
  EXPECT_EQ(used, &c);
  EXPECT_EQ(calls, (Calls{"A Image.CanLoad", "A Image.Load", "B Image.CanLoad", "C Image.CanLoad", "C Image.Load"}));

  RecordingFormat none("C Image", calls, false, 1, 1);
  // Registering an existing name replaces the entry: the count stays 4, and the replacement
  // refuses, so D is reached.
  registry.Register("C Image", &none);
  calls.clear();
  used = nullptr;
  EXPECT_NE(registry.FindAndLoad("x", &used), nullptr);
  EXPECT_EQ(used, &d);
  EXPECT_EQ(registry.Formats().size(), 4u);
}

TEST(ImageLoaderRegistryTest, NothingLoadedGivesNothing) {
  Calls calls;
  RecordingFormat refuses("A", calls, false, 1, 1);
  ImageLoaderRegistry registry;
  registry.Register("A", &refuses);
  CFormat* used = &refuses;
  EXPECT_EQ(registry.FindAndLoad("x", &used), nullptr);
  // A failed search leaves the out-pointer as it was.
  EXPECT_EQ(used, &refuses);
  // The out-pointer may be left out, and an empty registry gives null.
  EXPECT_EQ(ImageLoaderRegistry().FindAndLoad("x"), nullptr);
}

TEST(ImageLoaderRegistryTest, TheProcessRegistryHoldsTheFourFormatsByName) {
  ImageLoaderRegistry& registry = ImageLoaderRegistry::Instance();
  EXPECT_EQ(&registry, &ImageLoaderRegistry::Instance());
  std::vector<std::string> names, patterns;
  for (const auto& [name, format] : registry.Formats()) {
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->GetName(), name);
    names.push_back(name);
    patterns.push_back(format->GetPattern());
  }
  // Formats iterates by name, so this order is alphabetical and not the order of registration.
  EXPECT_EQ(names, (std::vector<std::string>{"BMP Image", "IGF Image", "PNG Image", "TGA Image"}));
  EXPECT_EQ(patterns, (std::vector<std::string>{"*.bmp", "*.igf", "*.png", "*.tga"}));
}

std::string PngFixture() {
  std::ifstream file(std::string(CORVANE_PNG_FIXTURES) + "/rgb.png", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(ImageLoaderRegistryTest, APngIsFoundByItsNameOnly) {
  test::TestDirectory dir;
  ImageLoaderRegistry& registry = ImageLoaderRegistry::Instance();
  const std::string png = PngFixture();
  ASSERT_FALSE(png.empty());

  CFormat* used = nullptr;
  // Valid PNG contents under a .bmp name load nowhere, and used stays null.
  EXPECT_EQ(registry.FindAndLoad(dir.MakeFile("picture.bmp", png), &used), nullptr);
  EXPECT_EQ(used, nullptr);

  const auto image = registry.FindAndLoad(dir.MakeFile("picture.png", png), &used);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->GetFormat(), IF_R8G8B8);
  ASSERT_NE(used, nullptr);
  EXPECT_EQ(used->GetName(), "PNG Image");
}

TEST(ImageLoaderRegistryTest, AnIgfIsFoundByItsFirstByte) {
  test::TestDirectory dir;
  const std::string igf("\x01\x08\x01\x00\x00\x00\x01\x00\x01\x00\x00\x00\x00\x00\x2A", 15);
  CFormat* used = nullptr;
  const auto image = ImageLoaderRegistry::Instance().FindAndLoad(dir.MakeFile("tile.igf", igf), &used);
  ASSERT_NE(image, nullptr);
  // The file's final byte must come back as the first byte of the pixel data.
  EXPECT_EQ(image->GetData()[0], 0x2A);
  ASSERT_NE(used, nullptr);
  EXPECT_EQ(used->GetName(), "IGF Image");
}

}  // namespace
}  // namespace corvane
