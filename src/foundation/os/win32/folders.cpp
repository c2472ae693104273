#include "foundation/os/folders.h"

#include <windows.h>

#include <string>

#include "foundation/os/win32/unique_handle.h"

namespace sdtapi {
namespace {

// On a drive without its medium, Windows would ask the user to insert one, and the call would wait
// for an answer that nobody at an unattended counter gives. While this lives, this thread's calls
// fail instead.
class NoCriticalErrorDialog {
 public:
  NoCriticalErrorDialog() { SetThreadErrorMode(previous_ | SEM_FAILCRITICALERRORS, nullptr); }
  NoCriticalErrorDialog(const NoCriticalErrorDialog&) = delete;
  NoCriticalErrorDialog& operator=(const NoCriticalErrorDialog&) = delete;
  ~NoCriticalErrorDialog() { SetThreadErrorMode(previous_, nullptr); }

 private:
  const DWORD previous_ = GetThreadErrorMode();
};

}  // namespace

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
