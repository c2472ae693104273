#include "registry/fallback_library.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace sdtapi::test
