#include "drivers/common/contact_memory_cards.h"

#include <array>

#include "drivers/k5/k5_device.h"

namespace sdtapi {

Result K5Device::ReadCard256(Handle, int16_t address, int16_t length, uint8_t* out) {
  return ReadPieces(0xB0, kCard256, address, length, out);
}

Result K5Device::WriteCard256(Handle, int16_t address, int16_t length, const uint8_t* data) {
  return WritePieces(0xB1, kCard256, address, length, data);
}

Result K5Device::VerifyCode256(Handle, const uint8_t* code) {
  const Result result = Command(0xB2).Bytes(code, kCode256Size).Run().result();
  return result == kOk ? ConfirmCode256() : result;
}

Result K5Device::ReadCode256(Handle, uint8_t* code) {
  return Command(0xB3).Run().Into(Skip(1), Fixed(kCode256Size, code));
}

Result K5Device::ReadErrorCount256(Handle) {
  return attempts_left(Command(0xB3).Run(), kCounter256);
}

Result K5Device::ChangeCode256(Handle, const uint8_t* code) {
  return Command(0xB4).Bytes(code, kCode256Size).Run().result();
}

Result K5Device::ReadCard1K(Handle, int16_t address, int16_t length, uint8_t* out) {
  return ReadPieces(0xB9, kCard1K, address, length, out);
}

Result K5Device::WriteCard1K(Handle, int16_t address, int16_t length, const uint8_t* data) {
  return WritePieces(0xBA, kCard1K, address, length, data);
}

Result K5Device::VerifyCode1K(Handle, const uint8_t* code) {
  const Result result = Command(0xBB).Bytes(code, kCode1KSize).Run().result();
  return result == kOk ? ConfirmCode1K() : result;
}

Result K5Device::ReadCode1K(Handle, uint8_t* code) {
  return Command(0xBC).Run().Into(Skip(1), Fixed(kCode1KSize, code));
}

Result K5Device::ReadErrorCount1K(Handle) { return attempts_left(Command(0xBC).Run(), kCounter1K); }

Result K5Device::ChangeCode1K(Handle, const uint8_t* code) {
  return Command(0xBD).Bytes(code, kCode1KSize).Run().result();
}

Result K5Device::ReadEeprom2K(Handle, int16_t address, int16_t length, uint8_t* out) {
  return ReadPieces(0xB6, kEeprom2K, address, length, out);
}

Result K5Device::ReadEeprom8K(Handle, int16_t address, int16_t length, uint8_t* out) {
  return ReadPieces(0xB8, kEeprom8K, address, length, out);
}

Result K5Device::WriteEeprom2K(Handle, int16_t address, int16_t length, const uint8_t* data) {
  return WriteEepromPieces(0xB5, address, length, data);
}

Result K5Device::WriteEeprom8K(Handle, int16_t address, int16_t length, const uint8_t* data) {
  return WriteEepromPieces(0xB7, address, length, data);
}

Result K5Device::WriteEepromPieces(uint8_t command, Number address, Number length,
                                   const uint8_t* data) {
  return in_aligned_runs(kEeprom8K, address, length, data, [&](uint64_t at, ByteView run) {
    return WritePieces(command, kEeprom8K, at, run.size(), run.data());
  });
}

Result K5Device::CheckIccProtocol(Handle handle) {
  std::array<uint8_t, UINT8_MAX> unused{};
  uint8_t length = 0;
  ReadEeprom2K(handle, 0, 1, unused.data());  // a CPU card need not answer this
  const Result result = ResetIcc(handle, &length, unused.data());
  if (result != kOk) return result;
  return seat().t1 ? 1 : 0;
}

Result K5Device::PowerOffCard256(Handle handle) { return PowerOffIcc(handle); }
Result K5Device::PowerOffCard1K(Handle handle) { return PowerOffIcc(handle); }
Result K5Device::PowerOffEeprom(Handle handle) { return PowerOffIcc(handle); }

}  // namespace sdtapi
