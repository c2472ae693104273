#include "drivers/common/zone_cards.h"

#include <algorithm>
#include <array>
#include <bit>

#include "drivers/common/common_device.h"

namespace sdtapi {
namespace {

constexpr std::array<ZoneCode, 3> kTwoZoneCodes{{{0, 10, 2, 2}, {11, 86, 6}, {12, 156, 4}}};

constexpr std::array<ZoneCode, 9> kFourZoneCodes{{
    {0, 10, 2, 1},
    {1, 21, 2, 1},
    {2, 1222, 2},
    {3, 1483, 2},
    {4, 1744, 2},
    {11, 24, 2, 1},
    {12, 1224, 2, 1},
    {13, 1485, 2, 1},
    {14, 1746, 2, 1},
}};

ZoneCode find_code(std::span<const ZoneCode> codes, int type) {
  const auto found = std::ranges::find(codes, type, &ZoneCode::type);
  return found == codes.end() ? ZoneCode() : *found;
}

template <typename T>
Result write_code(ReaderDevice& device, Result (ReaderDevice::*write)(Handle, T, T, const uint8_t*),
                  const ZoneCode& place, const uint8_t* code) {
  if (!place.exists()) return kFailed;
  return (device.*write)(0, static_cast<T>(place.address), place.size, code);
}

// A card clears one bit of the counter for each wrong code.
template <typename T>
Result read_attempts(ReaderDevice& device, Result (ReaderDevice::*read)(Handle, T, T, uint8_t*),
                     const ZoneCode& place) {
  if (place.counter_size == 0) return kFailed;
  std::array<uint8_t, 2> counter{};
  const auto address = static_cast<T>(place.address + place.size);
  const Result result = (device.*read)(0, address, place.counter_size, counter.data());
  return result == kOk ? static_cast<Result>(std::popcount(ByteReader(counter).U16())) : result;
}

}  // namespace

ZoneCode two_zone_code(int type) { return find_code(kTwoZoneCodes, type); }
ZoneCode four_zone_code(int type) { return find_code(kFourZoneCodes, type); }

Result CommonDevice::ChangeTwoZoneCardCode(Handle, int type, const uint8_t* code) {
  return write_code(*this, &ReaderDevice::WriteTwoZoneCard, two_zone_code(type), code);
}

Result CommonDevice::ChangeFourZoneCardCode(Handle, int type, const uint8_t* code) {
  return write_code(*this, &ReaderDevice::WriteFourZoneCard, four_zone_code(type), code);
}

Result CommonDevice::ReadTwoZoneCardErrorCount(Handle, int type) {
  return read_attempts(*this, &ReaderDevice::ReadTwoZoneCard, two_zone_code(type));
}

Result CommonDevice::ReadFourZoneCardErrorCount(Handle, int type) {
  return read_attempts(*this, &ReaderDevice::ReadFourZoneCard, four_zone_code(type));
}

Result CommonDevice::ReadTwoZoneCardHex(Handle handle, uint8_t address, uint8_t length, char* hex) {
  return ViaHex(&ReaderDevice::ReadTwoZoneCard, handle, address, length, HexOut(hex, length));
}

Result CommonDevice::WriteTwoZoneCardHex(Handle handle, uint8_t address, uint8_t length,
                                         const char* hex) {
  return ViaHex(&ReaderDevice::WriteTwoZoneCard, handle, address, length, HexIn(hex, length));
}

Result CommonDevice::VerifyTwoZoneCardCodeHex(Handle handle, int type, const char* hex) {
  return ViaHex(&ReaderDevice::VerifyTwoZoneCardCode, handle, type,
                HexIn(hex, two_zone_code(type).size));
}

Result CommonDevice::ChangeTwoZoneCardCodeHex(Handle handle, int type, const char* hex) {
  return ViaHex(&ReaderDevice::ChangeTwoZoneCardCode, handle, type,
                HexIn(hex, two_zone_code(type).size));
}

Result CommonDevice::ReadFourZoneCardHex(Handle handle, uint32_t address, uint32_t length,
                                         char* hex) {
  return ViaHex(&ReaderDevice::ReadFourZoneCard, handle, address, length, HexOut(hex, length));
}

Result CommonDevice::WriteFourZoneCardHex(Handle handle, uint32_t address, uint32_t length,
                                          const char* hex) {
  return ViaHex(&ReaderDevice::WriteFourZoneCard, handle, address, length, HexIn(hex, length));
}

Result CommonDevice::VerifyFourZoneCardCodeHex(Handle handle, int type, const char* hex) {
  return ViaHex(&ReaderDevice::VerifyFourZoneCardCode, handle, type,
                HexIn(hex, four_zone_code(type).size));
}

Result CommonDevice::ChangeFourZoneCardCodeHex(Handle handle, int type, const char* hex) {
  return ViaHex(&ReaderDevice::ChangeFourZoneCardCode, handle, type,
                HexIn(hex, four_zone_code(type).size));
}

Result CommonDevice::ReadFlashCardHex(Handle handle, uint32_t address, uint32_t length, char* hex) {
  return ViaHex(&ReaderDevice::ReadFlashCard, handle, address, length, HexOut(hex, length));
}

Result CommonDevice::WriteFlashCardHex(Handle handle, uint32_t address, uint32_t length,
                                       const char* hex) {
  return ViaHex(&ReaderDevice::WriteFlashCard, handle, address, length, HexIn(hex, length));
}

Result CommonDevice::ReadEightZoneCardHex(Handle handle, uint8_t zone, int32_t offset,
                                          int32_t length, char* hex) {
  return ViaHex(&ReaderDevice::ReadEightZoneCard, handle, zone, offset, length,
                HexOut(hex, length));
}

Result CommonDevice::WriteEightZoneCardHex(Handle handle, uint8_t zone, int32_t offset,
                                           int32_t length, const char* hex) {
  return ViaHex(&ReaderDevice::WriteEightZoneCard, handle, zone, offset, length,
                HexIn(hex, length));
}

Result CommonDevice::VerifyEightZoneCardCodeHex(Handle handle, uint8_t zone, uint8_t option,
                                                const char* hex) {
  return ViaHex(&ReaderDevice::VerifyEightZoneCardCode, handle, zone, option,
                HexIn(hex, kZoneCodeSize));
}

Result CommonDevice::SendEightZoneCardKey1806Hex(Handle handle, const char* hex) {
  return ViaHex(&ReaderDevice::SendEightZoneCardKey1806, handle, HexIn(hex, kZoneKeySize));
}

Result CommonDevice::SendEightZoneCardKey1807Hex(Handle handle, const char* hex) {
  return ViaHex(&ReaderDevice::SendEightZoneCardKey1807, handle, HexIn(hex, kZoneKeySize));
}

Result CommonDevice::ReadThreeZoneCardHex(Handle handle, uint8_t zone, int32_t offset,
                                          int32_t length, char* hex) {
  return ViaHex(&ReaderDevice::ReadThreeZoneCard, handle, zone, offset, length,
                HexOut(hex, length));
}

Result CommonDevice::WriteThreeZoneCardHex(Handle handle, uint8_t zone, int32_t offset,
                                           int32_t length, const char* hex) {
  return ViaHex(&ReaderDevice::WriteThreeZoneCard, handle, zone, offset, length,
                HexIn(hex, length));
}

Result CommonDevice::VerifyThreeZoneCardCodeHex(Handle handle, uint8_t zone, uint8_t option,
                                                const char* hex) {
  return ViaHex(&ReaderDevice::VerifyThreeZoneCardCode, handle, zone, option,
                HexIn(hex, kZoneCodeSize));
}

Result CommonDevice::SendThreeZoneCardKey1906Hex(Handle handle, const char* hex) {
  return ViaHex(&ReaderDevice::SendThreeZoneCardKey1906, handle, HexIn(hex, kZoneKeySize));
}

Result CommonDevice::SendThreeZoneCardKey1907Hex(Handle handle, const char* hex) {
  return ViaHex(&ReaderDevice::SendThreeZoneCardKey1907, handle, HexIn(hex, kZoneKeySize));
}

}  // namespace sdtapi
