/*
 * Gives the stream its base behaviour: the file operations answer as if there were no file, and
 * everything else is built on Read and Write. Typed values move as raw bytes through ReadValue and
 * WriteValue. The text readers loop over ReadByte until atEnd_ is set. The length-prefixed readers
 * bound their reservation by Remaining, which combines Tell and GetSize.
 */
#include "text/ByteStream.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace corvane {

// Values lie in files as they lie in memory here: little-endian.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr uint8_t LineFeed = 10;
constexpr uint8_t CarriageReturn = 13;

}  // namespace

bool ByteStream::Open(const std::string&, uint32_t) { return false; }

void ByteStream::Close() {
  isOpen_ = false;
  atEnd_ = false;
}

bool ByteStream::IsEOF() { return atEnd_; }
bool ByteStream::Flush() { return false; }
bool ByteStream::IsOpen() { return false; }
uint64_t ByteStream::GetSize() { return 0; }

template <typename T>
T ByteStream::ReadValue() {
  T value{};
  // A short read gives 0 rather than a partly filled value; ReadValue does not touch atEnd_, and
  // the readers below rely on Read having set it.
  if (Read(&value, sizeof value) != sizeof value) return T{};
  return value;
}

uint8_t ByteStream::ReadByte() { return ReadValue<uint8_t>(); }
uint16_t ByteStream::ReadWord() { return ReadValue<uint16_t>(); }
uint32_t ByteStream::ReadDword() { return ReadValue<uint32_t>(); }
uint64_t ByteStream::ReadQword() { return ReadValue<uint64_t>(); }
int32_t ByteStream::ReadInt() { return ReadValue<int32_t>(); }
float ByteStream::ReadFloat() { return ReadValue<float>(); }

bool ByteStream::ReadLine(std::string& line) {
  line.clear();
  for (;;) {
    const uint8_t byte = ReadByte();
    // A last line without a line feed still counts: "ab\r\ncd" gives "ab", then "cd", then false.
    // The check comes first, so the 0 from a failed read is never stored.
    if (atEnd_) return !line.empty();
    if (byte == LineFeed) return true;
    if (byte != CarriageReturn) line.push_back(static_cast<char>(byte));
  }
}

bool ByteStream::ReadLine(char* buffer, uint32_t capacity) {
  if (buffer == nullptr || capacity == 0) return false;
  uint32_t stored = 0;
  uint8_t byte = ReadByte();
  // With capacity 4 and "abcdef\n", "abc" is stored and the d is consumed, so the next call starts
  // at e.
  while (!atEnd_ && stored < capacity - 1 && byte != LineFeed) {
    if (byte != CarriageReturn) buffer[stored++] = static_cast<char>(byte);
    byte = ReadByte();
  }
  buffer[stored] = '\0';
  return true;
}

uint32_t ByteStream::ReadString(std::string& text) {
  text.clear();
  const uint32_t count = ReadDword();
  // The length comes from the file: reserve no more than the file still holds.
  text.reserve(std::min<uint64_t>(count, Remaining()));
  // A corrupt count such as 0xFFFFFFFF with 10 bytes left reserves only 10, and the loop stops at
  // the end of the stream.
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t byte = ReadByte();
    if (atEnd_) break;
    text.push_back(static_cast<char>(byte));
  }
  return static_cast<uint32_t>(text.size());
}

std::string ByteStream::ReadString() {
  std::string text;
  ReadString(text);
  return text;
}

uint32_t ByteStream::ReadCString(char* buffer, uint32_t capacity) {
  if (buffer == nullptr || capacity == 0) return 0;
  uint32_t stored = 0;
  // The limit is checked before reading, so a longer text goes on at the next read; "hi" and a
  // zero byte in a buffer of 8 gives 3.
  while (stored < capacity - 1) {
    const uint8_t byte = ReadByte();
    if (atEnd_ || byte == 0) break;
    buffer[stored++] = static_cast<char>(byte);
  }
  buffer[stored] = '\0';
  return stored + 1;
}

uint32_t ByteStream::ReadText(std::string& text) { return ReadString(text); }

std::string ByteStream::ReadText() {
  std::string text;
  ReadText(text);
  return text;
}

uint32_t ByteStream::ReadWString(std::u16string& text) {
  text.clear();
  const uint32_t count = ReadDword();
  // Each unit takes two of the remaining bytes.
  text.reserve(std::min<uint64_t>(count, Remaining() / sizeof(char16_t)));
  for (uint32_t i = 0; i < count; ++i) {
    const uint16_t unit = ReadWord();
    if (atEnd_) break;
    text.push_back(static_cast<char16_t>(unit));
  }
  return static_cast<uint32_t>(text.size());
}

std::u16string ByteStream::ReadWString() {
  std::u16string text;
  ReadWString(text);
  return text;
}

template <typename T>
uint32_t ByteStream::WriteValue(T value) {
  return Write(&value, sizeof value);
}

uint32_t ByteStream::WriteByte(uint8_t value) { return WriteValue(value); }
uint32_t ByteStream::WriteWord(uint16_t value) { return WriteValue(value); }
uint32_t ByteStream::WriteDword(uint32_t value) { return WriteValue(value); }
uint32_t ByteStream::WriteQword(uint64_t value) { return WriteValue(value); }
uint32_t ByteStream::WriteInt(int32_t value) { return WriteValue(value); }
uint32_t ByteStream::WriteFloat(float value) { return WriteValue(value); }
// The base writes nothing, so every write of a stream that lacks its own Write returns 0.
uint32_t ByteStream::Write(const void*, uint32_t) { return 0; }

uint32_t ByteStream::WriteLineBytes(const char* text, size_t length) {
  static const char lineEnd[] = {CarriageReturn, LineFeed};
  // The sum of both writes: the text bytes plus 2 for CR LF.
  return Write(text, static_cast<uint32_t>(length)) + Write(lineEnd, sizeof lineEnd);
}

uint32_t ByteStream::WriteLine(const std::string& line) {
  return WriteLineBytes(line.data(), line.size());
}

uint32_t ByteStream::WriteLine(const char* line) {
  return WriteLineBytes(line, line == nullptr ? 0 : std::strlen(line));
}

uint32_t ByteStream::WriteString(const std::string& text) {
  const auto length = static_cast<uint32_t>(text.size());
  return WriteDword(length) + Write(text.data(), length);
}

uint32_t ByteStream::WriteCString(const char* text) {
  const size_t length = text == nullptr ? 0 : std::strlen(text);
  // A null text writes just the terminating zero.
  return Write(text, static_cast<uint32_t>(length)) + WriteByte(0);
}

uint32_t ByteStream::WriteWString(const std::u16string& text) {
  const auto units = static_cast<uint32_t>(text.size());
  // The prefix counts units; the bytes written are twice that.
  return WriteDword(units) + Write(text.data(), units * static_cast<uint32_t>(sizeof(char16_t)));
}

uint32_t ByteStream::WriteText(const std::string& text) { return WriteString(text); }

uint32_t ByteStream::Seek(uint32_t, uint32_t, uint32_t) { return 0; }
int64_t ByteStream::Tell() { return 0; }

uint64_t ByteStream::Remaining() {
  const int64_t position = Tell();
  const uint64_t size = GetSize();
  // Checked before subtracting: a Tell of -1, or of 120 with a size of 100, gives 0 rather than a
  // wrapped unsigned difference.
  if (position < 0 || static_cast<uint64_t>(position) >= size) return 0;
  return size - static_cast<uint64_t>(position);
}

}  // namespace corvane
