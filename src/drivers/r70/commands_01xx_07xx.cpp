#include "drivers/r70/r70_device.h"

namespace sdtapi {

Result R70Device::RunCmd0102(Handle, uint16_t a, uint16_t b, uint16_t c) {
  return Command(0x0102).U16(a, b, c).Run().result();
}

Result R70Device::RunCmd0202(Handle, uint8_t a, uint8_t b, uint8_t c) {
  return Command(0x0202).U8(a, b, c).Run().result();
}

Result R70Device::RunCmd0203(Handle, uint8_t value) {
  return Command(0x0203).U8(value).Run().result();
}

Result R70Device::RunCmd0507(Handle, uint16_t value) {
  return Command(0x0507).U16(value).Timeout(60000).Run().result();
}

Result R70Device::RunCmd050E(Handle) { return Command(0x050E).Run().result(); }

Result R70Device::ReadText051A(Handle, uint8_t value, char* out) {
  return Command(0x051A).U8(value).Run().Into(Rest(out));
}

Result R70Device::WriteText051B(Handle, uint8_t value, const char* text) {
  return Command(0x051B).U8(value).Bytes(text).Run().result();
}

Result R70Device::SetMagParams(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return Command(0x0710).U8(a, b, c, d).Run().result();
}

Result R70Device::RunCmd0711(Handle, uint8_t a, uint8_t b, uint8_t c) {
  return Command(0x0711).U8(a, b, c).Run().result();
}

Result R70Device::RunCmd0712(Handle, uint8_t value) {
  return Command(0x0712).U8(value).Run().result();
}

Result R70Device::GetByte0713(Handle, int* out) { return Command(0x0713).Run().Into(Byte(out)); }

Result R70Device::GetFourBytes0714(Handle, uint8_t* a, uint8_t* b, uint8_t* c, uint8_t* d) {
  return Command(0x0714).Run().Into(a, b, c, d);
}

Result R70Device::RunCmd0715(Handle, uint8_t value) {
  return Command(0x0715).U8(value).Run().result();
}

Result R70Device::WaitDataCmd0716(Handle, uint8_t value, int wait_ms, int* out_length,
                                  uint8_t* out) {
  if (wait_ms < 0) return kFailed;
  const int64_t seconds = (int64_t{wait_ms} + 999) / 1000;
  return Command(0x0716).U8(value, seconds).Wait(seconds, 1000).Run().Into(Rest(out, out_length));
}

Result R70Device::RunCmd0720(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return Command(0x0720).U8(a, b, c, d).Run().result();
}

}  // namespace sdtapi
