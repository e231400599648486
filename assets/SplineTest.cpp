/*
 * Tests Spline's public calls: loading points from a parsed "Spline" element and inserting points
 * directly. The loading tests check what LoadSpline leaves in Points(). The insertion tests check
 * the returned index, the resulting order and how the smooth and equal flags reshape the outgoing
 * handle.
 */
#include "assets/Spline.h"

#include <gtest/gtest.h>

#include "text/XML.h"

namespace corvane {
namespace {

// EXPECT_TRUE is used because gtest's ASSERT macros work only in functions returning void; a
// failed parse is reported and the document is still returned.
std::unique_ptr<XML> Document(const std::string& text) {
  auto document = std::make_unique<XML>(false);
  EXPECT_TRUE(document->Parse(text.data(), text.size()));
  return document;
}

TEST(SplineTest, LoadedPointsMirrorTheIncomingHandle) {
  struct Case {
    const char* point;
    float expectedX, expectedY;
  };
  // Each case expects control 2 to mirror control 1 through the position, whatever
  // ControlX2/ControlY2 say or whether they are given at all. For example, position (10,10) with
  // control 1 at (0,10) gives 10 + (10 - 0) = 20 and 10 + (10 - 10) = 10. Position (1,2) with
  // control 1 at (4,6) gives (-2,-2). A control 1 lying on the position gives the position itself.
  for (const Case& c : {Case{R"(<Point X="10" Y="10" ControlX1="0" ControlY1="10" ControlX2="3" ControlY2="-7"/>)", 20, 10},
                        Case{R"(<Point X="10" Y="10" ControlX1="0" ControlY1="10" ControlX2="10" ControlY2="10"/>)", 20, 10},
                        Case{R"(<Point X="10" Y="10" ControlX1="0" ControlY1="10"/>)", 20, 10},
                        Case{R"(<Point X="1" Y="2" ControlX1="4" ControlY1="6"/>)", -2, -2},
                        Case{R"(<Point X="5" Y="5" ControlX1="5" ControlY1="5" ControlX2="9" ControlY2="9"/>)", 5, 5}}) {
    auto document = Document(std::string("<Spline Name=\"s\">") + c.point + "</Spline>");
    Spline spline;
    ASSERT_TRUE(spline.LoadSpline(document->FindElement("Spline")));
    ASSERT_EQ(spline.PointCount(), 1) << c.point;
    EXPECT_NEAR(spline.Points()[0].control2.x, c.expectedX, 1e-4) << c.point;
    EXPECT_NEAR(spline.Points()[0].control2.y, c.expectedY, 1e-4) << c.point;
    EXPECT_EQ(spline.Points()[0].position.z, 0);
  }
}

TEST(SplineTest, OnlyPointChildrenOfASplineElementCount) {
  auto document = Document(
      R"(<Group><Curve Name="c"><Point X="1" Y="1"/></Curve><Spline Name="s"><Point X="1" Y="2"/><Note/><Point X="3" Y="4"/></Spline></Group>)");
  Spline spline;
  // A "Curve" element and a null pointer are both refused, and the spline stays empty. In the
  // Spline element the Note child is skipped, so the second point is the one at (3,4).
  EXPECT_FALSE(spline.LoadSpline(document->FindElement("Curve")));
  EXPECT_FALSE(spline.LoadSpline(nullptr));
  EXPECT_EQ(spline.PointCount(), 0);
  ASSERT_TRUE(spline.LoadSpline(document->FindElement("Spline")));
  ASSERT_EQ(spline.PointCount(), 2);
  EXPECT_EQ(spline.Points()[1].position.x, 3);
  EXPECT_EQ(spline.Points()[1].position.y, 4);
}

TEST(SplineTest, InsertPointPlacesOrAppends) {
  Spline spline;
  SplinePoint point;
  for (float x : {1.0f, 2.0f, 3.0f}) {
    point.position.x = x;
    spline.InsertPoint(point, -1);
  }
  point.position.x = 9;
  // Index 1 lands between the first two points. Index 7 is past the end of four points, so the
  // point is appended at index 4.
  EXPECT_EQ(spline.InsertPoint(point, 1), 1);
  EXPECT_EQ(spline.InsertPoint(point, 7), 4);
  std::vector<float> xs;
  for (const SplinePoint& p : spline.Points()) xs.push_back(p.position.x);
  EXPECT_EQ(xs, (std::vector<float>{1, 9, 2, 3, 9}));
}

TEST(SplineTest, FlagsShapeTheOutgoingHandle) {
  Spline spline;
  SplinePoint smoothOnly{{0, 0, 0}, {-2, 0, 0}, {0, 5, 0}, true, false};  // keeps its length 5, turns onto the line
  SplinePoint equalOnly{{0, 0, 0}, {-2, 0, 0}, {0, 5, 0}, false, true};   // keeps its direction, length 2
  SplinePoint neither{{0, 0, 0}, {-2, 0, 0}, {0, 5, 0}, false, false};
  spline.InsertPoint(smoothOnly, -1);
  spline.InsertPoint(equalOnly, -1);
  spline.InsertPoint(neither, -1);
  const auto& points = spline.Points();
  EXPECT_NEAR(points[0].control2.x, 5, 1e-5);
  EXPECT_NEAR(points[0].control2.y, 0, 1e-5);
  EXPECT_NEAR(points[1].control2.x, 0, 1e-5);
  EXPECT_NEAR(points[1].control2.y, 2, 1e-5);
  EXPECT_EQ(points[2].control2.y, 5);
}

}  // namespace
}  // namespace corvane
