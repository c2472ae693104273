#include "drivers/common/type_a_layout.h"
#include "drivers/r70/r70_device.h"

namespace sdtapi {
namespace {

// The card's own command codes.
constexpr uint8_t kRequestIdle = 0x26;
constexpr uint8_t kRequestAll = 0x52;
constexpr uint8_t kAuthKeyA = 0x60;
constexpr uint8_t kAuthKeyB = 0x61;
constexpr uint8_t kCascadeLevel1 = 0x93;
constexpr uint8_t kCascadeLevel2 = 0x95;
constexpr uint8_t kCascadeLevel3 = 0x97;

constexpr bool is_key_b(uint8_t selector) { return selector >= 4; }
constexpr bool is_key_selector(uint8_t selector) { return selector <= 6 && selector != 3; }

// The user memory begins with three key sets, each with key A and key B of every sector. Any other
// key has the address -1, which every transfer refuses.
int16_t key_address(uint8_t selector, uint8_t sector) {
  if (!is_key_selector(selector) || sector >= kSectorCount) return -1;
  const size_t pair = selector % 4 * kSectorCount + sector;
  return static_cast<int16_t>((2 * pair + (is_key_b(selector) ? 1 : 0)) * kSectorKeySize);
}

}  // namespace

// ---- Finding a card ----

Reply R70Device::RequestCard(uint16_t command) {
  return Command(command).U8(request_all_ ? kRequestAll : kRequestIdle).Run().RefusedAs(kNoCard);
}

Result R70Device::RequestTypeA(Handle, uint8_t mode, uint16_t* tag_type) {
  tag_card_selected_ = false;
  request_all_ = mode != 0;
  const Result result = RequestCard(0x0433).Into(LittleEndian(tag_type));
  if (result == kOk) last_tag_type_ = *tag_type;
  return result;
}

Result R70Device::AnticollisionTypeALevel(Handle, uint8_t level, uint8_t, uint32_t* serial) {
  return Command(0x0434).U8(level).Run().Into(Skip(1), LittleEndian(serial));
}

Result R70Device::AnticollisionTypeA(Handle handle, uint8_t bit_count, uint32_t* serial) {
  return AnticollisionTypeALevel(handle, kCascadeLevel1, bit_count, serial);
}

Result R70Device::AnticollisionTypeALevel2(Handle handle, uint8_t bit_count, uint32_t* serial) {
  return AnticollisionTypeALevel(handle, kCascadeLevel2, bit_count, serial);
}

Result R70Device::AnticollisionTypeALevel3(Handle handle, uint8_t bit_count, uint32_t* serial) {
  return AnticollisionTypeALevel(handle, kCascadeLevel3, bit_count, serial);
}

Result R70Device::SelectTypeALevel(Handle, uint8_t level, uint32_t serial, uint8_t* sak) {
  return Command(0x0435).U8(level, 4).Order(ByteOrder::kLittleEndian).U32(serial).Run().Into(sak);
}

Result R70Device::SelectTypeA(Handle handle, uint32_t serial, uint8_t* sak) {
  const Result result = SelectTypeALevel(handle, kCascadeLevel1, serial, sak);
  if (result != kOk || (*sak & kUidNotComplete) != 0) return result;
  return RequestCard(0x0401).Into(Skip(2));
}

Result R70Device::SelectTypeALevel2(Handle handle, uint32_t serial, uint8_t* sak) {
  return SelectTypeALevel(handle, kCascadeLevel2, serial, sak);
}

Result R70Device::SelectTypeALevel3(Handle handle, uint32_t serial, uint8_t* sak) {
  return SelectTypeALevel(handle, kCascadeLevel3, serial, sak);
}

Result R70Device::HaltTypeA(Handle) { return Command(0x0437).Run().result(); }

Reply R70Device::AwaitCard(int wait_ms) {
  return Command(0x0429).U16(wait_ms).Wait(wait_ms, 1).Run();
}

Result R70Device::WaitForCard(Handle, uint8_t seconds, uint8_t* out) {
  return AwaitCard(seconds * 1000).Into(Fixed(kCardNoticeSize, out));
}

Result R70Device::WaitForCardData(Handle, int wait_ms, int* length, uint8_t* data) {
  return AwaitCard(wait_ms).Into(Rest(data, length));
}

// ---- Keys and blocks ----

Result R70Device::LoadSectorKey(Handle handle, uint8_t key_selector, uint8_t sector,
                                const uint8_t* key) {
  return WriteUserMemory(handle, key_address(key_selector, sector), kSectorKeySize, key);
}

Result R70Device::AuthSector(Handle handle, uint8_t key_selector, uint8_t sector) {
  Buffer key(kSectorKeySize);
  const Result result = ReadSectorKey(key_selector, sector, key);
  return result == kOk ? AuthSectorWithKey(handle, key_selector, sector, key.data()) : result;
}

Result R70Device::AuthBlock(Handle, uint8_t key_selector, uint8_t sector, uint8_t block_offset) {
  const int block = first_block_of(sector) + block_offset;
  if (block > UINT8_MAX) return kFailed;
  Buffer key(kSectorKeySize);
  const Result result = ReadSectorKey(key_selector, sector, key);
  return result == kOk ? SendSectorKey(key_selector, block, key.data()) : result;
}

Result R70Device::AuthBlockWithKey(Handle, uint8_t key_selector, uint8_t block,
                                   const uint8_t* key) {
  if (!tag_card_selected_) return SendSectorKey(key_selector, block, key);
  return Command(0x0464).U8(block).Bytes(key, kSectorKeySize).Run().result();
}

Result R70Device::ReadSectorKey(uint8_t key_selector, uint8_t sector, Buffer& key) {
  return ReadUserMemory(0, key_address(key_selector, sector), kSectorKeySize, key.data());
}

Result R70Device::SendSectorKey(uint8_t key_selector, int block, const uint8_t* key) {
  if (!is_key_selector(key_selector)) return kFailed;
  const uint8_t code = is_key_b(key_selector) ? kAuthKeyB : kAuthKeyA;
  return Command(0x0404).U8(code, block).Bytes(key, kSectorKeySize).Run().result();
}

Result R70Device::ReadBlock(Handle, uint8_t block, uint8_t* data) {
  return Command(0x0405).U8(block).Run().Into(Fixed(kCardBlockSize, data));
}

Result R70Device::WriteBlock(Handle, uint8_t block, const uint8_t* data) {
  return Command(0x0406).U8(block).Bytes(data, kCardBlockSize).Run().result();
}

Result R70Device::FindAndWriteBlock(Handle handle, uint8_t mode, uint8_t block, uint32_t* serial,
                                    const uint8_t* data) {
  const Result result = data ? FindCard(handle, mode, serial) : kFailed;
  return result == kOk ? WriteBlock(handle, block, data) : result;
}

Result R70Device::FindAndReadBlock(Handle handle, uint8_t mode, uint8_t block, uint32_t,
                                   uint8_t* data, uint32_t* serial) {
  const Result result = FindCard(handle, mode, serial);
  return result == kOk ? ReadBlock(handle, block, data) : result;
}

Result R70Device::FindAndAuthSector(Handle handle, uint8_t mode, uint32_t, uint8_t key_selector,
                                    uint8_t sector) {
  uint32_t serial = 0;
  const Result result = FindCard(handle, mode, &serial);
  return result == kOk ? AuthSector(handle, key_selector, sector) : result;
}

// ---- Values ----

Result R70Device::InitValueBlock(uint8_t block, uint32_t amount) {
  return Command(0x0407).U8(block).U32(amount).Run().result();
}

Result R70Device::ReadValueBlock(uint8_t block, uint32_t* amount) {
  return Command(0x0408).U8(block).Run().Into(amount);
}

Result R70Device::IncrementValue(Handle, uint8_t block, uint32_t amount) {
  return Command(0x0409).U8(block).U32(amount).Run().result();
}

Result R70Device::SendDecrement(uint8_t block, uint32_t amount) {
  return Command(0x040A).U8(block).U32(amount).Run().result();
}

// The reader has transferred the new value by itself.
Result R70Device::CommitValue(Result change, uint8_t) { return change; }

Result R70Device::RestoreValue(Handle, uint8_t block) {
  restore_block_ = block;
  return kOk;
}

Result R70Device::TransferValue(Handle, uint8_t block) {
  return Command(0x040B).U8(restore_block_, block).Run().result();
}

// ---- Tag cards ----

Result R70Device::ReadTagId(Handle, uint32_t* id) {
  const Result result = Command(0x0461).Run().Into(Skip(2), LittleEndian(id));
  if (result == kOk) tag_card_selected_ = true;
  return result;
}

Result R70Device::ReadTagWord(Handle, uint8_t address, uint32_t* word) {
  return Command(0x0462).U8(address).Run().Into(LittleEndian(word));
}

Result R70Device::WriteTagWord(Handle, uint8_t address, const uint32_t* word) {
  if (!word) return kFailed;
  return Command(0x0463).U8(address).Order(ByteOrder::kLittleEndian).U32(*word).Run().result();
}

}  // namespace sdtapi
