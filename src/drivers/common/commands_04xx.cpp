#include "drivers/common/common_device.h"

namespace sdtapi {

Result CommonDevice::AccessRegisterHex(Handle handle, uint8_t mode, uint8_t address, char* hex) {
  if (mode == kAccessRead) {
    return ViaHex(&ReaderDevice::AccessRegister, handle, mode, address, HexOut(hex, 1));
  }
  uint8_t value = 0;
  if (hand_out(Packet().Hex(hex, 1), &value) != kOk) return kFailed;
  return AccessRegister(handle, mode, address, &value);
}

Result CommonDevice::TakeStateByte(Reply reply, uint8_t* out) {
  const uint8_t state = reply.U8();
  if (state == 1) return reply.Into(out);
  reply.Take(1);
  reply.Require(state <= 2);
  return reply.ResultOr(state == 0 ? 1 : 2);
}

}  // namespace sdtapi
