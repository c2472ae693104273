#pragma once

#include <atomic>
#include <cstdint>

#include "foundation/os/clock.h"
#include "support/scoped_value.h"

namespace sdtapi::test {

// The library's clock while it lives. It moves only when told to, or when the library pauses.
class FakeClock final : public Clock {
 public:
  void Advance(int milliseconds) { elapsed_ms_ += milliseconds; }
  int64_t elapsed_ms() const { return elapsed_ms_; }
  int64_t paused_ms() const { return paused_ms_; }

  // Wraps after 100 ms, so that every test of a time-out crosses the wrap.
  uint32_t Ticks() override { return static_cast<uint32_t>(elapsed_ms_ - 100); }

  void Sleep(int milliseconds) override {
    paused_ms_ += milliseconds;
    Advance(milliseconds);
  }

 private:
  std::atomic<int64_t> elapsed_ms_ = 0;
  std::atomic<int64_t> paused_ms_ = 0;
  ScopedValue<Clock*> installed_{active_clock, this};
};

}  // namespace sdtapi::test
