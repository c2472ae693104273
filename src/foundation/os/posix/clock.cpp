/*
 * Supplies the default Clock, which measures time-outs on the steady clock, and reads the wall
 * clock separately for local_time.
 */
#include "foundation/os/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace sdtapi {
namespace {

class SystemClock final : public Clock {
 public:
  uint32_t Ticks() override {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the count modulo 2^32, which gives the wrap that Deadline's unsigned
    // subtraction copes with.
    return static_cast<uint32_t>(now / std::chrono::milliseconds(1));
  }
  void Sleep(int milliseconds) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
};

constinit SystemClock system_clock;

}  // namespace

// Set at compile time, so static objects elsewhere can use it while they are constructed.
constinit Clock* active_clock = &system_clock;

LocalTime local_time() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  const int millisecond = static_cast<int>(now.tv_nsec / 1'000'000);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
          local.tm_min,         local.tm_sec,     millisecond};
}

}  // namespace sdtapi
