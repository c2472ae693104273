#include <algorithm>
#include <array>

#include "drivers/common/bcd.h"
#include "drivers/r70/r70_device.h"
#include "foundation/os/clock.h"

namespace sdtapi {
namespace {

// Addresses in the user memory.
constexpr int16_t kSerialNumberAddress = 1450;
constexpr int16_t kSettingAddress = 0x5CA;

// 1 for Monday to 7 for Sunday, by Zeller's congruence; 0 for what is no date.
int day_of_week(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return 0;
  if (month <= 2) {
    --year;
    month += 12;
  }
  return (day + 2 * month + 3 * (month + 1) / 5 + year + year / 4 - year / 100 + year / 400) % 7 +
         1;
}

}  // namespace

Result R70Device::ReadVersion(Handle, char* out) {
  const Result result = Command(0x0F10).Run().Into(Rest(Sink(out).AtMost(kVersionRoom - 1)));
  if (result == kOk && name_.starts_with("r70-s")) sleep_ms(20);
  return result;
}

Result R70Device::ReadVersionBlock(Handle handle, char* out) { return ReadVersion(handle, out); }

Result R70Device::ResetReader(Handle) { return Command(0x0F00).Run().result(); }

Result R70Device::ResetRfField(Handle, uint16_t time) {
  const Result switched_off = Command(0x040D).Run().result();
  return time == 0 ? switched_off : Command(0x0400).Wait(time, 10).Run().result();
}

Result R70Device::Beep(Handle, uint16_t time) {
  return Command(0x0101).U16(10 * time).Wait(time, 10).Run().result();
}

Result R70Device::ReadClock(Handle, uint8_t* out) {
  Reply reply = Command(0x1601).Run();
  const int year = reply.U16();
  const int month = reply.U8();
  const int day = reply.U8();
  const int hour = reply.U8();
  const int minute = reply.U8();
  const int second = reply.U8();
  if (reply.result() != kOk) return reply.result();

  Packet clock(kClockSize);
  for (const int field :
       {year % 100, day_of_week(year, month, day), month, day, hour, minute, second}) {
    clock.Require(field <= 99).U8(to_bcd(field));
  }
  return hand_out(clock, out);
}

Result R70Device::SetClock(Handle, const uint8_t* clock) {
  if (!clock) return kFailed;
  Request request = Command(0x1600).U16(2000 + from_bcd(clock[0]));
  for (const uint8_t field : ByteView(clock, kClockSize).subspan(2)) request.U8(from_bcd(field));
  return request.Run().result();
}

Result R70Device::SetIndicator(Handle, uint8_t value) {
  return Command(0x0200).U8(0, value).Run().result();
}

Result R70Device::SetBaud(Handle handle, int baud) {
  static constexpr std::array kBaudOfCode{115200, 57600, 38400, 19200, 9600, 4800, 2400, 1200};
  const auto* found = std::ranges::find(kBaudOfCode, baud);
  if (found == kBaudOfCode.end()) return kFailed;
  return SetBaudCode(handle, static_cast<uint8_t>(found - kBaudOfCode.begin()));
}

Result R70Device::SetBaudCode(Handle, uint8_t code) {
  return Command(0x0F24).U8(code).Run().result();
}

Result R70Device::SetSettingByte5CA(Handle handle, uint8_t value) {
  return WriteUserMemory(handle, kSettingAddress, 1, &value);
}

Result R70Device::WriteDevSnr(Handle handle, const uint8_t* data) {
  return WriteUserMemory(handle, kSerialNumberAddress, kSerialNumberSize, data);
}

Result R70Device::ReadSerialNumber(ByteSpan out) {
  return ReadUserMemory(0, kSerialNumberAddress, kSerialNumberSize, out.data());
}

Result R70Device::RunCmd0F20(Handle) { return Command(0x0F20).Run().result(); }

Result R70Device::HandshakeOn(Handle) {
  for (const int timeout_ms : {200, 500, 1000}) {
    const Reply reply = Command(0x200E).U8(1).Timeout(timeout_ms).Run();
    if (reply.arrived()) return reply.result();
  }
  return kFailed;
}

Result R70Device::HandshakeOff(Handle) { return Command(0x200E).U8(0).Run().result(); }

Result R70Device::GetByte200F(Handle, uint8_t* out) { return Command(0x200F).Run().Into(out); }

}  // namespace sdtapi
