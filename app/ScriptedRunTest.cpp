/*
 * Table-driven checks of the two environment readers. Each case holds the variable at its value,
 * with null for unset, through a ScopedVariable that lives for one loop pass. Each case then
 * compares the parsed optional, and a failure is tagged with the value or "(unset)".
 */
#include "app/ScriptedRun.h"

#include <gtest/gtest.h>

#include "tests/support/ScopedVariable.h"

namespace corvane {
namespace {

using test::ScopedVariable;

TEST(ScriptedRunTest, FrameTimeIsAPositiveFiniteNumber) {
  struct Case {
    const char* value;
    std::optional<double> expected;
  };
  // The " 0.02" case shows that leading spaces are not skipped. "1e999" overflows a double, and
  // "2.5e-2" shows that exponent form is accepted.
  const Case cases[] = {
      {"0.02", 0.02},          {"1", 1.0},
      {"2.5e-2", 0.025},       {nullptr, std::nullopt},
      {"", std::nullopt},      {"0", std::nullopt},
      {"-0.02", std::nullopt}, {"abc", std::nullopt},
      {"0.02s", std::nullopt}, {" 0.02", std::nullopt},
      {"inf", std::nullopt},   {"nan", std::nullopt},
      {"1e999", std::nullopt},
  };
  for (const Case& c : cases) {
    ScopedVariable variable(FrameTimeVariable, c.value);
    EXPECT_EQ(FixedFrameTimeFromEnvironment(), c.expected) << (c.value ? c.value : "(unset)");
  }
}

TEST(ScriptedRunTest, SeedIsAWholeUnsignedNumber) {
  struct Case {
    const char* value;
    std::optional<unsigned> expected;
  };
  // The limits 4294967295 and 4294967296 assume a 32-bit unsigned. "+7" and "0x10" fail because
  // from_chars takes neither a plus sign nor a hex prefix.
  const Case cases[] = {
      {"0", 0u},
      {"12345", 12345u},
      {"4294967295", 4294967295u},
      {nullptr, std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"4294967296", std::nullopt},
      {"+7", std::nullopt},
      {"7x", std::nullopt},
      {"0x10", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const Case& c : cases) {
    ScopedVariable variable(SeedVariable, c.value);
    EXPECT_EQ(SeedFromEnvironment(), c.expected) << (c.value ? c.value : "(unset)");
  }
}

}  // namespace
}  // namespace corvane
