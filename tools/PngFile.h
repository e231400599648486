#pragma once
// Writing PNG files for the tools: an IF_R8G8B8 image as an RGB picture, an
// IF_A8R8G8B8 one with its alpha.
#include "imaging/ImageData.h"

namespace corvane::tools {

// False when the file cannot be written whole or the image has another
// format.
bool WritePng(const char* path, const ImageData& image);

}  // namespace corvane::tools
