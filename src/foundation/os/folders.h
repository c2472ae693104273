#pragma once

namespace sdtapi {

extern const char kPathSeparator;

// Creates one level. False also when the folder was already there.
bool make_dir(const char* path);

}  // namespace sdtapi
