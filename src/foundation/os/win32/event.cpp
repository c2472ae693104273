#include "foundation/os/event.h"

#include <algorithm>
#include <array>

#include "foundation/os/win32/wait.h"

namespace sdtapi {

Event::Event() : native_(reinterpret_cast<intptr_t>(CreateEventA(nullptr, TRUE, FALSE, nullptr))) {}

Event::~Event() {
  if (ok()) CloseHandle(handle_of(*this));
}

bool Event::ok() const { return native_ != 0; }

// NOLINTBEGIN(readability-make-member-function-const): the state is the system's
void Event::Set() { SetEvent(handle_of(*this)); }
void Event::Reset() { ResetEvent(handle_of(*this)); }
// NOLINTEND(readability-make-member-function-const)

bool Event::Wait(int timeout_ms) const { return wait_for(handle_of(*this), timeout_ms); }

bool wait_for(HANDLE object, int timeout_ms, const Event* interrupt) {
  const std::array objects{object, interrupt ? handle_of(*interrupt) : nullptr};
  return WaitForMultipleObjects(interrupt ? 2 : 1, objects.data(), FALSE,
                                std::max(timeout_ms, 0)) == WAIT_OBJECT_0;
}

}  // namespace sdtapi
