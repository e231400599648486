/*
 * Tests ByteBuffer's growth, truncation, copying and hex decoding, two of them as tables of
 * parameterised cases. Each TruncateFront case holds its own ViewerListener, so the log line from
 * removing too many bytes is captured and compared with the expected lines.
 */
#include "text/ByteBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

// One Append, so the buffer's capacity equals the length of bytes.
ByteBuffer Holding(const std::string& bytes) {
  ByteBuffer buffer;
  buffer.Append(bytes.data(), static_cast<uint32_t>(bytes.size()));
  return buffer;
}

TEST(ByteBuffer, AppendAllocatesExactlyWhatIsNeeded) {
  ByteBuffer buffer;
  buffer.Append("abc", 3);
  EXPECT_EQ(buffer.GetCapacity(), 3u);
  buffer.Append("de", 2);
  // The second Append finds the array full and reallocates to exactly 3 + 2 bytes.
  EXPECT_EQ(buffer.GetCapacity(), 5u);
  EXPECT_EQ(buffer.ToString(), "abcde");

  buffer.Append(nullptr, 4);
  buffer.Append("x", 0);
  EXPECT_EQ(buffer.ToString(), "abcde");
}

TEST(ByteBuffer, AppendUsesReservedRoom) {
  ByteBuffer buffer;
  buffer.Reserve(8);
  buffer.Append("ab", 2);
  const uint8_t* array = buffer.GetData();
  buffer.Append("cd", 2);
  // 2 + 2 bytes fit in the reserved 8, so the array is not replaced.
  EXPECT_EQ(buffer.GetData(), array);
  EXPECT_EQ(buffer.GetCapacity(), 8u);
  EXPECT_EQ(buffer.ToString(), "abcd");
}

TEST(ByteBuffer, ReserveKeepsContentsAndSize) {
  ByteBuffer buffer = Holding("xy");
  buffer.Reserve(6);
  EXPECT_EQ(buffer.GetSize(), 2u);
  EXPECT_EQ(buffer.GetCapacity(), 6u);
  // Reads the whole reserved array, past the size, to see that the new room is zero.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.GetData()), 6),
            std::string("xy\0\0\0\0", 6));
  buffer.Reserve(3);  // smaller: nothing changes
  EXPECT_EQ(buffer.GetCapacity(), 6u);
}

TEST(ByteBuffer, TruncateGrowsWithZerosAndShrinksInPlace) {
  ByteBuffer buffer = Holding("abcdef");
  buffer.Truncate(2);
  EXPECT_EQ(buffer.ToString(), "ab");
  EXPECT_EQ(buffer.GetCapacity(), 6u);
  // Growing again within the capacity must not bring back "cdef".
  buffer.Truncate(4);
  EXPECT_EQ(buffer.ToString(), std::string("ab\0\0", 4));
  buffer.Truncate(8);
  EXPECT_EQ(buffer.ToString(), std::string("ab\0\0\0\0\0\0", 8));
}

struct TruncateFrontCase {
  uint32_t count;
  bool result;
  std::string remaining;
  std::vector<std::string> logged;
};

// Gives gtest a short name for each case in its output instead of a dump of the struct's bytes.
void PrintTo(const TruncateFrontCase& c, std::ostream* out) { *out << "count " << c.count; }

class TruncateFrontCases : public testing::TestWithParam<TruncateFrontCase> {
 protected:
  // A fresh listener for every case, so Lines returns only what that case logged.
  test::ViewerListener viewer;
};

TEST_P(TruncateFrontCases, DropsFromTheFront) {
  const TruncateFrontCase& c = GetParam();
  // Without a bound socket no log line could arrive, and comparing the logged lines would prove
  // nothing.
  ASSERT_TRUE(viewer.IsListening());
  ByteBuffer buffer = Holding("abc");
  EXPECT_EQ(buffer.TruncateFront(c.count), c.result);
  EXPECT_EQ(buffer.ToString(), c.remaining);
  EXPECT_EQ(viewer.Lines(), c.logged);
}

// Removing 4 of 3 bytes fails, keeps "abc" and logs one line ending in a newline; removing 3
// empties the buffer, and 0 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, TruncateFrontCases,
    testing::Values(
        TruncateFrontCase{4, false, "abc", {"ByteBuffer::TruncateFront Trying to trunc 4 bytes of 3\n"}},
        TruncateFrontCase{3, true, "", {}}, TruncateFrontCase{1, true, "bc", {}},
        TruncateFrontCase{0, true, "abc", {}}));

TEST(ByteBuffer, ClearFreesTheArray) {
  ByteBuffer buffer = Holding("abc");
  buffer.Clear();
  EXPECT_TRUE(buffer.IsEmpty());
  EXPECT_EQ(buffer.GetCapacity(), 0u);
  EXPECT_EQ(buffer.GetData(), nullptr);
}

TEST(ByteBuffer, CopiesAreIndependent) {
  ByteBuffer original = Holding("abc");
  // Copy construction gives the copy its own array, so changing either side leaves the other
  // alone.
  ByteBuffer copy = original;
  copy.Append("d", 1);
  original.TruncateFront(1);
  EXPECT_EQ(copy.ToString(), "abcd");
  EXPECT_EQ(original.ToString(), "bc");
}

TEST(ByteBuffer, ToStringKeepsZeroBytes) {
  // Built with explicit lengths so that the zero byte inside is part of both strings.
  EXPECT_EQ(Holding(std::string("a\0b", 3)).ToString(), std::string("a\0b", 3));
  EXPECT_EQ(ByteBuffer().ToString(), "");
}

struct HexCase {
  std::string before;
  std::string text;
  bool result;
  std::string after;
};

void PrintTo(const HexCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class FromHexCases : public testing::TestWithParam<HexCase> {};

TEST_P(FromHexCases, Decodes) {
  const HexCase& c = GetParam();
  ByteBuffer buffer = Holding(c.before);
  EXPECT_EQ(buffer.FromHex(c.text), c.result);
  EXPECT_EQ(buffer.ToString(), c.after);
}

// "12zz" keeps the 0x12 decoded before the invalid pair, while "0g12" fails on its first pair and
// appends nothing; "0x" fails because from_chars stops after the 0 without using up the pair.
INSTANTIATE_TEST_SUITE_P(
    Table, FromHexCases,
    testing::Values(HexCase{"", "0aFf", true, "\x0A\xFF"}, HexCase{"", "abc", false, ""},
                    HexCase{"", "0g12", false, ""}, HexCase{"", "12zz", false, "\x12"},
                    HexCase{"", "", true, ""}, HexCase{"\x01", "02", true, "\x01\x02"},
                    // no sign, blank or prefix is a digit
                    HexCase{"", "-1", false, ""}, HexCase{"", "+1", false, ""},
                    HexCase{"", " 1", false, ""}, HexCase{"", "0x", false, ""}));

}  // namespace
}  // namespace corvane
