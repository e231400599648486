// Turns the game's screenshots into PNG files, for pages that show them
// (the README's pictures are made this way):
//   shot-to-png build/release/bin/shot1.tga docs/menu.png
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "imaging/Format.h"
#include "imaging/ImageData.h"

namespace {

bool WritePng(const char* path, const corvane::ImageData& image) {
  FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool written = false;
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.GetWidth()), static_cast<png_uint_32>(image.GetHeight()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    png_set_bgr(png);  // the image's rows are blue, green, red
    for (int y = 0; y < image.GetHeight(); ++y) png_write_row(png, image.GetLine(y));
    png_write_end(png, nullptr);
    written = true;
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <screenshot.tga> <picture.png>\n", argv[0]);
    return 2;
  }
  std::unique_ptr<corvane::ImageData> shot = corvane::ImageLoaderRegistry::Instance().FindAndLoad(argv[1]);
  if (!shot || !shot->ConvertSelfTo(corvane::IF_R8G8B8)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  if (!WritePng(argv[2], *shot)) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
