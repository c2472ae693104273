#include "foundation/os/folders.h"

#include <sys/stat.h>

namespace sdtapi {

const char kPathSeparator = '/';

bool make_dir(const char* path) { return mkdir(path, 0777) == 0; }

}  // namespace sdtapi
