#pragma once
// What a plug-in may ask of the program's image files: the service
// "ImageLoader" is an IImageLoader (found through the environment and cast
// to it), so a renderer reads pictures with the program's formats instead of
// carrying its own copy of them.
#include <memory>
#include <string>

#include "base/Environment.h"
#include "base/Service.h"
#include "imaging/ImageData.h"

namespace corvane {

class IImageLoader : public IService {
 public:
  // The colour image of the first frame of the first format that loads the
  // file, or null.
  virtual std::unique_ptr<ImageData> FindAndLoad(const std::string& path) = 0;

 protected:
  ~IImageLoader() = default;
};

// The "ImageLoader" service of the environment, or null without one.
inline IImageLoader* ImageLoaderOf(IEnvironment* environment) {
  return environment ? static_cast<IImageLoader*>(environment->GetService("ImageLoader")) : nullptr;
}

// The picture of a file through `loader`; null when it loads nothing, and
// (with a log line) when there is no loader.
std::unique_ptr<ImageData> LoadThrough(IImageLoader* loader, const std::string& path);

}  // namespace corvane
