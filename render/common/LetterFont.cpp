// Fonts from letter files: a kind byte (3), the pixel format of the letters,
// the letter count, then tagged blocks (0 ends, 1 holds the letters). Each
// letter is its code, width, height and rows of pixels; all of them are
// packed into one 256 x 256 texture.
#include <cstring>
#include <vector>

#include "base/Log.h"
#include "imaging/ImageData.h"
#include "render/common/LetterPacker.h"
#include "render/common/X2dFont.h"
#include "text/DiskFile.h"

namespace corvane {

namespace {

constexpr uint8_t LetterFileKind = 3;
constexpr uint32_t EndTag = 0;
constexpr uint32_t LettersTag = 1;
constexpr int PageSize = 256;
// Lets the letter count be checked against the file size before any letter is read.
constexpr uint64_t SmallestRecord = 13;  // code, width, height and one byte of pixels

struct LetterPixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rows;  // natural pitch, top row first
};

struct LetterFile {
  ImageFormat format = IF_NONE;  // of the pixels, IF_P8 read as IF_A8
  // Keyed by code byte: a repeated code replaces the earlier letter, and iteration runs in code
  // order, which sets the packing order.
  std::map<uint8_t, LetterPixels> letters;
};

// Reads count records from the current position. Width and height are checked before the pixel
// buffer is sized, so a huge dword cannot drive the allocation.
bool ReadLetters(DiskFile& file, const char* path, uint32_t count, LetterFile& out) {
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t code = file.ReadDword();
    const uint32_t width = file.ReadDword();
    const uint32_t height = file.ReadDword();
    if (file.IsEOF()) {
      LogError("X2dFont::LoadFont %s ends inside letter %u", path, i);
      return false;
    }
    if (width < 1 || height < 1 || width > PageSize || height > PageSize) {
      LogError("X2dFont::LoadFont %s letter 0x%x of %u x %u pixels does not fit 256 x 256", path, code, width,
               height);
      return false;
    }
    LetterPixels letter;
    letter.width = static_cast<int>(width);
    letter.height = static_cast<int>(height);
    letter.rows.resize(static_cast<size_t>(GetNaturalPitch(out.format, width)) * height);
    if (file.Read(letter.rows.data(), static_cast<uint32_t>(letter.rows.size())) != letter.rows.size()) {
      LogError("X2dFont::LoadFont %s ends inside the pixels of letter 0x%x", path, code);
      return false;
    }
    // The pixels of a code above one byte are still read, so the next record starts in the right
    // place; only then is the letter dropped.
    if (code > 0xFF) {
      LogWarning("X2dFont::LoadFont %s letter 0x%x is no byte, skipped", path, code);
      continue;
    }
    out.letters[static_cast<uint8_t>(code)] = std::move(letter);
  }
  return true;
}

bool ReadLetterFile(const char* path, LetterFile& out) {
  DiskFile file;
  if (!file.Open(path, FILE_READ)) {
    LogError("X2dFont::LoadFont %s cannot be opened", path);
    return false;
  }
  // An empty file fails here as well, because the read past the end sets IsEOF.
  if (file.ReadByte() != LetterFileKind || file.IsEOF()) {
    LogError("X2dFont::LoadFont %s is no letter file", path);
    return false;
  }
  const uint8_t format = file.ReadByte();
  const uint32_t count = file.ReadDword();
  out.format = format == IF_P8 ? IF_A8 : static_cast<ImageFormat>(format);
  if (file.IsEOF()) {
    LogError("X2dFont::LoadFont %s ends inside its header", path);
    return false;
  }
  // Formats of less than one byte per pixel give 0 here and are refused, as IF_P4 is in the tests.
  if (GetBytesPerPixel(out.format) == 0) {
    LogError("X2dFont::LoadFont %s has letters of unknown format %d", path, format);
    return false;
  }
  // The 64-bit product keeps a count near 2^32 from wrapping; 1000000 letters need at least
  // 13000000 bytes.
  if (static_cast<uint64_t>(count) * SmallestRecord > file.GetSize()) {
    LogError("X2dFont::LoadFont %s cannot hold %u letters", path, count);
    return false;
  }
  // Tags other than 0 and 1 use up only their dword and are skipped; a second letters tag reads
  // count more records into the same map.
  for (;;) {
    const uint32_t tag = file.ReadDword();
    if (file.IsEOF()) {
      LogError("X2dFont::LoadFont %s has no end tag", path);
      return false;
    }
    if (tag == EndTag) return true;
    if (tag == LettersTag && !ReadLetters(file, path, count, out)) return false;
  }
}

