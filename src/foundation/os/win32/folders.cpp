#include "foundation/os/folders.h"

#include <windows.h>

namespace sdtapi {

const char kPathSeparator = '\\';

bool make_dir(const char* path) { return CreateDirectoryA(path, nullptr) != FALSE; }

}  // namespace sdtapi
