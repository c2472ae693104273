#include "drivers/common/common_device.h"

namespace sdtapi {

Result CommonDevice::InventoryIso15693Hex(Handle handle, uint8_t flags, uint8_t afi,
                                          uint8_t mask_length, uint8_t* length, char* hex) {
  return ViaHex(&ReaderDevice::InventoryIso15693, handle, flags, afi, mask_length, length,
                HexOut(hex, length));
}

Result CommonDevice::StayQuietIso15693Hex(Handle handle, uint8_t flags, const char* uid) {
  return ViaHex(&ReaderDevice::StayQuietIso15693, handle, flags, HexIn(uid, kVicinityUidSize));
}

Result CommonDevice::SelectIso15693Hex(Handle handle, uint8_t flags, const char* uid) {
  return ViaHex(&ReaderDevice::SelectIso15693, handle, flags, HexIn(uid, kVicinityUidSize));
}

Result CommonDevice::ResetToReadyIso15693Hex(Handle handle, uint8_t flags, const char* uid) {
  return ViaHex(&ReaderDevice::ResetToReadyIso15693, handle, flags, HexIn(uid, kVicinityUidSize));
}

Result CommonDevice::ReadBlocksIso15693Hex(Handle handle, uint8_t flags, uint8_t first_block,
                                           uint8_t count, const char* uid, uint8_t* length,
                                           char* hex) {
  return ViaHex(&ReaderDevice::ReadBlocksIso15693, handle, flags, first_block, count,
                HexIn(uid, kVicinityUidSize), length, HexOut(hex, length));
}

Result CommonDevice::WriteBlockIso15693Hex(Handle handle, uint8_t flags, uint8_t block,
                                           uint8_t block_count, const char* uid,
                                           uint8_t data_length, const char* hex) {
  return ViaHex(&ReaderDevice::WriteBlockIso15693, handle, flags, block, block_count,
                HexIn(uid, kVicinityUidSize), data_length, HexIn(hex, data_length));
}

Result CommonDevice::LockBlockIso15693Hex(Handle handle, uint8_t flags, uint8_t block,
                                          const char* uid) {
  return ViaHex(&ReaderDevice::LockBlockIso15693, handle, flags, block,
                HexIn(uid, kVicinityUidSize));
}

Result CommonDevice::WriteAfiIso15693Hex(Handle handle, uint8_t flags, uint8_t afi,
                                         const char* uid) {
  return ViaHex(&ReaderDevice::WriteAfiIso15693, handle, flags, afi, HexIn(uid, kVicinityUidSize));
}

Result CommonDevice::LockAfiIso15693Hex(Handle handle, uint8_t flags, uint8_t value,
                                        const char* uid) {
  return ViaHex(&ReaderDevice::LockAfiIso15693, handle, flags, value, HexIn(uid, kVicinityUidSize));
}

Result CommonDevice::WriteDsfidIso15693Hex(Handle handle, uint8_t flags, uint8_t dsfid,
                                           const char* uid) {
  return ViaHex(&ReaderDevice::WriteDsfidIso15693, handle, flags, dsfid,
                HexIn(uid, kVicinityUidSize));
}

Result CommonDevice::LockDsfidIso15693Hex(Handle handle, uint8_t flags, uint8_t value,
                                          const char* uid) {
  return ViaHex(&ReaderDevice::LockDsfidIso15693, handle, flags, value,
                HexIn(uid, kVicinityUidSize));
}

Result CommonDevice::GetSystemInfoIso15693Hex(Handle handle, uint8_t flags, const char* uid,
                                              uint8_t* length, char* hex) {
  return ViaHex(&ReaderDevice::GetSystemInfoIso15693, handle, flags, HexIn(uid, kVicinityUidSize),
                length, HexOut(hex, length));
}

Result CommonDevice::GetBlockSecurityIso15693Hex(Handle handle, uint8_t flags, uint8_t first_block,
                                                 uint8_t count, const char* uid, uint8_t* length,
                                                 char* hex) {
  return ViaHex(&ReaderDevice::GetBlockSecurityIso15693, handle, flags, first_block, count,
                HexIn(uid, kVicinityUidSize), length, HexOut(hex, length));
}

}  // namespace sdtapi
