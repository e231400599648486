#pragma once
// Opening the game's data files (object definitions, levels) for reading.
// Players edit and copy these by hand: a file that is there but cannot be
// read says so, rather than the game going on as if it were not there.
#include <cstdint>
#include <string>

#include "text/DiskFile.h"

namespace stackraid {

// Data files are small; a larger one is not read.
constexpr uint64_t MaxDataFileBytes = 1 << 20;

// Opens path for reading. False when nothing is there (silently: a missing
// level is the end of the game), when something is there that cannot be
// read (an error line names the file and why: no permission, a directory,
// a FIFO, a link to nowhere), or when the file is larger than
// MaxDataFileBytes (a warning).
bool OpenDataFile(corvane::DiskFile& file, const std::string& path);

}  // namespace stackraid
