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

}  // namespace sdtapi
