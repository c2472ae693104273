// The PIN-encryption commands of the key module: sub-commands of reader command 0x4000, answered
// with a status of the module ahead of their data.
#include <algorithm>
#include <optional>

#include "drivers/r70/r70_device.h"
#include "foundation/text.h"

namespace sdtapi {
namespace {

constexpr uint16_t kCipher = 0x0A06;

// The reply holds the module's data alone, and fails unless the module's status was 0.
Reply run_on_module(const Request& request) {
  Reply reply = request.Run();
  reply.Require(reply.U16() == 0);
  return reply;
}

// The `count` characters of `text` from `start` on, when they are there and all are digits.
std::optional<std::string_view> digits_of(const char* text, size_t start, size_t count) {
  const std::string_view head = text_within(text, start + count);
  if (head.size() != start + count) return std::nullopt;
  const std::string_view digits = head.substr(start);
  if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return digits;
}

// Format 0 of ISO 9564-1. The PIN is kept in packets alone, which wipe themselves.
Packet pin_block(const char* pan, int pan_length, const char* pin, uint8_t pin_length) {
  constexpr int kPanDigits = 12;
  constexpr size_t kLongestPin = 14;

  // The check digit is left out, unless the PAN has no digit to spare.
  const int pan_start = std::max(pan_length, kPanDigits + 1) - kPanDigits - 1;
  const auto account = digits_of(pan, pan_start, kPanDigits);
  const auto secret = digits_of(pin, 0, pin_length);
  if (pan_length < kPanDigits || pin_length > kLongestPin || !account || !secret)
    return Packet().Require(false);

  const Packet pin_text = Packet().Padded(bytes_of(*secret), kLongestPin, 'F');
  const Packet pin_field =
      Packet().U8(pin_length).Hex(text_of(pin_text.view()).data(), kLongestPin / 2);
  const Packet pan_field = Packet().U16(0).Hex(account->data(), kPanDigits / 2);
  return Packet().Masked(pin_field, pan_field);
}

}  // namespace

Request R70Device::KeyModuleCommand(uint16_t sub_command) {
  return Command(0x4000).U16(sub_command);
}

Result R70Device::GetKeyModuleText0A01(Handle, uint8_t value, char* text) {
  return run_on_module(KeyModuleCommand(0x0A01).U8(value)).Into(Rest(text));
}

Result R70Device::RunKeyModule0A02(Handle, uint8_t value) {
  return run_on_module(KeyModuleCommand(0x0A02).U8(value)).result();
}

Result R70Device::ExchangeKeyModule0A03(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                                        uint8_t e, const uint8_t* data1, uint16_t length1,
                                        uint8_t f, uint8_t* data2, uint32_t* length2) {
  if (!length2) return kFailed;
  Request request = KeyModuleCommand(0x0A03).U8(a, b, c, d, e).Counted16(data1, length1);
  return run_on_module(request.U8(f).Counted16(data2, *length2)).Into(Counted16(data2, length2));
}

Result R70Device::RunKeyModule0A04(Handle, uint8_t a, uint8_t b, uint8_t c) {
  return run_on_module(KeyModuleCommand(0x0A04).U8(a, b, c)).result();
}

Result R70Device::GetKeyModuleByte0A05(Handle, uint8_t a, uint8_t b, uint8_t c, int* out) {
  return run_on_module(KeyModuleCommand(0x0A05).U8(a, b, c)).Into(Byte(out));
}

Result R70Device::CipherWithKeyModule(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e,
                                      const uint8_t* data, uint16_t length, uint8_t* out,
                                      uint32_t* out_length) {
  return run_on_module(KeyModuleCommand(kCipher).U8(a, b, c, d, e).Counted16(data, length))
      .Into(Counted16(out, out_length));
}

Result R70Device::ExchangeKeyModule0A07(Handle, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
                                        const uint8_t* data, uint16_t length, uint8_t e, uint8_t f,
                                        uint8_t g, uint8_t h, uint8_t i, uint8_t* out,
                                        uint32_t* out_length) {
  Request request = KeyModuleCommand(0x0A07).U8(a, b, c, d).Counted16(data, length);
  return run_on_module(request.U8(e, f, g, h, i)).Into(Counted16(out, out_length));
}

Result R70Device::GetKeyModuleByte0A08(Handle, uint8_t value, uint8_t* out) {
  return run_on_module(KeyModuleCommand(0x0A08).U8(value)).Into(out);
}

Result R70Device::ReadKeyModule0A09(Handle, uint8_t a, uint8_t b, uint8_t* out,
                                    uint32_t* out_length) {
  return run_on_module(KeyModuleCommand(0x0A09).U8(a, b)).Into(Counted16(out, out_length));
}

Result R70Device::RunKeyModule0A0A(Handle, uint8_t a, uint8_t b) {
  return run_on_module(KeyModuleCommand(0x0A0A).U8(a, b)).result();
}

Reply R70Device::CipherPinBlock(uint8_t a, uint8_t b, uint8_t c, Data block) {
  return run_on_module(KeyModuleCommand(kCipher).U8(a, b, c, 0, 0).Counted16(block))
      .RefusedAs(kFailed);
}

Result R70Device::EncryptPinBlock(Handle, uint8_t a, uint8_t, uint8_t b, uint8_t c, const char* pan,
                                  int pan_length, const char* pin, uint8_t pin_length, uint8_t* out,
                                  uint32_t* out_length) {
  return CipherPinBlock(a, b, c, pin_block(pan, pan_length, pin, pin_length))
      .Into(Counted16(out, out_length));
}

Result R70Device::EncryptPinBlockFixedKey(Handle, uint8_t, uint8_t pan_length, const char* pan,
                                          uint8_t pin_length, const char* pin, uint8_t* out_length,
                                          uint8_t* out) {
  return CipherPinBlock(0, 0, 1, pin_block(pan, pan_length, pin, pin_length))
      .Into(Counted16(out, out_length));
}

}  // namespace sdtapi
