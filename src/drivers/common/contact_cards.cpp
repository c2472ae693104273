#include "drivers/common/contact_cards.h"

#include <bit>

#include "drivers/common/card_exchange.h"
#include "drivers/common/common_device.h"

namespace sdtapi {
namespace {

bool has_data_but_no_le(Data apdu) {
  return apdu.size() > kP3Offset + 1 && without_le(apdu).size() == apdu.size();
}

// The APDU at the same length, so one that has no P3 stays as it is.
Packet replace_le(ByteView apdu, uint8_t le) {
  if (apdu.size() <= kP3Offset) return Packet().Bytes(apdu);
  return Packet().Bytes(apdu.first(apdu.size() - 1)).U8(le);
}

// Follows up once, and no more, when the card answers with nothing but the length to ask for.
template <typename Length>
Reply exchange_following_up(ReaderDevice& device, CardExchange<Length> exchange, Data apdu) {
  constexpr uint8_t kWrongLe = 0x6C;
  constexpr uint8_t kResponseWaiting = 0x61;

  const auto ask = [&](Data command) { return ask_card(device, exchange, command, kDefaultRoom); };
  Reply reply = ask(apdu);
  ByteReader status(reply.Peek());
  const uint8_t sw1 = status.U8();
  const uint8_t sw2 = status.U8();
  if (sw2 == 0 || status.remaining() != 0) return reply;
  if (sw1 == kWrongLe && !has_data_but_no_le(apdu)) return ask(replace_le(apdu.view(), sw2));
  if (sw1 == kResponseWaiting) {
    return ask(Packet().U8(0x00, 0xC0, 0x00, 0x00, sw2));
  }
  return reply;
}

}  // namespace

bool declares_t1(ByteView atr) {
  ByteReader reader(atr);
  reader.Take(1);  // TS
  const uint8_t t0 = reader.U8();
  reader.Take(std::popcount(t0 & 0x70U));  // TA1, TB1, TC1
  const uint8_t td1 = t0 & 0x80 ? reader.U8() : 0;
  return (td1 & 0x0F) == 1;
}

Packet with_p3(Data apdu) {
  const bool bare = apdu.size() == kP3Offset && apdu.view().front() != 0xFF;
  return Packet().Bytes(apdu).Fill(0, bare ? 1 : 0);
}

Result CommonDevice::ExchangeIccApduAuto(Handle, uint8_t length, const uint8_t* apdu,
                                         uint8_t* out_length, uint8_t* out) {
  return exchange_following_up(*this, &ReaderDevice::ExchangeIccApduProtocol, {apdu, length})
      .Into(Rest(out, out_length));
}

Result CommonDevice::TransceiveApduAuto(Handle, int length, const uint8_t* apdu, int* out_length,
                                        uint8_t* out) {
  return exchange_following_up(*this, &ReaderDevice::ExchangeIccApduT0, {apdu, length})
      .Into(Rest(out, out_length));
}

Result CommonDevice::ResetIccHex(Handle handle, uint8_t* atr_length, char* atr_hex) {
  return ViaHex(&ReaderDevice::ResetIcc, handle, atr_length, HexOut(atr_hex, atr_length));
}

Result CommonDevice::ResetIccDefaultHex(Handle handle, uint8_t* atr_length, char* atr_hex) {
  return ViaHex(&ReaderDevice::ResetIccDefault, handle, atr_length, HexOut(atr_hex, atr_length));
}

Result CommonDevice::ExchangeIccApduHex(Handle handle, uint8_t length, const char* hex,
                                        uint8_t* out_length, char* out_hex) {
  return ViaHex(&ReaderDevice::ExchangeIccApdu, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length));
}

Result CommonDevice::ExchangeIccApduProtocolHex(Handle handle, uint8_t length, const char* hex,
                                                uint8_t* out_length, char* out_hex) {
  return ViaHex(&ReaderDevice::ExchangeIccApduProtocol, handle, length, HexIn(hex, length),
                out_length, HexOut(out_hex, out_length));
}

Result CommonDevice::ExchangeIccApduAutoHex(Handle handle, uint8_t length, const char* hex,
                                            uint8_t* out_length, char* out_hex) {
  return ViaHex(&ReaderDevice::ExchangeIccApduAuto, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length));
}

Result CommonDevice::ExchangeIccRawHex(Handle handle, uint16_t length, const char* hex,
                                       uint16_t* out_length, char* out_hex) {
  return ViaHex(&ReaderDevice::ExchangeIccRaw, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length));
}

Result CommonDevice::ExchangeIccRawProtocolHex(Handle handle, uint16_t length, const char* hex,
                                               uint16_t* out_length, char* out_hex) {
  return ViaHex(&ReaderDevice::ExchangeIccRawProtocol, handle, length, HexIn(hex, length),
                out_length, HexOut(out_hex, out_length));
}

Result CommonDevice::ExchangeIccApduT0Hex(Handle handle, int length, const char* hex,
                                          int* out_length, char* out_hex) {
  return ViaHex(&ReaderDevice::ExchangeIccApduT0, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length));
}

Result CommonDevice::TransceiveApduAutoHex(Handle handle, int length, const char* hex,
                                           int* out_length, char* out_hex) {
  return ViaHex(&ReaderDevice::TransceiveApduAuto, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length));
}

Result CommonDevice::ExchangeCmd0309Hex(Handle handle, uint8_t value, int length, const char* hex,
                                        int* out_length, char* out_hex) {
  return ViaHex(&ReaderDevice::ExchangeCmd0309, handle, value, length, HexIn(hex, length),
                out_length, HexOut(out_hex, out_length));
}

}  // namespace sdtapi
