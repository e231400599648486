/*
 * Writes an IF_R8G8B8 or IF_A8R8G8B8 image as a PNG with 8 bits per channel through libpng, one
 * image line per PNG row, and succeeds only when libpng finishes and the file then closes without
 * error.
 */
#include "tools/PngFile.h"

#include <png.h>

#include <cstdio>

namespace corvane::tools {

bool WritePng(const char* path, const ImageData& image) {
  const bool alpha = image.GetFormat() == IF_A8R8G8B8;
  if (!alpha && image.GetFormat() != IF_R8G8B8) return false;
  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool written = false;
  // libpng reports an error by longjmp back to this setjmp, which then returns nonzero, so the
  // block is left before written is set.
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.GetWidth()), static_cast<png_uint_32>(image.GetHeight()), 8,
                 alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    png_set_bgr(png);  // the image's rows are blue, green, red (and alpha)
    for (int y = 0; y < image.GetHeight(); ++y) png_write_row(png, image.GetLine(y));
    png_write_end(png, nullptr);
    written = true;
  }
  png_destroy_write_struct(&png, &info);
  // fclose's result counts as well, because a failed final flush can lose bytes after libpng has
  // finished.
  return std::fclose(file) == 0 && written;
}

}  // namespace corvane::tools
