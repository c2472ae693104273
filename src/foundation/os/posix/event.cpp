#include "foundation/os/event.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "foundation/os/posix/wait.h"

namespace sdtapi {
namespace {

int descriptor_of(const Event& event) { return static_cast<int>(event.native()); }

}  // namespace

Event::Event() : native_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

Event::~Event() {
  if (ok()) close(descriptor_of(*this));
}

bool Event::ok() const { return native_ >= 0; }

// NOLINTBEGIN(readability-make-member-function-const): the state is the system's
void Event::Set() { eventfd_write(descriptor_of(*this), 1); }

void Event::Reset() {
  eventfd_t count = 0;
  eventfd_read(descriptor_of(*this), &count);
}
// NOLINTEND(readability-make-member-function-const)

bool Event::Wait(int timeout_ms) const {
  return wait_for(descriptor_of(*this), POLLIN, timeout_ms);
}

bool wait_for(int descriptor, short events, int timeout_ms, const Event* interrupt) {
  std::array watched{pollfd{descriptor, events, 0},
                     pollfd{interrupt ? descriptor_of(*interrupt) : -1, POLLIN, 0}};
  while (poll(watched.data(), watched.size(), std::max(timeout_ms, 0)) < 0 && errno == EINTR) {
  }
  return watched[0].revents != 0;
}

}  // namespace sdtapi
