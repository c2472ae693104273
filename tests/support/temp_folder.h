/*
 * Gives a test a directory of its own and small helpers to write, read and list files there. The
 * current directory belongs to the whole process, so relative paths on every thread follow it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

namespace sdtapi::test {

// An empty folder that is the current directory while it lives.
class TempFolder {
 public:
  TempFolder() {
    std::filesystem::create_directory(path_);
    std::filesystem::current_path(path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    // The folder is left before it is removed, since Windows does not delete a current directory.
    // Errors are ignored because a destructor must not throw.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::filesystem::path previous_ = std::filesystem::current_path();
  std::filesystem::path path_ =
      std::filesystem::temp_directory_path() / ("sdtapi-" + std::to_string(std::random_device()()));
};

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened reads as empty.
  return {std::istreambuf_iterator<char>(file), {}};
}

inline void write_file(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// The set gives a sorted order, which the directory iterator does not promise.
inline std::set<std::string> files_in(const std::filesystem::path& folder = ".") {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace sdtapi::test
