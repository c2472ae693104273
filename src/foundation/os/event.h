#pragma once

#include <cstdint>
#include <limits>

#include "foundation/os/clock.h"

namespace sdtapi {

// The time-out of a wait that only an event is meant to end. It runs out after 24 days.
inline constexpr int kLongestWaitMs = std::numeric_limits<int>::max();

// A flag that threads can sleep on. Once set, it stays set until it is reset.
class Event {
 public:
  Event();
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event();

  // False when the system gave no event; it then cannot be waited for.
  bool ok() const;

  void Set();
  void Reset();

  // True when the event was set in time.
  bool Wait(int timeout_ms) const;

  // True when `done` held in time. For one waiting thread; the others call Set after each change
  // that may make it hold.
  template <typename Condition>
  bool WaitUntil(const Deadline& deadline, Condition done) {
    if (done()) return true;
    do {
      Reset();
      if (done()) return true;
    } while (!deadline.expired() && Wait(deadline.remaining_ms()));
    return done();
  }

  // The system's handle, for waiting on a device and an event at once.
  intptr_t native() const { return native_; }

 private:
  intptr_t native_;
};

}  // namespace sdtapi
