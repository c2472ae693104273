#include "drivers/common/common_device.h"

namespace sdtapi {

Result CommonDevice::ExchangeCmdF5Hex(Handle handle, uint8_t length, const char* hex,
                                      uint8_t* out_length, char* out_hex, uint8_t wait_s) {
  return ViaHex(&ReaderDevice::ExchangeCmdF5, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length), wait_s);
}

Result CommonDevice::ReadDataFDHex(Handle handle, char* hex) {
  return ViaHex(&ReaderDevice::ReadDataFD, handle, HexOut(hex, 9));
}

}  // namespace sdtapi
