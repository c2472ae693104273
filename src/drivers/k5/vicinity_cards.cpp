// A k5 reader builds the requests of ISO/IEC 15693 itself.
#include <algorithm>
#include <array>

#include "drivers/k5/k5_device.h"

namespace sdtapi {
namespace {

// The status of a write that the card may have carried out without saying so.
constexpr uint16_t kWriteUnconfirmed = 0x7D;

constexpr uint8_t kAddressedAtHighRate = 0x22;
constexpr size_t kSmallestBlock = 4;
constexpr Result kReadBackDiffers = 1;

Reply run_with_uid(Request& request, const uint8_t* uid) {
  return request.Bytes(uid, kVicinityUidSize).Run();
}

}  // namespace

Result K5Device::InventoryIso15693(Handle, uint8_t flags, uint8_t afi, uint8_t mask_length,
                                   uint8_t* length, uint8_t* records) {
  return Command(0x91).U8(flags, afi, mask_length).Run().Into(Counted8(records, length));
}

Result K5Device::StayQuietIso15693(Handle, uint8_t flags, const uint8_t* uid) {
  return run_with_uid(Command(0x92).U8(flags), uid).result();
}

Result K5Device::SelectIso15693(Handle, uint8_t flags, const uint8_t* uid) {
  return run_with_uid(Command(0x93).U8(flags), uid).result();
}

Result K5Device::ResetToReadyIso15693(Handle, uint8_t flags, const uint8_t* uid) {
  return run_with_uid(Command(0x94).U8(flags), uid).result();
}

Result K5Device::ReadBlocksIso15693(Handle, uint8_t flags, uint8_t first_block, uint8_t count,
                                    const uint8_t* uid, uint8_t* length, uint8_t* data) {
  return run_with_uid(Command(0x95).U8(flags, first_block, count), uid)
      .Into(Counted8(data, length));
}

Result K5Device::WriteBlockIso15693(Handle handle, uint8_t flags, uint8_t block,
                                    uint8_t block_count, const uint8_t* uid, uint8_t data_length,
                                    const uint8_t* data) {
  const Reply write =
      run_with_uid(Command(0x96).U8(flags, block, block_count).Bytes(data, data_length), uid);
  if (write.status() != kWriteUnconfirmed || data_length < kSmallestBlock) return write.result();

  std::array<uint8_t, UINT8_MAX> found{};
  uint8_t length = 0;
  const Result result = ReadBlocksIso15693(handle, kAddressedAtHighRate, block, block_count, uid,
                                           &length, found.data());
  if (result != kOk) return result;
  if (length < data_length) return kFailed;
  return std::equal(data, data + data_length, found.begin()) ? kOk : kReadBackDiffers;
}

Result K5Device::LockBlockIso15693(Handle, uint8_t flags, uint8_t block, const uint8_t* uid) {
  return run_with_uid(Command(0x97).U8(flags, block), uid).result();
}

Result K5Device::WriteAfiIso15693(Handle, uint8_t flags, uint8_t afi, const uint8_t* uid) {
  return run_with_uid(Command(0x98).U8(flags, afi), uid).result();
}

Result K5Device::LockAfiIso15693(Handle, uint8_t flags, uint8_t value, const uint8_t* uid) {
  return run_with_uid(Command(0x99).U8(flags, value), uid).result();
}

Result K5Device::WriteDsfidIso15693(Handle, uint8_t flags, uint8_t dsfid, const uint8_t* uid) {
  return run_with_uid(Command(0x9A).U8(flags, dsfid), uid).result();
}

Result K5Device::LockDsfidIso15693(Handle, uint8_t flags, uint8_t value, const uint8_t* uid) {
  return run_with_uid(Command(0x9B).U8(flags, value), uid).result();
}

Result K5Device::GetSystemInfoIso15693(Handle, uint8_t flags, const uint8_t* uid, uint8_t* length,
                                       uint8_t* data) {
  return run_with_uid(Command(0x9C).U8(flags), uid).Into(Counted8(data, length));
}

Result K5Device::GetBlockSecurityIso15693(Handle, uint8_t flags, uint8_t first_block, uint8_t count,
                                          const uint8_t* uid, uint8_t* length, uint8_t* data) {
  return run_with_uid(Command(0x9D).U8(flags, first_block, count), uid)
      .Into(Counted8(data, length));
}

}  // namespace sdtapi
