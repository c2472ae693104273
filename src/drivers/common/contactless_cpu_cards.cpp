#include <array>

#include "drivers/common/common_device.h"

namespace sdtapi {

Result CommonDevice::ActivateEitherType(Handle handle, uint8_t* length, uint8_t* data,
                                        char* letter) {
  if (!length || !letter) return kFailed;
  SetCardType(handle, 'A');
  if (uint32_t serial = 0; FindCard(handle, 0, &serial) == kOk) {
    const Result result = RequestAts(handle, length, data);
    if (result == kOk) *letter = 'A';
    return result;
  }
  SetCardType(handle, 'B');
  if (const Result result = FindTypeBCard(handle, data); result != kOk) return result;
  *length = kAtqbSize;
  *letter = 'B';
  return kOk;
}

Result CommonDevice::FindTypeBCard(Handle handle, uint8_t* atqb) {
  constexpr size_t kPupiOffset = 1;
  std::array<uint8_t, kAtqbSize> answer{};
  Result result = ReadAtqb().Into(Fixed(answer));
  if (result == kOk) result = AttribTypeB(handle, &answer[kPupiOffset], 0);
  return result == kOk ? hand_out(answer, atqb) : result;
}

Result CommonDevice::ExchangeApdu(Handle handle, uint8_t length, const uint8_t* apdu,
                                  uint8_t* out_length, uint8_t* out, uint8_t units) {
  return ExchangeApduSized(handle, length, apdu, out_length, out, units, kDefaultFrameSize);
}

// ---- Hex forms ----

Result CommonDevice::RequestAtsHex(Handle handle, uint8_t* ats_length, char* hex) {
  return ViaHex(&ReaderDevice::RequestAts, handle, ats_length, HexOut(hex, ats_length));
}

Result CommonDevice::RequestAtsLargeFrameHex(Handle handle, uint8_t* ats_length, char* hex) {
  return ViaHex(&ReaderDevice::RequestAtsLargeFrame, handle, ats_length, HexOut(hex, ats_length));
}

Result CommonDevice::ExchangeApduHex(Handle handle, uint8_t length, const char* hex,
                                     uint8_t* out_length, char* out_hex, uint8_t units) {
  return ViaHex(&ReaderDevice::ExchangeApdu, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length), units);
}

Result CommonDevice::ExchangeCardFrameHex(Handle handle, uint8_t length, const char* hex,
                                          uint8_t* out_length, char* out_hex, uint8_t units) {
  return ViaHex(&ReaderDevice::ExchangeCardFrame, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length), units);
}

Result CommonDevice::ExchangeApduSizedHex(Handle handle, uint8_t length, const char* hex,
                                          uint8_t* out_length, char* out_hex, uint8_t units,
                                          uint8_t frame_size) {
  return ViaHex(&ReaderDevice::ExchangeApduSized, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length), units, frame_size);
}

Result CommonDevice::FindTypeBCardHex(Handle handle, char* hex) {
  return ViaHex(&ReaderDevice::FindTypeBCard, handle, HexOut(hex, kAtqbSize));
}

Result CommonDevice::ExchangeApduDirectHex(Handle handle, uint8_t length, const char* hex,
                                           uint8_t* out_length, char* out_hex, uint8_t units,
                                           uint8_t param) {
  return ViaHex(&ReaderDevice::ExchangeApduDirect, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length), units, param);
}

Result CommonDevice::ExchangeApduFrameSizeHex(Handle handle, uint32_t length, const char* hex,
                                              uint32_t* out_length, char* out_hex, uint8_t units,
                                              uint8_t frame_size) {
  return ViaHex(&ReaderDevice::ExchangeApduFrameSize, handle, length,
                HexIn(hex, length, kLongestApdu), out_length, HexOut(out_hex, out_length), units,
                frame_size);
}

Result CommonDevice::ExchangeApduWithCidHex(Handle handle, uint32_t length, const char* hex,
                                            uint32_t* out_length, char* out_hex, uint8_t units) {
  return ViaHex(&ReaderDevice::ExchangeApduWithCid, handle, length,
                HexIn(hex, length, kLongestApdu), out_length,
                HexOut(out_hex, out_length, kLongestApduAnswer), units);
}

Result CommonDevice::GetLastCardAnswerHex(Handle handle, int* length, char* hex) {
  return ViaHex(&ReaderDevice::GetLastCardAnswer, handle, length, HexOut(hex, length));
}

Result CommonDevice::ExchangeCardApduHex(Handle handle, int length, const char* hex,
                                         int* out_length, char* out_hex, uint8_t units) {
  return ViaHex(&ReaderDevice::ExchangeCardApdu, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length), units);
}

// ---- Second entries ----

Result CommonDevice::RequestAtsHexAlt(Handle handle, uint8_t* ats_length, char* hex) {
  return RequestAtsHex(handle, ats_length, hex);
}

Result CommonDevice::ExchangeApduHexAlt(Handle handle, uint8_t length, const char* hex,
                                        uint8_t* out_length, char* out_hex, uint8_t units) {
  return ExchangeApduHex(handle, length, hex, out_length, out_hex, units);
}

Result CommonDevice::ExchangeCardFrameHexAlt(Handle handle, uint8_t length, const char* hex,
                                             uint8_t* out_length, char* out_hex, uint8_t units) {
  return ExchangeCardFrameHex(handle, length, hex, out_length, out_hex, units);
}

Result CommonDevice::ExchangeApduWithCidAlt(Handle handle, uint32_t length, const uint8_t* apdu,
                                            uint32_t* out_length, uint8_t* out, uint8_t units) {
  return ExchangeApduWithCid(handle, length, apdu, out_length, out, units);
}

Result CommonDevice::ExchangeApduWithCidHexAlt(Handle handle, uint32_t length, const char* hex,
                                               uint32_t* out_length, char* out_hex, uint8_t units) {
  return ExchangeApduWithCidHex(handle, length, hex, out_length, out_hex, units);
}

}  // namespace sdtapi
