#pragma once
// Small services of the operating system: clock, program location, plug-in
// libraries, the log viewer's socket, the classic colour table and message
// boxes.
#include <cstdint>
#include <string>

namespace platform {

// Monotonic clock in seconds since an arbitrary start, and in milliseconds
// (wraps like a 32-bit tick counter).
double MonotonicSeconds();
uint32_t TickCount();
// Sleeps the thread for about that long (nothing for 0 or less).
void SleepMicroseconds(int64_t microseconds);

// Full path of the running executable, and its directory with a trailing "/".
const std::string& ProgramPath();
const std::string& ProgramDirectory();

// The user's folders for this program, after the XDG base directories:
// $XDG_DATA_HOME/<program>/ and $XDG_CONFIG_HOME/<program>/, or
// ~/.local/share/<program>/ and ~/.config/<program>/ when the variable is
// unset, empty or not an absolute path; <program> is the program file's
// name. Read from the environment on every call; nothing is made.
std::string UserDataFolder();
std::string UserConfigFolder();
// Makes the folder and the missing folders above it, new ones for the user
// alone (0700, as XDG asks); false when it is still no folder.
bool MakeUserFolder(const std::string& path);
// Whether the program runs installed: its program directory holds the file
// named InstalledMarker, which the install step puts there. An installed
// program writes nothing into its program or data directory. Read once.
constexpr const char* InstalledMarker = "installed";
bool IsInstalled();

// Dynamic libraries. A bare name (no "/" or "\") is looked up in the program
// directory; a name ending in ".dll" (any case) is loaded as the same name
// ending in ".so". Returns null when the library cannot be loaded; the reason
// is in LibraryError().
class Library;
Library* LoadLibrary(const char* name);
void* GetProcAddress(Library* library, const char* symbol);
void FreeLibrary(Library* library);
const std::string& LibraryError();
// The path LoadLibrary tries for a name (for messages and tests).
std::string LibraryPathFor(const char* name);

// The log viewer link: one datagram per line, the terminating zero included,
// to the socket the viewer binds. Never blocks: returns false when no viewer
// is bound there (or the socket is not the current user's); a viewer that
// does not keep up loses lines, and the sends that find its queue full
// return false too.
bool SendToViewer(const char* line);
// $TRACEWELL_SOCKET when set (so that the game and the viewer can be sent
// elsewhere together when something is in the way), else
// $XDG_RUNTIME_DIR/tracewell-v2.sock, or /tmp/tracewell-v2-<uid>.sock
// without that variable (read on every call).
std::string ViewerSocketPath();
// True when path is a socket (not a link to one) owned by the current user:
// the only kind of file the link sends to and the viewer replaces.
bool IsOwnSocket(const std::string& path);

// The classic colour table, indexed like the classic system colour indices
// (0 scroll bar ... 30 menu bar), as 0xFFRRGGBB. Unknown indices give 0.
uint32_t SystemColor(int index);

// Shows a simple message box; returns false when there is no display to show
// it on (the caller then logs the text).
bool ShowMessageBox(const char* title, const char* text);

}  // namespace platform
