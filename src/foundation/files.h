#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "foundation/buffer.h"
#include "foundation/bytes.h"

namespace sdtapi {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Null when it cannot be opened. No child process inherits it.
File open_file(const char* path, const char* mode);

// The whole file, or nothing.
std::optional<Buffer> load_file(const char* path);

// Creates or replaces the file. True only when every byte was written, flushed and closed.
bool save_file(const char* path, ByteView bytes);

// Moves a file, also to another volume, and replaces any at `to`. When it fails, both files are as
// they were.
bool move_file(const char* from, const char* to);

// Owns the file at a path, which need not exist yet, and removes it in the end.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
  TemporaryFile(TemporaryFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  TemporaryFile& operator=(TemporaryFile other) noexcept {
    path_.swap(other.path_);
    return *this;
  }
  ~TemporaryFile() {
    if (*this) std::remove(path());
  }

  // Creates the empty file `prefix`, number, `suffix` with the first number from `first` on that no
  // file has, neither with `suffix` nor with `companion_suffix`. Owns none when that fails.
  static TemporaryFile Create(const std::string& prefix, uint32_t first, const char* suffix,
                              const char* companion_suffix = nullptr);

  explicit operator bool() const { return !path_.empty(); }
  const char* path() const { return path_.c_str(); }

  // Lets go of the path, once the file has been moved away.
  void Release() { path_.clear(); }

 private:
  std::string path_;
};

}  // namespace sdtapi
