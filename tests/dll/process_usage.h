// What this process holds.
#pragma once

#include <windows.h>
// After windows.h, which it depends on.
#include <tlhelp32.h>

#include <array>

#include "foundation/os/win32/unique_handle.h"
#include "support/open_handles.h"

namespace sdtapi::test {

// Some of Wine's own libraries lose memory each time that they are loaded, which is not ours to
// count.
inline void keep_system_libraries_loaded() {
  for (const char* name : {"bcrypt.dll", "setupapi.dll", "winscard.dll", "ws2_32.dll"})
    LoadLibraryA(name);
}

inline int running_threads() {
  const UniqueHandle snapshot = own_handle(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 thread{};
  thread.dwSize = sizeof thread;
  int count = 0;
  for (BOOL more = Thread32First(snapshot.get(), &thread); more;
       more = Thread32Next(snapshot.get(), &thread)) {
    count += thread.th32OwnerProcessID == GetCurrentProcessId();
  }
  return count;
}

inline size_t heap_bytes() {
  std::array<HANDLE, 32> heaps{};
  const DWORD count = GetProcessHeaps(heaps.size(), heaps.data());
  size_t total = 0;
  for (DWORD i = 0; i < count; ++i) {
    HeapLock(heaps[i]);
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heaps[i], &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
    }
    HeapUnlock(heaps[i]);
  }
  return total;
}

}  // namespace sdtapi::test
