/*
 * Converts between the process's argument list and a single command-line string. It reads the
 * arguments from Linux procfs, joins them with quoting and splits such a string again; it also
 * splits a comma list of channel names.
 */
#include "app/CommandLine.h"

#include <fstream>
#include <iterator>

namespace corvane {

std::vector<std::string> ReadProcessArguments() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  // /proc/self/cmdline holds each argument followed by a NUL; if it cannot be read, raw is empty
  // and so is the result.
  const std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments;
  size_t start = 0;
  while (start < raw.size()) {
    size_t end = raw.find('\0', start);
    if (end == std::string::npos) end = raw.size();
    arguments.push_back(raw.substr(start, end - start));
    start = end + 1;
  }
  return arguments;
}

std::string JoinCommandLine(const std::vector<std::string>& arguments) {
  std::string commandLine;
  for (const std::string& argument : arguments) {
    if (!commandLine.empty()) commandLine += ' ';
    // For arguments without double quotes, SplitCommandLine gives back the same list, empty ones
    // included.
    const bool quote = argument.empty() || argument.find(' ') != std::string::npos;
    commandLine += quote ? '"' + argument + '"' : argument;
  }
  return commandLine;
}

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> arguments;
  std::string current;
  for (size_t i = 0; i < commandLine.size(); ++i) {
    char c = commandLine[i];
    if (c == ' ') {
      if (!current.empty()) arguments.push_back(current);
      current.clear();
    } else if (c == '"') {
      size_t close = commandLine.find('"', i + 1);
      if (close == std::string::npos) close = commandLine.size();
      // Trace for a"b c"d: current "a" gains "b c", the closing quote pushes "ab c", and "d"
      // becomes the next argument.
      current += commandLine.substr(i + 1, close - i - 1);
      // The closing quote ends the argument, even an empty one.
      if (close < commandLine.size()) {
        arguments.push_back(current);
        current.clear();
      }
      i = close;
    } else {
      current += c;
    }
  }
  if (!current.empty()) arguments.push_back(current);
  return arguments;
}

std::vector<std::string> SplitChannelList(const std::string& list) {
  std::vector<std::string> channels;
  size_t start = 0;
  // Using <= lets the text after the last comma be taken; comma > start drops empty names, so
  // "a,,b," gives a and b.
  while (start <= list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    if (comma > start) channels.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return channels;
}

}  // namespace corvane

