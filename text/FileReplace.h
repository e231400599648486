#pragma once
// Replacing a file only once its new contents are written whole, so that a
// failed write or a crash never leaves half a file in its place.
#include <functional>
#include <string>

#include "text/DiskFile.h"

namespace corvane {

// `write` fills "<path>.new"; once it returns true and the file is flushed,
// the new file takes the place of `path` by a rename. When the new file
// cannot be opened, `write` returns false (a write came up short), or the
// flush or the rename fails, the partial file is removed, `path` stays as it
// was, and the result is false.
bool ReplaceFileWhole(const std::string& path, const std::function<bool(DiskFile& file)>& write);

}  // namespace corvane
