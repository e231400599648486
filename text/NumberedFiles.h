#pragma once
// Files numbered in a series, such as the screenshots shot1.tga, shot2.tga:
// each new one gets a number of its own and never takes the place of a file
// that is there, whoever made it.
#include <string>

namespace corvane {

// Creates the next file of the series "<stem><number><suffix>" ("dir/shot"
// and ".tga") empty, for the caller to fill, and returns its path. The
// number is one more than the highest of the entries in stem's directory
// whose names are the stem's last part, decimal digits and the suffix,
// however many digits they have (leading zeros count for nothing). The file
// is created exclusively: when a name is taken meanwhile, the next number is
// tried. Empty (with errno set) when no file could be created.
std::string CreateNextNumberedFile(const std::string& stem, const std::string& suffix);

}  // namespace corvane
