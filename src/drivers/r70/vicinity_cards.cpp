// An r70 reader only carries the frames, so the requests of ISO/IEC 15693 are built here.
#include "drivers/r70/r70_device.h"

namespace sdtapi {
namespace {

// Request flags. Two of the bits mean something else in an inventory.
constexpr uint8_t kSelected = 0x10;
constexpr uint8_t kAddressed = 0x20;
constexpr uint8_t kWithAfi = 0x10;
constexpr uint8_t kOneSlot = 0x20;
constexpr uint8_t kAnyResponse = 0x80;  // this library's own; never sent with a write or lock

// A response flag.
constexpr uint8_t kError = 0x01;

constexpr size_t kBlockSize = 4;
constexpr size_t kRecordSize = 9;
constexpr size_t kSlots = 16;

Packet request(int flags, uint8_t code, const uint8_t* uid, bool with_uid) {
  return Packet().U8(flags, code).Bytes(uid, with_uid ? kVicinityUidSize : 0);
}

Packet request(int flags, uint8_t code, const uint8_t* uid) {
  return request(flags, code, uid, (flags & kAddressed) != 0);
}

// What follows the flags of a response that reports no error.
Reply data_of(Reply response) {
  response.Require((response.U8() & kError) == 0);
  return response;
}

Reply data_of(Reply response, size_t exact_size) {
  response.Require(response.remaining() == 1 + exact_size);
  return data_of(std::move(response));
}

}  // namespace

Reply R70Device::VicinityExchange(Data frame, uint16_t wait_ms) {
  Reply reply = Command(0x042E).U16(wait_ms).Counted16(frame).Wait(wait_ms, 1).Run();
  reply.Narrow(reply.U16());
  return reply;
}

Result R70Device::VicinityWrite(uint8_t flags, uint8_t code, const uint8_t* uid, Data parameters) {
  Reply response = VicinityExchange(request(flags & ~kAnyResponse, code, uid).Bytes(parameters));
  return (flags & kAnyResponse) != 0 ? response.result() : data_of(std::move(response), 0).result();
}

Result R70Device::TransceiveIso15693(Handle, uint16_t wait_ms, const uint8_t* frame,
                                     uint16_t length, uint8_t* answer, uint32_t* answer_length) {
  return VicinityExchange({frame, length}, wait_ms).Into(Rest(answer, answer_length));
}

Result R70Device::InventoryIso15693(Handle, uint8_t flags, uint8_t afi, uint8_t, uint8_t* length,
                                    uint8_t* records) {
  if (!length || !records) return kFailed;
  Packet inventory = Packet().U8(flags, 0x01);
  if ((flags & kWithAfi) != 0) inventory.U8(afi);
  Reply first = VicinityExchange(inventory.U8(0));
  if ((flags & kOneSlot) != 0) {
    return data_of(std::move(first), kRecordSize).Into(Rest(records, length));
  }

  // An empty frame moves on to the next slot.
  for (*length = 0; *length < kSlots * kRecordSize; *length += kRecordSize) {
    Reply slot = data_of(VicinityExchange(ByteView()), kRecordSize);
    if (const Result result = slot.Into(Rest(records + *length)); result != kOk) return result;
  }
  return kOk;
}

Result R70Device::StayQuietIso15693(Handle, uint8_t flags, const uint8_t* uid) {
  return VicinityExchange(request(flags, 0x02, uid, true)).result();
}

Result R70Device::SelectIso15693(Handle, uint8_t flags, const uint8_t* uid) {
  return data_of(VicinityExchange(request(flags, 0x25, uid, true)), 0).result();
}

Result R70Device::ResetToReadyIso15693(Handle, uint8_t flags, const uint8_t* uid) {
  return data_of(VicinityExchange(request(flags, 0x26, uid)), 0).result();
}

Result R70Device::ReadBlocksIso15693(Handle, uint8_t flags, uint8_t first_block, uint8_t count,
                                     const uint8_t* uid, uint8_t* length, uint8_t* data) {
  const bool with_uid = (flags & (kAddressed | kSelected)) == kAddressed;
  Packet read = request(flags, count == 1 ? 0x20 : 0x23, uid, with_uid).U8(first_block);
  if (count != 1) read.Require(count != 0).U8(count);
  return data_of(VicinityExchange(read)).Into(Rest(data, length));
}

Result R70Device::WriteBlockIso15693(Handle, uint8_t flags, uint8_t block, uint8_t block_count,
                                     const uint8_t* uid, uint8_t, const uint8_t* data) {
  return VicinityWrite(flags, 0x21, uid,
                       Packet().Require(block_count == 1).U8(block).Bytes(data, kBlockSize));
}

Result R70Device::WriteBlockIso15693Hex(Handle handle, uint8_t flags, uint8_t block,
                                        uint8_t block_count, const char* uid, uint8_t data_length,
                                        const char* hex) {
  if (data_length < kBlockSize) return kFailed;
  return CommonDevice::WriteBlockIso15693Hex(handle, flags, block, block_count, uid, data_length,
                                             hex);
}

Result R70Device::LockBlockIso15693(Handle, uint8_t flags, uint8_t block, const uint8_t* uid) {
  return VicinityWrite(flags, 0x22, uid, Packet().U8(block));
}

Result R70Device::WriteAfiIso15693(Handle, uint8_t flags, uint8_t afi, const uint8_t* uid) {
  return VicinityWrite(flags, 0x27, uid, Packet().U8(afi));
}

Result R70Device::LockAfiIso15693(Handle, uint8_t flags, uint8_t, const uint8_t* uid) {
  return VicinityWrite(flags, 0x28, uid);
}

Result R70Device::WriteDsfidIso15693(Handle, uint8_t flags, uint8_t dsfid, const uint8_t* uid) {
  return VicinityWrite(flags, 0x29, uid, Packet().U8(dsfid));
}

Result R70Device::LockDsfidIso15693(Handle, uint8_t flags, uint8_t, const uint8_t* uid) {
  return VicinityWrite(flags, 0x2A, uid);
}

Result R70Device::GetSystemInfoIso15693(Handle, uint8_t flags, const uint8_t* uid, uint8_t* length,
                                        uint8_t* data) {
  return data_of(VicinityExchange(request(flags, 0x2B, uid))).Into(Rest(data, length));
}

Result R70Device::GetBlockSecurityIso15693(Handle, uint8_t flags, uint8_t first_block,
                                           uint8_t count, const uint8_t* uid, uint8_t* length,
                                           uint8_t* data) {
  const Packet query = request(flags, 0x2C, uid).Require(count != 0).U8(first_block, count);
  return data_of(VicinityExchange(query)).Into(Rest(data, length));
}

}  // namespace sdtapi
