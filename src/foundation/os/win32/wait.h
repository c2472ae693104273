#pragma once

#include <windows.h>

#include "foundation/os/event.h"

namespace sdtapi {

inline HANDLE handle_of(const Event& event) {
  return reinterpret_cast<HANDLE>(event.native());  // NOLINT(performance-no-int-to-ptr)
}

// True when `object` was signalled in time, and before `interrupt`, if there is one, was set.
bool wait_for(HANDLE object, int timeout_ms, const Event* interrupt = nullptr);

}  // namespace sdtapi
