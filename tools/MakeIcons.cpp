// Draws the game's icon at the desktop's usual sizes from a ship file and
// the block picture, into an icon theme's folders:
//   make-icons content/customships/default.shp content/media/blocks.tga <folder>
// writes <folder>/<n>x<n>/apps/stackraid.png for n = 16, 32, 48, 64, 128, 256.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "imaging/Format.h"
#include "text/DiskFile.h"
#include "tools/PngFile.h"
#include "tools/ShipIcon.h"

namespace {
constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};
constexpr int BlockSide = 32;  // make-block-sprites' largest block, at the top-left
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <ship.shp> <blocks.tga> <icon folder>\n", argv[0]);
    return 2;
  }
  corvane::DiskFile file;
  if (!file.Open(argv[1], corvane::FILE_READ)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const stackraid::CustomShip ship = stackraid::ReadCustomShip(file);
  std::unique_ptr<corvane::ImageData> blocks = corvane::ImageLoaderRegistry::Instance().FindAndLoad(argv[2]);
  if (!blocks) {
    std::fprintf(stderr, "cannot read %s\n", argv[2]);
    return 1;
  }
  for (const int size : Sizes) {
    corvane::ImageData icon;
    if (!stackraid::tools::DrawShipIcon(ship, *blocks, BlockSide, size, icon)) {
      std::fprintf(stderr, "cannot draw %s at %d pixels\n", argv[1], size);
      return 1;
    }
    const std::string sized = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[3]) / sized / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !corvane::tools::WritePng((folder / "stackraid.png").c_str(), icon)) {
      std::fprintf(stderr, "cannot write %s\n", (folder / "stackraid.png").c_str());
      return 1;
    }
  }
  return 0;
}
