#pragma once
// The buffered file: a ByteStream over an operating-system file that reads
// ahead in blocks of 256 bytes. Copies of a DiskFile share one open file, its
// read-ahead buffer and its position; the last copy to go closes the file.
// Paths may use "\" as well as "/" as separator.
#include <cstdint>
#include <memory>
#include <string>

#include "text/ByteBuffer.h"
#include "text/ByteStream.h"

namespace corvane {

// Open modes. All of them let other programs read the file; FILE_SHAREDREAD
// also lets them write it.
constexpr uint32_t FILE_READ = 1;        // read an existing file
constexpr uint32_t FILE_WRITE = 2;       // write a new or emptied file
constexpr uint32_t FILE_READWRITE = 3;   // read and write an existing file
constexpr uint32_t FILE_APPEND = 4;      // write at the end, creating the file
constexpr uint32_t FILE_SHAREDREAD = 5;  // read an existing file

class DiskFile : public ByteStream {
 public:
  DiskFile();
  DiskFile(const std::string& path, uint32_t mode);
  DiskFile(const DiskFile&) = default;
  DiskFile& operator=(const DiskFile&) = default;
  ~DiskFile() override = default;

  // Fails when this stream (or a copy sharing it) already has a file open,
  // for an unknown mode, when the file cannot be opened in that mode, or
  // when it is no regular file (a directory, FIFO or device; a FIFO is never
  // waited for).
  bool Open(const std::string& path, uint32_t mode) override;
  // Closes the file for every copy sharing it; the end-of-file flag stays.
  void Close() override;
  bool Flush() override;
  bool IsOpen() override;
  uint64_t GetSize() override;
  // Fails (setting the end-of-file flag) without a file and in the write-only
  // modes. Requests larger than the read-ahead go straight to the file.
  uint32_t Read(void* buffer, uint32_t count) override;
  // Writes at the file's own position, behind any bytes read ahead: callers
  // that mix reading and writing seek in between.
  uint32_t Write(const void* buffer, uint32_t count) override;
  // A position before the start of the file, or one of 4 GiB - 1 or more
  // (which the 32-bit result cannot report), fails and changes nothing.
  uint32_t Seek(uint32_t low, uint32_t high, uint32_t origin) override;
  int64_t Tell() override;

  // The file descriptor, -1 without a file.
  virtual int GetHandle();

 private:
  struct SharedState;

  // Reads straight from the file, adding what arrived to the position.
  uint32_t ReadFromFile(uint8_t* buffer, uint32_t count);

  // The size of one buffered read from the file.
  static constexpr uint32_t ReadAhead = 256;

  uint32_t mode_ = 0;  // 0 while closed
  std::shared_ptr<SharedState> shared_;
};

}  // namespace corvane
