/*
 * Loads, saves and moves whole files, and reports failure through the return value. Where a plain
 * rename does not work, move_file goes through load_file and save_file, and leaves it to
 * TemporaryFile to remove an unfinished copy.
 */
#include "foundation/files.h"

#include <climits>
#include <utility>

#include "foundation/os/folders.h"

namespace sdtapi {

File open_file(const char* path, const char* mode) { return File(open_stream(path, mode)); }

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
  // fwrite returns 0 for an item of no bytes, so an empty file must skip it or it would count as
  // failed.
  if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
  // release keeps the File from closing the stream a second time. If the flush fails, the File
  // still closes it.
  return std::fflush(file.get()) == 0 && std::fclose(file.release()) == 0;
}

bool move_file(const char* from, const char* to) {
  if (rename_file(from, to)) return true;

  // Between volumes: the copy takes the destination's name only once it is whole.
  const std::optional<Buffer> content = load_file(from);
  if (!content) return false;
  // The copy is named `to` plus ".0.tmp" or a higher number, so it lies in the destination's
  // folder and can be renamed within the volume.
  TemporaryFile copy = TemporaryFile::Create(std::string(to) + '.', 0, ".tmp");
  if (!copy || !save_file(copy.path(), content->view()) || !rename_file(copy.path(), to)) {
    return false;
  }
  copy.Release();
  std::remove(from);
  return true;
}

TemporaryFile TemporaryFile::Create(const std::string& prefix, uint32_t first, const char* suffix,
                                    const char* companion_suffix) {
  constexpr uint32_t kMostTries = 10000;
  for (uint32_t tries = 0; tries < kMostTries; ++tries) {
    const std::string stem = prefix + std::to_string(first + tries);
    std::string path = stem + suffix;
    if (create_new_file(path.c_str())) {
      TemporaryFile file(std::move(path));
      // If the companion's name is taken, `file` goes out of scope here, which removes the file
      // just created before the next number is tried.
      if (!companion_suffix || !path_exists((stem + companion_suffix).c_str())) return file;
    } else if (!path_exists(path.c_str())) {
      // Creation failed although the name is free, so another number would not help.
      break;
    }
  }
  return {};
}

}  // namespace sdtapi
