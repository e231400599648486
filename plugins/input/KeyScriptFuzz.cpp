// Fuzzes key scripts: the input is a script's text. A script that parses
// is written out again, one step a line, and must parse to the same steps.
#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/input/KeyScript.h"
#include "plugins/input/KeyTable.h"

namespace {

using corvane::input::ScriptStep;

// Traps unconditionally, so a failed check ends the run as a crash the fuzzer records, whatever
// the build mode.
void Check(bool condition) {
  if (!condition) __builtin_trap();
}

// Writes a step back in script syntax. The round trip needs DikForName to read back what
// NameForDik gives, and Type text to return unchanged, which holds because parsed text is already
// trimmed of trailing blanks and holds no separators.
std::string StepLine(const ScriptStep& step) {
  const std::string frame = std::to_string(step.frame) + " ";
  switch (step.action) {
    case ScriptStep::Action::Down: return frame + "down " + std::string(corvane::input::NameForDik(step.key));
    case ScriptStep::Action::Up: return frame + "up " + std::string(corvane::input::NameForDik(step.key));
    case ScriptStep::Action::Move: return frame + "move " + std::to_string(step.x) + " " + std::to_string(step.y);
    case ScriptStep::Action::Type: return frame + "type " + step.text;
    case ScriptStep::Action::Quit: return frame + "quit";
  }
  // Reached only for a value outside the enum.
  return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const corvane::input::KeyScript script =
      corvane::input::ParseKeyScript(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!script.error.empty()) {
    Check(script.steps.empty());
    return 0;
  }
  std::string written;
  // Starting at 1 checks that no frame is below 1, as well as the sort order.
  int previousFrame = 1;
  for (const ScriptStep& step : script.steps) {
    Check(step.frame >= previousFrame);
    previousFrame = step.frame;
    if (step.action == ScriptStep::Action::Down || step.action == ScriptStep::Action::Up)
      Check(step.key > 0 && step.key < corvane::input::KeyCodeCount);
    written += StepLine(step) + "\n";
  }
  // The rewritten script must parse cleanly to exactly the same steps.
  const corvane::input::KeyScript again = corvane::input::ParseKeyScript(written);
  Check(again.error.empty() && again.steps == script.steps);
  return 0;
}
