#include "drivers/common/contact_memory_cards.h"

#include <array>

#include "drivers/common/contact_cards.h"
#include "drivers/r70/r70_device.h"

namespace sdtapi {
namespace {

constexpr Memory kProtectionArea{32};

}  // namespace

Result R70Device::ReadCard256(Handle, int16_t address, int16_t length, uint8_t* out) {
  return ReadPieces(0x1002, kCard256, address, length, out);
}

Result R70Device::WriteCard256(Handle, int16_t address, int16_t length, const uint8_t* data) {
  return WritePieces(0x1003, kCard256, address, length, data);
}

Result R70Device::VerifyCode256(Handle, const uint8_t* code) {
  const Result result = Command(0x1008).Bytes(code, kCode256Size).Run().result();
  return result == kOk ? ConfirmCode256() : result;
}

Result R70Device::ReadCode256(Handle, uint8_t* code) {
  return Command(0x1006).Run().Into(Skip(1), Fixed(kCode256Size, code));
}

Result R70Device::ReadErrorCount256(Handle) {
  return attempts_left(Command(0x1006).Run(), kCounter256);
}

Result R70Device::ChangeCode256(Handle, const uint8_t* code) {
  return Command(0x1007).Bytes(code, kCode256Size).Run().result();
}

Result R70Device::ReadProtect256(Handle, int16_t offset, int16_t length, uint8_t* out) {
  return in_pieces(kProtectionArea, offset, length, out, [&](uint64_t at, ByteSpan piece) {
    return Command(0x1004).U8(at, piece.size()).Run().Into(Fixed(piece));
  });
}

Result R70Device::WriteProtect256(Handle, int16_t offset, int16_t length, const uint8_t* data) {
  return in_pieces(kProtectionArea, offset, length, data, [&](uint64_t at, ByteView piece) {
    return Command(0x1005).U8(at).Counted8(piece).Run().result();
  });
}

Result R70Device::ReadCard1KPieces(bool protect, Number address, Number length, uint8_t* out) {
  return in_pieces(kCard1K, address, length, out, [&](uint64_t at, ByteSpan piece) {
    Reply reply = Command(0x1102).U32(at, piece.size()).U8(protect).Run();
    return reply.Into(Skip(protect ? piece.size() : 0), Fixed(piece));
  });
}

Result R70Device::WriteCard1KPieces(bool protect, Number address, Number length,
                                    const uint8_t* data) {
  return in_pieces(kCard1K, address, length, data, [&](uint64_t at, ByteView piece) {
    return Command(0x1103).U32(at, piece.size()).U8(protect).Bytes(piece).Run().result();
  });
}

Result R70Device::ReadCard1K(Handle, int16_t address, int16_t length, uint8_t* out) {
  return ReadCard1KPieces(/*protect=*/false, address, length, out);
}

Result R70Device::WriteCard1K(Handle, int16_t address, int16_t length, const uint8_t* data) {
  return WriteCard1KPieces(/*protect=*/false, address, length, data);
}

Result R70Device::ReadCard1KWithProtect(Handle, int16_t address, int16_t length, uint8_t* out) {
  return ReadCard1KPieces(/*protect=*/true, address, length, out);
}

Result R70Device::WriteCard1KWithProtect(Handle, int16_t address, int16_t length,
                                         const uint8_t* data) {
  return WriteCard1KPieces(/*protect=*/true, address, length, data);
}

Result R70Device::VerifyCode1K(Handle, const uint8_t* code) {
  const Result result = Command(0x1106).Bytes(code, kCode1KSize).Run().result();
  return result == kOk ? ConfirmCode1K() : result;
}

Result R70Device::ReadCode1K(Handle, uint8_t* code) {
  return Command(0x1104).Run().Into(Skip(1), Fixed(kCode1KSize, code));
}

Result R70Device::ReadErrorCount1K(Handle) {
  return attempts_left(Command(0x1104).Run(), kCounter1K);
}

Result R70Device::ChangeCode1K(Handle, const uint8_t* code) {
  return Command(0x1105).Bytes(code, kCode1KSize).Run().result();
}

Result R70Device::ReadEeprom2K(Handle, int16_t address, int16_t length, uint8_t* out) {
  return ReadPieces(0x1210, kEeprom2K, address, length, out);
}

Result R70Device::WriteEeprom2K(Handle, int16_t address, int16_t length, const uint8_t* data) {
  return WritePieces(0x1211, kEeprom2K, address, length, data);
}

Result R70Device::ReadEeprom8K(Handle, int16_t address, int16_t length, uint8_t* out) {
  return ReadPieces(0x1212, kEeprom8K, address, length, out);
}

Result R70Device::WriteEeprom8K(Handle, int16_t address, int16_t length, const uint8_t* data) {
  return WritePieces(0x1213, kEeprom8K, address, length, data);
}

Result R70Device::CheckIccProtocol(Handle handle) {
  SelectIccSlot(handle, kUserCardSeat);
  std::array<uint8_t, UINT8_MAX> atr{};
  uint8_t length = 0;
  const Result result = ResetIcc(handle, &length, atr.data());
  if (result != kOk) return result;
  return declares_t1(ByteView(atr).first(length)) ? 1 : 0;
}

Result R70Device::PowerOffCard256(Handle) { return Command(0x1001).Run().result(); }
Result R70Device::PowerOffCard1K(Handle) { return Command(0x1101).Run().result(); }
Result R70Device::PowerOffEeprom(Handle) { return Command(0x1201).Run().result(); }

}  // namespace sdtapi
