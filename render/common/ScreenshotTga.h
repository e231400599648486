#pragma once
// Screenshots: a picture of the screen written as an uncompressed 24-bit TGA file.
#include "imaging/ImageData.h"

namespace corvane {

// Writes (replacing) `path`: the 18-byte header (image type 2, y origin =
// height, 24 bits) and the rows from the bottom up as blue, green, red.
// 5- and 6-bit channels are widened as c x 255 / 31 and c x 255 / 63. Pages
// are IF_X8R8G8B8 or IF_R5G6B5; false for other formats or a failed write.
bool WriteScreenshotTga(const char* path, const ImageData& page);

}  // namespace corvane
