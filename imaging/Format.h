#pragma once
// Image file formats behind one interface, and the registry that knows them
// all (published as the service "ImageLoader"). A load returns everything a
// file holds: sequences of frames, each frame a colour image and an optional
// alpha image.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "imaging/ImageData.h"
#include "imaging/ImageLoader.h"

namespace corvane {

struct LoadedFrame {
  std::unique_ptr<ImageData> image;
  // IF_P8 bytes holding alpha values (255 opaque); its palette means nothing.
  std::unique_ptr<ImageData> alpha;
};

struct LoadedSequence {
  std::vector<LoadedFrame> frames;
  uint32_t displayTime = 0;  // milliseconds
};

struct LoadResult {
  std::vector<LoadedSequence> sequences;
};

class CFormat {
 public:
  virtual bool CanLoad(const std::string& path) = 0;
  virtual bool CanSaveAnimation(int frames) = 0;
  virtual bool CanSave(const ImageData* image) = 0;
  virtual std::string GetName() = 0;
  virtual std::string GetPattern() = 0;
  // The colour image of the first frame of Load; the rest is discarded.
  virtual std::unique_ptr<ImageData> LoadImage(const std::string& path);
  virtual std::unique_ptr<LoadResult> Load(const std::string& path) = 0;
  virtual bool SaveAnimation(const std::string& path, const LoadResult* result) = 0;
  virtual bool Save(const std::string& path, const ImageData* image, const ImageData* alpha) = 0;
  virtual ~CFormat() = default;

 protected:
  // True when the path is longer than two characters and ends in the three
  // letters of `extension` ("PNG"), compared in any case.
  static bool HasExtension(const std::string& path, const char* extension);
};

class ImageLoaderRegistry final : public IImageLoader {
 public:
  // The one registry of the process, created on first use with the built-in
  // formats registered; it lives to process exit.
  static ImageLoaderRegistry& Instance();

  // Stores or replaces the format under its name.
  void Register(const std::string& name, CFormat* format);
  // Tries the formats in name order; the first image one of them loads wins,
  // and that format is stored in *format.
  std::unique_ptr<ImageData> FindAndLoad(const std::string& path, CFormat** format);
  std::unique_ptr<ImageData> FindAndLoad(const std::string& path) override { return FindAndLoad(path, nullptr); }
  // Name -> format, ordered by name.
  const std::map<std::string, CFormat*>& Formats() const { return formats_; }

 private:
  std::map<std::string, CFormat*> formats_;
};

}  // namespace corvane
