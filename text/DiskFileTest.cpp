/*
 * Tests DiskFile on real files in a fresh TestDirectory. Reads are compared against Numbered
 * bytes, so a wrong offset shows. FileOffset reads the descriptor's own offset, which tells
 * whether a 256-byte block was read ahead. Parameter tables cover seeks, open modes, line
 * splitting and huge length prefixes. Other tests cover closed streams, copies sharing one
 * descriptor, refused non-regular files, and the little-endian layout the writers produce and the
 * readers take back.
 */
#include "text/DiskFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "text/TestDirectory.h"

namespace corvane {
namespace {

// count bytes, the one at offset i being i % 251: a byte read from the wrong
// offset shows.
std::string Numbered(size_t count) {
  std::string bytes;
  // 251 is below 256, so each value fits a byte. It does not divide 256, so bytes a block apart
  // differ: offset 256 holds 5, offset 0 holds 0.
  for (size_t i = 0; i < count; ++i) bytes.push_back(static_cast<char>(i % 251));
  return bytes;
}

// Where the descriptor really stands, as opposed to what the stream reports.
off_t FileOffset(DiskFile& file) { return ::lseek(file.GetHandle(), 0, SEEK_CUR); }

class DiskFileTest : public testing::Test {
 protected:
  // Every test creates its files in this directory, so a failed creation stops the test.
  void SetUp() override { ASSERT_FALSE(dir.Path().empty()); }

  // Opens a file with the given contents for reading.
  DiskFile Reading(const std::string& contents) {
    DiskFile file(dir.MakeFile("in.bin", contents), FILE_READ);
    EXPECT_TRUE(file.IsOpen());
    // The returned copy shares the descriptor, so the local's destruction does not close it.
    return file;
  }

