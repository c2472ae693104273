#include "foundation/os/folders.h"

#include <windows.h>

#include "foundation/os/win32/unique_handle.h"

namespace sdtapi {

const char kPathSeparator = '\\';
const char kNotInherited = 'N';

bool make_dir(const char* path) { return CreateDirectoryA(path, nullptr) != FALSE; }

bool path_exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

bool create_new_file(const char* path) {
  return own_handle(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                nullptr)) != nullptr;
}

bool rename_file(const char* from, const char* to) {
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != FALSE;
}

}  // namespace sdtapi
