#include "support/open_handles.h"

#include <windows.h>

namespace sdtapi::test {
namespace {

// Wine's GetProcessHandleCount always gives 0. Handles are small multiples of 4.
int handles_with(DWORD wanted) {
  int count = 0;
  for (LONG value = 4; value <= 4096; value += 4) {
    DWORD flags = 0;
    if (GetHandleInformation(LongToHandle(value), &flags) != FALSE && (flags & wanted) == wanted)
      ++count;
  }
  return count;
}

}  // namespace

int open_handles() { return handles_with(0); }
int inheritable_handles() { return handles_with(HANDLE_FLAG_INHERIT); }

}  // namespace sdtapi::test
