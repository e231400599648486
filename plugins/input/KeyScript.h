#pragma once
// Key scripts: which keys go down and up at which frame of a scripted run.
//
//   # comment                 blank lines and text after '#' are ignored
//   10 down Space             key goes down at frame 10
//   12 up Space               and up at frame 12
//   30 press Left 5           down at frame 30, up 5 frames later (default 1)
//   40 move 320 200           the pointer moves to client position 320, 200
//   50 type quit now          the text after "type " arrives as typed characters
//   200 quit                  the window is asked to close
//
// Frames count the input object's per-frame updates, the first being 1.
// Lines may also be separated by ';' (handy for inline scripts), and need not
// be in frame order: steps of one frame keep the order they were written in.
#include <string>
#include <string_view>
#include <vector>

namespace corvane::input {

struct ScriptStep {
  enum class Action { Down, Up, Move, Type, Quit };
  int frame = 0;
  Action action = Action::Quit;
  int key = 0;       // DirectInput code for Down and Up
  int x = 0, y = 0;  // client position for Move
  std::string text;  // characters for Type
  bool operator==(const ScriptStep&) const = default;
};

struct KeyScript {
  std::vector<ScriptStep> steps;  // by frame
  std::string error;              // "line 3: unknown key 'Spcae'"; empty when the script is good
};

KeyScript ParseKeyScript(std::string_view text);

// A script given as a file path or, when no file of that name can be read,
// as the script text itself.
KeyScript LoadKeyScript(const std::string& pathOrText);

}  // namespace corvane::input
