#include "drivers/common/contact_memory_cards.h"

#include <array>

#include "drivers/common/common_device.h"

namespace sdtapi {
namespace {

// What DetectCardType reports.
constexpr Result kTypeCard256 = 8;
constexpr Result kTypeCard1K = 9;
constexpr Result kTypeCpuCard = 30;
constexpr Result kTypeT1Card = 31;
constexpr Result kTypeEeprom128 = 21;
constexpr Result kTypeEeprom256 = 22;
constexpr Result kTypeEeprom512 = 23;
constexpr Result kTypeEeprom1K = 24;
constexpr Result kTypeEeprom2K = 25;
constexpr Result kTypeEeprom8K = 26;

using CardRead = Result (ReaderDevice::*)(Handle, int16_t, int16_t, uint8_t*);
using CardWrite = Result (ReaderDevice::*)(Handle, int16_t, int16_t, const uint8_t*);

struct CardAccess {
  CardRead read;
  CardWrite write;
};

constexpr CardAccess kCard256Access{&ReaderDevice::ReadCard256, &ReaderDevice::WriteCard256};
constexpr CardAccess kCard1KAccess{&ReaderDevice::ReadCard1K, &ReaderDevice::WriteCard1K};
constexpr CardAccess kEeprom2KAccess{&ReaderDevice::ReadEeprom2K, &ReaderDevice::WriteEeprom2K};
constexpr CardAccess kEeprom8KAccess{&ReaderDevice::ReadEeprom8K, &ReaderDevice::WriteEeprom8K};

// Reads and writes single bytes of a card. The first failure sticks, and only Restore goes on.
class CardBytes {
 public:
  CardBytes(ReaderDevice& device, CardAccess access, int& last_status)
      : device_(device), access_(access), last_status_(last_status) {}

  bool ok() const { return result_ == kOk; }
  Result result() const { return result_; }

  uint8_t Read(int16_t address) {
    uint8_t value = 0;
    if (ok()) result_ = (device_.*access_.read)(0, address, 1, &value);
    return value;
  }

  void Write(int16_t address, uint8_t value) {
    if (ok()) result_ = (device_.*access_.write)(0, address, 1, &value);
  }

  // Takes a test byte back, even one whose write failed: it may be the answer that was lost. An
  // earlier failure stays the result, and keeps its status.
  void Restore(int16_t address, uint8_t value) {
    if (ok()) return Write(address, value);
    const int status = last_status_;
    (device_.*access_.write)(0, address, 1, &value);
    last_status_ = status;
  }

