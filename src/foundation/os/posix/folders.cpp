#include "foundation/os/folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace sdtapi {

const char kPathSeparator = '/';

std::FILE* open_stream(const char* path, const char* mode) {
  return std::fopen(path, (std::string(mode) + 'e').c_str());
}

bool make_dir(const char* path) { return mkdir(path, 0777) == 0; }

bool path_exists(const char* path) {
  struct stat status {};
  return lstat(path, &status) == 0;
}

bool create_new_file(const char* path) {
  const int file = open(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (file >= 0) close(file);
  return file >= 0;
}

bool rename_file(const char* from, const char* to) { return std::rename(from, to) == 0; }

}  // namespace sdtapi
