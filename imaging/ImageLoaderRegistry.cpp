#include "imaging/Format.h"
#include "imaging/FormatBMP.h"
#include "imaging/FormatIGF.h"
#include "imaging/FormatPNG.h"
#include "imaging/FormatTGA.h"

namespace corvane {
namespace {

// The registry together with the built-in formats, made on first use: a
// registration object in a static library could be dropped by the linker.
struct BuiltInFormats {
  BuiltInFormats() {
    for (CFormat* format : {static_cast<CFormat*>(&bmp), static_cast<CFormat*>(&igf), static_cast<CFormat*>(&png),
                            static_cast<CFormat*>(&tga)}) {
      registry.Register(format->GetName(), format);
    }
  }

  CFormatBMP bmp;
  CFormatIGF igf;
  CFormatPNG png;
  CFormatTGA tga;
  ImageLoaderRegistry registry;
};

}  // namespace

ImageLoaderRegistry& ImageLoaderRegistry::Instance() {
  static BuiltInFormats builtIn;
  return builtIn.registry;
}

void ImageLoaderRegistry::Register(const std::string& name, CFormat* format) { formats_[name] = format; }

std::unique_ptr<ImageData> ImageLoaderRegistry::FindAndLoad(const std::string& path, CFormat** format) {
  for (const auto& [name, candidate] : formats_) {
    if (!candidate || !candidate->CanLoad(path)) continue;
    std::unique_ptr<ImageData> image = candidate->LoadImage(path);
    if (!image) continue;
    if (format) *format = candidate;
    return image;
  }
  return nullptr;
}

}  // namespace corvane
