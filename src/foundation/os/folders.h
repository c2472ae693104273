#pragma once

#include <cstdio>

namespace sdtapi {

extern const char kPathSeparator;

// As fopen, but no program that the process starts inherits the file.
std::FILE* open_stream(const char* path, const char* mode);

// Creates one level. False also when the folder was already there.
bool make_dir(const char* path);

// Whether a file or a folder has that name.
bool path_exists(const char* path);

// Creates an empty file, unless the name is taken. Of two processes that try, one fails.
bool create_new_file(const char* path);

// Renames a file within its volume. A file at `to` is replaced in one step.
bool rename_file(const char* from, const char* to);

}  // namespace sdtapi
