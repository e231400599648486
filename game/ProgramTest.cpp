// The real program, started headless with no renderer library beside it:
// it opens its window, reads its configuration, loads the sound and music
// plug-ins it names, says "No Render Device" and ends with exit code 0.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "tests/support/ViewerListener.h"

extern char** environ;

namespace {

TEST(ProgramTest, EndsInOrderWithoutARenderer) {
  corvane::test::ViewerListener viewer;  // child processes inherit its socket path
  ASSERT_TRUE(viewer.IsListening());
  char program[] = STACKRAID_PROGRAM;
  char* argv[] = {program, nullptr};
  pid_t pid = 0;
  // The asset project is looked for in the current directory; the test's
  // directory has none, which the program must take in its stride.
  ASSERT_EQ(posix_spawn(&pid, program, nullptr, nullptr, argv, environ), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(viewer.WaitForLine("No Render Device\n", 5));
  // corvane.cfg beside the program names the sound plug-in, which says so.
  EXPECT_TRUE(viewer.WaitForLine("SoundPlugin::Init 16 channels", 1));
}

}  // namespace
