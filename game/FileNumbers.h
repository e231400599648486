#pragma once
// Numbers from the game's text files (definitions and levels), which users
// edit by hand and may fill with anything: each is kept inside a range far
// beyond any sensible value, yet small enough that no rule's arithmetic on
// it can overflow or leave the range of the types it is converted to.
#include <string>

namespace stackraid {

// Whole numbers (parameters, groups, sizes, percentages): +-1,000,000.
constexpr int WholeLimit = 1000000;
// Coordinates, speeds, angles, phases: +-1,000,000.
constexpr float RealLimit = 1000000;

// Decimal text as a whole number, clamped to +-WholeLimit (anything that is
// no number reads 0, as before).
int ReadWhole(const std::string& text);
// Decimal text as a real number, clamped to +-RealLimit; not a finite
// number reads 0.
float ReadReal(const std::string& text);

}  // namespace stackraid
