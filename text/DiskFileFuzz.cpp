// Fuzzes DiskFile's readers over a file holding the input, with the sequence
// of reads and seeks also taken from the input.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "text/DiskFile.h"

namespace {

using corvane::DiskFile;

// One scratch file per process, removed at exit. The path is never
// destroyed: the exit handler still needs it after static destruction.
const std::string& ScratchPath() {
  // The string is created on the heap and never freed, so the atexit handler below can still read
  // it.
  static const std::string* const path = [] {
    auto* name = new std::string((std::filesystem::temp_directory_path() / "diskfile-fuzz-XXXXXX").string());
    // mkstemp fills in the XXXXXX of name's own buffer, so name holds the created file's path.
    // Only the name is needed, so the descriptor is closed at once.
    const int fd = ::mkstemp(name->data());
    if (fd < 0) std::abort();
    ::close(fd);
    // The lambda runs once, because a function-local static is initialised once, so the handler is
    // registered a single time.
    std::atexit([] { ::unlink(ScratchPath().c_str()); });
    return name;
  }();
  return *path;
}

void Check(bool condition) {
  // The trap makes the fuzzer report the failed check as a crash.
  if (!condition) __builtin_trap();
}

// Text buffers of exactly the capacity given, so that writing past it shows.
void ReadLineIntoBuffer(DiskFile& file, uint32_t capacity) {
  // The vector has exactly capacity bytes, so a sanitizer catches any write beyond them.
  std::vector<char> buffer(capacity);
  const bool read = file.ReadLine(buffer.data(), capacity);
  // With capacity 0 the read must fail. With any other capacity it succeeds, even at the end of
  // the file, and leaves a terminator inside the buffer.
  Check(read == (capacity > 0));
  if (read) Check(std::memchr(buffer.data(), 0, capacity) != nullptr);
}

void ReadCStringIntoBuffer(DiskFile& file, uint32_t capacity) {
  std::vector<char> buffer(capacity);
  const uint32_t count = file.ReadCString(buffer.data(), capacity);
  Check(count <= capacity);
  // The count includes the terminator: reading "ab" gives 3, with buffer[2] == '\0' and strlen 2.
  if (count > 0) Check(buffer[count - 1] == '\0' && std::strlen(buffer.data()) == count - 1);
}

void TypedRead(DiskFile& file, int which) {
  switch (which) {
    case 0: file.ReadByte(); break;
    case 1: file.ReadWord(); break;
    case 2: file.ReadDword(); break;
    case 3: file.ReadQword(); break;
    case 4: file.ReadInt(); break;
    default: file.ReadFloat(); break;
  }
}

void SeekSomewhere(DiskFile& file, FuzzedDataProvider& input) {
  const uint32_t low = input.ConsumeIntegral<uint32_t>();
  // With a high word of 0xFFFFFFFF the distance is negative, which tests seeks before the start.
  const uint32_t high = input.PickValueInArray<uint32_t>({0, 0xFFFFFFFF, input.ConsumeIntegral<uint32_t>()});
  const uint32_t origin = input.ConsumeIntegralInRange<uint32_t>(0, 3);
  const int64_t before = file.Tell();
  const uint32_t result = file.Seek(low, high, origin);
  const int64_t after = file.Tell();
  Check(after >= 0);
  // A failed seek must leave the position as it was. A successful one must report the new Tell in
  // 32 bits.
  if (result == corvane::SeekFailed) {
    Check(after == before);
  } else {
    Check(static_cast<uint32_t>(after) == result);
  }
}

void ReadBlock(DiskFile& file, uint32_t count) {
  std::vector<uint8_t> buffer(count);
  const int64_t before = file.Tell();
  const uint32_t read = file.Read(buffer.data(), count);
  Check(read <= count);
  // The position moves by exactly the bytes returned, and the end flag is set only for a short
  // read.
  Check(file.Tell() == before + read);
  Check(file.IsEOF() == (read < count));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    DiskFile out(ScratchPath(), corvane::FILE_WRITE);
    // FILE_WRITE truncates the scratch file. The block's end closes `out` before the file is
    // opened for reading.
    Check(out.Write(data, static_cast<uint32_t>(size)) == size);
  }
  DiskFile file(ScratchPath(), corvane::FILE_READ);
  Check(file.IsOpen() && file.GetSize() == size);

  FuzzedDataProvider input(data, size);
  // At most 64 steps are taken, and fewer when the input runs out.
  for (int step = 0; step < 64 && input.remaining_bytes() > 0; ++step) {
    switch (input.ConsumeIntegralInRange<int>(0, 9)) {
      case 0: {
        std::string line;
        file.ReadLine(line);
        Check(line.find_first_of("\r\n") == std::string::npos);
        break;
      }
      case 1: ReadLineIntoBuffer(file, input.ConsumeIntegralInRange<uint32_t>(0, 64)); break;
      case 2: Check(file.ReadString().size() <= size); break;
      case 3: ReadCStringIntoBuffer(file, input.ConsumeIntegralInRange<uint32_t>(0, 64)); break;
      // Each unit of the wide string takes two bytes of the file.
      case 4: Check(file.ReadWString().size() * 2 <= size); break;
      case 5: Check(file.ReadText().size() <= size); break;
      case 6: TypedRead(file, input.ConsumeIntegralInRange<int>(0, 5)); break;
      case 7: SeekSomewhere(file, input); break;
      // A zero-distance seek from the current position only reports where the stream stands, and
      // that must equal Tell.
      case 8: Check(file.Seek(0, 0, corvane::SeekFromCurrent) == static_cast<uint32_t>(file.Tell())); break;
      default: ReadBlock(file, input.ConsumeIntegralInRange<uint32_t>(0, 1024)); break;
    }
  }
  return 0;
}
