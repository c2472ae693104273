#include "drivers/common/zone_cards.h"

#include "drivers/r70/r70_device.h"

namespace sdtapi {

// A card whose zones are selected before a transfer, but for the last, which a flag addresses.
struct ZonedCard {
  uint16_t select_command;
  uint16_t read_command;
  uint16_t write_command;
  uint16_t verify_command;
  uint8_t last_zone;
  size_t zone_size;
  size_t last_zone_size;
  size_t write_piece = Memory().piece;

  bool Has(uint8_t zone) const { return zone <= last_zone; }
  bool IsLast(uint8_t zone) const { return zone == last_zone; }
  Memory Zone(uint8_t zone) const { return {IsLast(zone) ? last_zone_size : zone_size}; }
};

namespace {

constexpr Memory kFourZoneCard{2048};
constexpr Memory kFlashCard{540672};

constexpr ZonedCard kEightZoneCard{
    .select_command = 0x1804,
    .read_command = 0x1802,
    .write_command = 0x1803,
    .verify_command = 0x1805,
    .last_zone = 8,
    .zone_size = 256,
    .last_zone_size = 128,
};

constexpr ZonedCard kThreeZoneCard{
    .select_command = 0x1904,
    .read_command = 0x1902,
    .write_command = 0x1903,
    .verify_command = 0x1905,
    .last_zone = 3,
    .zone_size = 64,
    .last_zone_size = 64,
    .write_piece = kPageSize,
};

}  // namespace

Result R70Device::CheckTwoZoneCard(Handle) { return Command(0x1300).Run().result(); }
Result R70Device::PowerOffTwoZoneCard(Handle) { return Command(0x1301).Run().result(); }
Result R70Device::ResetTwoZoneCard(Handle) { return Command(0x1305).Run().result(); }

Result R70Device::ReadTwoZoneCard(Handle, uint8_t address, uint8_t length, uint8_t* out) {
  return in_pieces(kTwoZoneCard, address, length, out, [&](uint64_t at, ByteSpan piece) {
    return Command(0x1302).U8(at, piece.size()).Run().Into(Fixed(piece));
  });
}

Result R70Device::WriteTwoZoneCard(Handle, uint8_t address, uint8_t length, const uint8_t* data) {
  return in_pieces(kTwoZoneCard, address, length, data, [&](uint64_t at, ByteView piece) {
    return Command(0x1303).U8(at).Counted8(piece).Run().result();
  });
}

Result R70Device::VerifyTwoZoneCardCode(Handle, int type, const uint8_t* code) {
  const ZoneCode place = two_zone_code(type);
  if (!place.exists()) return kFailed;
  return Command(0x1304).U8(place.address).Counted8(code, place.size).Run().result();
}

Result R70Device::CheckFourZoneCard(Handle) { return Command(0x1400).Run().result(); }
Result R70Device::PowerOffFourZoneCard(Handle) { return Command(0x1401).Run().result(); }
Result R70Device::ResetFourZoneCard(Handle) { return Command(0x1405).Run().result(); }

Result R70Device::ReadFourZoneCard(Handle, uint32_t address, uint32_t length, uint8_t* out) {
  return ReadPieces(0x1402, kFourZoneCard, address, length, out);
}

Result R70Device::WriteFourZoneCard(Handle, uint32_t address, uint32_t length,
                                    const uint8_t* data) {
  return WritePieces(0x1403, kFourZoneCard, address, length, data);
}

Result R70Device::VerifyFourZoneCardCode(Handle, int type, const uint8_t* code) {
  const ZoneCode place = four_zone_code(type);
  if (!place.exists()) return kFailed;
  return Command(0x1404).U32(place.address).Counted32(code, place.size).Run().result();
}

Result R70Device::CheckFlashCard(Handle) { return Command(0x1500).Run().result(); }
Result R70Device::PowerOffFlashCard(Handle) { return Command(0x1501).Run().result(); }

Result R70Device::ReadFlashCard(Handle, uint32_t address, uint32_t length, uint8_t* out) {
  return ReadPieces(0x1502, kFlashCard, address, length, out);
}

Result R70Device::WriteFlashCard(Handle, uint32_t address, uint32_t length, const uint8_t* data) {
  return WritePieces(0x1503, kFlashCard, address, length, data);
}

Result R70Device::OpenZone(const ZonedCard& card, uint8_t zone, Number offset, Number length,
                           const uint8_t* data) {
  if (!card.Has(zone) || !card.Zone(zone).Holds(offset, length, data)) return kFailed;
  if (card.IsLast(zone) || length.value() == 0) return kOk;
  return Command(card.select_command).U8(zone).Run().result();
}

Result R70Device::ReadZone(const ZonedCard& card, uint8_t zone, Number offset, Number length,
                           uint8_t* out) {
  if (const Result result = OpenZone(card, zone, offset, length, out); result != kOk) return result;
  return in_pieces({}, offset, length, out, [&](uint64_t at, ByteSpan piece) {
    return Command(card.read_command)
        .U8(card.IsLast(zone), at, piece.size())
        .Run()
        .Into(Fixed(piece));
  });
}

Result R70Device::WriteZone(const ZonedCard& card, uint8_t zone, Number offset, Number length,
                            const uint8_t* data) {
  if (const Result result = OpenZone(card, zone, offset, length, data); result != kOk)
    return result;
  const auto write = [&](uint64_t at, ByteView piece) {
    return Command(card.write_command).U8(card.IsLast(zone), at).Counted8(piece).Run().result();
  };
  return in_pieces({.piece = card.write_piece}, offset, length, data, write);
}

Result R70Device::VerifyZoneCode(const ZonedCard& card, uint8_t zone, uint8_t option,
                                 const uint8_t* code) {
  if (!card.Has(zone)) return kFailed;
  return Command(card.verify_command).U8(zone, option).Bytes(code, kZoneCodeSize).Run().result();
}

Result R70Device::CheckEightZoneCard(Handle) { return Command(0x1800).Run().result(); }
Result R70Device::PowerOffEightZoneCard(Handle) { return Command(0x1801).Run().result(); }

Result R70Device::ReadEightZoneCard(Handle, uint8_t zone, int32_t offset, int32_t length,
                                    uint8_t* out) {
  return ReadZone(kEightZoneCard, zone, offset, length, out);
}

Result R70Device::WriteEightZoneCard(Handle, uint8_t zone, int32_t offset, int32_t length,
                                     const uint8_t* data) {
  return WriteZone(kEightZoneCard, zone, offset, length, data);
}

Result R70Device::VerifyEightZoneCardCode(Handle, uint8_t zone, uint8_t option,
                                          const uint8_t* code) {
  return VerifyZoneCode(kEightZoneCard, zone, option, code);
}

Result R70Device::SendEightZoneCardKey1806(Handle, const uint8_t* key) {
  return Command(0x1806).Bytes(key, kZoneKeySize).Run().result();
}

Result R70Device::SendEightZoneCardKey1807(Handle, const uint8_t* key) {
  return Command(0x1807).Bytes(key, kZoneKeySize).Run().result();
}

Result R70Device::RunEightZoneCard1808(Handle, int) { return Command(0x1808).Run().result(); }

Result R70Device::ReadEightZoneCard1809(Handle, uint8_t* value) {
  return Command(0x1809).Run().Into(value);
}

Result R70Device::CheckThreeZoneCard(Handle) { return Command(0x1900).Run().result(); }
Result R70Device::PowerOffThreeZoneCard(Handle) { return Command(0x1901).Run().result(); }

Result R70Device::ReadThreeZoneCard(Handle, uint8_t zone, int32_t offset, int32_t length,
                                    uint8_t* out) {
  return ReadZone(kThreeZoneCard, zone, offset, length, out);
}

Result R70Device::WriteThreeZoneCard(Handle, uint8_t zone, int32_t offset, int32_t length,
                                     const uint8_t* data) {
  if (!kThreeZoneCard.Has(zone)) return kFailed;
  return in_aligned_runs(kThreeZoneCard.Zone(zone), offset, length, data,
                         [&](uint64_t at, ByteView run) {
                           return WriteZone(kThreeZoneCard, zone, at, run.size(), run.data());
                         });
}

Result R70Device::VerifyThreeZoneCardCode(Handle, uint8_t zone, uint8_t option,
                                          const uint8_t* code) {
  return VerifyZoneCode(kThreeZoneCard, zone, option, code);
}

Result R70Device::SendThreeZoneCardKey1906(Handle, const uint8_t* key) {
  return Command(0x1906).Bytes(key, kZoneKeySize).Run().result();
}

Result R70Device::SendThreeZoneCardKey1907(Handle, const uint8_t* key) {
  return Command(0x1907).Bytes(key, kZoneKeySize).Run().result();
}

Result R70Device::RunThreeZoneCard1908(Handle, int) { return Command(0x1908).Run().result(); }

Result R70Device::ReadThreeZoneCard1909(Handle, uint8_t* value) {
  return Command(0x1909).Run().Into(value);
}

}  // namespace sdtapi
