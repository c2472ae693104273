#include <algorithm>
#include <array>

#include "drivers/common/common_device.h"
#include "foundation/text.h"

namespace sdtapi {

Result CommonDevice::ReadClockHex(Handle handle, char* hex) {
  return ViaHex(&ReaderDevice::ReadClock, handle, HexOut(hex, kClockSize));
}

Result CommonDevice::SetClockHex(Handle handle, const char* hex) {
  return ViaHex(&ReaderDevice::SetClock, handle, HexIn(hex, kClockSize));
}

Result CommonDevice::ReadClockHexAlt(Handle handle, char* hex) { return ReadClockHex(handle, hex); }

Result CommonDevice::SetClockHexAlt(Handle handle, const char* hex) {
  return SetClockHex(handle, hex);
}

Result CommonDevice::SendReaderCommandHex(Handle handle, uint8_t command, uint8_t length,
                                          const char* hex, uint8_t* out_length, char* out_hex) {
  return ViaHex(&ReaderDevice::SendReaderCommand, handle, command, length, HexIn(hex, length),
                out_length, HexOut(out_hex, out_length));
}

Result CommonDevice::readdevsnr(Handle, char* out) {
  std::array<uint8_t, kSerialNumberSize> stored{};
  if (const Result result = ReadSerialNumber(stored); result != kOk) return result;
  const bool printable = std::ranges::all_of(bytes_of(up_to_nul(text_of(stored))),
                                             [](uint8_t c) { return c >= 0x20 && c <= 0x7F; });
  return hand_out(printable ? ByteView(stored) : ByteView(), out);
}

Result CommonDevice::ReadDevSnr16(Handle handle, char* out) {
  std::array<char, kSerialNumberSize + 1> number{};
  if (const Result result = readdevsnr(handle, number.data()); result != kOk) return result;
  return hand_out(bytes_of({&number[16], 16}), out);
}

}  // namespace sdtapi
