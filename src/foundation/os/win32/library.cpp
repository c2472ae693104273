#include "foundation/os/library.h"

#include <windows.h>

#include <array>
#include <string_view>

#include "foundation/os/win32/critical_errors.h"

namespace sdtapi {
namespace {

class SystemLoader final : public LibraryLoader {
 public:
  void* Load(const char* name) override {
    const NoCriticalErrorDialog failing;
    return LoadLibraryA(name);
  }
  Symbol Find(void* module, const char* name) override {
    return reinterpret_cast<Symbol>(
        reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name)));
  }
  void Unload(void* module) override { FreeLibrary(static_cast<HMODULE>(module)); }
};

constinit SystemLoader system_loader;

// Empty when the name does not fit.
std::string folder_of(HMODULE module) {
  std::array<char, MAX_PATH> path{};
  const DWORD length = GetModuleFileNameA(module, path.data(), path.size());
  if (length == 0 || length >= path.size()) return {};
  const std::string_view file(path.data(), length);
  return std::string(file.substr(0, file.rfind('\\') + 1));
}

std::string system_folder() {
  std::array<char, MAX_PATH> path{};
  const UINT length = GetSystemDirectoryA(path.data(), path.size());
  if (length == 0 || length >= path.size()) return {};
  return std::string(path.data(), length) + '\\';
}

}  // namespace

constinit LibraryLoader* library_loader = &system_loader;

void* this_module() {
  HMODULE module = nullptr;
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCSTR>(&system_loader), &module);
  return module;
}

std::vector<std::string> library_folders() {
  std::vector<std::string> folders;
  for (const std::string& folder :
       {folder_of(static_cast<HMODULE>(this_module())), folder_of(nullptr), system_folder()}) {
    // An empty one would have the system search for the name.
    if (!folder.empty()) folders.push_back(folder);
  }
  return folders;
}

}  // namespace sdtapi
