/*
 * Moves a font's letters onto textures of another format. It gathers each distinct texture not yet
 * in that format, gets its pixels, converts them into a new texture of the same allocated size,
 * rebinds every letter from the old texture to the new one and then destroys the old one. A
 * failure is logged, and the letters of that texture stay where they were.
 */
#include <memory>
#include <set>

#include "base/Log.h"
#include "imaging/ImageLoader.h"
#include "render/common/BasicFont.h"

namespace corvane {

namespace {

// The pixels of a texture: its file's, or the renderer's copy when it has no
// file.
std::unique_ptr<ImageData> TexturePixels(IRenderer2d& renderer, IImageLoader* loader, RenderTexture* texture) {
  // A named texture came from a file and is read again through the loader; an unnamed one, such as
  // the default font's page, is copied back from the renderer.
  if (!texture->name.empty()) return LoadThrough(loader, texture->name);
  auto pixels = std::make_unique<ImageData>();
  if (!renderer.CopyTextureToData(texture, pixels.get())) return nullptr;
  return pixels;
}

}  // namespace

void CBasicFont::ConvertTextures(ImageFormat format) {
  // A set, so a page shared by many letters is converted once.
  std::set<RenderTexture*> textures;
  for (const auto& [code, letter] : letters_) {
    if (letter.section.texture != nullptr && letter.section.texture->format != format) {
      textures.insert(letter.section.texture);
    }
  }
  for (RenderTexture* old : textures) {
    const std::unique_ptr<ImageData> pixels = TexturePixels(*renderer_, imageLoader_, old);
    if (pixels == nullptr) {
      LogError("Convert: ImageData loading %s failed", old->name.c_str());
      continue;
    }
    if (!pixels->ConvertSelfTo(format)) {
      LogError("Convert: %s cannot be converted to format %d", old->name.c_str(), format);
      continue;
    }
    RenderTexture* converted = renderer_->CreateTexture(old->allocatedWidth, old->allocatedHeight, format);
    if (converted == nullptr || !renderer_->CopyDataToTexture(converted, pixels.get(), 0)) {
      LogError("Convert: no texture of format %d for %s", format, old->name.c_str());
      // A texture that was created but not filled is destroyed, so the renderer does not keep it.
      if (converted != nullptr) renderer_->DestroyTexture(converted);
      continue;
    }
    // The name carries over, so a later conversion can reload the file again.
    converted->name = old->name;
    for (auto& [code, letter] : letters_) {
      if (letter.section.texture != old) continue;
      const TextureSection& at = letter.section;
      const uint32_t flags = at.flags;
      // MakeSection rebuilds the section for the new texture from the same rectangle, and the old
      // flags are put back afterwards.
      letter.section = MakeSection(converted, at.x, at.y, at.width, at.height);
      letter.section.flags = flags;
    }
    // Destroyed last, once no letter refers to it.
    renderer_->DestroyTexture(old);
  }
}

}  // namespace corvane
