#include "foundation/os/folders.h"

#include <windows.h>

#include <string>

#include "foundation/os/win32/critical_errors.h"
#include "foundation/os/win32/unique_handle.h"

namespace sdtapi {

const char kPathSeparator = '\\';

std::FILE* open_stream(const char* path, const char* mode) {
  const NoCriticalErrorDialog failing;
  return std::fopen(path, (std::string(mode) + 'N').c_str());
}

bool make_dir(const char* path) {
  const NoCriticalErrorDialog failing;
  return CreateDirectoryA(path, nullptr) != FALSE;
}

bool path_exists(const char* path) {
  const NoCriticalErrorDialog failing;
  return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

bool create_new_file(const char* path) {
  const NoCriticalErrorDialog failing;
  return own_handle(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                nullptr)) != nullptr;
}

bool rename_file(const char* from, const char* to) {
  const NoCriticalErrorDialog failing;
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != FALSE;
}

}  // namespace sdtapi