  test::TestDirectory dir;
};

TEST_F(DiskFileTest, LargeReadGoesStraightToTheFile) {
  const std::string numbered = Numbered(1000);
  DiskFile file = Reading(numbered);
  std::string out(300, '\0');
  // 300 exceeds the 256-byte read-ahead, so Read fills `out` straight from the descriptor. That is
  // why the offset then equals Tell.
  EXPECT_EQ(file.Read(out.data(), 300), 300u);
  EXPECT_EQ(out, numbered.substr(0, 300));
  EXPECT_EQ(file.Tell(), 300);
  EXPECT_EQ(FileOffset(file), 300);  // nothing was read ahead
  EXPECT_FALSE(file.IsEOF());
}

TEST_F(DiskFileTest, SmallReadTakesOneBlockAhead) {
  const std::string numbered = Numbered(1000);
  DiskFile file = Reading(numbered);
  std::string out(10, '\0');
  EXPECT_EQ(file.Read(out.data(), 10), 10u);
  EXPECT_EQ(out, numbered.substr(0, 10));
  EXPECT_EQ(file.Tell(), 10);
  // 10 fits in one block: 256 bytes are read and 246 stay ahead.
  EXPECT_EQ(FileOffset(file), 256);

  // The rest of the block, then the next block for the 254 bytes missing.
  std::string more(500, '\0');
  // 246 bytes come from the buffer. The missing 254 are no more than 256, so bytes 256 to 511 are
  // read as a block, 254 are handed out and 2 stay ahead.
  EXPECT_EQ(file.Read(more.data(), 500), 500u);
  EXPECT_EQ(more, numbered.substr(10, 500));
  EXPECT_EQ(file.Tell(), 510);
  EXPECT_EQ(FileOffset(file), 512);

  // The 2 bytes left, then 398 straight from the file.
  EXPECT_EQ(file.Read(more.data(), 400), 400u);
  EXPECT_EQ(more.substr(0, 400), numbered.substr(510, 400));
  EXPECT_EQ(file.Tell(), 910);
  // After 2 buffered bytes, 398 exceed the read-ahead and go straight to the file, so offset and
  // Tell agree at 910.
  EXPECT_EQ(FileOffset(file), 910);
}

TEST_F(DiskFileTest, ShortReadsSetTheEndFlagUntilTheNextRead) {
  DiskFile file = Reading(Numbered(20));
  char out[32];
  EXPECT_EQ(file.Read(out, 10), 10u);
  // All 20 bytes were read ahead with the first call. The remaining 10 are handed out, and the
  // block read for the 5 missing bytes returns 0, which sets the flag.
  EXPECT_EQ(file.Read(out, 15), 10u);
  EXPECT_TRUE(file.IsEOF());
  // Seeking drops the read-ahead and moves the descriptor back to 0.
  file.Seek(0, 0, SeekFromStart);
  // Each Read clears the flag first, so a full read leaves it clear.
  EXPECT_EQ(file.Read(out, 5), 5u);
  EXPECT_FALSE(file.IsEOF());

  // 15 bytes are buffered. The missing 285 exceed 256, so they are read directly and the read
  // returns 0.
  EXPECT_EQ(file.Read(out, 300), 15u);  // direct read, short
  EXPECT_TRUE(file.IsEOF());
}

TEST_F(DiskFileTest, AskingThePositionKeepsTheReadAhead) {
  const std::string numbered = Numbered(1000);
  DiskFile file = Reading(numbered);
  char out[10];
  file.Read(out, 10);
  // The zero-distance early return keeps the buffer, so the descriptor stays at 256.
  EXPECT_EQ(file.Seek(0, 0, SeekFromCurrent), 10u);
  EXPECT_EQ(FileOffset(file), 256);
  EXPECT_EQ(file.Tell(), 10);
}

TEST_F(DiskFileTest, SeekFromCurrentCountsFromTheLogicalPosition) {
  const std::string numbered = Numbered(1000);
  DiskFile file = Reading(numbered);
  char out[10];
  file.Read(out, 10);
  // The logical position is 256 read minus 246 ahead, which is 10. 10 + 5 gives 15, and the buffer
  // is dropped.
  EXPECT_EQ(file.Seek(5, 0, SeekFromCurrent), 15u);
  EXPECT_EQ(file.Tell(), 15);
  EXPECT_EQ(file.ReadByte(), static_cast<uint8_t>(numbered[15]));
}

// One Seek call with its expected result and the Tell that follows it.
struct SeekCase {
  uint32_t low;
  uint32_t high;
  uint32_t origin;
  uint32_t result;
  int64_t tell;  // afterwards
};

// gtest prints failing parameters with this.
void PrintTo(const SeekCase& c, std::ostream* out) {
  *out << "distance " << c.high << ":" << c.low << " origin " << c.origin;
}

class SeekCases : public DiskFileTest, public testing::WithParamInterface<SeekCase> {};

// Every case starts 40 bytes into a 100-byte file, with bytes read ahead.
TEST_P(SeekCases, MovesOrFailsWithoutChange) {
  // Reading 40 bytes pulls all 100 bytes into the read-ahead, leaving 60 buffered.
  const SeekCase& c = GetParam();
  const std::string numbered = Numbered(100);
  DiskFile file = Reading(numbered);
  char out[40];
  ASSERT_EQ(file.Read(out, 40), 40u);
  EXPECT_EQ(file.Seek(c.low, c.high, c.origin), c.result);
  EXPECT_EQ(file.Tell(), c.tell);
  const uint8_t next = file.ReadByte();
  // At 100 or beyond nothing is left, so ReadByte sets the end flag.
  if (c.tell < 100) {
    EXPECT_EQ(next, static_cast<uint8_t>(numbered[c.tell]));
  } else {
    EXPECT_TRUE(file.IsEOF());
  }
}

// The low word of -n. With a high word of 0xFFFFFFFF the 64-bit distance is -n: Minus(10) is
// 0xFFFFFFF6, a distance of -10.
constexpr uint32_t Minus(uint32_t n) { return 0u - n; }

// Seeks past the end succeed, as lseek allows them. Traces of the failures: 40 - 41, 0 - 1 and 100
// - 101 give -1. A high word of 0x80000000 is the most negative distance. 0x7FFFFFFF:0xFFFFFFFF
// added to 40 overflows. 0xFFFFFFFF equals SeekFailed, and 1:0 is 4 GiB. 0xFFFFFFFE is the largest
// position reported. Origin 3 is none of the three.
INSTANTIATE_TEST_SUITE_P(
    Table, SeekCases,
    testing::Values(SeekCase{10, 0, SeekFromStart, 10, 10}, SeekCase{0, 0, SeekFromStart, 0, 0},
                    SeekCase{Minus(10), 0xFFFFFFFF, SeekFromCurrent, 30, 30},
                    SeekCase{Minus(10), 0xFFFFFFFF, SeekFromEnd, 90, 90},
                    SeekCase{0, 0, SeekFromEnd, 100, 100}, SeekCase{200, 0, SeekFromStart, 200, 200},
                    // before the start, beyond what 32 bits report, or an unknown origin:
                    // nothing changes
                    SeekCase{Minus(41), 0xFFFFFFFF, SeekFromCurrent, SeekFailed, 40},
                    SeekCase{Minus(1), 0xFFFFFFFF, SeekFromStart, SeekFailed, 40},
                    SeekCase{Minus(101), 0xFFFFFFFF, SeekFromEnd, SeekFailed, 40},
                    SeekCase{0, 0x80000000, SeekFromCurrent, SeekFailed, 40},
                    SeekCase{0xFFFFFFFF, 0x7FFFFFFF, SeekFromCurrent, SeekFailed, 40},
                    SeekCase{0xFFFFFFFF, 0, SeekFromStart, SeekFailed, 40},
                    SeekCase{0, 1, SeekFromStart, SeekFailed, 40},
                    SeekCase{0xFFFFFFFE, 0, SeekFromStart, 0xFFFFFFFE, 0xFFFFFFFE},
                    SeekCase{5, 0, 3, SeekFailed, 40}));

// A default DiskFile holds handle -1. Every method checks IsOpen first, and Read also sets the end
// flag.
TEST_F(DiskFileTest, ClosedStreamRefusesEverything) {
  DiskFile file;
  char out[4];
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Seek(0, 0, SeekFromStart), SeekFailed);
  EXPECT_EQ(file.Tell(), -1);
  EXPECT_EQ(file.Read(out, 4), 0u);
  EXPECT_TRUE(file.IsEOF());
  EXPECT_EQ(file.Write("ab", 2), 0u);
  EXPECT_FALSE(file.Flush());
  EXPECT_EQ(file.GetSize(), 0u);
  EXPECT_EQ(file.GetHandle(), -1);
}

TEST_F(DiskFileTest, CloseKeepsTheEndFlag) {
  DiskFile file = Reading("a");
  // Two bytes are asked of a one-byte file, so the read is short.
  file.ReadWord();
  ASSERT_TRUE(file.IsEOF());
  file.Close();
  EXPECT_FALSE(file.IsOpen());
  EXPECT_TRUE(file.IsEOF());
  EXPECT_EQ(file.Tell(), -1);
}

// Open refuses while a file is open, so the first file and its position stay.
TEST_F(DiskFileTest, OpeningAnOpenStreamKeepsTheOldFile) {
  DiskFile file = Reading("A");
  EXPECT_FALSE(file.Open(dir.MakeFile("other.bin", "B"), FILE_READ));
  EXPECT_TRUE(file.IsOpen());
  EXPECT_EQ(file.ReadByte(), 'A');
}

// name becomes the test name through the lambda in the instantiation.
struct OpenCase {
  const char* name;
  bool exists;
  uint32_t mode;
  bool opens;
};

class OpenCases : public DiskFileTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpenCases, OpensAsTheModeSays) {
  const OpenCase& c = GetParam();
  if (c.exists) dir.MakeFile("file.bin", "abc");
  DiskFile file;
  EXPECT_EQ(file.Open(dir.PathOf("file.bin"), c.mode), c.opens);
  EXPECT_EQ(file.IsOpen(), c.opens);
}

