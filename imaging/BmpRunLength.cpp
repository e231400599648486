#include "imaging/BmpRunLength.h"

#include <cstdint>

namespace corvane {
namespace {

// Escape codes that follow a zero count.
constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfBitmap = 1;
constexpr uint8_t kDelta = 2;

// Writes palette indices at file positions, dropping those outside the image.
class IndexWriter {
 public:
  IndexWriter(ImageData& image, bool topDown)
      : image_(image), topDown_(topDown), nibbles_(image.GetFormat() == IF_P4) {}

  bool Nibbles() const { return nibbles_; }

  void Put(int64_t x, int64_t fileRow, uint8_t index) {
    const int row = ImageRowOf(fileRow, image_.GetHeight(), topDown_);
    if (row < 0 || x >= image_.GetWidth()) return;
    uint8_t* line = image_.GetLine(row);
    if (!nibbles_) {
      line[x] = index;
    } else if (x % 2 == 0) {
      line[x / 2] = static_cast<uint8_t>((line[x / 2] & 0x0F) | index << 4);
    } else {
      line[x / 2] = static_cast<uint8_t>((line[x / 2] & 0xF0) | (index & 0x0F));
    }
  }

  // Pixel i of bytes packed as this image packs them: whole bytes, or
  // nibbles high first.
  uint8_t Unpack(const uint8_t* bytes, int i) const {
    if (!nibbles_) return bytes[i];
    return i % 2 == 0 ? bytes[i / 2] >> 4 : bytes[i / 2] & 0x0F;
  }

  // Pixel i of a run: the run's byte, or its two nibbles in turn.
  uint8_t RunIndex(uint8_t value, int i) const { return nibbles_ ? Unpack(&value, i % 2) : value; }

 private:
  ImageData& image_;
  bool topDown_;
  bool nibbles_;
};

}  // namespace

bool DecodeBmpRunLength(ImageFileBytes& file, ImageData& image, bool topDown) {
  IndexWriter writer(image, topDown);
  const int64_t width = image.GetWidth();
  const int64_t height = image.GetHeight();
  int64_t x = 0;
  int64_t row = 0;
  // Where the data ends or is cut short without an end-of-bitmap code, it
  // must have reached the last pixel; a cut packet is not used.
  const auto reachedTheEnd = [&] { return row == height - 1 && x >= width; };
  while (row < height) {
    const uint8_t count = file.Byte();
    const uint8_t code = file.Byte();
    if (file.PastEnd()) return reachedTheEnd();
    if (count > 0) {
      for (int i = 0; i < count && x + i < width; ++i) writer.Put(x + i, row, writer.RunIndex(code, i));
      x += count;
    } else if (code == kEndOfLine) {
      x = 0;
      ++row;
    } else if (code == kEndOfBitmap) {
      break;
    } else if (code == kDelta) {
      const uint8_t dx = file.Byte();
      const uint8_t dy = file.Byte();
      if (file.PastEnd()) return reachedTheEnd();
      x += dx;
      row += dy;
    } else {
      // A literal of `code` pixels, padded to an even number of bytes.
      const int bytes = writer.Nibbles() ? (code + 1) / 2 : code;
      uint8_t literal[255];
      file.Read(literal, static_cast<size_t>(bytes));
      if (file.PastEnd()) return reachedTheEnd();
      file.Skip(static_cast<uint64_t>(bytes % 2));
      for (int i = 0; i < code && x + i < width; ++i) writer.Put(x + i, row, writer.Unpack(literal, i));
      x += code;
    }
  }
  return true;
}

}  // namespace corvane
