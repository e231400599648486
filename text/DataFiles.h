#pragma once
// Files that data files name (an asset's "File", a schema's include) are
// read only from inside the program directory (the data path of
// MakeDataPath) or the data directory (the current one), and only when they
// are regular files: an asset project or schema passed around cannot read
// what lies elsewhere on the machine, nor keep the program waiting on a
// FIFO or reading a device for ever.
#include <string>

namespace corvane {

// `name` taken relative to the directory `base`, or as it stands when it is
// absolute; "\" and "/" both separate, and the result has "/" only.
std::string ResolveAgainst(const std::string& base, const std::string& name);

// Why the file at `path` may not be read: where it really lies, links
// followed, is outside the program and data directories, or it is no regular
// file (a directory, FIFO or device). Empty when it may be read, and for a
// file that is not there, which its reader reports as missing.
std::string RefusedDataFile(const std::string& path);

}  // namespace corvane