 private:
  ReaderDevice& device_;
  CardAccess access_;
  int& last_status_;
  Result result_ = kOk;
};

// A card does not tell whether its code was right, but after a wrong one it ignores writes.
bool takes_writes(CardBytes& card) {
  constexpr int16_t kTestAddress = 255;
  const uint8_t old = card.Read(kTestAddress);
  if (!card.ok()) return false;
  const auto test = static_cast<uint8_t>(old + 1);
  card.Write(kTestAddress, test);
  const bool taken = card.Read(kTestAddress) == test;
  card.Restore(kTestAddress, old);
  return taken;
}

enum class Cell { kOwn, kAbsent, kUnknown };

// An EEPROM's addresses wrap, so a byte written just past its end turns up at address 0.
Cell probe_cell(CardBytes card, int16_t address) {
  const uint8_t first = card.Read(0);
  const uint8_t old = card.Read(address);
  if (!card.ok()) return Cell::kAbsent;
  uint8_t test = 0;
  while (test == first || test == old) ++test;

  card.Write(address, test);
  const bool refused = card.result() == kRefused;
  const bool kept = card.Read(address) == test;
  const bool wrapped = card.Read(0) != first;
  card.Restore(address, old);
  if (!card.ok()) return refused ? Cell::kAbsent : Cell::kUnknown;
  return kept && !wrapped ? Cell::kOwn : Cell::kAbsent;
}

// Both code cards name their kind in bytes 6 and 7.
Result check_identity(ReaderDevice& device, CardRead read, uint8_t kind) {
  std::array<uint8_t, 32> header{};
  const Result result = (device.*read)(0, 0, header.size(), header.data());
  if (result != kOk) return result;
  return header[6] == 0x81 && header[7] == kind ? kOk : kFailed;
}

}  // namespace

Result CommonDevice::ConfirmCode256() {
  CardBytes card(*this, kCard256Access, last_status_);
  const bool open = takes_writes(card);
  return card.ok() && !open ? kFailed : card.result();
}

Result CommonDevice::ConfirmCode1K() {
  constexpr int16_t kCounterAddress = 1021;
  CardBytes card(*this, kCard1KAccess, last_status_);
  const bool open = takes_writes(card);
  card.Write(kCounterAddress, 0xFF);
  return card.ok() && !open ? kFailed : card.result();
}

Result CommonDevice::ProbeEepromCapacity() {
  struct Size {
    int16_t address;  // the first that no smaller card has
    CardAccess access;
    Result type;
  };
  static constexpr std::array<Size, 6> kSizes{{
      {2048, kEeprom8KAccess, kTypeEeprom8K},
      {1024, kEeprom2KAccess, kTypeEeprom2K},
      {512, kEeprom2KAccess, kTypeEeprom1K},
      {256, kEeprom2KAccess, kTypeEeprom512},
      {128, kEeprom2KAccess, kTypeEeprom256},
      {64, kEeprom2KAccess, kTypeEeprom128},
  }};
  for (const Size& size : kSizes) {
    const Cell cell = probe_cell({*this, size.access, last_status_}, size.address);
    if (cell == Cell::kOwn) return size.type;
    // Going on would pass the card off as a smaller one, perhaps with the test byte still in it.
    if (cell == Cell::kUnknown) break;
  }
  return kFailed;
}

Result CommonDevice::CheckEeprom(Result type) {
  return ProbeEepromCapacity() == type ? kOk : kFailed;
}

Result CommonDevice::CheckEeprom128(Handle) { return CheckEeprom(kTypeEeprom128); }
Result CommonDevice::CheckEeprom256(Handle) { return CheckEeprom(kTypeEeprom256); }
Result CommonDevice::CheckEeprom512(Handle) { return CheckEeprom(kTypeEeprom512); }
Result CommonDevice::CheckEeprom1K(Handle) { return CheckEeprom(kTypeEeprom1K); }
Result CommonDevice::CheckEeprom2K(Handle) { return CheckEeprom(kTypeEeprom2K); }
Result CommonDevice::CheckEeprom8K(Handle) { return CheckEeprom(kTypeEeprom8K); }

Result CommonDevice::CheckCard256(Handle) {
  return check_identity(*this, &ReaderDevice::ReadCard256, 0x15);
}

Result CommonDevice::CheckCard1K(Handle) {
  return check_identity(*this, &ReaderDevice::ReadCard1K, 0x13);
}

// The only check that writes to the card comes last.
Result CommonDevice::DetectCardType(Handle handle) {
  if (CheckCard256(handle) == kOk) return kTypeCard256;
  PowerOffCard256(handle);
  if (CheckCard1K(handle) == kOk) return kTypeCard1K;
  PowerOffCard1K(handle);
  const Result protocol = CheckIccProtocol(handle);
  if (protocol >= 0) return protocol == 1 ? kTypeT1Card : kTypeCpuCard;
  PowerOffIcc(handle);
  const Result type = ProbeEepromCapacity();
  if (type == kFailed) PowerOffEeprom(handle);
  return type;
}

Result CommonDevice::ReadProtect256Alt(Handle handle, int16_t offset, int16_t length,
                                       uint8_t* out) {
  return ReadProtect256(handle, offset, length, out);
}

Result CommonDevice::ReadProtect256HexAlt(Handle handle, int16_t offset, int16_t length,
                                          char* hex) {
  return ReadProtect256Hex(handle, offset, length, hex);
}

Result CommonDevice::ReadCard256Hex(Handle handle, int16_t address, int16_t length, char* hex) {
  return ViaHex(&ReaderDevice::ReadCard256, handle, address, length, HexOut(hex, length));
}

Result CommonDevice::WriteCard256Hex(Handle handle, int16_t address, int16_t length,
                                     const char* hex) {
  return ViaHex(&ReaderDevice::WriteCard256, handle, address, length, HexIn(hex, length));
}

Result CommonDevice::VerifyCode256Hex(Handle handle, const char* hex) {
  return ViaHex(&ReaderDevice::VerifyCode256, handle, HexIn(hex, kCode256Size));
}

Result CommonDevice::ReadCode256Hex(Handle handle, char* hex) {
  return ViaHex(&ReaderDevice::ReadCode256, handle, HexOut(hex, kCode256Size));
}

Result CommonDevice::ChangeCode256Hex(Handle handle, const char* hex) {
  return ViaHex(&ReaderDevice::ChangeCode256, handle, HexIn(hex, kCode256Size));
}

Result CommonDevice::ReadProtect256Hex(Handle handle, int16_t offset, int16_t length, char* hex) {
  return ViaHex(&ReaderDevice::ReadProtect256, handle, offset, length, HexOut(hex, length));
}

Result CommonDevice::WriteProtect256Hex(Handle handle, int16_t offset, int16_t length,
                                        const char* hex) {
  return ViaHex(&ReaderDevice::WriteProtect256, handle, offset, length, HexIn(hex, length));
}

Result CommonDevice::WriteEeprom2KHex(Handle handle, int16_t address, int16_t length,
                                      const char* hex) {
  return ViaHex(&ReaderDevice::WriteEeprom2K, handle, address, length, HexIn(hex, length));
}

Result CommonDevice::WriteEeprom8KHex(Handle handle, int16_t address, int16_t length,
                                      const char* hex) {
  return ViaHex(&ReaderDevice::WriteEeprom8K, handle, address, length,
                HexIn(hex, length, kEeprom8K.size));
}

Result CommonDevice::ReadEeprom2KHex(Handle handle, int16_t address, int16_t length, char* hex) {
  return ViaHex(&ReaderDevice::ReadEeprom2K, handle, address, length, HexOut(hex, length));
}

Result CommonDevice::ReadEeprom8KHex(Handle handle, int16_t address, int16_t length, char* hex) {
  return ViaHex(&ReaderDevice::ReadEeprom8K, handle, address, length,
                HexOut(hex, length, kEeprom8K.size));
}

Result CommonDevice::ReadCard1KHex(Handle handle, int16_t address, int16_t length, char* hex) {
  return ViaHex(&ReaderDevice::ReadCard1K, handle, address, length, HexOut(hex, length));
}

Result CommonDevice::WriteCard1KHex(Handle handle, int16_t address, int16_t length,
                                    const char* hex) {
  return ViaHex(&ReaderDevice::WriteCard1K, handle, address, length, HexIn(hex, length));
}

Result CommonDevice::VerifyCode1KHex(Handle handle, const char* hex) {
  return ViaHex(&ReaderDevice::VerifyCode1K, handle, HexIn(hex, kCode1KSize));
}

Result CommonDevice::ReadCode1KHex(Handle handle, char* hex) {
  return ViaHex(&ReaderDevice::ReadCode1K, handle, HexOut(hex, kCode1KSize));
}

Result CommonDevice::ChangeCode1KHex(Handle handle, const char* hex) {
  return ViaHex(&ReaderDevice::ChangeCode1K, handle, HexIn(hex, kCode1KSize));
}

Result CommonDevice::ReadCard1KWithProtectHex(Handle handle, int16_t address, int16_t length,
                                              char* hex) {
  return ViaHex(&ReaderDevice::ReadCard1KWithProtect, handle, address, length, HexOut(hex, length));
}

Result CommonDevice::WriteCard1KWithProtectHex(Handle handle, int16_t address, int16_t length,
                                               const char* hex) {
  return ViaHex(&ReaderDevice::WriteCard1KWithProtect, handle, address, length, HexIn(hex, length));
}

}  // namespace sdtapi
