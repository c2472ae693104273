#include "drivers/k5/k5_device.h"

namespace sdtapi {

Result K5Device::WriteBcdFields(const ClockFields& fields) {
  return ExchangeAuxFrame(1, Packet().U8(0x0E).Counted8(fields)).result();
}

Result K5Device::ReadBcdFields(ClockFields& fields) {
  return ExchangeAuxFrame(1, Packet().U8(0x0F, 0)).Into(Match8(0xF0), Skip(1), Fixed(fields));
}

Result K5Device::BeepCoarse(Handle, uint8_t time) {
  return ExchangeAuxFrame(time, Packet().U8(0x10, 1, time)).result();
}

Result K5Device::SetBacklight(Handle handle, uint8_t on) {
  return SendAuxCode(handle, on ? 0x15 : 0x16);
}

Result K5Device::SetLed(Handle, uint8_t light, uint8_t state) {
  return ExchangeAuxFrame(1, Packet().U8(0x17, light, state)).result();
}

}  // namespace sdtapi
