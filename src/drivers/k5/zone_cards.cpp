#include "drivers/common/zone_cards.h"

#include <algorithm>
#include <array>

#include "config/product.h"
#include "drivers/k5/k5_device.h"

namespace sdtapi {
namespace {

constexpr uint8_t kErased = 0xFF;

// The card has 256 addresses. The reader does not stop at the last, but goes on from address 0, so
// a range that runs past it is refused.
constexpr size_t kTwoZoneAddresses = 256;

// A command carries 255 bytes of parameters, and the erase takes four of them for its own.
constexpr size_t kMostErased = UINT8_MAX - 4;

}  // namespace

Result K5Device::PowerOffTwoZoneCard(Handle handle) { return PowerOffIcc(handle); }
Result K5Device::ResetTwoZoneCard(Handle) { return Command(0x9F).U8(0x01).Run().result(); }

Result K5Device::ReadTwoZoneCard(Handle, uint8_t address, uint8_t length, uint8_t* out) {
  constexpr Memory card{.size = kTwoZoneAddresses, .piece = kTwoZoneCard.piece};
  return in_pieces(card, address, length, out, [&](uint64_t at, ByteSpan piece) {
    return Command(0x9F).U8(0x02).U16(at).U8(piece.size()).Run().Into(Fixed(piece));
  });
}

Result K5Device::WriteTwoZoneBytes(uint8_t address, Data data) {
  return Command(0x9F).U8(0x03).U16(address).Counted8(data).Run().result();
}

// The card erases whole words, so the bytes beside the data are read first and written again. The
// word after data of odd address and odd length is left out where it would lie past the last
// address.
Result K5Device::WriteTwoZoneCard(Handle handle, uint8_t address, uint8_t length,
                                  const uint8_t* data) {
  if (length == 0) return kOk;
  if (!Memory{kTwoZoneAddresses}.Holds(address, length, data)) return kFailed;
  const size_t lead = address % 2;
  const auto start = static_cast<uint8_t>(address - lead);
  const size_t span = std::min(2 * (lead + (length + 1) / 2), kTwoZoneAddresses - start);
  std::array<uint8_t, kMostErased> words{};
  if (span > words.size()) return kFailed;

  Result result = ReadTwoZoneCard(handle, start, static_cast<uint8_t>(span), words.data());
  if (result == kOk) result = WriteTwoZoneBytes(start, Packet().Fill(kErased, span));
  std::copy_n(data, length, words.begin() + lead);
  for (size_t i = 0; i < span && result == kOk; ++i) {
    if (words[i] == kErased) continue;
    result = WriteTwoZoneBytes(static_cast<uint8_t>(start + i), {&words[i], 1});
  }
  wipe(words);  // may hold a code
  return result;
}

Result K5Device::VerifyTwoZoneCardCode(Handle, int type, const uint8_t* code) {
  const ZoneCode place = two_zone_code(type);
  if (!place.exists()) return kFailed;
  return Command(0x9F).U8(0x04).U16(place.address).Counted8(code, place.size).Run().result();
}

// The firmware has no check of its own, so a marker is written and read back.
Result K5Device::CheckTwoZoneCard(Handle handle) {
  constexpr uint8_t kAddress = 176;
  std::array<uint8_t, 2> word{kErased, kErased};
  Result result = WriteTwoZoneCard(handle, kAddress, word.size(), word.data());
  if (result == kOk)
    result = WriteTwoZoneCard(handle, kAddress, word.size(), product::kTwoZoneMarker.data());
  if (result == kOk) result = ReadTwoZoneCard(handle, kAddress, word.size(), word.data());
  return result == kOk && word != product::kTwoZoneMarker ? kFailed : result;
}

}  // namespace sdtapi
