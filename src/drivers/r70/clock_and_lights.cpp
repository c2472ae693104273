#include <array>

#include "drivers/r70/r70_device.h"

namespace sdtapi {

// The reader's clock has the day of the week after the year.
Result R70Device::WriteBcdFields(const ClockFields& fields) {
  const auto [year, month, day, hour, minute, second] = fields;
  const std::array<uint8_t, kClockSize> clock{year, 0, month, day, hour, minute, second};
  return SetClock(0, clock.data());
}

Result R70Device::ReadBcdFields(ClockFields& fields) {
  std::array<uint8_t, kClockSize> clock{};
  const Result result = ReadClock(0, clock.data());
  const auto [year, weekday, month, day, hour, minute, second] = clock;
  fields = {year, month, day, hour, minute, second};
  return result;
}

Result R70Device::BeepCoarse(Handle handle, uint8_t time) {
  return Beep(handle, static_cast<uint16_t>(5 * time));
}

Result R70Device::SetBacklight(Handle, uint8_t on) { return Command(0x0802).U8(on).Run().result(); }

Result R70Device::SetLed(Handle, uint8_t light, uint8_t state) {
  if (state > 1) return Command(0x0201).U8(light).Run().result();
  return Command(0x0200).U8(light, state).Run().result();
}

Result R70Device::SetLedAlt(Handle handle, uint8_t light, uint8_t state) {
  return SetLed(handle, light, state);
}

Result R70Device::PingDevice(Handle handle) {
  std::array<char, kVersionRoom> version{};
  return ReadVersion(handle, version.data());
}

}  // namespace sdtapi
