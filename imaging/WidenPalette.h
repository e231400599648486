#pragma once
// Palette images of 1, 2 or 4 bits per pixel made into 8-bit palette images
// with the same colours, for users (the renderers' textures) that take no
// sub-byte formats.
#include <memory>

#include "imaging/ImageData.h"

namespace corvane {

// True for IF_P1, IF_P2 and IF_P4.
bool IsSubBytePalette(ImageFormat format);

// `wide` becomes an IF_P8 image of the sub-byte palette image `source`: the
// same indices, and the source's palette entries at the start of a palette of
// 256. False when `source` is no sub-byte palette image or the 8-bit image
// cannot be made.
bool WidenToP8(const ImageData& source, ImageData* wide);

// A loaded picture of a sub-byte palette format replaced by its IF_P8 form;
// any other picture is left as it is. False when the widening failed (the
// picture is then unchanged).
bool WidenLoadedPicture(std::unique_ptr<ImageData>& picture);

}  // namespace corvane
