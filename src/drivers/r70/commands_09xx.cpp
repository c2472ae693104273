#include "drivers/r70/r70_device.h"

namespace sdtapi {
namespace {

// The bytes behind a length byte. Its value 0xFF, for a negative length, stands for none at all.
Packet optional_string(const uint8_t* data, int length) {
  constexpr uint8_t kAbsent = 0xFF;
  return length < 0 ? Packet().U8(kAbsent)
                    : Packet().Require(length < kAbsent).Counted8(data, length);
}

}  // namespace

Result R70Device::GetByte0900(Handle, uint8_t* out) { return Command(0x0900).Run().Into(out); }

Result R70Device::WaitStateCode0901(Handle, uint8_t wait_s, uint8_t value) {
  return Command(0x0901)
      .U8(wait_s, value)
      .Wait(wait_s, 1000)
      .Run()
      .MapStatus({{0x0901, 1}, {0x0902, 2}, {0x0903, 3}, {0x0904, 4}, {0x0905, 5}, {0x0906, 6}})
      .result();
}

Result R70Device::WaitStateCode0902(Handle, uint8_t wait_s, uint8_t value) {
  return Command(0x0902)
      .U8(wait_s, value)
      .Wait(wait_s, 1000)
      .Run()
      .MapStatus({{0x0907, 1}, {0x0902, 2}, {0x0904, 3}, {0x0908, 4}, {0x0909, 5}})
      .result();
}

Result R70Device::WaitStateCode0903(Handle, uint8_t wait_s, uint8_t value) {
  return Command(0x0903)
      .U8(wait_s, value)
      .Wait(wait_s, 1000)
      .Run()
      .MapStatus({{0x0907, 1}, {0x0902, 2}, {0x0904, 3}, {0x0909, 4}})
      .result();
}

Result R70Device::GetByte0904(Handle, uint8_t* out) {
  return Command(0x0904).Run().MapStatus({{0x0900, 1}}).Into(out);
}

Result R70Device::RunCmd0905(Handle, uint8_t value) {
  return Command(0x0905).U8(value).Run().result();
}

Result R70Device::RunCmd0906(Handle, uint8_t value) {
  return Command(0x0906).U8(value).Run().result();
}

Result R70Device::RunCmd0907(Handle, uint8_t value) {
  return Command(0x0907).U8(value).Run().result();
}

Result R70Device::RunCmd0908(Handle, uint8_t value) {
  return Command(0x0908).U8(value).Run().result();
}

Result R70Device::GetByte0909(Handle) { return Command(0x0909).Run().ByteAsResult(); }

Result R70Device::RunCmd090A(Handle) { return Command(0x090A).Run().result(); }

Result R70Device::RunCmd090B(Handle, uint8_t value) {
  return Command(0x090B).U8(value).Run().result();
}

Result R70Device::SetVerifyByte090C(Handle, uint8_t value) {
  const Result result = Command(0x090C).U8(value).Run().result();
  return result == kOk ? Command(0x090D).Run().Into(Match8(value)) : result;
}

Result R70Device::GetByte090D(Handle, uint8_t* out) { return Command(0x090D).Run().Into(out); }

Result R70Device::RunCmd090E(Handle, uint8_t value) {
  return Command(0x090E).U8(value).Timeout(10000).Run().result();
}

Result R70Device::ReadCmd090F(Handle, uint32_t* out_length, uint8_t* out) {
  return Command(0x090F).Run().MapStatus({{0x0900, 1}}).Into(Rest(out, out_length));
}

Result R70Device::RunCmd0910(Handle, uint8_t value) {
  return Command(0x0910).U8(value).Run().result();
}

Result R70Device::SendStrings0911(Handle, const uint8_t* data1, int length1, const uint8_t* data2,
                                  int length2, const uint8_t* data3, int length3) {
  return Command(0x0911)
      .Bytes(optional_string(data1, length1))
      .Bytes(optional_string(data2, length2))
      .Bytes(optional_string(data3, length3))
      .Timeout(20000)
      .Run()
      .result();
}

Result R70Device::ReadCmd0912(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t* out,
                              uint32_t* out_length) {
  return Command(0x0912).U8(a, b, c).Run().Into(Rest(out, out_length));
}

Result R70Device::RunCmd0913(Handle, uint8_t value) {
  return Command(0x0913).U8(value).Run().result();
}

}  // namespace sdtapi
