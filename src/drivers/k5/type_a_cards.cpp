#include <array>

#include "config/product.h"
#include "drivers/common/type_a_layout.h"
#include "drivers/k5/k5_device.h"

namespace sdtapi {
namespace {

// Sends the serial number as far as it is known, and takes the whole one in its place.
Result resolve_serial(Request& request, uint32_t* serial) {
  return serial ? request.U32(*serial).Run().Into(serial) : kFailed;
}

}  // namespace

Result K5Device::SendCmd52(Handle, uint8_t p1, uint8_t p2) {
  return Command(0x52).U8(p1, p2).Run().result();
}

Result K5Device::RunCmd60(Handle) { return Command(0x60).U8(1).Fill(0x11, 16).Run().result(); }

// ---- Finding a card ----

Result K5Device::RequestTypeA(Handle, uint8_t mode, uint16_t* tag_type) {
  return RequestCard(0x41, mode, tag_type);
}

Result K5Device::RequestCard(uint8_t first_command, uint8_t mode, uint16_t* tag_type) {
  const auto request = [&](uint8_t command) {
    return Command(command).U8(mode & 0x81).Run().RefusedAs(kNoCard).Into(tag_type);
  };
  Result result = request(first_command);
  if (result == kNoCard) result = request(0x41);
  if (result == kOk) last_tag_type_ = *tag_type;
  return result;
}

Result K5Device::AnticollisionTypeA(Handle, uint8_t bit_count, uint32_t* serial) {
  return resolve_serial(Command(0x42).U8(bit_count), serial);
}

Result K5Device::AnticollisionTypeALevel2(Handle, uint8_t bit_count, uint32_t* serial) {
  return resolve_serial(Command(0xA2).U8(bit_count), serial);
}

Result K5Device::AnticollisionTypeALevel3(Handle, uint8_t bit_count, uint32_t* serial) {
  return resolve_serial(Command(0xA4).U8(bit_count), serial);
}

Result K5Device::AnticollisionTypeALevel(Handle, uint8_t level, uint8_t bit_count,
                                         uint32_t* serial) {
  return resolve_serial(Command(0x59).U8(level, bit_count), serial);
}

Result K5Device::SelectTypeA(Handle, uint32_t serial, uint8_t* sak) {
  return Command(0x43).U32(serial).Run().Into(sak);
}

Result K5Device::SelectTypeALevel2(Handle, uint32_t serial, uint8_t* sak) {
  return Command(0xA3).U32(serial).Run().Into(sak);
}

Result K5Device::SelectTypeALevel3(Handle, uint32_t serial, uint8_t* sak) {
  return Command(0xA5).U32(serial).Run().Into(sak);
}

Result K5Device::SelectTypeALevel(Handle, uint8_t level, uint32_t serial, uint8_t* sak) {
  return Command(0x5A).U32(serial).U8(level).Run().Into(sak);
}

// A card does not answer a halt, so the reader's status says nothing about it.
Result K5Device::HaltTypeA(Handle) {
  static_cast<void>(Command(0x45).Run());
  return kOk;
}

Result K5Device::WaitForCard(Handle, uint8_t seconds, uint8_t* out) {
  return AwaitCard(seconds).Into(Fixed(kCardNoticeSize, out));
}

Result K5Device::WaitForCardData(Handle, int wait_ms, int* length, uint8_t* data) {
  if (wait_ms < 0) return kFailed;
  return AwaitCard(wait_ms / 1000).Into(Fixed(kCardNoticeSize, data, length));
}

Reply K5Device::AwaitCard(int seconds) {
  return Command(0xC8).U8(seconds).Wait(seconds, 1000).Run();
}

// ---- Keys and blocks ----

Result K5Device::LoadSectorKey(Handle, uint8_t key_selector, uint8_t sector, const uint8_t* key) {
  std::array<uint8_t, 6> sector_value{};
  if (sector < product::kK5SectorValues.size()) sector_value = product::kK5SectorValues[sector];
  Request request = Command(0x4C).U8(key_selector, sector).Bytes(sector_value).U8(0, 0);
  return request.Bytes(key, kSectorKeySize).U8(0, 0).Run().result();
}

Result K5Device::AuthSector(Handle, uint8_t key_selector, uint8_t sector) {
  return Command(0x44).U8(key_selector, sector).Run().result();
}

Result K5Device::AuthBlock(Handle, uint8_t key_selector, uint8_t sector, uint8_t block_offset) {
  return Command(0x56).U8(key_selector, sector, block_offset).Run().result();
}

Result K5Device::AuthBlockWithKey(Handle, uint8_t key_selector, uint8_t block, const uint8_t* key) {
  return Command(0x90).U8(key_selector, block, 0).Bytes(key, kSectorKeySize).Run().result();
}

Result K5Device::ReadBlock(Handle, uint8_t block, uint8_t* data) {
  return Command(0x46).U8(block).Run().Into(Fixed(kCardBlockSize, data));
}

Result K5Device::WriteBlock(Handle, uint8_t block, const uint8_t* data) {
  return Command(0x47).U8(block).Bytes(data, kCardBlockSize).Run().result();
}

Result K5Device::FindAndWriteBlock(Handle, uint8_t mode, uint8_t block, uint32_t* serial,
                                   const uint8_t* data) {
  if (!serial) return kFailed;
  return Command(0x32).U8(mode, block).U32(*serial).Bytes(data, kCardBlockSize).Run().result();
}

Result K5Device::FindAndReadBlock(Handle, uint8_t mode, uint8_t block, uint32_t serial_hint,
                                  uint8_t* data, uint32_t* serial) {
  Reply reply = Command(0x33).U8(mode, block).U32(serial_hint).Run();
  return reply.Into(Fixed(kCardBlockSize, data), serial);
}

Result K5Device::FindAndAuthSector(Handle, uint8_t mode, uint32_t serial_hint, uint8_t key_selector,
                                   uint8_t sector) {
  return Command(0x40).U8(mode).U32(serial_hint).U8(key_selector, sector).Run().result();
}

// ---- Values ----

Result K5Device::InitValueBlock(uint8_t block, uint32_t amount) {
  Packet value;
  value.Order(ByteOrder::kLittleEndian).U32(amount, ~amount, amount);
  return WriteBuiltBlock(block, value.U8(block, block ^ 0xFF, block, block ^ 0xFF));
}

Result K5Device::ReadValueBlock(uint8_t block, uint32_t* amount) {
  Reply reply = Command(0x46).U8(block).Run();
  ByteReader ahead(reply.Peek(), ByteOrder::kLittleEndian);
  const uint32_t first_copy = ahead.U32();
  ahead.Take(8);
  const uint16_t address = ahead.U16();
  return reply.Into(amount, Skip(4), Match32(first_copy), Skip(2), Match16(address));
}

Result K5Device::IncrementValue(Handle, uint8_t block, uint32_t amount) {
  return CommitValue(Command(0x48).U8(block).U32(amount).Run().result(), block);
}

Result K5Device::SendDecrement(uint8_t block, uint32_t amount) {
  return Command(0x49).U8(block).U32(amount).Run().result();
}

Result K5Device::CommitValue(Result change, uint8_t block) {
  return change == kOk ? TransferValue(0, block) : change;
}

Result K5Device::RestoreValue(Handle, uint8_t block) {
  return Command(0x4A).U8(block).Run().result();
}

Result K5Device::TransferValue(Handle, uint8_t block) {
  return Command(0x4B).U8(block).Run().result();
}

// ---- Tag cards ----

Result K5Device::ReadTagId(Handle, uint32_t* id) { return Command(0xC7).Run().Into(id); }

Result K5Device::ReadTagWord(Handle, uint8_t address, uint32_t* word) {
  return Command(0xC5).U8(address).Run().Into(word);
}

Result K5Device::WriteTagWord(Handle, uint8_t address, const uint32_t* word) {
  return word ? Command(0xC6).U8(address).U32(*word).Run().result() : kFailed;
}

}  // namespace sdtapi
