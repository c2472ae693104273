#include "foundation/os/library.h"

#include <windows.h>

namespace sdtapi {
namespace {

class SystemLoader final : public LibraryLoader {
 public:
  void* Load(const char* name) override { return LoadLibraryA(name); }
  Symbol Find(void* module, const char* name) override {
    return reinterpret_cast<Symbol>(
        reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name)));
  }
  void Unload(void* module) override { FreeLibrary(static_cast<HMODULE>(module)); }
};

constinit SystemLoader system_loader;

}  // namespace

constinit LibraryLoader* library_loader = &system_loader;

void* this_module() {
  HMODULE module = nullptr;
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCSTR>(&system_loader), &module);
  return module;
}

}  // namespace sdtapi
