#pragma once
// The best ten scores and the wave each game reached, kept in the text file
// highscores.txt in the working directory (the game's data directory), or
// in the user's data folder when installed (corvane::SavedFilePath): one
// line "<score> <wave>" per entry, best first.
//
// The file is replaced only once its new contents are written whole (a new
// file beside it, then a rename). A file that does not read as such a table
// is set aside as highscores.txt.damaged with a warning, and the table
// starts empty; it never stops the game.
#include <string>
#include <vector>

namespace stackraid {

struct HighScore {
  int score = 0;
  int wave = 1;
  bool operator==(const HighScore&) const = default;
};

class HighScores {
 public:
  static constexpr size_t Places = 10;
  static constexpr const char* FileName = "highscores.txt";

  // The table from the file; empty when there is none, or when it was
  // damaged (and set aside).
  static HighScores Load();

  // Enters the game's result when it is among the best ten (after the
  // entries of the same score already there) and returns its place from 0;
  // -1 when it is not.
  int Add(int score, int wave);
  // Writes the table; false (with a warning) when the file could not be
  // written whole, the old one then staying as it was.
  bool Save() const;

  const std::vector<HighScore>& Entries() const { return entries_; }

 private:
  // The table the text holds, or false.
  static bool Parse(const std::string& text, std::vector<HighScore>& entries);

  std::vector<HighScore> entries_;  // best first
};

}  // namespace stackraid
