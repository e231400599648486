#pragma once
// Windows bitmap run-length decoding: RLE8 into IF_P8 images, RLE4 into IF_P4.
#include "imaging/FormatSupport.h"

namespace corvane {

// Decodes from the file's position into the zeroed image, whose file rows run
// bottom-up unless `topDown`. Runs, literals and deltas that reach outside
// the image write nothing there; pixels that end-of-line, end-of-bitmap and
// delta codes pass over stay 0. Decoding stops at the end-of-bitmap code,
// once past the last row, or at the end of the file. False when the file
// ends, or ends inside a code, before the last pixel: pixels are missing.
bool DecodeBmpRunLength(ImageFileBytes& file, ImageData& image, bool topDown);

}  // namespace corvane
