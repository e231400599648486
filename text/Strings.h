#pragma once
// Small string functions shared by the data-file readers and the game:
// number parsing and printing, trimming, sub-strings, printf-style
// formatting into static buffers and program-relative paths. Texts are 8-bit
// ISO-8859-1 byte strings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// Parses an integer in base 10 or 16. A leading "0x" or "#" selects base 16;
// leading blanks are skipped. In base 10 only a '-' as the very first
// character makes the result negative; other '-' characters are skipped.
// Parsing stops at the first other character; unparsable text gives 0.
// Values beyond 64 bits wrap around.
int64_t StringToInt(const std::string& text, int base);

// Like StringToInt, but every character after the prefix and the blanks is
// taken as a digit, a character that is not one counting as 0 ("12a" gives
// 120 in base 10).
int64_t StringToIntLoose(const std::string& text, int base);

// Parses a decimal number with optional fraction and decimal exponent
// ("1.5e3"). Blanks are skipped, every '-' flips the sign (inside the
// exponent it flips the exponent's sign), any other character ends the text.
double StringToFloat(const std::string& text);

// A number from a file a user may edit, held inside [low, high] so that no
// arithmetic on it can overflow: StringToInt's value clamped; StringToFloat's
// value clamped, a text that gives no finite number reading 0 (clamped too).
int64_t ClampedInt(const std::string& text, int base, int64_t low, int64_t high);
double ClampedFloat(const std::string& text, double low, double high);

std::string IntToString(int64_t value);

// The text without its leading and trailing runs of c.
std::string Trim(char c, const std::string& text);
// The parts between the separators: n separators give n + 1 parts, empty
// ones included.
std::vector<std::string> Split(const std::string& text, char separator);

// Sub-strings that clamp the range to the text and log the reason.
std::string SubStr(const std::string& text, size_t offset, size_t length);
std::string SubStr(const std::string& text, size_t offset);

// printf-style formatting into a static buffer that stays valid until the
// next call. A result longer than the buffer is cut.
const char* Format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// The formatted text prefixed with the program's data directory, in a static
// buffer valid until the next call; a result longer than the buffer is cut.
const char* MakeDataPath(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

// Where the program writes. From the source tree and in the tests, as ever:
// its own files (log.txt, screenshots) in the data directory above, the
// files the game saves (ships, scores) in the working directory, which is
// the game's content. Installed (platform::IsInstalled) it may write in
// neither: both go to the user's data folder, made when first needed, and
// a corvane.cfg in the user's config folder is read over the shipped one.
//
// The formatted text prefixed with the folder for the program's own files,
// in a static buffer of its own with MakeDataPath's rules.
const char* MakeWritePath(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
// The path of a saved file, given relative to the working directory.
std::string SavedFilePath(const std::string& relative);
// The path of the user's configuration file of that name; empty when the
// program is not installed.
std::string UserConfigPath(const std::string& name);

// The data directory for a program file: its directory with the trailing
// separator ('\' and '/' both count), one level higher when that directory is
// named Release or Debug in any case. Empty when the path has no separator.
std::string DataDirectoryFor(const std::string& programPath);

}  // namespace corvane
