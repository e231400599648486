#pragma once
// Makes a directory the working directory while it lives (files named
// relative to it, like data/, are then found there; it is also the data
// directory that files named by data files may lie in), and goes back.
#include <filesystem>
#include <string>

namespace corvane::test {

class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::string& directory) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(directory);
  }
  ~WorkingDirectory() { std::filesystem::current_path(previous_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace corvane::test
