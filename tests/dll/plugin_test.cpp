#include <gtest/gtest.h>

#include "dll/loaded_dll.h"

namespace sdtapi::test {
namespace {

TEST(Plugin, StaysLoadedWhileItOwnsAThreadInsteadOfHangingItsHost) {
  constexpr const char* kName = "plugin.dll";
  HMODULE plugin = LoadLibraryA(kName);
  ASSERT_NE(plugin, nullptr);
  ASSERT_TRUE(entry_of<bool()>(plugin, "open_port")());
  FreeLibrary(plugin);
  ASSERT_EQ(GetModuleHandleA(kName), plugin);

  plugin = LoadLibraryA(kName);
  entry_of<void()>(plugin, "close_port")();
  FreeLibrary(plugin);
  EXPECT_EQ(GetModuleHandleA(kName), nullptr);
}

}  // namespace
}  // namespace sdtapi::test
