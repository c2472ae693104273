#include "drivers/common/common_device.h"

namespace sdtapi {

Result CommonDevice::TransceiveAuxHex(Handle handle, uint8_t wait, uint8_t length, const char* hex,
                                      uint8_t* out_length, char* out_hex) {
  return ViaHex(&ReaderDevice::TransceiveAux, handle, wait, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length));
}

}  // namespace sdtapi
