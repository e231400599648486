#include "text/DiskFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "text/Paths.h"

namespace corvane {

// The open file and what was read ahead of the caller; shared by the copies
// of a DiskFile.
struct DiskFile::SharedState {
  explicit SharedState(int fd) : handle(fd) {}
  ~SharedState() {
    if (handle >= 0) ::close(handle);
  }
  SharedState(const SharedState&) = delete;
  SharedState& operator=(const SharedState&) = delete;

  ByteBuffer buffer;      // bytes read ahead, not yet handed out
  uint64_t position = 0;  // where the descriptor's file offset is
  int handle = -1;
};

namespace {

// The open(2) flags for a mode, -1 for an unknown mode.
int OpenFlagsFor(uint32_t mode) {
  switch (mode) {
    case FILE_READ:
    case FILE_SHAREDREAD:
      return O_RDONLY;
    case FILE_WRITE:
      return O_WRONLY | O_CREAT | O_TRUNC;
    case FILE_READWRITE:
      return O_RDWR;
    case FILE_APPEND:
      return O_WRONLY | O_CREAT;
    default:
      return -1;
  }
}

void CopyBytes(uint8_t* to, const uint8_t* from, uint32_t count) {
  if (count > 0) std::memcpy(to, from, count);
}

}  // namespace

DiskFile::DiskFile() : shared_(std::make_shared<SharedState>(-1)) {}

DiskFile::DiskFile(const std::string& path, uint32_t mode) : DiskFile() { Open(path, mode); }

bool DiskFile::Open(const std::string& path, uint32_t mode) {
  if (IsOpen()) return false;
  const int flags = OpenFlagsFor(mode);
  if (flags < 0) return false;
  // Opened without waiting: a FIFO would otherwise block until someone
  // opened its other end.
  const int fd = ::open(NativePath(path).c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) return false;
  // Only regular files are files here: a directory, a FIFO or a device
  // (/dev/zero never ends) named by a data file is refused.
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  shared_ = std::make_shared<SharedState>(fd);
  mode_ = mode;
  isOpen_ = true;
  if (mode == FILE_APPEND) Seek(0, 0, SeekFromEnd);
  return true;
}

void DiskFile::Close() {
  SharedState& state = *shared_;
  if (state.handle >= 0) {
    ::close(state.handle);
    state.handle = -1;
    state.buffer.Clear();
    state.position = 0;
  }
  isOpen_ = false;
  mode_ = 0;
}

bool DiskFile::Flush() { return IsOpen() && ::fsync(shared_->handle) == 0; }

bool DiskFile::IsOpen() { return shared_->handle >= 0; }

uint64_t DiskFile::GetSize() {
  struct stat status {};
  if (!IsOpen() || ::fstat(shared_->handle, &status) != 0) return 0;
  return static_cast<uint64_t>(status.st_size);
}

uint32_t DiskFile::ReadFromFile(uint8_t* buffer, uint32_t count) {
  uint32_t total = 0;
  while (total < count) {
    const ssize_t got = ::read(shared_->handle, buffer + total, count - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) atEnd_ = true;
    if (got <= 0) break;
    total += static_cast<uint32_t>(got);
  }
  shared_->position += total;
  return total;
}

uint32_t DiskFile::Read(void* buffer, uint32_t count) {
  if (!IsOpen() || mode_ == FILE_WRITE || mode_ == FILE_APPEND) {
    atEnd_ = true;
    return 0;
  }
  atEnd_ = false;
  auto* out = static_cast<uint8_t*>(buffer);
  ByteBuffer& ahead = shared_->buffer;
  if (ahead.GetSize() >= count) {
    CopyBytes(out, ahead.GetData(), count);
    ahead.TruncateFront(count);
    return count;
  }

  // Hand out what was read ahead, then read the rest.
  const uint32_t handed = ahead.GetSize();
  CopyBytes(out, ahead.GetData(), handed);
  ahead.Truncate(0);
  const uint32_t need = count - handed;
  if (need > ReadAhead) {
    const uint32_t got = ReadFromFile(out + handed, need);
    if (got < need) atEnd_ = true;
    return handed + got;
  }

  ahead.Truncate(ReadAhead);
  const uint32_t got = ReadFromFile(ahead.GetData(), ReadAhead);
  ahead.Truncate(got);
  const uint32_t delivered = std::min(got, need);
  CopyBytes(out + handed, ahead.GetData(), delivered);
  ahead.TruncateFront(delivered);
  if (delivered < need) atEnd_ = true;
  return handed + delivered;
}

uint32_t DiskFile::Write(const void* buffer, uint32_t count) {
  if (!IsOpen() || mode_ == FILE_READ || buffer == nullptr) return 0;
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  uint32_t total = 0;
  while (total < count) {
    const ssize_t written = ::write(shared_->handle, bytes + total, count - total);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    total += static_cast<uint32_t>(written);
  }
  shared_->position += total;
  return total;
}

uint32_t DiskFile::Seek(uint32_t low, uint32_t high, uint32_t origin) {
  if (!IsOpen()) return SeekFailed;
  SharedState& state = *shared_;
  const auto logical = static_cast<int64_t>(state.position - state.buffer.GetSize());
  const auto distance = static_cast<int64_t>(static_cast<uint64_t>(high) << 32 | low);
  // Asking where the stream stands keeps the bytes read ahead.
  if (origin == SeekFromCurrent && distance == 0) return static_cast<uint32_t>(logical);

  int64_t base = 0;
  switch (origin) {
    case SeekFromStart:
      break;
    case SeekFromCurrent:
      base = logical;
      break;
    case SeekFromEnd:
      base = static_cast<int64_t>(GetSize());
      break;
    default:
      return SeekFailed;
  }
  // The result reports the position in 32 bits: a position that cannot be
  // told apart from SeekFailed is refused like one before the start.
  int64_t target = 0;
  if (__builtin_add_overflow(base, distance, &target) || target < 0 || target >= SeekFailed) {
    return SeekFailed;
  }
  if (::lseek(state.handle, target, SEEK_SET) < 0) return SeekFailed;
  state.position = static_cast<uint64_t>(target);
  state.buffer.Truncate(0);
  return static_cast<uint32_t>(target);
}

int64_t DiskFile::Tell() {
  if (!IsOpen()) return -1;
  return static_cast<int64_t>(shared_->position - shared_->buffer.GetSize());
}

int DiskFile::GetHandle() { return shared_->handle; }

}  // namespace corvane
