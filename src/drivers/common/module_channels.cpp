#include "drivers/common/common_device.h"

namespace sdtapi {
namespace {

constexpr uint8_t kFixedWait = 5;

}  // namespace

Result CommonDevice::ExchangeModule(Handle, uint32_t length, const uint8_t* data,
                                    uint32_t* out_length, uint8_t* out, uint8_t wait) {
  return ModuleChannel(wait, {data, length}).Into(Rest(out, out_length));
}

Result CommonDevice::ExchangeModuleHex(Handle handle, uint32_t length, const char* hex,
                                       uint32_t* out_length, char* out_hex, uint8_t wait) {
  return ViaHex(&ReaderDevice::ExchangeModule, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length), wait);
}

Result CommonDevice::QueryModuleA231(Handle, uint8_t* out_length, uint8_t* out) {
  return ModuleChannel(kFixedWait, Packet().U16(0xA231, 0)).Into(Rest(out, out_length));
}

Result CommonDevice::QueryModuleA231Hex(Handle handle, uint8_t* out_length, char* out_hex) {
  return ViaHex(&ReaderDevice::QueryModuleA231, handle, out_length, HexOut(out_hex, out_length));
}

Result CommonDevice::SendModuleA233(Handle, uint32_t length, const uint8_t* data,
                                    uint32_t* out_length, uint8_t* out) {
  return ModuleChannel(kFixedWait, Packet().U16(0xA233).Bytes(data, length))
      .Into(Rest(out, out_length));
}

Result CommonDevice::SendModuleA233Hex(Handle handle, uint32_t length, const char* hex,
                                       uint32_t* out_length, char* out_hex) {
  return ViaHex(&ReaderDevice::SendModuleA233, handle, length, HexIn(hex, length), out_length,
                HexOut(out_hex, out_length));
}

}  // namespace sdtapi
