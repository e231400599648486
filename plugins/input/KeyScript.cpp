/*
 * Turns the text of a key script into a list of timed steps. ParseKeyScript cuts the text into
 * lines at each newline or ';', drops anything after '#', and splits the rest into blank-separated
 * words. It hands each non-empty line to ParseLine, which appends one step, or two for press. The
 * first bad line empties the steps and sets the error with its line number; otherwise the steps
 * are stable-sorted by frame. LoadKeyScript reads a file when one opens and otherwise parses its
 * argument as the script itself.
 */
#include "plugins/input/KeyScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

#include "plugins/input/KeyTable.h"

namespace corvane::input {
namespace {

// Blanks are space, tab and CR, so a CRLF ending leaves no word behind. For a word running to the
// end of the line, find_first_of gives npos, which is clamped to the size.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) break;
    size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// Accepts only a whole word that fits an int: from_chars stops at the first non-digit, reports an
// overflow such as 99999999999 as an error, and a leading '-' parses but fails the sign test.
bool ParseNumber(std::string_view word, int* out) {
  const char* end = word.data() + word.size();
  auto [stop, error] = std::from_chars(word.data(), end, *out);
  return error == std::errc() && stop == end && *out >= 0;
}

// Appends the steps of one line; returns an error text, empty on success.
std::string ParseLine(std::string_view line, const std::vector<std::string_view>& words,
                      std::vector<ScriptStep>* steps) {
  // Needs at least one word, which the caller ensures. The step starts with action Quit, so the
  // quit branch pushes it as it is.
  ScriptStep step;
  if (!ParseNumber(words[0], &step.frame) || step.frame < 1) return "bad frame '" + std::string(words[0]) + "'";
  if (words.size() < 2) return "missing action";
  const std::string_view action = words[1];
  const size_t argumentCount = words.size() - 2;

  if (action == "type") {
    // Everything after the one blank that follows "type", blanks included.
    const size_t textStart = static_cast<size_t>(action.data() - line.data()) + action.size() + 1;
    // This is checked before the substring is taken: with at least one word after the action,
    // textStart lies within the line.
    if (argumentCount == 0) return "type needs a text";
    step.action = ScriptStep::Action::Type;
    // For '6 type  a  b \r' this is ' a  b \r', trimmed below to ' a  b'. The text cannot hold ';'
    // or '#', because the line was already cut at those.
    step.text = std::string(line.substr(textStart));
    while (!step.text.empty() && (step.text.back() == '\r' || step.text.back() == ' ')) step.text.pop_back();
    steps->push_back(step);
    return {};
  }

  if (action == "quit") {
    if (argumentCount != 0) return "quit takes nothing more";
    steps->push_back(step);
    return {};
  }
  if (action == "move") {
    step.action = ScriptStep::Action::Move;
    // Needs exactly two non-negative numbers. The action is set early, but the step is dropped on
    // error.
    if (argumentCount != 2 || !ParseNumber(words[2], &step.x) || !ParseNumber(words[3], &step.y))
      return "move needs x and y";
    steps->push_back(step);
    return {};
  }
  if (action != "down" && action != "up" && action != "press") return "unknown action '" + std::string(action) + "'";
  if (argumentCount == 0) return std::string(action) + " needs a key";
  // A result of 0 is taken as an unknown name.
  step.key = DikForName(words[2]);
  if (step.key == 0) return "unknown key '" + std::string(words[2]) + "'";

  if (action == "press") {
    int held = 1;
    // held defaults to 1 and may be 0, which puts down and up on the same frame. The limit keeps
    // frame + held from overflowing, so '2147483647 press A 1' fails.
    if (argumentCount > 2 || (argumentCount == 2 && !ParseNumber(words[3], &held)) ||
        held > std::numeric_limits<int>::max() - step.frame)
      return "press takes a key and a number of frames";
    step.action = ScriptStep::Action::Down;
    steps->push_back(step);
    step.action = ScriptStep::Action::Up;
    step.frame += held;
    steps->push_back(step);
    return {};
  }
  if (argumentCount != 1) return std::string(action) + " takes one key";
  step.action = action == "down" ? ScriptStep::Action::Down : ScriptStep::Action::Up;
  steps->push_back(step);
  return {};
}

}  // namespace

KeyScript ParseKeyScript(std::string_view text) {
  KeyScript script;
  int lineNumber = 0;
  size_t at = 0;
  // The <= makes text without a final newline, and empty text, yield one last line. at moves one
  // past the separator, which takes it beyond the end after the last line.
  while (at <= text.size()) {
    size_t end = std::min(text.find_first_of("\n;", at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // Every segment counts, so each ';' starts a new line number. A '#' comment ends at the next
    // separator, so '# a; 5 quit' still runs quit.
    ++lineNumber;
    line = line.substr(0, line.find('#'));
    std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    std::string error = ParseLine(line, words, &script.steps);
    if (!error.empty()) {
      script.steps.clear();
      script.error = "line " + std::to_string(lineNumber) + ": " + error;
      return script;
    }
  }
  // The sort is stable so that steps of one frame keep their written order, for example the down
  // of 'press X 0' before its up.
  std::stable_sort(script.steps.begin(), script.steps.end(),
                   [](const ScriptStep& a, const ScriptStep& b) { return a.frame < b.frame; });
  return script;
}

KeyScript LoadKeyScript(const std::string& pathOrText) {
  // Binary mode keeps CR bytes, which Words and the type trimming already ignore. A path that
  // fails to open, including a missing file, is parsed as script text.
  std::ifstream file(pathOrText, std::ios::binary);
  if (!file) return ParseKeyScript(pathOrText);
  std::ostringstream text;
  text << file.rdbuf();
  return ParseKeyScript(text.str());
}

}  // namespace corvane::input