// Only FILE_WRITE and FILE_APPEND carry O_CREAT, so only they create a missing file. Modes 0 and 6
// have no flags at all.
INSTANTIATE_TEST_SUITE_P(Table, OpenCases,
                         testing::Values(OpenCase{"read", true, FILE_READ, true},
                                         OpenCase{"readMissing", false, FILE_READ, false},
                                         OpenCase{"write", true, FILE_WRITE, true},
                                         OpenCase{"writeMissing", false, FILE_WRITE, true},
                                         OpenCase{"readWrite", true, FILE_READWRITE, true},
                                         OpenCase{"readWriteMissing", false, FILE_READWRITE, false},
                                         OpenCase{"appendMissing", false, FILE_APPEND, true},
                                         OpenCase{"sharedRead", true, FILE_SHAREDREAD, true},
                                         OpenCase{"sharedReadMissing", false, FILE_SHAREDREAD, false},
                                         OpenCase{"modeZero", true, 0, false},
                                         OpenCase{"modeSix", true, 6, false}),
                         [](const testing::TestParamInfo<OpenCase>& info) { return info.param.name; });

TEST_F(DiskFileTest, DirectoriesAreNoFiles) {
  dir.MakeDirectory("sub");
  DiskFile file;
  // Opening read-only succeeds, but fstat shows a directory, so the file is closed again.
  EXPECT_FALSE(file.Open(dir.PathOf("sub"), FILE_READ));
  // open itself refuses to write a directory.
  EXPECT_FALSE(file.Open(dir.PathOf("sub"), FILE_WRITE));
}

