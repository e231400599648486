#pragma once
// A growable byte array with 32-bit sizes, used for file read-ahead and for
// raw data read from files. Appending allocates exactly what is needed.
#include <cstdint>
#include <memory>
#include <string>

namespace corvane {

class ByteBuffer {
 public:
  ByteBuffer() = default;
  ByteBuffer(const ByteBuffer& other);
  ByteBuffer& operator=(const ByteBuffer& other);
  ByteBuffer(ByteBuffer&& other) noexcept;
  ByteBuffer& operator=(ByteBuffer&& other) noexcept;
  ~ByteBuffer() = default;

  // Copies length bytes behind the contents; nothing for null bytes or a zero
  // length, nor when the size would no longer fit in 32 bits. A full array is
  // replaced by one of exactly the new size.
  void Append(const void* bytes, uint32_t length);
  // Makes room for at least capacity bytes; the contents stay, and the new
  // bytes beyond them are zero.
  void Reserve(uint32_t capacity);
  // Sets the size. Growing fills the new bytes with zeros; shrinking keeps
  // the array.
  void Truncate(uint32_t newSize);
  // Drops count bytes from the front. Logs and returns false when there are
  // fewer bytes than that.
  bool TruncateFront(uint32_t count);
  // Frees the array.
  void Clear();

  bool IsEmpty() const { return size_ == 0; }
  uint8_t* GetData() { return data_.get(); }
  const uint8_t* GetData() const { return data_.get(); }
  uint32_t GetSize() const { return size_; }
  uint32_t GetCapacity() const { return capacity_; }

  // Appends the bytes written as pairs of hexadecimal digits ("0aFf"). An odd
  // length appends nothing; an invalid digit stops the decoding and keeps the
  // bytes decoded before it. Returns false in both cases.
  bool FromHex(const std::string& text);
  // The bytes in use as a string.
  std::string ToString() const;

 private:
  // Moves the contents into a new array of exactly capacity bytes, the bytes
  // behind the contents zero.
  void Reallocate(uint32_t capacity);

  std::unique_ptr<uint8_t[]> data_;
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;
};

}  // namespace corvane
