#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "support/scoped_value.h"

namespace sdtapi::test {

// While it lives, one module's calls of a system function go to `replacement`. Only the module's
// import table in memory is changed.
class ImportPatch {
 public:
  template <typename Function>
  ImportPatch(HMODULE module, const char* library, const char* name, Function* replacement) {
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* start = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    const auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(base + start->e_lfanew);
    const auto [offset, size] = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
    DWORD protection = 0;
    VirtualProtect(base + offset, size, PAGE_READWRITE, &protection);

    auto* original = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(library), name));
    for (void*& entry : std::span(reinterpret_cast<void**>(base + offset), size / sizeof(void*))) {
      if (entry == original) patched_.emplace(entry, reinterpret_cast<void*>(replacement));
    }
  }

 private:
  std::optional<ScopedValue<void*>> patched_;
};

}  // namespace sdtapi::test
