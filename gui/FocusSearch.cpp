/*
 * Finds where keyboard focus moves, walking the component tree and skipping hidden or disabled
 * children along with everything below them. FindTabStop scans a container's children in order,
 * reversed when going backwards, and returns the first tab stop after the focus. It descends into
 * children that are not tab stops. When nothing follows, it wraps to the first direct tab stop,
 * else returns focus. FindArrowTarget runs ArrowSearch over the whole tree from root and keeps the
 * nearest tab stop within 45 degrees of the direction.
 */
#include "gui/FocusSearch.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace corvane {
namespace {

bool IsCandidate(const Component& child) { return child.IsVisible() && child.IsEnabled(); }

bool IsTabStop(const Component& child) { return (child.GetFlags() & gui_flags::TabStop) != 0; }

std::vector<Component*> InSearchOrder(const Component& container, bool backwards) {
  const std::vector<Component*>& children = container.Children();
  return backwards ? std::vector<Component*>(children.rbegin(), children.rend()) : children;
}

Point Centre(Component& component) {
  const Point at = component.GetScreenPosition();
  const int right = at.x + component.GetWidth(), bottom = at.y + component.GetHeight();
  return {at.x + (right - at.x) / 2, at.y + (bottom - at.y) / 2};
}

// About 316 pixels squared; a candidate must be strictly nearer.
constexpr float MaxSquaredDistance = 100000.0f;

struct ArrowSearch {
  Component* focus;
  Point from;
  double direction;
  Component* best = nullptr;
  float bestDistance = MaxSquaredDistance;

  void Consider(Component& candidate) {
    const Point centre = Centre(candidate);
    // The y difference is flipped so up is 90; atan2 gives -180 to 180, shifted into 0 to 360, so
    // straight below is 270.
    double angle = std::atan2(double(from.y - centre.y), double(centre.x - from.x)) * 180.0 / std::numbers::pi;
    while (angle < 0) angle += 360.0;
    const double difference = std::abs(angle - direction);
    // Direction 0 and angle 350 give 350, past 315, so near-0 angles on both sides count; exactly
    // 45 still counts.
    if (difference > 45.0 && difference < 315.0) return;
    const float dx = float(centre.x - from.x), dy = float(centre.y - from.y);
    const float distance = dx * dx + dy * dy;
    // Strict comparison: on equal distance the first found in child order stays.
    if (distance < bestDistance) {
      best = &candidate;
      bestDistance = distance;
    }
  }

  void Search(const Component& container) {
    for (Component* child : container.Children()) {
      if (!IsCandidate(*child)) continue;
      // A tab stop's children are never searched; the focus goes to the else branch, so its own
      // children are.
      if (IsTabStop(*child) && child != focus) {
        Consider(*child);
      } else {
        Search(*child);
      }
    }
  }
};

}  // namespace

Component* FindTabStop(Component& container, Component* focus, bool backwards) {
  if (container.Children().empty()) return nullptr;
  const std::vector<Component*> order = InSearchOrder(container, backwards);
  // Set once the focus is seen, even when the focus is hidden or disabled.
  bool passed = false;
  for (Component* child : order) {
    if (!IsCandidate(*child)) {
      if (child == focus) passed = true;
      continue;
    }
    if (IsTabStop(*child)) {
      if (passed) return child;
      if (child == focus) passed = true;
      continue;
    }
    // A nested call where focus is not inside returns that child's first direct tab stop, or focus
    // when the child has children but none is a tab stop, ending the search; an empty child gives
    // null and the walk goes on.
    if (Component* found = FindTabStop(*child, focus, backwards)) return found;
  }
  for (Component* child : order) {
    if (IsCandidate(*child) && IsTabStop(*child)) return child;
  }
  return focus;
}

Component* FindArrowTarget(Component& root, Component* focus, int directionDegrees) {
  if (!focus) return nullptr;
  ArrowSearch search{focus, Centre(*focus), double(directionDegrees)};
  search.Search(root);
  return search.best;
}

}  // namespace corvane
