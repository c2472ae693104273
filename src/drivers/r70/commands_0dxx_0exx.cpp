#include "drivers/r70/r70_device.h"

namespace sdtapi {

Result R70Device::ReadCmd0D00(Handle, uint8_t value, uint8_t length, uint8_t* out) {
  return Command(0x0D00).U8(value, length).Run().Into(Fixed(length, out));
}

Result R70Device::WriteCmd0D01(Handle, uint8_t value, uint8_t length, const uint8_t* data) {
  return Command(0x0D01).U8(value).Bytes(data, length).Run().result();
}

Result R70Device::WriteCmd0D02(Handle, uint8_t value, uint8_t length, const uint8_t* data) {
  return Command(0x0D02).U8(value).Bytes(data, length).Run().result();
}

Result R70Device::ReadThreeFields0D03(Handle, uint8_t value, uint8_t* length1, uint8_t* field1,
                                      uint8_t* length2, uint8_t* field2, uint8_t* length3,
                                      uint8_t* field3) {
  return Command(0x0D03).U8(value).Run().Into(Counted8(field1, length1), Counted8(field2, length2),
                                              Counted8(field3, length3));
}

Result R70Device::WriteCmd0D04(Handle, uint8_t value, uint8_t length, const uint8_t* data) {
  return Command(0x0D04).U8(value).Counted8(data, length).Run().result();
}

Result R70Device::WriteCmd0D05(Handle, uint8_t value, uint8_t length, const uint8_t* data) {
  return Command(0x0D05).U8(value).Bytes(data, length).Run().result();
}

Result R70Device::ReadThreeFields0D06(Handle, uint8_t value, uint8_t* length1, uint8_t* field1,
                                      uint8_t* length2, uint8_t* field2, uint8_t* length3,
                                      uint8_t* field3) {
  return Command(0x0D06)
      .U8(value)
      .Run()
      .MapStatus({{0x0705, 1}, {0x0703, 2}}, kFailed)
      .Into(Counted8(Sink(field1).Terminated(), length1),
            Counted8(Sink(field2).Terminated(), length2),
            Counted8(Sink(field3).Terminated(), length3));
}

Result R70Device::ExchangeCmd0D07(Handle, uint8_t value, int length, const uint8_t* data,
                                  uint32_t* out_length, uint8_t* out) {
  return Command(0x0D07)
      .U8(value, seat_)
      .Bytes(data, length)
      .Timeout(60000)
      .Run()
      .Into(Rest(out, out_length));
}

Result R70Device::ExchangeCmd0D08(Handle, uint8_t value, uint16_t length, const uint8_t* data,
                                  uint32_t* out_length, uint8_t* out) {
  return Command(0x0D08).U8(value).Counted16(data, length).Run().Into(Counted16(out, out_length));
}

Result R70Device::ReadCmd0D09(Handle, uint8_t value, uint32_t* out_length, uint8_t* out) {
  return Command(0x0D09).U8(value).Run().Into(Counted16(out, out_length));
}

Result R70Device::SendCmd0E00(Handle, const uint8_t* data1, uint8_t length1, const uint8_t* data2,
                              uint16_t length2) {
  return Command(0x0E00, 4096)
      .Counted8(data1, length1)
      .Counted16(data2, length2)
      .Timeout(10000)
      .Run()
      .result();
}

}  // namespace sdtapi
