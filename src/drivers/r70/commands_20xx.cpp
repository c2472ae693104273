#include "drivers/r70/r70_device.h"

namespace sdtapi {
namespace {

Result access_byte(Request command, uint8_t mode, uint8_t* value) {
  command.U8(mode);
  return mode == kAccessRead ? command.Run().Into(value) : command.Bytes(value, 1).Run().result();
}

Result access_text(Request command, uint8_t mode, char* text) {
  command.U8(mode);
  return mode == kAccessRead ? command.Run().Into(Rest(text)) : command.Bytes(text).Run().result();
}

}  // namespace

Result R70Device::RunCmd2000(Handle, uint8_t value) {
  return Command(0x2000).U8(value).Run().result();
}

Result R70Device::AccessByte2001(Handle, uint8_t mode, uint8_t* value) {
  return access_byte(Command(0x2001), mode, value);
}

Result R70Device::AccessText2002(Handle, uint8_t mode, char* text) {
  return access_text(Command(0x2002), mode, text);
}

Result R70Device::AccessData2003(Handle, uint8_t mode, uint8_t* length, uint8_t* data) {
  if (!length) return kFailed;
  Request request = Command(0x2003).U8(mode);
  return mode == kAccessRead ? request.Run().Into(Counted8(data, length))
                             : request.Counted8(data, *length).Run().result();
}

Result R70Device::AccessText2004(Handle, uint8_t mode, char* text) {
  return access_text(Command(0x2004), mode, text);
}

Result R70Device::AccessData2005(Handle, uint8_t mode, uint8_t value, int length, uint8_t* data) {
  Request request = Command(0x2005).U8(mode, value, length);
  return mode == kAccessRead ? request.Run().Into(Rest(data))
                             : request.Bytes(data, length).Run().result();
}

Result R70Device::RunCmd2006(Handle) { return Command(0x2006).Run().result(); }

Result R70Device::SendCmd2007(Handle, uint8_t length, const uint8_t* data) {
  return Command(0x2007).Counted8(data, length).Run().result();
}

Result R70Device::AccessByte2008(Handle, uint8_t mode, uint8_t* value) {
  return access_byte(Command(0x2008), mode, value);
}

Result R70Device::ExchangeCmd2009(Handle, int length, const uint8_t* data, int* out_length,
                                  uint8_t* out) {
  return Command(0x2009).Counted16(data, length).Run().Into(Counted16(out, out_length));
}

Result R70Device::ReadText200A(Handle, uint8_t index, char* out) {
  return Command(0x200A).U8(kAccessRead, index).Run().Into(Rest(out));
}

Result R70Device::WriteText200A(Handle, uint8_t index, const char* text) {
  return Command(0x200A).U8(kAccessWrite, index).Counted8(text).Run().result();
}

Result R70Device::GetCmd200B(Handle, uint8_t* first, uint16_t* second) {
  return Command(0x200B).Run().Into(first, second);
}

Result R70Device::ReadCmd200C(Handle, int* out_length, uint8_t* out) {
  return Command(0x200C).Run().Into(Rest(out, out_length));
}

Result R70Device::ExchangeCmd200D(Handle, int length, const uint8_t* data, int* out_length,
                                  uint8_t* out) {
  return Command(0x200D).Bytes(data, length).Run().Into(Rest(out, out_length));
}

}  // namespace sdtapi
