/*
 * Builds a complete mono 16-bit PCM WAV file in memory: EncodeWav works out the sizes, then a
 * small writer appends every header field and each sample, least significant byte first, to one
 * byte vector.
 */
#include "tools/WavFile.h"

#include <string_view>

namespace stackraid::synth {
namespace {

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<uint8_t>& out) : out_(out) {}
  void Tag(std::string_view fourCharacters) { out_.insert(out_.end(), fourCharacters.begin(), fourCharacters.end()); }
  void U16(uint16_t value) {
    out_.push_back(static_cast<uint8_t>(value));
    out_.push_back(static_cast<uint8_t>(value >> 8));
  }
  // Writes the low half first, so 0x12345678 goes out as 78 56 34 12.
  void U32(uint32_t value) {
    U16(static_cast<uint16_t>(value));
    U16(static_cast<uint16_t>(value >> 16));
  }

 private:
  // Holds a reference, so the vector must outlive the writer.
  std::vector<uint8_t>& out_;
};

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int sampleRate) {
  constexpr uint16_t Channels = 1, BitsPerSample = 16, PcmFormat = 1;
  constexpr uint16_t BlockAlign = Channels * BitsPerSample / 8;
  // Two bytes per sample, so 1000 samples give 2000 data bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size()) * BlockAlign;
  std::vector<uint8_t> file;
  file.reserve(44 + dataBytes);
  LittleEndianWriter out(file);
  out.Tag("RIFF");
  // 36 is the 44-byte header minus the 8 bytes of "RIFF" and this size field.
  out.U32(36 + dataBytes);  // the rest of the file after this field
  out.Tag("WAVE");
  out.Tag("fmt ");
  // The format chunk body is the six fields below, 16 bytes in total.
  out.U32(16);
  out.U16(PcmFormat);
  out.U16(Channels);
  out.U32(static_cast<uint32_t>(sampleRate));
  out.U32(static_cast<uint32_t>(sampleRate) * BlockAlign);  // bytes per second
  out.U16(BlockAlign);
  out.U16(BitsPerSample);
  out.Tag("data");
  out.U32(dataBytes);
  // The cast keeps the two's-complement bits, so -1 is written as FF FF.
  for (int16_t sample : samples) out.U16(static_cast<uint16_t>(sample));
  return file;
}

}  // namespace stackraid::synth
