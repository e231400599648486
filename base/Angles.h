#pragma once
// Angles are kept in degrees; the trigonometric functions take radians.
#include <numbers>

namespace corvane {

constexpr double RadiansPerDegree = std::numbers::pi / 180;

}  // namespace corvane
