#pragma once

#include <poll.h>

#include "foundation/os/event.h"

namespace sdtapi {

// True when `descriptor` became ready for `events`, or failed, in time, and before `interrupt`, if
// there is one, was set.
bool wait_for(int descriptor, short events, int timeout_ms, const Event* interrupt = nullptr);

}  // namespace sdtapi
