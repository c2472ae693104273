#include "drivers/k5/k5_device.h"

namespace sdtapi {

Result K5Device::GetByteEC(Handle, uint8_t value) {
  return Command(0xEC).U8(value).Run().ByteAsResult();
}

Result K5Device::ExchangeCmdF5(Handle, uint8_t length, const uint8_t* data, uint8_t* out_length,
                               uint8_t* out, uint8_t wait_s) {
  return Command(0xF5)
      .U8(wait_s)
      .Counted8(data, length)
      .Wait(wait_s, 1000)
      .Run()
      .Into(Counted8(out, out_length));
}

Result K5Device::ReadDataFD(Handle, uint8_t* out) {
  if (!out) return kFailed;
  return Command(0xFD).U8(0, 0, 0x12).Run().Into(Fixed(5, out), Skip(3), Fixed(4, out + 5));
}

}  // namespace sdtapi
