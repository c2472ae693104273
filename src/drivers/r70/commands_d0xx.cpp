#include <algorithm>

#include "drivers/r70/r70_device.h"

namespace sdtapi {

Request R70Device::CommandD001() { return Command(0xD001, kLargeRoom); }

Result R70Device::TransceiveD001(Handle, uint8_t wait_s, const uint8_t* data, int length,
                                 uint8_t* out, int* out_length) {
  return CommandD001().Bytes(data, length).Wait(wait_s, 1000).Run().Into(Rest(out, out_length));
}

Result R70Device::RunD001Op01(Handle, uint8_t* out, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                              const uint8_t* data, int length) {
  return CommandD001().U8(0x01, a, b, c, d).Bytes(data, length).Run().Into(Fixed(8, out));
}

Result R70Device::RunD001Op02(Handle, int value) {
  return value == -1 ? CommandD001().U8(0x03, 0xF0).Run().result()
                     : CommandD001().U8(0x02, value).Run().result();
}

Result R70Device::RunD001Op04(Handle) { return CommandD001().U8(0x04).Run().result(); }

Result R70Device::RunD001Op05(Handle, uint8_t flag, uint8_t a, uint8_t b, uint8_t c) {
  return CommandD001().U8(flag != 0 ? 0x06 : 0x05, a, b, c).Run().result();
}

Result R70Device::RunD001Op07(Handle, int16_t a, uint8_t b) {
  return CommandD001().U8(a == -1 ? 0x08 : 0x07).U16(static_cast<uint16_t>(a)).U8(b).Run().result();
}

Result R70Device::WaitD001Op09(Handle, int wait_ms, uint8_t* out) {
  constexpr uint16_t kOtherData = 0xFF00;
  Reply reply = CommandD001()
                    .U8(0x09)
                    .U16(wait_ms)
                    .Wait(wait_ms, 1)
                    .Run()
                    .MapStatus({{kOtherData, kOk}, {0xD009, 1}, {0xFF01, 3}});
  const Result result = reply.Into(out);
  return reply.status() == kOtherData ? reply.ResultOr(2) : result;
}

Result R70Device::ReadD001Op0B(Handle, int length, uint8_t* out) {
  return CommandD001().U8(0x0B, length).Run().Into(Fixed(length, out));
}

Result R70Device::ExchangeD001(uint8_t operation, uint8_t a, uint8_t b, Data data, Sink out,
                               Count out_length) {
  return CommandD001()
      .U8(operation, a, b)
      .Bytes(data)
      .Run()
      .Into(Rest(out.AtMost(kDefaultRoom), out_length));
}

Result R70Device::ExchangeD001Op0A(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                                   uint8_t* out, int* out_length) {
  return ExchangeD001(0x0A, a, b, {data, length}, out, out_length);
}

Result R70Device::ExchangeD001Op0C(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                                   uint8_t* out, int* out_length) {
  return ExchangeD001(0x0C, a, b, {data, length}, out, out_length);
}

Result R70Device::ExchangeD001Op0D(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                                   uint8_t* out, int* out_length) {
  return ExchangeD001(0x0D, a, b, {data, length}, out, out_length);
}

Result R70Device::ExchangeD001Op0E(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                                   uint8_t* out, int* out_length) {
  return ExchangeD001(0x0E, a, b, {data, length}, out, out_length);
}

Result R70Device::ExchangeD001Op0F(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                                   uint8_t* out, int* out_length) {
  return ExchangeD001(0x0F, a, b, {data, length}, out, out_length);
}

Result R70Device::ExchangeD001Op11(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                                   uint8_t* out, int* out_length) {
  return ExchangeD001(0x11, a, b, {data, length}, out, out_length);
}

Result R70Device::ReadBlockD010(Handle, uint8_t* out, int* out_length) {
  return Command(0xD010).U8(0).Run().Into(Rest(out, out_length));
}

Result R70Device::WriteBlockD010(Handle, const uint8_t* data, int length) {
  constexpr int kBlockSize = 16;
  const Data cut(data, std::min(length, kBlockSize));
  return Command(0xD010).U8(kBlockSize).Padded(cut, kBlockSize, 0).Run().result();
}

Reply R70Device::RunD011(Data data) {
  return Command(0xD011).U8(seat_).Bytes(data).Timeout(60000).Run();
}

Result R70Device::ExchangeShortD011(Handle, uint8_t length, const uint8_t* data,
                                    uint8_t* out_length, uint8_t* out) {
  return RunD011({data, length}).Into(Rest(out, out_length));
}

Result R70Device::ExchangeD011(Handle, int length, const uint8_t* data, int* out_length,
                               uint8_t* out) {
  return RunD011({data, length}).Into(Rest(out, out_length));
}

Reply R70Device::RunD012(Data data, uint8_t wait) {
  return Command(0xD012).Counted16(data).Wait(wait, 250).Run();
}

Result R70Device::ExchangeShortD012(Handle, uint8_t length, const uint8_t* data,
                                    uint8_t* out_length, uint8_t* out, uint8_t wait) {
  return RunD012({data, length}, wait).Into(Counted16(out, out_length));
}

Result R70Device::ExchangeD012(Handle, int length, const uint8_t* data, int* out_length,
                               uint8_t* out, uint8_t wait) {
  return RunD012({data, length}, wait).Into(Counted16(out, out_length));
}

}  // namespace sdtapi
