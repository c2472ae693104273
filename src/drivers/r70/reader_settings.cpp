#include "drivers/r70/r70_device.h"
#include "foundation/text.h"

namespace sdtapi {

Result R70Device::RunCmd0F01(Handle) { return Command(0x0F01).Run().result(); }

Result R70Device::WriteText0F11(Handle, const char* text) {
  constexpr size_t kFieldSize = 32;
  if (!text) return kFailed;
  const ByteView cut = bytes_of(text_within(text, kFieldSize));
  return Command(0x0F11).Padded(cut, kFieldSize, ' ').Run().RefusedAs(1).result();
}

Result R70Device::ReadText0F12(Handle, char* out) {
  Reply reply = Command(0x0F12).Run().RefusedAs(1);
  const size_t last = text_of(reply.Peek()).find_last_not_of(' ');
  return reply.Into(Fixed(last == std::string_view::npos ? 0 : last + 1, out));
}

Result R70Device::ReadText0F13(Handle, char* out) { return Command(0x0F13).Run().Into(Rest(out)); }

Result R70Device::RunCmd0F18(Handle) {
  return Command(0x0F18).U16(0xFFFF).Fill(0xFF, 64).U16(0xFFFF).Timeout(60000).Run().result();
}

Result R70Device::SetByte0F26(Handle, uint8_t value) {
  return Command(0x0F26).U8(value).Run().result();
}

Result R70Device::GetByte0F27(Handle, uint8_t* out) { return Command(0x0F27).Run().Into(out); }
Result R70Device::GetByte0F28(Handle, uint8_t* out) { return Command(0x0F28).Run().Into(out); }
Result R70Device::GetByte0F29(Handle, uint8_t* out) { return Command(0x0F29).Run().Into(out); }

Result R70Device::SetVerifyByte0F31(Handle, uint8_t value) {
  const Result result = Command(0x0F31).U8(value).Run().result();
  return result == kOk ? Command(0x0F32).Run().Into(Match8(value)) : result;
}

Result R70Device::GetByte0F32(Handle, uint8_t* out) { return Command(0x0F32).Run().Into(out); }

Result R70Device::SetByte0F33(Handle, uint8_t value) {
  return Command(0x0F33).U8(value).Run().result();
}

Result R70Device::GetByte0F34(Handle, uint8_t* out) { return Command(0x0F34).Run().Into(out); }

Result R70Device::ReadHex0F40(Handle, char* hex) {
  return Command(0x0F40).Run().Into(Rest(Sink::Hex(hex)));
}

Result R70Device::ExchangeCmd0F41(Handle, uint8_t value, const uint8_t* data, int length,
                                  uint8_t* out, int* out_length) {
  return Command(0x0F41).U8(value).Bytes(data, length).Run().Into(Rest(out, out_length));
}

Result R70Device::ExchangeCmd0F42(Handle, uint8_t a, uint8_t b, const uint8_t* data, int length,
                                  uint8_t* out, int* out_length) {
  return Command(0x0F42).U8(a, b).Bytes(data, length).Run().Into(Rest(out, out_length));
}

}  // namespace sdtapi
