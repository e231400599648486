#include "imaging/FormatPNG.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/Log.h"
#include "imaging/FormatSupport.h"
#include "imaging/Palette.h"

namespace corvane {
namespace {

constexpr size_t kSignatureBytes = 8;
// Any side the format allows: pictures are limited by their pixel count
// (WithinPictureBudget), so a long strip loads as well as a square.
constexpr png_uint_32 kMaxSide = PNG_UINT_31_MAX;
// Deflate never expands its input more than about 1032 times: a header that
// promises more pixel data than that is refused before anything is allocated.
constexpr uint64_t kMaxInflateRatio = 1032;

// Everything the libpng calls touch, kept in the frame of Load: an error
// jumps back over libpng's frames only, and this object frees what was made.
struct PngDecoding {
  PngDecoding(const std::string& path, ImageFileBytes& file) : path(path.c_str()), file(file) {}
  ~PngDecoding() {
    png_destroy_read_struct(&png, &info, nullptr);
    std::free(rowPointers);
    std::free(rows);
  }
  PngDecoding(const PngDecoding&) = delete;
  PngDecoding& operator=(const PngDecoding&) = delete;

  const char* path;
  ImageFileBytes& file;  // read on from behind the signature
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_bytep rows = nullptr;
  png_bytepp rowPointers = nullptr;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bitDepth = 0;
  int colorType = 0;
  size_t rowBytes = 0;
};

// libpng callbacks: they hold no objects that need destroying, as an error
// leaves them by a long jump.
void ReadFromMemory(png_structp png, png_bytep out, size_t length) {
  auto* state = static_cast<PngDecoding*>(png_get_io_ptr(png));
  if (state->file.AtEnd() || length > state->file.Size() - state->file.Position()) png_error(png, "file ends early");
  state->file.Read(out, length);
}

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  const auto* state = static_cast<const PngDecoding*>(png_get_error_ptr(png));
  LogInfo("CFormatPNG::Load %s: %s", state->path, message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// Reads the whole image into state->rows, 16-bit channels reduced and a
// transparency chunk expanded to alpha. False after a libpng error.
bool Decode(PngDecoding* state) {
  if (setjmp(png_jmpbuf(state->png))) return false;
  png_set_read_fn(state->png, state, ReadFromMemory);
  png_set_sig_bytes(state->png, kSignatureBytes);
  png_set_user_limits(state->png, kMaxSide, kMaxSide);
  png_read_info(state->png, state->info);

  // The declared size, before libpng or the rows below take memory for it.
  if (!WithinPictureBudget(state->path, png_get_image_width(state->png, state->info),
                           png_get_image_height(state->png, state->info))) {
    return false;
  }
  const uint64_t storedBytes =
      (uint64_t(png_get_rowbytes(state->png, state->info)) + 1) * png_get_image_height(state->png, state->info);
  if (storedBytes / kMaxInflateRatio > state->file.Size()) png_error(state->png, "more pixels than the file can hold");

  if (png_get_bit_depth(state->png, state->info) == 16) png_set_strip_16(state->png);
  if (png_get_valid(state->png, state->info, PNG_INFO_tRNS)) png_set_expand(state->png);
  png_set_interlace_handling(state->png);
  png_read_update_info(state->png, state->info);
  state->width = png_get_image_width(state->png, state->info);
  state->height = png_get_image_height(state->png, state->info);
  state->bitDepth = png_get_bit_depth(state->png, state->info);
  state->colorType = png_get_color_type(state->png, state->info);
  state->rowBytes = png_get_rowbytes(state->png, state->info);

  // Zeroed: libpng leaves the unused bits of a row's last byte as it finds them.
  state->rows = static_cast<png_bytep>(std::calloc(state->height, state->rowBytes));
  state->rowPointers = static_cast<png_bytepp>(std::malloc(sizeof(png_bytep) * state->height));
  if (!state->rows || !state->rowPointers) png_error(state->png, "Visual PNG: out of memory");
  for (png_uint_32 y = 0; y < state->height; ++y) state->rowPointers[y] = state->rows + y * state->rowBytes;
  png_read_image(state->png, state->rowPointers);
  png_read_end(state->png, nullptr);
  return true;
}

ImageFormat PaletteFormatOf(int bitDepth) {
  switch (bitDepth) {
    case 1: return IF_P1;
    case 2: return IF_P2;
    case 4: return IF_P4;
    case 8: return IF_P8;
    default: return IF_NONE;
  }
}

// Rows as stored, for the grey and palette images.
void CopyRows(const PngDecoding& png, ImageData& image) {
  const size_t rowBytes = std::min<size_t>(png.rowBytes, static_cast<size_t>(image.GetPitch()));
  for (png_uint_32 y = 0; y < png.height; ++y) std::memcpy(image.GetLine(int(y)), png.rowPointers[y], rowBytes);
}

// Interleaved channels to a colour image (grey as one byte, red, green, blue
// as blue, green, red) and, when there is one, the last channel to `alpha`.
void SplitChannels(const PngDecoding& png, int channels, ImageData& colour, ImageData* alpha) {
  const int colourChannels = channels >= 3 ? 3 : 1;
  for (png_uint_32 y = 0; y < png.height; ++y) {
    const png_bytep in = png.rowPointers[y];
    uint8_t* out = colour.GetLine(int(y));
    uint8_t* alphaOut = alpha ? alpha->GetLine(int(y)) : nullptr;
    for (png_uint_32 x = 0; x < png.width; ++x) {
      const png_bytep pixel = in + size_t(x) * channels;
      for (int c = 0; c < colourChannels; ++c) out[size_t(x) * colourChannels + c] = pixel[colourChannels - 1 - c];
      if (alphaOut) alphaOut[x] = pixel[colourChannels];
    }
  }
}

void UseGreyRamp(ImageData& image, int bitDepth) { image.SetPalette(Palette::GetGreyPalette(1u << bitDepth)); }

void CopyFilePalette(const PngDecoding& png, ImageData& image) {
  png_colorp entries = nullptr;
  int count = 0;
  if (!png_get_PLTE(png.png, png.info, &entries, &count) || !image.GetPalette()) return;
  count = std::min<int>(count, static_cast<int>(image.GetPalette()->GetCount()));
  for (int i = 0; i < count; ++i) image.GetPalette()->SetColor(i, entries[i].red, entries[i].green, entries[i].blue);
}

// The loaded image by colour type; false when an image cannot be made.
bool BuildImages(const PngDecoding& png, ImageData& colour, std::unique_ptr<ImageData>& alpha) {
  const int width = static_cast<int>(png.width);
  const int height = static_cast<int>(png.height);
  const bool eightBit = png.bitDepth == 8;
  switch (png.colorType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE: {
      const ImageFormat format = PaletteFormatOf(png.bitDepth);
      if (format == IF_NONE) return true;
      if (!CreatePicture(colour, png.path, width, height, format)) return false;
      CopyRows(png, colour);
      if (png.colorType == PNG_COLOR_TYPE_PALETTE) CopyFilePalette(png, colour);
      else UseGreyRamp(colour, png.bitDepth);
      return true;
    }
    case PNG_COLOR_TYPE_RGB:
      if (!eightBit) return true;
      if (!CreatePicture(colour, png.path, width, height, IF_R8G8B8)) return false;
      SplitChannels(png, 3, colour, nullptr);
      return true;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
    case PNG_COLOR_TYPE_RGB_ALPHA: {
      if (!eightBit) return true;
      const bool grey = png.colorType == PNG_COLOR_TYPE_GRAY_ALPHA;
      alpha = std::make_unique<ImageData>();
      if (!CreatePicture(colour, png.path, width, height, grey ? IF_P8 : IF_R8G8B8) ||
          !CreatePicture(*alpha, png.path, width, height, IF_P8)) {
        return false;
      }
      if (grey) UseGreyRamp(colour, png.bitDepth);
      SplitChannels(png, grey ? 2 : 4, colour, alpha.get());
      return true;
    }
    default:
      return true;
  }
}

}  // namespace

bool CFormatPNG::CanLoad(const std::string& path) { return HasExtension(path, "PNG"); }

std::unique_ptr<LoadResult> CFormatPNG::Load(const std::string& path) {
  ImageFileBytes bytes;
  if (!CanLoad(path) || !bytes.Load(path)) return nullptr;
  png_byte signature[kSignatureBytes];
  bytes.Read(signature, kSignatureBytes);
  if (png_sig_cmp(signature, 0, kSignatureBytes) != 0) {
    LogInfo("CFormatPNG::Load %s is not a PNG file", path.c_str());
    return nullptr;
  }

  PngDecoding state(path, bytes);
  state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
  if (state.png) state.info = png_create_info_struct(state.png);
  if (!state.info || !Decode(&state)) return nullptr;

  LoadedFrame frame{std::make_unique<ImageData>(), nullptr};
  if (!BuildImages(state, *frame.image, frame.alpha)) return nullptr;
  auto result = std::make_unique<LoadResult>();
  result->sequences.emplace_back().frames.push_back(std::move(frame));
  return result;
}

}  // namespace corvane
