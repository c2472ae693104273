#include "foundation/files.h"

#include <climits>
#include <utility>

namespace sdtapi {

std::optional<Buffer> load_file(const char* path) {
  const File file = open_file(path, "rb");
  if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return std::nullopt;
  const long size = std::ftell(file.get());
  if (size < 0 || size >= INT_MAX || std::fseek(file.get(), 0, SEEK_SET) != 0) return std::nullopt;

  Buffer content(static_cast<size_t>(size));
  if (!content.data()) return std::nullopt;
  const size_t read = std::fread(content.data(), 1, content.size(), file.get());
  if (read != content.size()) return std::nullopt;
  return content;
}

bool save_file(const char* path, ByteView bytes) {
  File file = open_file(path, "wb");
  if (!file) return false;
  if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
  return std::fflush(file.get()) == 0 && std::fclose(file.release()) == 0;
}

}  // namespace sdtapi
