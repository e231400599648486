/*
 * Loads a file through the given loader service; without one it logs an error and returns null.
 */
#include "imaging/ImageLoader.h"

#include "base/Log.h"

namespace corvane {

std::unique_ptr<ImageData> LoadThrough(IImageLoader* loader, const std::string& path) {
  if (loader) return loader->FindAndLoad(path);
  LogError("%s: no ImageLoader service to read it with", path.c_str());
  return nullptr;
}

}  // namespace corvane
