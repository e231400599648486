/*
 * Reads and writes IGF files, whose first byte is a kind. Kinds 1, 5, 6 and 7 hold one image: a
 * depth byte, a count, width, height, a value and raw rows; kinds 5 and 7 add an extra block that
 * is skipped, and kinds 6 and 7 add a 256-entry palette. Load reads the kind, then ReadSingleImage
 * checks each count against the bytes left before it allocates or seeks. Save hands the picture to
 * Image for writing, and SaveAnimation writes several sequences through Animation using only the
 * first frame of each.
 */
#include "imaging/FormatIGF.h"

#include <cinttypes>
#include <utility>

#include "base/Log.h"
#include "imaging/Animation.h"
#include "imaging/FormatSupport.h"
#include "imaging/Image.h"
#include "imaging/Palette.h"
#include "text/DiskFile.h"

namespace corvane {
namespace {

bool IsSingleImageKind(uint8_t kind) { return kind == 1 || kind == 5 || kind == 6 || kind == 7; }
bool HasExtraBlock(uint8_t kind) { return kind == 5 || kind == 7; }
bool HasPaletteBlock(uint8_t kind) { return kind == 6 || kind == 7; }

ImageFormat FormatOfDepth(uint8_t bits) {
  switch (bits) {
    case 8: return IF_P8;
    case 15: return IF_X1R5G5B5;
    case 16: return IF_R5G6B5;
    case 24: return IF_R8G8B8;
    case 32: return IF_X8R8G8B8;  // 32-bit files load without alpha
    default: return IF_NONE;
  }
}

// Counts in the file are checked against what it still holds before
// anything is allocated or skipped for them.
bool FileHolds(DiskFile& file, uint64_t bytes, const std::string& path) {
  // A count read from the file is refused here when it is larger than what is left, rather than
  // being read or skipped past the end.
  const uint64_t left = file.Remaining();
  if (bytes <= left) return true;
  LogInfo("CFormatIGF::Load %s is too short: %" PRIu64 " bytes needed, %" PRIu64 " left", path.c_str(), bytes, left);
  return false;
}

bool ReadPalette(DiskFile& file, Palette& palette, const std::string& path) {
  constexpr uint32_t kEntries = 256;
  uint8_t entries[3 * kEntries];
  if (!FileHolds(file, sizeof entries, path)) return false;
  file.Read(entries, sizeof entries);
  palette.Create(kEntries);
  // The three bytes of each entry go to SetColor in file order.
  for (uint32_t i = 0; i < kEntries; ++i) palette.SetColor(int(i), entries[3 * i], entries[3 * i + 1], entries[3 * i + 2]);
  return true;
}

// The body of a single image of the given kind, after the kind byte.
bool ReadSingleImage(DiskFile& file, uint8_t kind, ImageData& image, const std::string& path) {
  // 1 + 4 + 2 + 2 + 4 = 13 bytes.
  constexpr uint64_t kHeaderBytes = 13;  // depth, count, width, height, value
  if (!FileHolds(file, kHeaderBytes, path)) return false;
  const uint8_t bits = file.ReadByte();
  file.ReadDword();  // image count, always 1
  const uint16_t width = file.ReadWord();
  const uint16_t height = file.ReadWord();
  file.ReadDword();  // image value
  const ImageFormat format = FormatOfDepth(bits);
  // An unknown depth is not an error: the image stays empty and Load still returns a result
  // holding it.
  if (format == IF_NONE) return true;

  // The needed size (for example 100 x 50 at 16 bits = 10000 bytes) and the bytes left both go to
  // CreatePicture, and a false from it ends the load.
  if (!CreatePicture(image, path, width, height, format, uint64_t(width) * height * GetBytesPerPixel(format),
                     file.Remaining())) {
    return false;
  }
  file.Read(image.GetData(), static_cast<uint32_t>(image.GetDataSize()));

  if (HasExtraBlock(kind)) {
    if (!FileHolds(file, 4, path)) return false;
    const uint32_t extraBytes = file.ReadDword();
    if (!FileHolds(file, extraBytes, path)) return false;
    // Its size has been checked first, so the seek stays inside the file.
    file.Seek(extraBytes, 0, SeekFromCurrent);
  }
  if (!HasPaletteBlock(kind)) {
    // Kinds without a palette block drop any palette the picture holds, so an 8-bit image of kind
    // 1 or 5 ends up with none.
    image.SetPalette(nullptr);
    return true;
  }
  file.ReadByte();  // zero byte before the entries
  // When the picture has no palette, the palette block is left unread and loading still succeeds.
  return !image.GetPalette() || ReadPalette(file, *image.GetPalette(), path);
}

}  // namespace

bool CFormatIGF::CanLoad(const std::string& path) {
  DiskFile file;
  if (!file.Open(path, FILE_READ)) return false;
  const uint8_t kind = file.ReadByte();
  return !file.IsEOF() && IsSingleImageKind(kind);
}

bool CFormatIGF::CanSave(const ImageData* image) {
  if (!image) return false;
  switch (image->GetFormat()) {
    case IF_A8R8G8B8:
    case IF_P8:
    case IF_R5G6B5:
    case IF_R8G8B8:
    case IF_X1R5G5B5:
    case IF_X8R8G8B8:
      return true;
    default:
      return false;
  }
}

std::unique_ptr<LoadResult> CFormatIGF::Load(const std::string& path) {
  // Only paths ending in IGF, in any case, are loaded, while CanLoad does not look at the name.
  if (!HasExtension(path, "IGF")) return nullptr;
  DiskFile file;
  if (!file.Open(path, FILE_READ)) return nullptr;
  if (!FileHolds(file, 1, path)) return nullptr;
  const uint8_t kind = file.ReadByte();
  auto image = std::make_unique<ImageData>();
  // Other kinds are not refused: the result then holds an empty image.
  if (IsSingleImageKind(kind) && !ReadSingleImage(file, kind, *image, path)) return nullptr;
  file.Close();
  return SingleImageResult(std::move(image));
}

bool CFormatIGF::Save(const std::string& path, const ImageData* image, const ImageData* /*alpha*/) {
  DiskFile file;
  if (!image || !file.Open(path, FILE_WRITE)) return false;
  if (!CanSave(image)) return false;  // leaves the file created empty
  // Image writes natural rows whatever the source pitch, as the layout wants.
  const Image body(*image);
  if (!body.GetData()) return false;
  const bool written = body.SaveTo(file, false, image->GetPalette());
  file.Close();
  return written;
}

bool CFormatIGF::SaveAnimation(const std::string& path, const LoadResult* result) {
  if (path.empty() || !result) return false;
  for (size_t i = 0; i < result->sequences.size(); ++i) {
    const LoadedSequence& sequence = result->sequences[i];
    // Every sequence is checked before anything is written, so one bad sequence leaves no file
    // behind.
    if (sequence.frames.empty() || !sequence.frames.front().image) {
      LogInfo("CFormatIGF::SaveAnimation sequence %zu has no image", i);
      return false;
    }
  }
  // A single sequence is saved as a plain image, and its display time is dropped.
  if (result->sequences.size() == 1) return Save(path, result->sequences.front().frames.front().image.get(), nullptr);

  constexpr uint32_t kAnimationMode = 3;
  Animation animation(kAnimationMode);
  for (const LoadedSequence& sequence : result->sequences) {
    // Only the first frame of each sequence is used, and display times go from milliseconds to
    // seconds, so 250 ms becomes 0.25.
    animation.AddFrame(std::make_unique<Image>(*sequence.frames.front().image),
                       static_cast<float>(sequence.displayTime * 0.001));
  }
  return animation.Save(path);
}

}  // namespace corvane
