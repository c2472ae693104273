#include "drivers/k5/k5_device.h"

namespace sdtapi {

Result K5Device::AccessRegister(Handle, uint8_t mode, uint8_t address, uint8_t* value) {
  Request request = Command(0xF9).U8(mode, address);
  return mode == kAccessRead ? request.U8(0).Run().Into(value)
                             : request.Bytes(value, 1).Run().result();
}

Result K5Device::GetStateByte044B(Handle, uint8_t* out) {
  return TakeStateByte(Command(0x4F).Run(), out);
}

}  // namespace sdtapi
