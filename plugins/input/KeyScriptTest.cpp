/*
 * Checks ParseKeyScript against good scripts and against broken ones whose errors must name the
 * line and the fault, and checks LoadKeyScript with a real file and with inline text. Steps are
 * compared whole through ScriptStep's defaulted equality, and PrintTo makes failures readable.
 */
#include "plugins/input/KeyScript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <ostream>

#include "app/PluginInterfaces.h"
#include "base/KeyCodes.h"

namespace corvane::input {

// Prints the action as its place in the enum: 0 Down, 1 Up, 2 Move, 3 Type, 4 Quit.
void PrintTo(const ScriptStep& s, std::ostream* out) {
  *out << "{frame " << s.frame << ", action " << static_cast<int>(s.action) << ", key " << s.key << ", x " << s.x
       << ", y " << s.y << ", text '" << s.text << "'}";
}

namespace {

using Action = ScriptStep::Action;
using Steps = std::vector<ScriptStep>;

// Builds a Down or Up step with no position or text.
ScriptStep Key(int frame, Action action, int key) { return ScriptStep{frame, action, key, 0, 0, {}}; }

TEST(KeyScriptTest, GoodScripts) {
  struct Case {
    const char* text;
    Steps steps;
  };
  // Key names match regardless of case, and CR and tabs count as blanks. press adds 1 frame by
  // default, and 0 puts down and up on one frame. In the ordering case, the press on frame 1
  // yields an up on frame 3, which lands between Z and C because its line comes before C's.
  const Case cases[] = {
      {"", {}},
      {"  # only a comment\n\n", {}},
      {"10 down Space", {Key(10, Action::Down, key::Space)}},
      {"12 up space\r\n", {Key(12, Action::Up, key::Space)}},
      {"30 press Left 5", {Key(30, Action::Down, key::Left), Key(35, Action::Up, key::Left)}},
      {"30 press F3", {Key(30, Action::Down, key::F3), Key(31, Action::Up, key::F3)}},
      {"7 press Enter 0", {Key(7, Action::Down, key::Enter), Key(7, Action::Up, key::Enter)}},
      {"200 quit", {ScriptStep{200, Action::Quit, 0, 0, 0, {}}}},
      {"4 move 320 240", {ScriptStep{4, Action::Move, 0, 320, 240, {}}}},
      {"6 type SwitchRenderer render_soft.so", {ScriptStep{6, Action::Type, 0, 0, 0, "SwitchRenderer render_soft.so"}}},
      {"6 type  a  b \r\n7 quit", {ScriptStep{6, Action::Type, 0, 0, 0, " a  b"}, ScriptStep{7, Action::Quit, 0, 0, 0, {}}}},
      {"1 down MouseLeft; 2 up MOUSELEFT", {Key(1, Action::Down, key::MouseLeft), Key(2, Action::Up, key::MouseLeft)}},
      {"\t5  down\tA  # fire", {Key(5, Action::Down, 30)}},
      {"1 down 0; 1 down F12; 1 down NumpadEnter; 1 down RightControl",
       {Key(1, Action::Down, 11), Key(1, Action::Down, 88), Key(1, Action::Down, 156), Key(1, Action::Down, 157)}},
      // Steps are ordered by frame; within a frame they keep the written order.
      {"9 quit\n3 down Z\n1 press X 2\n3 down C",
       {Key(1, Action::Down, 45), Key(3, Action::Down, 44), Key(3, Action::Up, 45), Key(3, Action::Down, 46),
        ScriptStep{9, Action::Quit, 0, 0, 0, {}}}},
  };
  for (const Case& c : cases) {
    KeyScript script = ParseKeyScript(c.text);
    EXPECT_EQ(script.error, "") << c.text;
    EXPECT_EQ(script.steps, c.steps) << c.text;
  }
}

TEST(KeyScriptTest, BrokenScriptsNameTheLineAndTheFault) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"1 down Space\n2 down Spcae", "line 2: unknown key 'Spcae'"},
      {"x down Space", "line 1: bad frame 'x'"},
      {"0 down Space", "line 1: bad frame '0'"},
      {"-3 down Space", "line 1: bad frame '-3'"},
      {"99999999999 quit", "line 1: bad frame '99999999999'"},
      {"5", "line 1: missing action"},
      {"5 hold Space", "line 1: unknown action 'hold'"},
      {"5 down", "line 1: down needs a key"},
      {"5 down A B", "line 1: down takes one key"},
      {"5 press A -1", "line 1: press takes a key and a number of frames"},
      {"5 press A 2 3", "line 1: press takes a key and a number of frames"},
      {"2147483647 press A 1", "line 1: press takes a key and a number of frames"},
      {"5 quit now", "line 1: quit takes nothing more"},
      {"5 move 10", "line 1: move needs x and y"},
      {"5 type  ", "line 1: type needs a text"},
      {"# ok\n5 quit; 6 move -1 2", "line 3: move needs x and y"},
  };
  for (const Case& c : cases) {
    KeyScript script = ParseKeyScript(c.text);
    EXPECT_EQ(script.error, c.error) << c.text;
    // An error leaves no steps at all, not even those parsed before it.
    EXPECT_TRUE(script.steps.empty()) << c.text;
  }
}

TEST(KeyScriptTest, LoadsAFileOrTakesTheTextItself) {
  const std::string path = ::testing::TempDir() + "key_script_test.txt";
  std::ofstream(path) << "3 down Up\n";
  EXPECT_EQ(LoadKeyScript(path).steps, (Steps{Key(3, Action::Down, key::Up)}));
  std::remove(path.c_str());
  EXPECT_EQ(LoadKeyScript("4 down Down").steps, (Steps{Key(4, Action::Down, key::Down)}));
  // Once the file is removed, the path itself is parsed as text, and its first word fails as a
  // frame.
  EXPECT_EQ(LoadKeyScript(path).error, "line 1: bad frame '" + path + "'") << "a missing file is read as text";
}

}  // namespace
}  // namespace corvane::input
