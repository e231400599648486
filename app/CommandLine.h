#pragma once
// The process command line as one text, as the application keeps it, and its
// splitting into arguments.
#include <string>
#include <vector>

namespace corvane {

// The program's arguments joined by spaces, those containing a space (or
// empty ones) in double quotes, the program name first.
std::string ReadProcessCommandLine();

// Spaces separate arguments; a double quote takes everything up to the next
// double quote, spaces included, as one argument (even an empty one).
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// "a,b,,c" -> a, b, c: the channel names of a log option.
std::vector<std::string> SplitChannelList(const std::string& list);

}  // namespace corvane
