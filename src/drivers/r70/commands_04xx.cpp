#include "drivers/r70/r70_device.h"

namespace sdtapi {

Result R70Device::GetByte0427(Handle, uint8_t a, uint8_t b, int* out) {
  return Command(0x0427).U8(a, b).Run().Into(Byte(out));
}

Result R70Device::RunCmd0428(Handle, uint8_t a, uint8_t b, uint8_t c) {
  return Command(0x0428).U8(a, b, c).Run().result();
}

Result R70Device::RunCmd042B(Handle, uint8_t mode, uint32_t* value) {
  return value ? Command(0x042B).U32(*value).U8(mode).Run().Into(value) : kFailed;
}

Result R70Device::ReadCmd042C(Handle, int* out_length, uint8_t* out) {
  return Command(0x042C).Run().Into(Rest(out, out_length));
}

Result R70Device::ReadFourFields042D(Handle, uint8_t a, uint8_t b, int* length1, uint8_t* field1,
                                     int* length2, uint8_t* field2, int* length3, uint8_t* field3,
                                     int* length4, uint8_t* field4) {
  Reply reply = Command(0x042D, 4096).U8(a, b).Timeout(20000).Run();
  if (b == 0) return reply.result();
  const Fixed first(reply.U16(), field1, length1);
  const Fixed second(reply.U16(), field2, length2);
  const Fixed third(reply.U16(), field3, length3);
  const Fixed fourth(reply.U16(), field4, length4);
  return reply.Into(first, second, third, fourth);
}

Result R70Device::AccessRegister(Handle, uint8_t mode, uint8_t address, uint8_t* value) {
  return mode == kAccessRead ? Command(0x0431).U8(address).Run().Into(value)
                             : Command(0x0432).U8(address).Bytes(value, 1).Run().result();
}

Result R70Device::ExchangeCmd043A(Handle, int length, const uint8_t* data, int* out_length,
                                  uint8_t* out) {
  return Command(0x043A).Counted16(data, length).Run().Into(Counted16(out, out_length));
}

Result R70Device::GetByte0442(Handle) { return Command(0x0442).Run().ByteAsResult(); }

Result R70Device::GetCardState0446(Handle) {
  return Command(0x0446)
      .Run()
      .MapStatus({{0x0307, 0}, {1, 1}, {2, 2}, {3, 3}, {0, kRefused}})
      .result();
}

Result R70Device::RunCmd0447(Handle, uint8_t value) {
  return Command(0x0447).U8(value).Run().result();
}

Result R70Device::GetRecord0448(Handle, Record0448* out) {
  if (!out) return kFailed;
  return Command(0x0448).Run().Into(LittleEndian(&out->first), LittleEndian(&out->second),
                                    LittleEndian(&out->third), &out->fourth);
}

Result R70Device::RunCmd0449(Handle, uint8_t a, uint8_t b) {
  return Command(0x0449).U8(a, b).Run().result();
}

Result R70Device::ReadWord044A(Handle, uint16_t* out) {
  return Command(0x044A).Run().MapStatus({{0x0307, 1}}).Into(LittleEndian(out));
}

Result R70Device::GetStateByte044B(Handle, uint8_t* out) {
  return TakeStateByte(Command(0x044B).Run(), out);
}

Result R70Device::ReadCmd044C(Handle, uint8_t* out) {
  return Command(0x044C).Run().Into(Rest(out));
}

Result R70Device::SendCmd044D(Handle, uint8_t length, const uint8_t* data) {
  return Command(0x044D).Counted8(data, length).Run().result();
}

Result R70Device::GetStateCode044E(Handle) {
  return Command(0x044E)
      .Run()
      .MapStatus({{0x0423, 1}, {0x0429, 2}, {0x042A, 3}, {0x042B, 4}, {0x042C, 5}, {0x042D, 6}})
      .result();
}

Result R70Device::RunCmd0450(Handle) { return Command(0x0450).Run().result(); }

Result R70Device::ReadCmd0451(Handle, uint8_t* out, int* out_length) {
  return Command(0x0451).Run().Into(Rest(out, out_length));
}

Result R70Device::RunCmd0452(Handle) { return Command(0x0452).Run().result(); }

Result R70Device::SendCmd0453(Handle, const uint8_t* data, int length) {
  return Command(0x0453).Bytes(data, length).Run().result();
}

Result R70Device::RunCmd0454(Handle, uint8_t value) {
  return Command(0x0454).U8(value).Run().result();
}

Result R70Device::RunCmd0455(Handle, uint8_t a, uint8_t b) {
  return Command(0x0455).U8(a, b).Run().result();
}

Result R70Device::WaitUnsolicitedData(Handle, uint8_t* out, int* out_length, int timeout_ms) {
  if (timeout_ms < 0) return kFailed;
  port_.Purge();
  return channel_.Receive(timeout_ms).MapStatus({{1, 2}}, 1).Into(Rest(out, out_length));
}

Result R70Device::WaitDataCmd0456(Handle, int timeout_ms, uint8_t* first, uint8_t* out,
                                  int* out_length) {
  return Command(0x0456).Timeout(timeout_ms).Run().Into(first, Rest(out, out_length));
}

Result R70Device::RunCmd0460(Handle, uint8_t value) {
  return Command(0x0460).U8(value).Run().result();
}

Result R70Device::SetCmd0465(Handle, uint16_t* value, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                             uint8_t e, uint8_t f) {
  return value ? Command(0x0465).U16(*value).U8(a, b, c, d, e, f).Run().Into(value) : kFailed;
}

Result R70Device::GetCmd0466(Handle, uint16_t* value, uint8_t* a, uint8_t* b, uint8_t* c,
                             uint8_t* d, uint8_t* e, uint8_t* f) {
  return value ? Command(0x0466).U16(*value).Run().Into(value, a, b, c, d, e, f) : kFailed;
}

}  // namespace sdtapi
