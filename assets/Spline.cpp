#include "assets/Spline.h"

#include <cmath>

#include "text/Strings.h"
#include "text/XMLElement.h"

namespace corvane {
namespace {

Vector3 Minus(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Length(const Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The unit vector from `from` towards `to`; the zero vector for no distance.
Vector3 Direction(const Vector3& from, const Vector3& to) {
  Vector3 d = Minus(to, from);
  float length = Length(d);
  if (length == 0) return {};
  return {d.x / length, d.y / length, d.z / length};
}

Vector3 Along(const Vector3& origin, const Vector3& unit, float distance) {
  return {origin.x + unit.x * distance, origin.y + unit.y * distance, origin.z + unit.z * distance};
}

// Points of a spline lie within this of the origin: anything a user types
// stays a finite number through the curve's arithmetic.
constexpr double CoordinateLimit = 1e6;

float Number(const XMLElement& element, const char* attribute) {
  return static_cast<float>(ClampedFloat(element.GetAttribute(attribute), -CoordinateLimit, CoordinateLimit));
}

}  // namespace

bool Spline::LoadSpline(const XMLElement* element) {
  if (!element || element->GetName() != "Spline") return false;
  points_.clear();
  for (const auto& child : element->Children()) {
    if (child->GetName() != "Point") continue;
    SplinePoint point;
    point.position = {Number(*child, "X"), Number(*child, "Y"), 0};
    point.control1 = {Number(*child, "ControlX1"), Number(*child, "ControlY1"), 0};
    point.control2 = {Number(*child, "ControlX2"), Number(*child, "ControlY2"), 0};
    point.smooth = true;
    point.equal = true;
    InsertPoint(point, -1);
  }
  return true;
}

int Spline::InsertPoint(SplinePoint point, int index) {
  const Vector3 smoothDirection = Direction(point.control1, point.position);
  if (point.smooth) {
    float distance = Length(Minus(point.control2, point.position));
    point.control2 = Along(point.position, smoothDirection, distance);
  }
  if (point.equal) {
    float distance = Length(Minus(point.position, point.control1));
    Vector3 direction = Direction(point.position, point.control2);
    // A smooth point whose outgoing handle sits on the position still
    // mirrors the incoming one, so a loaded point always ends as
    // 2 * position - control 1 when control 1 is not on the position.
    if (point.smooth && Length(direction) == 0) direction = smoothDirection;
    point.control2 = Along(point.position, direction, distance);
  }
  if (index >= 0 && index < PointCount()) {
    points_.insert(points_.begin() + index, point);
    return index;
  }
  points_.push_back(point);
  return PointCount() - 1;
}

}  // namespace corvane
