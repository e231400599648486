/*
 * Keeps the bytes in one owned array, with size_ bytes in use out of capacity_. Every growth goes
 * through Reallocate, which copies into a fresh zero-filled array, so the room beyond the contents
 * starts as zero. Append grows only to the exact size needed; Reserve and FromHex make room ahead.
 */
#include "text/ByteBuffer.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <utility>

#include "base/Log.h"

namespace corvane {

// Built through Append, so the copy's capacity equals the source's size, and an empty source
// leaves the copy without an array.
ByteBuffer::ByteBuffer(const ByteBuffer& other) { Append(other.GetData(), other.size_); }

ByteBuffer& ByteBuffer::operator=(const ByteBuffer& other) {
  if (this != &other) {
    // The contents are replaced only once the copy of other is complete.
    ByteBuffer copy(other);
    *this = std::move(copy);
  }
  return *this;
}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::move(other.data_)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
  data_ = std::move(other.data_);
  size_ = std::exchange(other.size_, 0);
  capacity_ = std::exchange(other.capacity_, 0);
  return *this;
}

void ByteBuffer::Reallocate(uint32_t capacity) {
  auto array = std::make_unique<uint8_t[]>(capacity);  // zero-filled
  if (size_ > 0) std::memcpy(array.get(), data_.get(), size_);
  data_ = std::move(array);
  capacity_ = capacity;
}

void ByteBuffer::Append(const void* bytes, uint32_t length) {
  if (bytes == nullptr || length == 0) return;
  // Written as a subtraction so the check cannot overflow: with size_ 0xFFFFFFF0, a length of 0x20
  // exceeds the 0xF left, and nothing is appended.
  if (length > std::numeric_limits<uint32_t>::max() - size_) return;
  // size_ never exceeds capacity_, so this does not wrap; with capacity 3 and size 3, appending 2
  // makes an array of exactly 5.
  if (capacity_ - size_ < length) Reallocate(size_ + length);
  std::memcpy(data_.get() + size_, bytes, length);
  size_ += length;
}

void ByteBuffer::Reserve(uint32_t capacity) {
  if (capacity > capacity_) Reallocate(capacity);
}

void ByteBuffer::Truncate(uint32_t newSize) {
  if (newSize > size_) {
    Reserve(newSize);
    // Bytes of an earlier, longer content must not come back.
    std::memset(data_.get() + size_, 0, newSize - size_);
  }
  size_ = newSize;
}

bool ByteBuffer::TruncateFront(uint32_t count) {
  if (count > size_) {
    LogInfo("ByteBuffer::TruncateFront Trying to trunc %d bytes of %d", static_cast<int>(count),
            static_cast<int>(size_));
    return false;
  }
  // memmove because the ranges overlap; dropping every byte skips the move and keeps the capacity.
  if (count < size_) std::memmove(data_.get(), data_.get() + count, size_ - count);
  size_ -= count;
  return true;
}

void ByteBuffer::Clear() {
  data_.reset();
  size_ = 0;
  capacity_ = 0;
}

bool ByteBuffer::FromHex(const std::string& text) {
  if (text.size() % 2 != 0) return false;
  const size_t byteCount = text.size() / 2;
  if (byteCount > std::numeric_limits<uint32_t>::max() - size_) return false;
  // One reservation for all decoded bytes, so each one-byte Append fits without reallocating.
  Reserve(size_ + static_cast<uint32_t>(byteCount));
  for (size_t i = 0; i < text.size(); i += 2) {
    const char* pair = text.data() + i;
    // from_chars takes no sign or prefix, so a pair decodes only when both
    // characters are hexadecimal digits.
    uint8_t value = 0;
    const auto [end, error] = std::from_chars(pair, pair + 2, value, 16);
    if (error != std::errc() || end != pair + 2) return false;
    Append(&value, 1);
  }
  return true;
}

std::string ByteBuffer::ToString() const {
  // An empty buffer may have no array, so the pointer is used only when there are bytes.
  return size_ == 0 ? std::string() : std::string(reinterpret_cast<const char*>(data_.get()), size_);
}

}  // namespace corvane
