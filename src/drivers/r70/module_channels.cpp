#include "drivers/common/bulk_transfers.h"
#include "drivers/r70/r70_device.h"

namespace sdtapi {

// Both ways: count (2), STX, length (2), data, the XOR of the data, ETX. The bytes in the places of
// the module's STX and ETX are not examined.
Reply R70Device::ModuleChannel(uint8_t wait, Data request) {
  constexpr size_t kEmptyFrameSize = 7;
  const Packet frame = Packet().U8(0x02).Counted16(request).XorCheck(3).U8(0x03);
  Reply reply = Command(0x2101).U8(wait).Counted16(frame).Wait(wait, 1000).Run();
  reply.Require(reply.remaining() >= kEmptyFrameSize);
  reply.Narrow(reply.U16());
  reply.Take(1);
  const size_t length = reply.U16();
  reply.Narrow(length + 1);
  reply.Require(xor_check(reply.Peek()) == 0);
  reply.Narrow(length);
  return reply;
}

Result R70Device::ExchangeCmd2202(Handle, uint16_t wait, uint16_t length, const uint8_t* data,
                                  uint32_t* out_length, uint8_t* out) {
  Reply reply = Command(0x2202, kBulkRoom).U16(wait).Counted16(data, length).Wait(wait, 100).Run();
  return reply.Into(Rest(out, out_length));
}

Result R70Device::ExchangeCmd2203(Handle, uint8_t a, uint16_t wait, uint16_t length,
                                  const uint8_t* data, uint32_t* out_length, uint8_t* out) {
  Reply reply =
      Command(0x2203, kBulkRoom).U8(a).U16(wait).Counted16(data, length).Wait(wait, 100).Run();
  return reply.Into(Skip(1), Rest(out, out_length));
}

Result R70Device::SetCmd2200(Handle, uint8_t value) {
  return Command(0x2200).U8(1, value).Run().result();
}

Result R70Device::GetCmd2200(Handle, uint8_t* out) { return Command(0x2200).U8(0).Run().Into(out); }

Result R70Device::SendStrings190A(Handle, const char* first, const char* second) {
  const Packet items = Packet(kLargeRoom).U32(1).Counted32(first).U32(2).Counted32(second);
  return Command(0x190A, kLargeRoom).Counted16(items).Run().result();
}

Result R70Device::ExchangeCmd2501(Handle, uint8_t wait, const uint8_t* data, uint16_t length,
                                  uint8_t* out, uint32_t* out_length) {
  Reply reply = Command(0x2501, kLargeRoom).U8(wait).Counted16(data, length).Wait(wait, 1000).Run();
  return reply.Into(Counted16(out, out_length));
}

Result R70Device::ExchangeCmd1A00(Handle, uint32_t a, uint32_t b, uint32_t c, const uint8_t* data,
                                  uint32_t* length) {
  if (!length) return kFailed;
  Request request = Command(0x1A00, kLargeRoom).U32(a, b, c);
  return c == 0 ? request.Run().Into(length) : request.Bytes(data, *length).Run().result();
}

}  // namespace sdtapi