// A data file may name anything: a FIFO (which would wait for a writer for
// ever) or a device such as /dev/zero (which never ends) is refused at once.
TEST_F(DiskFileTest, FifosAndDevicesAreNoFiles) {
  const std::string fifo = dir.PathOf("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // With O_NONBLOCK, a FIFO opened for reading does not wait, and fstat then refuses it. Opened
  // for writing with no reader, it fails at once.
  for (const std::string& path : {fifo, std::string("/dev/zero"), std::string("/dev/null")}) {
    for (uint32_t mode : {FILE_READ, FILE_SHAREDREAD, FILE_WRITE}) {
      DiskFile file;
      EXPECT_FALSE(file.Open(path, mode)) << path << " mode " << mode;
    }
  }
}

TEST_F(DiskFileTest, BackslashesSeparateDirectories) {
  dir.MakeFile("sub/file.txt", "x");
  // The path mixes separators. Both are turned into "/" before open.
  DiskFile file(dir.Path() + "\\sub\\file.txt", FILE_READ);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(file.ReadByte(), 'x');
}

TEST_F(DiskFileTest, WriteModeTruncatesAndCannotRead) {
  const std::string path = dir.MakeFile("out.bin", "old contents");
  DiskFile file(path, FILE_WRITE);
  // O_TRUNC empties the file when it is opened, and Read is refused in this mode.
  EXPECT_EQ(file.GetSize(), 0u);
  char out[4];
  EXPECT_EQ(file.Read(out, 4), 0u);
  EXPECT_TRUE(file.IsEOF());
  EXPECT_EQ(file.Write("new", 3), 3u);
  file.Close();
  EXPECT_EQ(dir.Contents("out.bin"), "new");
}

TEST_F(DiskFileTest, ReadModeCannotWrite) {
  DiskFile file = Reading("abc");
  // Write refuses FILE_READ before touching the descriptor.
  EXPECT_EQ(file.Write("x", 1), 0u);
  EXPECT_EQ(dir.Contents("in.bin"), "abc");
}

TEST_F(DiskFileTest, AppendWritesBehindTheContents) {
  const std::string path = dir.MakeFile("log.txt", "abc");
  DiskFile file(path, FILE_APPEND);
  // Open seeks to the end for FILE_APPEND, so Tell starts at the old size.
  EXPECT_EQ(file.Tell(), 3);
  EXPECT_EQ(file.Write("de", 2), 2u);
  char out[2];
  // Reads are refused in append mode even after writing.
  EXPECT_EQ(file.Read(out, 2), 0u);
  EXPECT_TRUE(file.IsEOF());
  file.Close();
  EXPECT_EQ(dir.Contents("log.txt"), "abcde");
}

TEST_F(DiskFileTest, ReadWriteWritesWhereItSeeks) {
  const std::string path = dir.MakeFile("rw.bin", "abcdef");
  DiskFile file(path, FILE_READWRITE);
  char out[6];
  ASSERT_EQ(file.Read(out, 2), 2u);
  // Read(2) buffered all 6 bytes and left the descriptor at 6. Seeking drops them and puts the
  // descriptor at 2; without it "XY" would land at offset 6.
  EXPECT_EQ(file.Seek(2, 0, SeekFromStart), 2u);
  EXPECT_EQ(file.Write("XY", 2), 2u);
  EXPECT_EQ(file.Tell(), 4);
  file.Seek(0, 0, SeekFromStart);
  ASSERT_EQ(file.Read(out, 6), 6u);
  EXPECT_EQ(std::string(out, 6), "abXYef");
  // Flush is fsync on the descriptor.
  EXPECT_TRUE(file.Flush());
}

TEST_F(DiskFileTest, CopiesShareTheFileAndTheLastOneCloses) {
  const std::string numbered = Numbered(100);
  int handle = -1;
  {
    DiskFile second;
    {
      DiskFile first = Reading(numbered);
      handle = first.GetHandle();
      second = first;
      // first's read pulls the 100 bytes into the shared buffer, so second's byte comes from there
      // and both see position 2.
      EXPECT_EQ(first.ReadByte(), numbered[0]);
      EXPECT_EQ(second.ReadByte(), numbered[1]);
      EXPECT_EQ(first.Tell(), 2);
    }
    EXPECT_TRUE(second.IsOpen());
    EXPECT_EQ(second.ReadByte(), numbered[2]);
    // second still holds the shared state, so the descriptor stays valid after first is gone.
    EXPECT_NE(::fcntl(handle, F_GETFD), -1);
  }
  // The last copy's destruction closed it.
  EXPECT_EQ(::fcntl(handle, F_GETFD), -1);
  EXPECT_EQ(errno, EBADF);
}

TEST_F(DiskFileTest, ClosingOneCopyClosesTheOthers) {
  DiskFile first = Reading("abc");
  DiskFile second(first);
  // Close acts on the shared state, so every copy sees handle -1.
  second.Close();
  EXPECT_FALSE(first.IsOpen());
  EXPECT_EQ(first.Tell(), -1);
  // The copy that was closed may open a new file; the other stays closed.
  EXPECT_TRUE(second.Open(dir.MakeFile("new.bin", "n"), FILE_READ));
  // Open gave second a new shared state, and first keeps the old, closed one.
  EXPECT_FALSE(first.IsOpen());
  EXPECT_EQ(second.ReadByte(), 'n');
}

struct LinesCase {
  std::string contents;
  std::vector<std::string> lines;
};

class ReadLineCases : public DiskFileTest, public testing::WithParamInterface<LinesCase> {};

TEST_P(ReadLineCases, SplitsAtLineFeeds) {
  DiskFile file = Reading(GetParam().contents);
  std::vector<std::string> lines;
  std::string line;
  while (file.ReadLine(line)) lines.push_back(line);
  EXPECT_EQ(lines, GetParam().lines);
  // At the end ReadLine fails and empties the string.
  EXPECT_FALSE(file.ReadLine(line));
  EXPECT_EQ(line, "");
}

// Carriage returns are dropped wherever they stand, and a lone "\r" at the end gives no line. 600
// bytes span three read-ahead blocks.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadLineCases,
    testing::Values(LinesCase{"ab\r\ncd", {"ab", "cd"}}, LinesCase{"x", {"x"}},
                    LinesCase{"a\n\nb\n", {"a", "", "b"}}, LinesCase{"", {}},
                    LinesCase{"a\rb\r\n\r", {"ab"}}, LinesCase{std::string(600, 'z'), {std::string(600, 'z')}}));

