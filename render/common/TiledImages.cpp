// Tiled images: a picture cut into textures of at most 256 x 256 pixels.
#include <algorithm>
#include <cstring>

#include "imaging/ImageLoader.h"
#include "imaging/WidenPalette.h"
#include "render/common/BasicFont.h"
#include "render/common/RenderBase.h"

namespace corvane {

namespace {

// The tile's pixels, in the picture's format, as a picture of their own.
bool CutTile(const ImageData& picture, int x, int y, int width, int height, ImageData* tile) {
  if (!tile->CreateData(width, height, picture.GetFormat())) return false;
  tile->SetPalette(picture.GetPalette());
  const size_t rowBytes = static_cast<size_t>(width) * GetBytesPerPixel(picture.GetFormat());
  for (int row = 0; row < height; ++row)
    std::memcpy(tile->GetPixelAddress(0, row), picture.GetPixelAddress(x, y + row), rowBytes);
  return true;
}

}  // namespace

TiledImage* CRenderBase::LoadTiledImage(const char* path, int, int) {
  if (!path) return nullptr;
  std::unique_ptr<ImageData> picture = LoadThrough(ImageLoader(), path);
  WidenLoadedPicture(picture);  // a picture it cannot widen is refused below
  // Tiles start on whole bytes only in formats of whole-byte pixels.
  if (!picture || GetBytesPerPixel(picture->GetFormat()) == 0) return nullptr;
  auto image = std::make_unique<TiledImage>();
  image->path = path;
  const int width = picture->GetWidth(), height = picture->GetHeight();
  image->columns = (width - 1) / TiledImage::TileSize + 1;
  image->rows = (height - 1) / TiledImage::TileSize + 1;
  std::vector<RenderTexture*> made;
  bool failed = false;
  for (int column = 0; column < image->columns && !failed; ++column) {
    for (int row = 0; row < image->rows && !failed; ++row) {
      const int x = TiledImage::TileOffset(column), y = TiledImage::TileOffset(row);
      const int tileWidth = std::min(TiledImage::TileSize, width - x);
      const int tileHeight = std::min(TiledImage::TileSize, height - y);
      ImageData tile;
      RenderTexture* texture = CreateTexture(tileWidth, tileHeight, picture->GetFormat());
      if (texture) made.push_back(texture);
      failed = !texture || !CutTile(*picture, x, y, tileWidth, tileHeight, &tile) ||
               !CopyDataToTexture(texture, &tile, 0);
      if (!failed) image->sections.push_back(MakeSection(texture, 0, 0, tileWidth, tileHeight));
    }
  }
  if (failed) {
    for (RenderTexture* texture : made) DestroyTexture(texture);
    return nullptr;
  }
  tiledImages_.push_back(std::move(image));
  return tiledImages_.back().get();
}

}  // namespace corvane
