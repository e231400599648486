#pragma once
// Where Tab and the arrow keys move the keyboard focus.
#include "gui/Component.h"

namespace corvane {

// The tab stop after (or, backwards, before) `focus` among the children of
// `container`, searching into children that are no tab stops and wrapping
// around to the first tab stop; `focus` itself when there is no other. Null
// for a container without children. Hidden and disabled children count
// neither as results nor as containers.
Component* FindTabStop(Component& container, Component* focus, bool backwards);

// The nearest visible, enabled tab stop below `root` whose centre lies
// within 45 degrees of the direction (0 right, 90 up, 180 left, 270 down)
// as seen from the centre of `focus`, and less than about 316 pixels away;
// null when there is none.
Component* FindArrowTarget(Component& root, Component* focus, int directionDegrees);

}  // namespace corvane
