#pragma once

#include <algorithm>
#include <cstdint>

namespace sdtapi {

// The source of every pause and time-out.
class Clock {
 public:
  // Milliseconds from some start; wraps after 49.7 days.
  virtual uint32_t Ticks() = 0;
  virtual void Sleep(int milliseconds) = 0;

 protected:
  ~Clock() = default;
};

// The system's clock, unless replaced.
extern Clock* active_clock;

inline uint32_t tick_count_ms() { return active_clock->Ticks(); }
inline void sleep_ms(int milliseconds) { active_clock->Sleep(std::max(milliseconds, 0)); }

// The time budget of one call. It stays right when the tick count wraps.
class Deadline {
 public:
  explicit Deadline(int timeout_ms) : timeout_ms_(timeout_ms) {}

  int remaining_ms() const {
    const uint32_t elapsed = tick_count_ms() - start_;
    return static_cast<int>(std::max<int64_t>(int64_t{timeout_ms_} - elapsed, 0));
  }
  bool expired() const { return remaining_ms() == 0; }

 private:
  uint32_t start_ = tick_count_ms();
  int timeout_ms_;
};

struct LocalTime {
  int year, month, day, hour, minute, second, millisecond;
};

LocalTime local_time();

}  // namespace sdtapi
