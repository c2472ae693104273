#include "drivers/r70/r70_device.h"
#include "foundation/os/clock.h"

namespace sdtapi {

Result R70Device::RunCmd2600(Handle, uint8_t value) {
  return Command(0x2600).U8(value).Run().result();
}

Result R70Device::SendStrings2601(Handle, uint8_t value, const char* text1, const char* text2) {
  return Command(0x2601).U8(value).Counted8(text1).Counted8(text2).Timeout(180000).Run().result();
}

Result R70Device::RunCmd2602(Handle) { return Command(0x2602).Run().result(); }

Result R70Device::GetCmd2603(Handle, uint8_t* out) { return Command(0x2603).Run().Into(out); }

Result R70Device::SendCmd2604(Handle, uint8_t value, const uint8_t* data, int length) {
  return Command(0x2604).U8(value).Bytes(data, length).Run().result();
}

Result R70Device::ReadCmd2605(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t* out,
                              uint32_t* out_length) {
  return Command(0x2605).U8(a, b, c).Run().Into(Rest(out, out_length));
}

Result R70Device::SendStrings2610(Handle, uint8_t value, const char* text1, const char* text2) {
  return Command(0x2610).U8(value).Counted8(text1).Counted8(text2).Run().result();
}

Result R70Device::ReadCmd261F(Handle, uint8_t value, uint8_t* out, uint32_t* out_length) {
  return Command(0x261F).U8(value).Run().Into(Rest(out, out_length));
}

Result R70Device::SendCmd2620(Handle, uint8_t a, uint8_t b, const uint8_t* data, uint32_t length) {
  return Command(0x2620).U8(a, b).Counted32(data, length).Run().result();
}

Result R70Device::SendStrings2621(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e,
                                  uint32_t value, const char* text1, uint16_t number,
                                  const char* text2, const char* text3, const char* text4) {
  return Command(0x2621)
      .U8(a, b, c, d, e)
      .U32(value)
      .U16(number)
      .Counted8(text1)
      .Counted8(text2)
      .Counted8(text3)
      .Counted8(text4)
      .Run()
      .result();
}

Result R70Device::RunCmd2622(Handle, uint8_t a, uint8_t b) {
  return Command(0x2622).U8(a, b).Run().result();
}

Result R70Device::RunCmd2623(Handle, uint8_t a, uint8_t b) {
  return Command(0x2623).U8(a, b).Run().result();
}

Result R70Device::SendCmd2625(Handle, uint8_t value, const uint8_t* data, uint32_t length) {
  return Command(0x2625).U8(value).Counted32(data, length).Run().result();
}

Result R70Device::ReadCmd2626(Handle, uint8_t a, uint8_t* b, uint8_t* out, uint32_t* out_length) {
  return Command(0x2626).U8(a).Bytes(b, 1).Run().Into(b, Rest(out, out_length));
}

Result R70Device::SendCmd2700(Handle, const uint8_t* data, int length) {
  return Command(0x2700).Bytes(data, length).Run().result();
}

Result R70Device::WaitTextCmd2701(Handle, uint16_t wait_ms, char* out) {
  return Command(0x2701).U16(wait_ms).Wait(wait_ms, 1).Run().Into(Rest(out));
}

Result R70Device::RunCmd2702Op00(Handle, uint8_t value) {
  return Command(0x2702).U8(0x00, value).Run().result();
}

Result R70Device::ReadCmd2702Op01(Handle, uint32_t* out_length, uint8_t* out) {
  sleep_ms(200);
  return Command(0x2702).U8(0x01).Run().Into(Rest(out, out_length));
}

Result R70Device::RunCmd2702Op02(Handle) { return Command(0x2702).U8(0x02).Run().result(); }

Result R70Device::SetCmd2703(Handle, uint8_t value) {
  return Command(0x2703).U8(value).Run().result();
}

Result R70Device::WaitDataCmd2800(Handle, int wait_ms, uint8_t* out, uint32_t* out_length) {
  return Command(0x2800).U16(wait_ms).Wait(wait_ms, 1).Run().Into(Rest(out, out_length));
}

}  // namespace sdtapi
