#include <algorithm>
#include <array>

#include "drivers/common/common_device.h"
#include "drivers/common/type_a_layout.h"
#include "foundation/text.h"

namespace sdtapi {
namespace {

using CardBlock = std::array<uint8_t, kCardBlockSize>;

// A card with this answer to the request holds one 16-bit value, twice, in one block.
constexpr uint16_t kValue16TagType = 0x0010;
constexpr uint8_t kValue16Block = 4;

// Bits C1, C2 and C3 of the four blocks, each set stored once as it is and once inverted.
Packet access_bytes(const std::array<uint8_t, 4>& conditions) {
  Packet bytes(3);
  unsigned c1 = 0;
  unsigned c2 = 0;
  unsigned c3 = 0;
  for (size_t block = 0; block < conditions.size(); ++block) {
    const unsigned condition = conditions[block];
    bytes.Require(condition <= 0b111);
    c1 |= (condition >> 2 & 1) << block;
    c2 |= (condition >> 1 & 1) << block;
    c3 |= (condition & 1) << block;
  }
  return bytes.U8((c2 << 4 | c1) ^ 0xFF, (c1 << 4 | c3) ^ 0x0F, c3 << 4 | c2);
}

Packet in_card_order(uint32_t word) { return Packet(4).Order(ByteOrder::kLittleEndian).U32(word); }

}  // namespace

// ---- Finding a card ----

Result CommonDevice::FindCard(Handle handle, uint8_t mode, uint32_t* serial) {
  uint16_t tag_type = 0;
  uint8_t sak = 0;
  Result result = RequestTypeA(handle, mode, &tag_type);
  if (result == kOk) result = AnticollisionTypeA(handle, 0, serial);
  return result == kOk ? SelectTypeA(handle, *serial, &sak) : result;
}

Result CommonDevice::FindCardHex(Handle handle, uint8_t mode, char* hex) {
  uint32_t serial = 0;
  const Result result = FindCard(handle, mode, &serial);
  return result == kOk ? hand_out(Packet().U32(serial), Sink::Hex(hex)) : result;
}

Result CommonDevice::FindCardSnrText(Handle handle, uint8_t mode, char* text) {
  uint32_t serial = 0;
  const Result result = FindCard(handle, mode, &serial);
  return result == kOk ? hand_out(print("%u", serial).c_str(), text) : result;
}

Result CommonDevice::FindCardUid(Handle, uint8_t mode, uint8_t* uid) {
  return FindUid(mode, 2, uid);
}

Result CommonDevice::FindCardUidHex(Handle, uint8_t mode, char* hex) {
  return FindUid(mode, 2, Sink::Hex(hex));
}

Result CommonDevice::FindCardUidLevel3(Handle, uint8_t mode, int* length, uint8_t* uid) {
  return FindUid(mode, 3, uid, length);
}

Result CommonDevice::FindCardUidLevel3Hex(Handle, uint8_t mode, int* length, char* hex) {
  return FindUid(mode, 3, Sink::Hex(hex), length);
}

Result CommonDevice::FindUid(uint8_t mode, size_t levels, Sink out, Count length) {
  static constexpr std::array kAnticollision{&ReaderDevice::AnticollisionTypeA,
                                             &ReaderDevice::AnticollisionTypeALevel2,
                                             &ReaderDevice::AnticollisionTypeALevel3};
  static constexpr std::array kSelect{&ReaderDevice::SelectTypeA, &ReaderDevice::SelectTypeALevel2,
                                      &ReaderDevice::SelectTypeALevel3};
  uint16_t tag_type = 0;
  if (const Result result = RequestTypeA(0, mode, &tag_type); result != kOk) return result;

  Packet uid;
  for (size_t level = 0; level < levels; ++level) {
    uint32_t serial = 0;
    uint8_t sak = 0;
    Result result = (this->*kAnticollision[level])(0, 0, &serial);
    if (result == kOk) result = (this->*kSelect[level])(0, serial, &sak);
    if (result != kOk) return result;

    // Every level but the last begins with the cascade tag, which is no part of the UID.
    const bool last = (sak & kUidNotComplete) == 0 || level + 1 == levels;
    for (int byte = last ? 0 : 1; byte < 4; ++byte) uid.U8(serial >> 8 * byte & 0xFF);
    if (last) break;
  }
  return hand_out(uid, out, length);
}

Result CommonDevice::WaitForCardHex(Handle handle, uint8_t seconds, char* hex) {
  return ViaHex(&ReaderDevice::WaitForCard, handle, seconds, HexOut(hex, kCardNoticeSize));
}

// ---- Keys and blocks ----

Result CommonDevice::LoadSectorKeyHex(Handle handle, uint8_t key_selector, uint8_t sector,
                                      const char* hex) {
  return ViaHex(&ReaderDevice::LoadSectorKey, handle, key_selector, sector,
                HexIn(hex, kSectorKeySize));
}

Result CommonDevice::AuthSectorWithKey(Handle handle, uint8_t key_selector, uint8_t sector,
                                       const uint8_t* key) {
  if (sector >= kSectorCount) return kFailed;
  return AuthBlockWithKey(handle, key_selector, trailer_of(sector), key);
}

Result CommonDevice::AuthSectorWithKeyHex(Handle handle, uint8_t key_selector, uint8_t sector,
                                          const char* hex) {
  return ViaHex(&ReaderDevice::AuthSectorWithKey, handle, key_selector, sector,
                HexIn(hex, kSectorKeySize));
}

Result CommonDevice::AuthBlockWithKeyHex(Handle handle, uint8_t key_selector, uint8_t block,
                                         const char* hex) {
  return ViaHex(&ReaderDevice::AuthBlockWithKey, handle, key_selector, block,
                HexIn(hex, kSectorKeySize));
}

Result CommonDevice::ReadBlockHex(Handle handle, uint8_t block, char* hex) {
  return ViaHex(&ReaderDevice::ReadBlock, handle, block, HexOut(hex, kCardBlockSize));
}

Result CommonDevice::WriteBlockHex(Handle handle, uint8_t block, const char* hex) {
  return ViaHex(&ReaderDevice::WriteBlock, handle, block, HexIn(hex, kCardBlockSize));
}

Result CommonDevice::WriteBuiltBlock(uint8_t block, const Packet& data) {
  return data.size() == kCardBlockSize ? WriteBlock(0, block, data.view().data()) : kFailed;
}

Result CommonDevice::WriteSectorTrailer(Handle, uint8_t sector, const uint8_t* key_a, uint8_t c0,
                                        uint8_t c1, uint8_t c2, uint8_t c3, uint8_t user_byte,
                                        const uint8_t* key_b) {
  Packet trailer;
  trailer.Require(sector < kSectorCount).Bytes(key_a, kSectorKeySize);
  trailer.Bytes(access_bytes({c0, c1, c2, c3})).U8(user_byte).Bytes(key_b, kSectorKeySize);
  return WriteBuiltBlock(trailer_of(sector), trailer);
}

Result CommonDevice::WriteSectorTrailerHex(Handle handle, uint8_t sector, const char* key_a,
                                           uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3,
                                           uint8_t user_byte, const char* key_b) {
  return ViaHex(&ReaderDevice::WriteSectorTrailer, handle, sector, HexIn(key_a, kSectorKeySize), c0,
                c1, c2, c3, user_byte, HexIn(key_b, kSectorKeySize));
}

Result CommonDevice::FindAndWriteBlockHex(Handle handle, uint8_t mode, uint8_t block,
                                          uint32_t* serial, const char* hex) {
  return ViaHex(&ReaderDevice::FindAndWriteBlock, handle, mode, block, serial,
                HexIn(hex, kCardBlockSize));
}

Result CommonDevice::FindAndWriteBlockHexAlt(Handle handle, uint8_t mode, uint8_t block,
                                             uint32_t* serial, const char* hex) {
  return FindAndWriteBlockHex(handle, mode, block, serial, hex);
}

Result CommonDevice::FindAndReadBlockHex(Handle handle, uint8_t mode, uint8_t block,
                                         uint32_t serial_hint, char* hex, uint32_t* serial) {
  return ViaHex(&ReaderDevice::FindAndReadBlock, handle, mode, block, serial_hint,
                HexOut(hex, kCardBlockSize), serial);
}

Result CommonDevice::FindAndReadBlockHexAlt(Handle handle, uint8_t mode, uint8_t block,
                                            uint32_t serial_hint, char* hex, uint32_t* serial) {
  return FindAndReadBlockHex(handle, mode, block, serial_hint, hex, serial);
}

Result CommonDevice::VerifyBlock(Handle handle, uint32_t expected_serial, uint8_t key_selector,
                                 uint8_t block, const uint8_t* expected) {
  if (!expected) return kFailed;
  uint32_t serial = 0;
  CardBlock found{};
  Result result = FindCard(handle, 0, &serial);
  if (result == kOk && serial != expected_serial) return kFailed;
  if (result == kOk) result = AuthSector(handle, key_selector, sector_of(block));
  if (result == kOk) result = ReadBlock(handle, block, found.data());
  if (result != kOk) return result;
  return std::ranges::equal(found, ByteView(expected, kCardBlockSize)) ? kOk : kRefused;
}

Result CommonDevice::VerifyBlockHex(Handle handle, uint32_t expected_serial, uint8_t key_selector,
                                    uint8_t block, const char* hex) {
  return ViaHex(&ReaderDevice::VerifyBlock, handle, expected_serial, key_selector, block,
                HexIn(hex, kCardBlockSize));
}

Result CommonDevice::VerifyBlockHexAlt(Handle handle, uint32_t expected_serial,
                                       uint8_t key_selector, uint8_t block, const char* hex) {
  return VerifyBlockHex(handle, expected_serial, key_selector, block, hex);
}

// ---- Values ----

Result CommonDevice::InitValue(Handle handle, uint8_t block, uint32_t amount) {
  if (last_tag_type_ != kValue16TagType) return InitValueBlock(block, amount);
  return amount <= UINT16_MAX ? InitValue16(handle, static_cast<uint16_t>(amount)) : kFailed;
}

Result CommonDevice::ReadValue(Handle, uint8_t block, uint32_t* amount) {
  if (last_tag_type_ != kValue16TagType) return ReadValueBlock(block, amount);
  return FindValue16(amount, {});
}

Result CommonDevice::DecrementValue(Handle handle, uint8_t block, uint32_t amount) {
  if (last_tag_type_ != kValue16TagType) return CommitValue(SendDecrement(block, amount), block);
  return amount <= UINT16_MAX ? DecrementValue16(handle, static_cast<uint16_t>(amount)) : kFailed;
}

Result CommonDevice::InitValue16(Handle, uint16_t value) {
  return WriteBuiltBlock(
      kValue16Block,
      Packet().Order(ByteOrder::kLittleEndian).U16(value, value ^ 0xFFFF).Fill(0xFF, 12));
}

Result CommonDevice::ReadValue16(Handle, uint16_t* value) { return FindValue16(value, {}); }

Result CommonDevice::DecrementValue16(Handle, uint16_t value) {
  uint8_t address = 0;
  const Result result = FindValue16({}, &address);
  return result == kOk ? SendDecrement(address, value) : result;
}

Result CommonDevice::FindValue16(Count value, Count address) {
  CardBlock block{};
  if (const Result result = ReadBlock(0, kValue16Block, block.data()); result != kOk) return result;
  ByteReader copies(block, ByteOrder::kLittleEndian);
  for (const size_t copy : {0U, 1U}) {
    const uint16_t stored = copies.U16();
    if ((stored ^ copies.U16()) != 0xFFFF || !value.Holds(stored)) continue;
    value.Store(stored);
    address.Store(kValue16Block + copy);
    return kOk;
  }
  return kFailed;
}

// ---- Tag cards ----

Result CommonDevice::FindTag(Handle handle, uint8_t mode, uint32_t* id) {
  uint16_t tag_type = 0;
  const Result result = RequestTypeA(handle, mode, &tag_type);
  return result == kOk ? ReadTagId(handle, id) : result;
}

Result CommonDevice::ReadTagIdHex(Handle handle, char* hex) {
  uint32_t id = 0;
  const Result result = ReadTagId(handle, &id);
  return result == kOk ? hand_out(in_card_order(id), Sink::Hex(hex)) : result;
}

Result CommonDevice::ReadTagWordHex(Handle handle, uint8_t address, char* hex) {
  uint32_t word = 0;
  const Result result = ReadTagWord(handle, address, &word);
  return result == kOk ? hand_out(in_card_order(word), Sink::Hex(hex)) : result;
}

Result CommonDevice::WriteTagWordHex(Handle handle, uint8_t address, const char* hex) {
  const Packet bytes = Packet().Hex(hex, 4);
  const uint32_t word = ByteReader(bytes.view()).U32(ByteOrder::kLittleEndian);
  return bytes.ok() ? WriteTagWord(handle, address, &word) : kFailed;
}

}  // namespace sdtapi
