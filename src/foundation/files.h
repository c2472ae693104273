#pragma once

#include <cstdio>
#include <memory>
#include <optional>

#include "foundation/buffer.h"
#include "foundation/bytes.h"

namespace sdtapi {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Null when it cannot be opened.
inline File open_file(const char* path, const char* mode) { return File(std::fopen(path, mode)); }

// The whole file, or nothing.
std::optional<Buffer> load_file(const char* path);

// Creates or replaces the file. True only when every byte was written, flushed and closed.
bool save_file(const char* path, ByteView bytes);

}  // namespace sdtapi
