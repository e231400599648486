#pragma once
// Windows bitmap run-length decoding: RLE8 into IF_P8 images, RLE4 into IF_P4.
#include "imaging/FormatSupport.h"

namespace corvane {

// Decodes from the file's position into the zeroed image, whose file rows run
// bottom-up unless `topDown`. Runs, literals and deltas that reach outside
// the image write nothing there; decoding stops at the end-of-bitmap code,
// at the end of the file, or once past the last row.
void DecodeBmpRunLength(ImageFileBytes& file, ImageData& image, bool topDown);

}  // namespace corvane
