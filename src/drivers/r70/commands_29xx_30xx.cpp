#include "drivers/r70/r70_device.h"
#include "foundation/os/clock.h"

namespace sdtapi {

Result R70Device::ReadText2900(Handle, uint16_t index, char* out) {
  return Command(0x2900).U16(index).Run().Into(Rest(out));
}

Result R70Device::SetCmd2901(Handle, uint16_t a, uint8_t b) {
  return Command(0x2901).U16(a).U8(b).Run().result();
}

Result R70Device::SetCmd2902(Handle, uint16_t a, uint8_t b) {
  return Command(0x2902).U16(a).U8(b).Run().result();
}

Result R70Device::RunCmd2903(Handle, uint8_t value) {
  return Command(0x2903).U8(value).Run().result();
}

Result R70Device::RunCmd2904(Handle, uint8_t a, uint8_t b) {
  return Command(0x2904).U8(a, b).Run().result();
}

Result R70Device::GetFourWords2A00(Handle, uint16_t* a, uint16_t* b, uint16_t* c, uint16_t* d) {
  return Command(0x2A00).Run().Into(a, b, c, d);
}

Result R70Device::ExchangeCmd2B00(Handle, uint16_t wait, uint8_t* a, uint8_t* b, int length,
                                  const uint8_t* data, int* out_length, uint8_t* out) {
  return Command(0x2B00, kLargeRoom)
      .U16(wait)
      .Bytes(a, 1)
      .Bytes(b, 1)
      .Counted16(data, length)
      .Wait(wait, 100)
      .Run()
      .Into(a, b, Counted16(out, out_length));
}

Result R70Device::SetCmd3002(Handle, uint8_t a, uint8_t b, uint32_t c, uint32_t d) {
  return Command(0x3002).U8(a, b).U32(c, d).Run().result();
}

Result R70Device::GetByte3010(Handle, uint8_t* out) { return Command(0x3010).Run().Into(out); }

Result R70Device::SetByte3011(Handle, uint8_t value) {
  const Result result = Command(0x3011).U8(value).Run().result();
  if (result == kOk) sleep_ms(500);
  return result;
}

}  // namespace sdtapi
