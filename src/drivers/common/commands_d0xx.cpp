#include "drivers/common/common_device.h"

namespace sdtapi {

Result CommonDevice::ExchangeShortD011Hex(Handle handle, uint8_t length, const char* hex,
                                          uint8_t* out_length, char* out_hex) {
  return ViaHex(&ReaderDevice::ExchangeShortD011, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length));
}

Result CommonDevice::ExchangeD011Hex(Handle handle, int length, const char* hex, int* out_length,
                                     char* out_hex) {
  return ViaHex(&ReaderDevice::ExchangeD011, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length));
}

Result CommonDevice::ExchangeShortD012Hex(Handle handle, uint8_t length, const char* hex,
                                          uint8_t* out_length, char* out_hex, uint8_t wait) {
  return ViaHex(&ReaderDevice::ExchangeShortD012, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length), wait);
}

Result CommonDevice::ExchangeD012Hex(Handle handle, int length, const char* hex, int* out_length,
                                     char* out_hex, uint8_t wait) {
  return ViaHex(&ReaderDevice::ExchangeD012, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length), wait);
}

}  // namespace sdtapi
