#include "support/open_handles.h"

#include <windows.h>

namespace sdtapi::test {

// Wine's GetProcessHandleCount always gives 0. Handles are small multiples of 4.
int open_handles() {
  int count = 0;
  for (LONG value = 4; value <= 4096; value += 4) {
    DWORD flags = 0;
    if (GetHandleInformation(LongToHandle(value), &flags) != FALSE) ++count;
  }
  return count;
}

}  // namespace sdtapi::test
