/*
 * Finds the highest number of a file series among the entries in the stem's directory and creates
 * the next file exclusively. Numbers stay digit strings throughout: NumberOf normalizes them,
 * Below orders them and Next increments them, so numbers of any length work.
 */
#include "text/NumberedFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "text/Paths.h"

namespace corvane {
namespace {

// Numbers are kept as decimal digits without leading zeros, so that no
// name, however long its number, is misread or passed over.
std::string NumberOf(const std::string& name, const std::string& first, const std::string& suffix) {
  if (name.size() <= first.size() + suffix.size() || !name.starts_with(first) || !name.ends_with(suffix)) return {};
  const std::string digits = name.substr(first.size(), name.size() - first.size() - suffix.size());
  if (digits.find_first_not_of("0123456789") != std::string::npos) return {};
  // "0009" becomes "9" and "000" becomes "0", so each number has one form.
  const size_t significant = digits.find_first_not_of('0');
  return significant == std::string::npos ? "0" : digits.substr(significant);
}

// Without leading zeros the longer string is the larger number; strings of equal length compare as
// text.
bool Below(const std::string& a, const std::string& b) { return a.size() != b.size() ? a.size() < b.size() : a < b; }

std::string Next(std::string number) {
  size_t at = number.size();
  while (at > 0 && number[at - 1] == '9') number[--at] = '0';
  if (at == 0) return "1" + number;
  ++number[at - 1];
  return number;
}

}  // namespace

std::string CreateNextNumberedFile(const std::string& stem, const std::string& suffix) {
  const std::string first = PathAfter(stem, '/');
  std::vector<std::string> entries;
  ListFiles(stem + "*" + suffix, entries, true, true);
  std::string highest = "0";
  for (const std::string& entry : entries) {
    const std::string number = NumberOf(PathAfter(entry, '/'), first, suffix);
    if (!number.empty() && Below(highest, number)) highest = number;
  }
  for (std::string number = Next(highest);; number = Next(number)) {
    const std::string path = stem + number + suffix;
    // O_EXCL fails on any existing name, a dangling link too, so a name taken meanwhile is skipped
    // and the loop tries the next number.
    const int fd = ::open(NativePath(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    if (errno != EEXIST) return {};
  }
}

}  // namespace corvane
