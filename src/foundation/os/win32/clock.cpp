#include "foundation/os/clock.h"

#include <windows.h>

namespace sdtapi {
namespace {

class SystemClock final : public Clock {
 public:
  uint32_t Ticks() override { return GetTickCount(); }
  void Sleep(int milliseconds) override { ::Sleep(milliseconds); }
};

constinit SystemClock system_clock;

}  // namespace

constinit Clock* active_clock = &system_clock;

LocalTime local_time() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}

}  // namespace sdtapi
