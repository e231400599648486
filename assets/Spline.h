#pragma once
// Curves as lists of points with two Bezier control points each, built from
// the Spline assets of the asset project. The framework offers the points
// and an insertion that keeps control handles smooth; nothing evaluates them.
#include <string>
#include <vector>

#include "assets/AssetManager.h"

namespace corvane {

class XMLElement;

struct Vector3 {
  float x = 0, y = 0, z = 0;
};

struct SplinePoint {
  Vector3 position;
  Vector3 control1;  // incoming
  Vector3 control2;  // outgoing
  bool smooth = false;  // keep control 2 on the line from control 1 through the position
  bool equal = false;   // keep control 2 as far from the position as control 1
};

class Spline : public AssetHolder {
 public:
  // Replaces the points by those of a "Spline" asset element; false (and no
  // change) for a missing element or one of another name.
  bool LoadSpline(const XMLElement* element);
  // Inserts before index, or appends when index is not a valid position;
  // returns the index the point got.
  int InsertPoint(SplinePoint point, int index);
  int PointCount() const { return static_cast<int>(points_.size()); }
  const std::vector<SplinePoint>& Points() const { return points_; }

  std::string name;

 private:
  std::vector<SplinePoint> points_;
};

}  // namespace corvane
