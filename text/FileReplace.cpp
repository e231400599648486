/*
 * Writes the new contents to a sibling "<path>.new" and renames it over path only after both the
 * write callback and the flush succeed. On any failure the sibling is deleted instead.
 */
#include "text/FileReplace.h"

#include <filesystem>
#include <system_error>

namespace corvane {

bool ReplaceFileWhole(const std::string& path, const std::function<bool(DiskFile& file)>& write) {
  const std::string partial = path + ".new";
  DiskFile file;
  if (!file.Open(partial, FILE_WRITE)) return false;
  const bool written = write(file) && file.Flush();
  file.Close();
  std::error_code error;
  if (written) std::filesystem::rename(partial, path, error);
  if (!written || error) {
    std::filesystem::remove(partial, error);
    return false;
  }
  return true;
}

}  // namespace corvane