TEST_F(DiskFileTest, ReadLineIntoASmallBufferLosesTheByteThatDoesNotFit) {
  DiskFile file = Reading("abcdef\r\nxy");
  char text[4] = "???";
  struct Step {
    const char* text;
    bool atEnd;
  };
  // "abc", then 'd' is lost; "ef" ends at the line feed; "xy" at the end.
  for (const Step step : {Step{"abc", false}, Step{"ef", false}, Step{"xy", true}, Step{"", true}}) {
    // Into a buffer, ReadLine succeeds whenever capacity is above 0, even at the end, where it
    // stores "".
    EXPECT_TRUE(file.ReadLine(text, sizeof text));
    EXPECT_STREQ(text, step.text);
    EXPECT_EQ(file.IsEOF(), step.atEnd);
  }
}

TEST_F(DiskFileTest, ReadLineNeedsRoomForTheTerminator) {
  DiskFile file = Reading("ab");
  char text[2] = {'?', '?'};
  // Capacity 0 fails before reading, and the buffer is left untouched.
  EXPECT_FALSE(file.ReadLine(text, 0));
  EXPECT_EQ(text[0], '?');
  // Capacity 1 leaves room only for the terminator.
  EXPECT_TRUE(file.ReadLine(text, 1));  // takes 'a', stores nothing
  EXPECT_STREQ(text, "");
  EXPECT_EQ(file.ReadByte(), 'b');
}

