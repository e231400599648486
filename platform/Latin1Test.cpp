#include "platform/Latin1.h"

#include <gtest/gtest.h>

#include <utility>

namespace platform {
namespace {

TEST(Latin1Test, Latin1BecomesUtf8) {
  EXPECT_EQ(Latin1ToUtf8("Gr\xFC\xDF" "e \xA9\x7F"), "Gr\xC3\xBC\xC3\x9F" "e \xC2\xA9\x7F");
  EXPECT_EQ(Latin1ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Latin1Test, Utf8BecomesLatin1DroppingWhatDoesNotFit) {
  struct Case {
    const char* utf8;
    const char* latin1;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"\xC3\xA4\xC3\xBF\xC2\x80", "\xE4\xFF\x80"},
      {"x\xE2\x82\xACy", "xy"},               // euro sign: above 255
      {"\xF0\x9F\x98\x80!", "!"},             // four-byte form
      {"\xC4\x80", ""},                       // 256
      {"\xC1\xA1\xE0\x80\xE4", ""},           // overlong forms
      {"\x80\xBFz\xC3", "z"},                 // stray continuation bytes, cut-off sequence
      {"\xC3(", "("},                         // lead byte without continuation
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToLatin1(c.utf8), c.latin1) << c.utf8;
}

TEST(Latin1Test, WellFormedUtf8IsToldFromLatin1) {
  const std::pair<const char*, bool> cases[] = {
      {"plain ASCII", true},
      {"", true},
      {"Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80", true},
      {"\xC2\x9B" "2J", true},  // a C1 control is well-formed
      {"Gr\xFC\xDF" "e", false},  // ISO-8859-1
      {"\xC3", false},             // cut off
      {"\xC3(", false},
      {"\x80", false},             // stray continuation byte
      {"\xC1\xA1", false},         // overlong
      {"\xE0\x80\xA1", false},
      {"\xED\xA0\x80", false},     // surrogate
      {"\xF4\x90\x80\x80", false}, // above 0x10FFFF
      {"\xF8\x88\x80\x80\x80", false},
  };
  for (const auto& [text, utf8] : cases) EXPECT_EQ(IsUtf8(text), utf8) << text;
}

}  // namespace
}  // namespace platform
