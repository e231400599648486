#pragma once
// The abstract byte stream behind every file: typed little-endian values,
// text lines, length-prefixed and zero-terminated strings, and seeking.
// Derived streams supply Read, Write and the file operations; the base builds
// everything else on them. The order of the virtual operations is a fixed
// contract: new operations go at the end.
#include <cstdint>
#include <string>

namespace corvane {

// Seek's result when the stream has no file or the position is impossible.
constexpr uint32_t SeekFailed = 0xFFFFFFFF;

// Seek origins.
constexpr uint32_t SeekFromStart = 0;
constexpr uint32_t SeekFromCurrent = 1;
constexpr uint32_t SeekFromEnd = 2;

class ByteStream {
 public:
  // An extension point that no stream uses yet; it does nothing.
  virtual void Hook() {}
  virtual ~ByteStream() = default;

  virtual bool Open(const std::string& path, uint32_t mode);
  // Clears the open and end-of-file flags.
  virtual void Close();
  // True when the last read came up short or failed.
  virtual bool IsEOF();
  virtual bool Flush();
  virtual bool IsOpen();
  virtual uint64_t GetSize();

  // Typed reads; a value that was not read whole gives 0.
  virtual uint8_t ReadByte();
  virtual uint16_t ReadWord();
  virtual uint32_t ReadDword();
  virtual uint64_t ReadQword();
  virtual int32_t ReadInt();
  virtual float ReadFloat();
  // Reads up to count bytes into buffer and returns how many arrived.
  virtual uint32_t Read(void* buffer, uint32_t count) = 0;

  // Reads one line without its line end; CR bytes are dropped. False when
  // the stream ended before any character of the line.
  virtual bool ReadLine(std::string& line);
  // Reads one line into a zero-terminated text of at most capacity - 1
  // characters; a byte that finds the text full is lost. Returns true even at
  // the end of the stream (with an empty text): callers check IsEOF. False
  // only when there is no room even for the terminating zero.
  virtual bool ReadLine(char* buffer, uint32_t capacity);
  // A 32-bit length, then that many characters; stops at the end of the
  // stream. Returns the number of characters read.
  virtual uint32_t ReadString(std::string& text);
  virtual std::string ReadString();
  // Characters up to a zero byte, the end of the stream, or capacity - 1 of
  // them; the text is always terminated. Returns the characters stored + 1
  // (0 when capacity is 0 and nothing could be stored).
  virtual uint32_t ReadCString(char* buffer, uint32_t capacity);
  // Second entry for length-prefixed strings, the same as ReadString.
  virtual uint32_t ReadText(std::string& text);
  virtual std::string ReadText();
  // A 32-bit count, then that many 16-bit units; stops at the end of the
  // stream. Returns the number of units read.
  virtual uint32_t ReadWString(std::u16string& text);
  virtual std::u16string ReadWString();

  // Typed writes; each returns the number of bytes written.
  virtual uint32_t WriteByte(uint8_t value);
  virtual uint32_t WriteWord(uint16_t value);
  virtual uint32_t WriteDword(uint32_t value);
  virtual uint32_t WriteQword(uint64_t value);
  virtual uint32_t WriteInt(int32_t value);
  virtual uint32_t WriteFloat(float value);
  virtual uint32_t Write(const void* buffer, uint32_t count);
  // The characters, then CR LF.
  virtual uint32_t WriteLine(const std::string& line);
  virtual uint32_t WriteLine(const char* line);
  // A 32-bit length, then the characters.
  virtual uint32_t WriteString(const std::string& text);
  // The characters, then a zero byte.
  virtual uint32_t WriteCString(const char* text);
  // A 32-bit count of units, then the 16-bit units.
  virtual uint32_t WriteWString(const std::u16string& text);
  // Second entry for length-prefixed strings, the same as WriteString.
  virtual uint32_t WriteText(const std::string& text);

  // Moves to the 64-bit distance (high << 32 | low) from the origin; returns
  // the new position, or SeekFailed.
  virtual uint32_t Seek(uint32_t low, uint32_t high, uint32_t origin);
  // The position of the next byte to read, -1 without a file.
  virtual int64_t Tell();

  // Bytes between Tell and GetSize; 0 when the stream cannot tell. Bounds
  // what the string readers reserve for a length read from the stream.
  uint64_t Remaining();

 protected:
  ByteStream() = default;
  ByteStream(const ByteStream&) = default;
  ByteStream& operator=(const ByteStream&) = default;

  bool isOpen_ = false;
  bool atEnd_ = false;

 private:
  template <typename T>
  T ReadValue();
  template <typename T>
  uint32_t WriteValue(T value);
  uint32_t WriteLineBytes(const char* text, size_t length);
};

}  // namespace corvane