TEST_F(DiskFileTest, ReadCStringStopsAtZeroEndOrCapacity) {
  DiskFile file = Reading(std::string("abcdef\0gh", 9));
  char text[10];
  // The count includes the terminator: "abc" plus '\0' fills the 4 bytes.
  EXPECT_EQ(file.ReadCString(text, 4), 4u);
  EXPECT_STREQ(text, "abc");
  EXPECT_EQ(file.ReadCString(text, sizeof text), 4u);
  EXPECT_STREQ(text, "def");
  EXPECT_EQ(file.ReadCString(text, sizeof text), 3u);
  EXPECT_STREQ(text, "gh");
  EXPECT_TRUE(file.IsEOF());
  // Capacity 0 reads nothing.
  EXPECT_EQ(file.ReadCString(text, 0), 0u);
}

TEST_F(DiskFileTest, WritersLayOutLittleEndianValues) {
  DiskFile file(dir.PathOf("out.bin"), FILE_WRITE);
  // WriteString writes a 4-byte length and then the bytes: 4 + 2 = 6. WriteCString adds the zero.
  // WriteWString writes the length and 2 bytes per unit: 4 + 4 = 8. WriteLine adds "\r\n".
  EXPECT_EQ(file.WriteString("hi"), 6u);
  EXPECT_EQ(file.WriteCString(""), 1u);
  EXPECT_EQ(file.WriteCString("ok"), 3u);
  EXPECT_EQ(file.WriteWString(u"A\u00E4"), 8u);
  EXPECT_EQ(file.WriteLine(std::string("x")), 3u);
  EXPECT_EQ(file.WriteLine(""), 2u);
  EXPECT_EQ(file.WriteDword(0x11223344), 4u);
  EXPECT_EQ(file.WriteWord(0x5566), 2u);
  // 1.0f is 0x3F800000, laid out low byte first.
  EXPECT_EQ(file.WriteFloat(1.0f), 4u);
  file.Close();
  static const char expected[] =
      "\x02\0\0\0hi"
      "\0"
      "ok\0"
      "\x02\0\0\0A\0\xE4\0"
      "x\r\n"
      "\r\n"
      "\x44\x33\x22\x11"
      "\x66\x55"
      "\x00\x00\x80\x3F";
  // sizeof - 1 drops the literal's own terminator.
  EXPECT_EQ(dir.Contents("out.bin"), std::string(expected, sizeof expected - 1));
}

