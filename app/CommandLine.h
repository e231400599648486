#pragma once
// The process command line as one text, as the application keeps it, and its
// splitting into arguments.
#include <string>
#include <vector>

namespace corvane {

// The program's arguments as it was given them, the program name first.
std::vector<std::string> ReadProcessArguments();

// The arguments joined by spaces, those containing a space (or empty ones)
// in double quotes: the command line as text, for showing.
std::string JoinCommandLine(const std::vector<std::string>& arguments);

// Spaces separate arguments; a double quote takes everything up to the next
// double quote, spaces included, as one argument (even an empty one).
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

// "a,b,,c" -> a, b, c: the channel names of a log option.
std::vector<std::string> SplitChannelList(const std::string& list);

}  // namespace corvane
