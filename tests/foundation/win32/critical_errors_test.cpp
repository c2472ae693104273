#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <functional>
#include <initializer_list>

#include "dll/import_patch.h"
#include "foundation/files.h"
#include "foundation/os/folders.h"
#include "foundation/os/library.h"
#include "support/temp_folder.h"

namespace sdtapi::test {
namespace {

DWORD mode_in_call = 0;

// Stands in for a system call: notes the thread's error mode and fails.
template <typename Result, typename... Arguments>
Result WINAPI noting_mode(Arguments...) {
  mode_in_call = GetThreadErrorMode();
  return Result{};
}
template <typename Result, typename... Arguments>
Result noting_mode_cdecl(Arguments...) {
  mode_in_call = GetThreadErrorMode();
  return Result{};
}

template <typename Result, typename... Arguments>
void (*like(Result(WINAPI*)(Arguments...)))() {
  return reinterpret_cast<void (*)()>(&noting_mode<Result, Arguments...>);
}
template <typename Result, typename... Arguments>
void (*like(Result (*)(Arguments...)))() {
  return reinterpret_cast<void (*)()>(&noting_mode_cdecl<Result, Arguments...>);
}

struct Access {
  const char* library;
  const char* name;
  void (*replacement)();
  // Runs the wrapper that is expected to call the patched function.
  std::function<void()> use;
};

// A drive without its medium must fail the call, not have Windows ask whoever is at the screen.
TEST(Files, AreReachedWithCriticalErrorsFailingTheCall) {
  const TempFolder folder;
  const std::initializer_list<Access> accesses = {
      {"msvcrt", "fopen", like(&std::fopen), [] { open_file("a", "ab"); }},
      {"kernel32", "CreateFileA", like(&CreateFileA), [] { create_new_file("a"); }},
      {"kernel32", "CreateDirectoryA", like(&CreateDirectoryA), [] { make_dir("a"); }},
      {"kernel32", "GetFileAttributesA", like(&GetFileAttributesA), [] { path_exists("a"); }},
      {"kernel32", "MoveFileExA", like(&MoveFileExA), [] { rename_file("a", "b"); }},
      {"kernel32", "LoadLibraryA", like(&LoadLibraryA), [] { const Library library("a"); }},
  };
  DWORD before = 0;
  // Starts from a flag of its own, not from 0, so a wrapper that replaces the mode instead of
  // adding to it is noticed.
  SetThreadErrorMode(SEM_NOOPENFILEERRORBOX, &before);
  for (const Access& access : accesses) {
    SCOPED_TRACE(access.name);
    // If the wrapper never reaches the patched function, this 0 stays and the check fails.
    mode_in_call = 0;
    {
      // The inner braces remove the patch before the checks run.
      const ImportPatch noting(GetModuleHandleA(nullptr), access.library, access.name,
                               access.replacement);
      access.use();
    }
    EXPECT_EQ(mode_in_call, DWORD{SEM_NOOPENFILEERRORBOX | SEM_FAILCRITICALERRORS});
    EXPECT_EQ(GetThreadErrorMode(), DWORD{SEM_NOOPENFILEERRORBOX});
  }
  // Failed expectations do not leave the function, so the mode is restored after them too.
  SetThreadErrorMode(before, nullptr);
}

}  // namespace
}  // namespace sdtapi::test
