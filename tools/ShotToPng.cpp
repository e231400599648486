// Turns the game's screenshots into PNG files, for pages that show them
// (the README's pictures are made this way):
//   shot-to-png build/release/bin/shot1.tga docs/menu.png
#include <cstdio>
#include <memory>

#include "imaging/Format.h"
#include "imaging/ImageData.h"
#include "tools/PngFile.h"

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
  if (!corvane::tools::WritePng(argv[2], *shot)) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
