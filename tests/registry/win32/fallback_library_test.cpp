#include "registry/fallback_library.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "dll/import_patch.h"
#include "foundation/os/library.h"
#include "support/scoped_value.h"

namespace sdtapi::test {
namespace {

// A machine without the library, which notes the names that it was asked for.
class NoLibraries final : public LibraryLoader {
 public:
  std::vector<std::string> tried;

 private:
  void* Load(const char* name) override {
    tried.emplace_back(name);
    return nullptr;
  }
  Symbol Find(void*, const char*) override { return nullptr; }
  void Unload(void*) override {}

  ScopedValue<LibraryLoader*> installed_{library_loader, this};
};

// Here the module that holds the code is the program. The DLL's own folder is tried in tests/dll.
TEST(FallbackLibrary, IsLookedForBesideThisModuleThenTheProgramThenInTheSystemFolder) {
  std::array<char, MAX_PATH> program{};
  GetModuleFileNameA(nullptr, program.data(), program.size());
  const std::string beside_program =
      std::filesystem::path(program.data()).replace_filename("sdtapi_origin.dll").string();
  std::array<char, MAX_PATH> system{};
  GetSystemDirectoryA(system.data(), system.size());

  NoLibraries libraries;
  FallbackLibrary fallback;
  EXPECT_EQ(fallback.Load(), nullptr);
  EXPECT_EQ(libraries.tried,
            (std::vector<std::string>{beside_program, beside_program,
                                      system.data() + std::string("\\sdtapi_origin.dll")}));
}

// The name that the system reports for every module; none, that it fails. Like the system, it cuts
// a name that does not fit to the room less one, ends it in a null and returns the room.
std::string module_name;

DWORD WINAPI report_module_name(HMODULE, LPSTR out, DWORD room) {
  if (module_name.empty()) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  const DWORD length = std::min<DWORD>(module_name.size(), room - 1);
  std::copy_n(module_name.data(), length, out);
  out[length] = '\0';
  if (length == module_name.size()) return length;
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return room;
}

// A program of `length` characters, in a folder with a long name in C:\top.
std::string program_of_length(size_t length) {
  return "C:\\top\\" + std::string(length - 13, 'd') + "\\t.exe";
}

TEST(FallbackLibrary, IsNotLookedForByItsBareNameWhereAFolderCannotBeRead) {
  std::array<char, MAX_PATH> system{};
  GetSystemDirectoryA(system.data(), system.size());
  const std::string in_system = system.data() + std::string("\\sdtapi_origin.dll");
  const std::string fitting = program_of_length(MAX_PATH - 1);
  const std::string beside_fitting =
      std::filesystem::path(fitting).replace_filename("sdtapi_origin.dll").string();
  // The longest cuts the name of the folder.
  for (const auto& [program, tried] : {
           std::pair(std::string(), std::vector{in_system}),
           std::pair(fitting, std::vector{beside_fitting, beside_fitting, in_system}),
           std::pair(program_of_length(MAX_PATH), std::vector{in_system}),
           std::pair(program_of_length(MAX_PATH + 40), std::vector{in_system}),
       }) {
    SCOPED_TRACE(program.size());
    const ScopedValue<std::string> reported(module_name, program);
    const ImportPatch patch(GetModuleHandleA(nullptr), "kernel32", "GetModuleFileNameA",
                            report_module_name);
    NoLibraries libraries;
    FallbackLibrary fallback;
    EXPECT_EQ(fallback.Load(), nullptr);
    EXPECT_EQ(libraries.tried, tried);
  }
}

}  // namespace
}  // namespace sdtapi::test