TEST_F(DiskFileTest, ReadersReadWhatTheWritersWrote) {
  {
    DiskFile out(dir.PathOf("data.bin"), FILE_WRITE);
    out.WriteString("hello");
    out.WriteText("second");
    out.WriteCString("zero");
    out.WriteWString(u"wide\u00E4");
    out.WriteByte(0xAB);
    out.WriteWord(0xBEEF);
    out.WriteDword(0xDEADBEEF);
    out.WriteQword(0x0123456789ABCDEFull);
    out.WriteInt(-5);
    out.WriteFloat(-2.5f);
    out.WriteLine(std::string("line"));
    out.WriteString("");
  }
  DiskFile in(dir.PathOf("data.bin"), FILE_READ);
  ASSERT_TRUE(in.IsOpen());
  EXPECT_EQ(in.ReadString(), "hello");
  std::string second;
  EXPECT_EQ(in.ReadText(second), 6u);
  EXPECT_EQ(second, "second");
  char text[16];
  EXPECT_EQ(in.ReadCString(text, sizeof text), 5u);
  EXPECT_STREQ(text, "zero");
  EXPECT_EQ(in.ReadWString(), u"wide\u00E4");
  EXPECT_EQ(in.ReadByte(), 0xAB);
  EXPECT_EQ(in.ReadWord(), 0xBEEF);
  EXPECT_EQ(in.ReadDword(), 0xDEADBEEFu);
  EXPECT_EQ(in.ReadQword(), 0x0123456789ABCDEFull);
  EXPECT_EQ(in.ReadInt(), -5);
  EXPECT_EQ(in.ReadFloat(), -2.5f);
  std::string line;
  EXPECT_TRUE(in.ReadLine(line));
  EXPECT_EQ(line, "line");
  std::string empty = "not empty";
  // A zero length prefix reads fully, so the string is cleared and the end flag stays clear until
  // the next read.
  EXPECT_EQ(in.ReadString(empty), 0u);
  EXPECT_EQ(empty, "");
  EXPECT_FALSE(in.IsEOF());
  EXPECT_EQ(in.ReadDword(), 0u);
  EXPECT_TRUE(in.IsEOF());
}

TEST_F(DiskFileTest, TypedReadsGiveZeroWhenCutShort) {
  DiskFile file = Reading("\x01\x02\x03");
  // Three bytes cannot make a Dword, so 0 comes back even though bytes were there.
  EXPECT_EQ(file.ReadDword(), 0u);
  EXPECT_TRUE(file.IsEOF());
  file.Seek(1, 0, SeekFromStart);
  // The bytes are little-endian: 0x02 and then 0x03 give 0x0302.
  EXPECT_EQ(file.ReadWord(), 0x0302);
  EXPECT_EQ(file.ReadFloat(), 0.0f);
}

// A length prefix far beyond the file must not reserve that much memory: the
// string holds what is there and its reservation stays near that size.
class HugePrefixCases : public DiskFileTest, public testing::WithParamInterface<uint32_t> {};

TEST_P(HugePrefixCases, ReadStringReturnsWhatIsThere) {
  const uint32_t length = GetParam();
  std::string contents(reinterpret_cast<const char*>(&length), 4);
  DiskFile file = Reading(contents + "abc");
  std::string text;
  // The prefix claims far more than the 3 bytes that follow. ReadString returns those 3, and its
  // capacity stays small.
  EXPECT_EQ(file.ReadString(text), 3u);
  EXPECT_EQ(text, "abc");
  EXPECT_LT(text.capacity(), 64u);
  EXPECT_TRUE(file.IsEOF());
}

TEST_P(HugePrefixCases, ReadWStringReturnsWhatIsThere) {
  const uint32_t length = GetParam();
  std::string contents(reinterpret_cast<const char*>(&length), 4);
  DiskFile file = Reading(contents + std::string("a\0b\0c", 5));
  std::u16string text;
  EXPECT_EQ(file.ReadWString(text), 2u);  // the odd byte is no unit
  EXPECT_EQ(text, u"ab");
  EXPECT_LT(text.capacity(), 64u);
  EXPECT_TRUE(file.IsEOF());
}

// Both lengths far exceed the file, one of them the largest uint32_t.
INSTANTIATE_TEST_SUITE_P(Table, HugePrefixCases, testing::Values(1000000000u, 0xFFFFFFFFu));

}  // namespace
}  // namespace corvane
