/*
 * Keeps up to ten results best first in memory and moves them to and from a text file of "<score>
 * <wave>" lines. Load reads the file through Parse, which rejects anything that is not such a
 * table, and moves a rejected file aside so play goes on with an empty table. Add places a result
 * in the vector and keeps the order. Results reach the disk only when Save formats the vector and
 * hands it to ReplaceFileWhole.
 */
#include "game/HighScores.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "base/Log.h"
#include "text/FileReplace.h"
#include "text/Strings.h"

namespace stackraid {

namespace {
// Added to the file's path to name the place a file that fails to load is moved to.
constexpr const char* DamagedSuffix = ".damaged";
// A real table is ten short lines; anything longer is no table.
constexpr std::uintmax_t MaxFileBytes = 4096;
}  // namespace

// Fails the whole text on the first bad line, leaving in entries the lines read before it. E.g.
// "300 2\r\n\r\n100 1" gives {300,2},{100,1}, while "10 1\n20 1" fails at its second line because
// 20 beats 10.
bool HighScores::Parse(const std::string& text, std::vector<HighScore>& entries) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    HighScore entry;
    const char* const end = line.data() + line.size();
    // from_chars takes no leading '+' or space and reports an out-of-range value as an error, so
    // "99999999999 1" fails here instead of wrapping.
    const auto [afterScore, scoreError] = std::from_chars(line.data(), end, entry.score);
    if (scoreError != std::errc() || afterScore == end || *afterScore != ' ') return false;
    const auto [afterWave, waveError] = std::from_chars(afterScore + 1, end, entry.wave);
    if (waveError != std::errc() || afterWave != end) return false;
    // The count is checked before the push, so an eleventh line fails. from_chars does accept '-',
    // so a negative score is caught here.
    if (entry.score < 0 || entry.wave < 1 || entries.size() == Places) return false;
    if (!entries.empty() && entries.back().score < entry.score) return false;  // best first
    entries.push_back(entry);
  }
  return true;
}

HighScores HighScores::Load() {
  HighScores table;
  const std::string path = corvane::SavedFilePath(FileName);
  std::error_code error;
  // A missing file, or an error while checking for it, starts an empty table with no warning and
  // no rename.
  if (!std::filesystem::exists(path, error)) return table;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  std::string text;
  // An oversized file is never read; the size test below then sends it aside.
  if (!error && size <= MaxFileBytes) {
    std::ifstream file(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  // Clears whatever Parse appended before it failed, so a partly read table is never kept.
  if (error || size > MaxFileBytes || !Parse(text, table.entries_)) {
    table.entries_.clear();
    const std::string aside = path + DamagedSuffix;
    // The error_code overload does not throw, so a rename that fails cannot escape Load.
    std::filesystem::rename(path, aside, error);
    corvane::LogWarning("HighScores: %s is damaged; set aside as %s, the table starts empty", path.c_str(),
                        aside.c_str());
  }
  return table;
}

// Finds the first entry strictly below score, so a tie lands after the equal scores. E.g. with 300
// and 100 already there, Add(100, 2) reaches the end, at index 2. An index of 10 means ten entries
// are at least as high, and nothing changes. Otherwise an insert that makes eleven drops the last
// (lowest) entry.
int HighScores::Add(int score, int wave) {
  const auto place = std::find_if(entries_.begin(), entries_.end(),
                                  [score](const HighScore& entry) { return entry.score < score; });
  const int index = static_cast<int>(place - entries_.begin());
  if (static_cast<size_t>(index) >= Places) return -1;
  entries_.insert(place, HighScore{score, wave});
  if (entries_.size() > Places) entries_.pop_back();
  return index;
}

// Each entry becomes the line that Parse reads back, e.g. {1234567,12},{0,1} gives "1234567 12\n0
// 1\n". The callback succeeds only when Write returns the full length, so a short write fails the
// whole replace.
bool HighScores::Save() const {
  std::string text;
  for (const HighScore& entry : entries_) text += std::to_string(entry.score) + ' ' + std::to_string(entry.wave) + '\n';
  const std::string path = corvane::SavedFilePath(FileName);
  const bool saved = corvane::ReplaceFileWhole(path, [&text](corvane::DiskFile& file) {
    return file.Write(text.data(), static_cast<uint32_t>(text.size())) == text.size();
  });
  if (!saved) corvane::LogWarning("HighScores: %s could not be written", path.c_str());
  return saved;
}

}  // namespace stackraid