// The first alpha format the renderer takes for letter textures.
ImageFormat LetterTextureFormat(IRenderer2d& renderer) {
  // Preference order: one-byte alpha first, then the 32-bit and 16-bit alpha formats.
  for (ImageFormat format : {IF_A8, IF_A8R8G8B8, IF_A4R4G4B4}) {
    if (renderer.IsTextureFormatSupported(format)) return format;
  }
  return IF_NONE;
}

// The page as the texture takes it: the top bytes of X8R8G8B8 pixels for an
// A8 texture, otherwise converted with the colour key.
bool PrepareUpload(ImageData& page, ImageFormat textureFormat, uint32_t colorKey) {
  // The pixel's top byte becomes the alpha value, so raw pixel 0x80332211 gives 0x80.
  if (page.GetFormat() == IF_X8R8G8B8 && textureFormat == IF_A8) {
    ImageData topBytes;
    if (!topBytes.CreateData(PageSize, PageSize, IF_A8)) return false;
    for (int y = 0; y < PageSize; ++y) {
      for (int x = 0; x < PageSize; ++x) *topBytes.GetPixelAddress(x, y) = page.GetRawPixel(x, y) >> 24;
    }
    page = topBytes;
    return true;
  }
  // A colour key of 0 turns keying off, matching RenderTexture's use of 0 for none.
  return page.ConvertSelfTo(textureFormat, 0, colorKey != 0, colorKey);
}

}  // namespace

bool X2dFont::Reload() {
  if (name_.empty() || (flags_ & font_flags::NoReload) != 0) return false;
  // Copied first because LoadFont assigns path to name_, and path would otherwise point into name_
  // itself.
  const std::string path = name_;
  return LoadFont(path.c_str(), flags_, colorKey_);
}

bool X2dFont::LoadFont(const char* path, uint32_t flags, uint32_t colorKey) {
  LetterFile file;
  if (path == nullptr || !ReadLetterFile(path, file)) return false;

  LetterPacker packer(PageSize, PageSize);
  std::map<uint8_t, Point> places;
  for (const auto& [code, letter] : file.letters) {
    // Insert writes straight into the map entry that operator[] makes; one letter that does not
    // fit fails the whole font before any texture exists.
    if (!packer.Insert(letter.width, letter.height, &places[code])) {
      LogError("Failed to insert section!");
      return false;
    }
  }
  const ImageFormat textureFormat = LetterTextureFormat(*renderer_);
  if (textureFormat == IF_NONE) {
    LogError("X2dFont::LoadFont no alpha texture format for %s", path);
    return false;
  }
  ImageData page;
  if (!page.CreateData(PageSize, PageSize, file.format)) return false;
  for (const auto& [code, letter] : file.letters) {
    // Recovers the row pitch from the stored size, since rows holds exactly height rows.
    const size_t pitch = letter.rows.size() / static_cast<size_t>(letter.height);
    for (int row = 0; row < letter.height; ++row) {
      std::memcpy(page.GetPixelAddress(places[code].x, places[code].y + row), &letter.rows[row * pitch], pitch);
    }
  }
  if (!PrepareUpload(page, textureFormat, colorKey)) {
    LogError("X2dFont::LoadFont %s cannot be converted to format %d", path, textureFormat);
    return false;
  }
  RenderTexture* texture = renderer_->CreateTexture(PageSize, PageSize, textureFormat);
  // The key passed here is 0 because PrepareUpload has already applied it; a texture that was made
  // but could not be filled is destroyed before returning.
  if (texture == nullptr || !renderer_->CopyDataToTexture(texture, &page, 0)) {
    LogError("X2dFont::LoadFont no texture for %s", path);
    if (texture != nullptr) renderer_->DestroyTexture(texture);
    return false;
  }
  std::map<uint8_t, FontLetter> letters;
  for (const auto& [code, letter] : file.letters) {
    FontLetter& made = letters[code];
    made.advance = letter.width;
    made.section = MakeSection(texture, places[code].x, places[code].y, letter.width, letter.height);
  }
  ReplaceLetters(std::move(letters));
  // Name, flags and key change only after success, so a failed Reload keeps the previous values
  // for a later attempt.
  name_ = path;
  flags_ = flags;
  colorKey_ = colorKey;
  return true;
}

}  // namespace corvane
