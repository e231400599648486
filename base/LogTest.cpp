/*
 * Tests the module's log functions against a viewer listener that collects the lines it receives,
 * and against captured standard error. Each test may change the module-wide flags, so the fixture
 * restores the defaults afterwards. Parameterised suites cover the combinations of level bits and
 * the cutting of long warning and error messages.
 */
#include "base/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ScopedVariable.h"
#include "tests/support/ViewerListener.h"

namespace corvane {
namespace {

using Strings = std::vector<std::string>;

class LogTest : public ::testing::Test {
 protected:
  // ModuleLogSettings is one static object per module, so a test that left its flags changed would
  // silence levels in every test run after it.
  ~LogTest() override { ModuleLogSettings().flags = log_flags::Default; }
};

// Warnings 1, Errors 2 and Info 8 or-ed together give 11.
TEST_F(LogTest, DefaultFlagsAre11) { EXPECT_EQ(ModuleLogSettings().flags, 11); }

struct LevelCase {
  int flags;
  bool info, warning, error;
  Strings lines;
};
void PrintTo(const LevelCase& c, std::ostream* out) { *out << "flags " << c.flags; }

class LogLevelTest : public LogTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LogLevelTest, SendsTheEnabledLevelsWithTheirPrefixes) {
  test::ViewerListener viewer;
  ModuleLogSettings().flags = GetParam().flags;
  EXPECT_EQ(LogInfo("info %d", 1), GetParam().info);
  EXPECT_EQ(LogWarning("warning %s", "two"), GetParam().warning);
  EXPECT_EQ(LogError("error %c", '3'), GetParam().error);
  EXPECT_EQ(viewer.Lines(), GetParam().lines);
}

// Each case gives the flags, which calls should report delivery, and the lines the viewer should
// hold. The value 4 sets no defined level bit, so, like 0, it sends nothing and every call returns
// false.
INSTANTIATE_TEST_SUITE_P(
    Flags, LogLevelTest,
    ::testing::Values(LevelCase{11, true, true, true, {"info 1\n", "[Warning]warning two\n", "[Error]error 3\n"}},
                      LevelCase{2, false, false, true, {"[Error]error 3\n"}},
                      LevelCase{1, false, true, false, {"[Warning]warning two\n"}},
                      LevelCase{8, true, false, false, {"info 1\n"}},
                      LevelCase{4, false, false, false, {}},
                      LevelCase{0, false, false, false, {}}));

// Warnings and errors are seen without a viewer too: on standard error, one
// line each, control characters shown escaped.
TEST_F(LogTest, WarningsAndErrorsGoToStandardError) {
  ::testing::internal::CaptureStderr();
  // Info has no standard-error label, so only the warning and the error appear. The line break,
  // escape and bell bytes come out as \x0A, \x1B and \x07, while the printable characters between
  // them stay. The last error is dropped because the flags now leave only Info on.
  LogInfo("info");
  LogWarning("low %d", 1);
  LogError("broken\nlevel \x1b]0;title\x07");
  ModuleLogSettings().flags = log_flags::Info;
  LogError("switched off");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "warning: low 1\nerror: broken\\x0Alevel \\x1B]0;title\\x07\n");
}

TEST_F(LogTest, InfoTextIsSentWithoutFormatting) {
  test::ViewerListener viewer;
  EXPECT_TRUE(LogInfoText("100% %s"));
  EXPECT_EQ(viewer.Lines(), (Strings{"100% %s\n"}));
  ModuleLogSettings().flags = log_flags::Errors;
  EXPECT_FALSE(LogInfoText("off"));
  EXPECT_TRUE(viewer.Lines().empty());
}

TEST_F(LogTest, EverythingAnswersFalseWithoutAViewer) {
  // The socket variable is given a null value for this scope and XDG_RUNTIME_DIR is pointed at a
  // fresh empty directory. Under these conditions the test expects no viewer to be reached and
  // every call to return false.
  const test::ScopedVariable noChosenSocket("TRACEWELL_SOCKET", nullptr);
  const char* previous = std::getenv("XDG_RUNTIME_DIR");
  // The string getenv returns may be overwritten by the setenv below, so it is copied before the
  // temporary directory is swapped in.
  const std::string saved = previous ? previous : "";
  char empty[] = "/tmp/corvane-noviewer-XXXXXX";
  ASSERT_NE(mkdtemp(empty), nullptr);
  setenv("XDG_RUNTIME_DIR", empty, 1);

  EXPECT_FALSE(LogInfo("info"));
  EXPECT_FALSE(LogWarning("warning"));
  EXPECT_FALSE(LogError("error"));
  EXPECT_FALSE(LogInfoText("text"));

  rmdir(empty);
  if (previous) setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
  else unsetenv("XDG_RUNTIME_DIR");
}

enum class Level { Info, Warning, Error };

struct LengthCase {
  Level level;
  size_t length;
  size_t sentLength;
};
void PrintTo(const LengthCase& c, std::ostream* out) {
  const char* names[] = {"info", "warning", "error"};
  *out << names[static_cast<int>(c.level)] << " of " << c.length;
}

class LogLengthTest : public LogTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(LogLengthTest, WarningsAndErrorsAreCutAt4999Characters) {
  test::ViewerListener viewer;
  const std::string message(GetParam().length, 'm');
  const std::string sent(GetParam().sentLength, 'm');
  switch (GetParam().level) {
    case Level::Info:
      EXPECT_TRUE(LogInfo("%s", message.c_str()));
      EXPECT_EQ(viewer.Lines(), Strings{sent + "\n"});
      break;
    case Level::Warning:
      EXPECT_TRUE(LogWarning("%s", message.c_str()));
      EXPECT_EQ(viewer.Lines(), Strings{"[Warning]" + sent + "\n"});
      break;
    case Level::Error:
      EXPECT_TRUE(LogError("%s", message.c_str()));
      EXPECT_EQ(viewer.Lines(), Strings{"[Error]" + sent + "\n"});
      break;
  }
}

// A 5000-character warning loses one character and a 6000-character one loses 1001. Info messages
// are cut at std::string::npos, so 6000 characters arrive whole.
INSTANTIATE_TEST_SUITE_P(Lengths, LogLengthTest,
                         ::testing::Values(LengthCase{Level::Warning, 4999, 4999},
                                           LengthCase{Level::Warning, 5000, 4999},
                                           LengthCase{Level::Warning, 6000, 4999},
                                           LengthCase{Level::Error, 6000, 4999},
                                           LengthCase{Level::Info, 6000, 6000}));

}  // namespace
}  // namespace corvane
