// The log lines the surfaces write when a copy cannot match formats or a
// depth is not supported.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/common/ContextDescriptor.h"
#include "render/common/GFXPage.h"
#include "render/common/SurfaceTestSupport.h"
#include "render/common/TransparencyMask.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

using test::MakeSurface;

// Whether the lines hold, in order, lines containing each of `parts`.
bool ContainsInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& parts) {
  // Greedy scan: each line can satisfy only the one part currently sought, a part is looked for
  // only after every earlier part matched, and lines that match nothing are skipped. Example:
  // lines {"b", "a"} with parts {"a", "b"} give false, since the only "b" comes before the "a".
  size_t next = 0;
  for (const std::string& line : lines) {
    if (next < parts.size() && line.find(parts[next]) != std::string::npos) ++next;
  }
  return next == parts.size();
}

// The R8G8B8 source cannot be copied onto the P8 surface without a format conversion, so both the
// plain copy and the compressed copy with a colour-key mask are expected to log a failed
// conversion.
TEST(SurfaceLogTest, FailedFormatMatchIsReportedByTheCopy) {
  test::ViewerListener viewer;
  ContextDescriptor source, palette;
  MakeSurface(source, 2, 1, IF_R8G8B8);
  MakeSurface(palette, 2, 1, IF_P8);
  source.CopyArea(0, 0, 2, 1, 0, 0, &palette);
  EXPECT_TRUE(ContainsInOrder(viewer.Lines(), {"CopyArea: ConvertSelfTo failed", "Format not matching  (5 != 1)"}));
  TransparencyMask mask;
  ASSERT_TRUE(mask.BuildFromColorKey(source, 0));
  source.CopyAreaCompressed(0, 0, 2, 1, 0, 0, &mask, nullptr, &palette);
  EXPECT_TRUE(
      ContainsInOrder(viewer.Lines(), {"ContextDescriptor::CopyAreaCompressed Conversion from 5 to 1 failed"}));
}

// The additive copy onto an R5G6B5 target is expected to log the format mismatch first and then
// the conversion of the 2 x 1 area.
TEST(SurfaceLogTest, AdditiveCopiesReportTheConversion) {
  test::ViewerListener viewer;
  ContextDescriptor source, target;
  MakeSurface(source, 2, 1, IF_R8G8B8);
  MakeSurface(target, 2, 1, IF_R5G6B5);
  source.CopyAreaAdditive(0, 0, 2, 1, 0, 0, &target);
  EXPECT_TRUE(ContainsInOrder(viewer.Lines(),
                              {"ContextDescriptor::CopyArea  Format not matching  (5 != 4)", "(2,1) Converted To 16!"}));
  source.CopyArea(0, 0, 2, 1, 0, 0, &target);  // formats match now: silent
  EXPECT_TRUE(viewer.Lines().empty());
}

// The IF_P2 surface and a page attached at depth 12 (pixels, width, height, pitch, depth) both
// reject their pixel calls, and the read returns 0. Each call's line must appear in call order.
TEST(SurfaceLogTest, UnsupportedDepthsAreReported) {
  test::ViewerListener viewer;
  ContextDescriptor p2;
  ASSERT_TRUE(p2.CreateData(4, 1, IF_P2));
  p2.PutDirectPixel(0, 0, 1);
  EXPECT_EQ(p2.GetDirectPixel(0, 0), 0u);
  std::vector<uint8_t> pixels(4);
  GFXPage page;
  page.Attach(pixels.data(), 2, 1, 4, 12);
  page.PutPixel(0, 0, 1, true);
  page.HLine(0, 1, 0, 1, true);
  EXPECT_TRUE(ContainsInOrder(viewer.Lines(), {"ContextDescriptor::PutDirectPixel unsupported depth 2",
                                               "ContextDescriptor::GetDirectPixel unsupported depth 2",
                                               "GFXPage::PutPixel unsupported depth 12",
                                               "GFXPage::HLine unsupported depth 12"}));
}

}  // namespace
}  // namespace corvane
