/*
 * Parses hand-edited numbers through the library's clamped parsers, whole numbers in base 10,
 * within the header's limits.
 */
#include "game/FileNumbers.h"

#include "text/Strings.h"

namespace stackraid {

int ReadWhole(const std::string& text) {
  return static_cast<int>(corvane::ClampedInt(text, 10, -WholeLimit, WholeLimit));
}

float ReadReal(const std::string& text) { return static_cast<float>(corvane::ClampedFloat(text, -RealLimit, RealLimit)); }

}  // namespace stackraid
