// A citizen card holds a payment application, reached without contact, and a social-security
// application on its contactless chip, its contact chip or both.
#include <algorithm>
#include <array>
#include <optional>

#include "drivers/common/card_exchange.h"
#include "drivers/common/common_device.h"

namespace sdtapi {
namespace {

// Type codes.
constexpr const char* kUnknown = "";
constexpr const char* kOfProvince = "01";
constexpr const char* kContactlessOnly = "07";
constexpr const char* kOfCityContactOnly = "08";
constexpr const char* kOfElsewhere = "09";
constexpr const char* kMarked = "11";

constexpr uint32_t kProvince = 0x33;
constexpr std::array<uint32_t, 8> kCityAreas{0x330100, 0x330109, 0x330110, 0x330122,
                                             0x330127, 0x330182, 0x330183, 0x330185};

constexpr const char* kPaymentDirectory = "2PAY.SYS.DDF01";
constexpr std::array<uint8_t, 8> kPaymentApplication{0xA0, 0x00, 0x00, 0x06,
                                                     0x32, 0x01, 0x01, 0x05};
// sx1.sh.社会保障 in GB18030
constexpr const char* kSocialSecurityApplication = "sx1.sh.\xC9\xE7\xBB\xE1\xB1\xA3\xD5\xCF";

constexpr size_t kChallengeSize = 8;

// One of the card's two chips.
class Chip {
 public:
  enum Interface { kContactless, kContact };

  Chip(ReaderDevice& device, Interface via) : device_(device), via_(via) {}

  Result Activate() {
    std::array<uint8_t, UINT8_MAX> unused{};
    uint8_t length = 0;
    if (via_ == kContact) {
      device_.SelectIccSlot(0, kUserCardSeat);
      return device_.ResetIcc(0, &length, unused.data());
    }
    device_.ResetRfField(0, kFieldResetTime);
    device_.SetCardType(0, 'A');
    int uid_length = 0;
    const Result result = device_.FindCardUidLevel3(0, 0, &uid_length, unused.data());
    return result == kOk ? device_.RequestAtsLargeFrame(0, &length, unused.data()) : result;
  }

  // The data of an answer that ends in 90 00; any other answer fails.
  Reply Ask(const Packet& apdu) {
    constexpr std::array<uint8_t, 2> kSuccess{0x90, 0x00};
    Reply reply = Exchange(apdu);
    const ByteView answer = reply.Peek();
    reply.Narrow(std::ssize(answer) - std::ssize(kSuccess));
    reply.Require(reply.ok() && std::ranges::equal(answer.last(kSuccess.size()), kSuccess));
    return reply;
  }

  // Selects the payment application and hands out the card number. Room: 17.
  Result ReadPurseNumber(char* number) {
    Result result = SelectByName(kPaymentDirectory);
    if (result == kOk) result = SelectByName(kPaymentApplication);
    if (result != kOk) return result;
    Reply file = Ask(Packet().U8(0x00, 0xB0, 0x95, 0x00, 30));
    file.Take(10);
    const ByteView digits = file.Take(10);
    return file.result() == kOk ? DecimalToHex64(digits, number) : file.result();
  }

  // Selects the issuer's file of the social-security application. Whether its record 3 bears the
  // mark; nothing when it cannot be read.
  std::optional<bool> ReadMark() {
    constexpr uint8_t kMark = 0x33;
    if (SelectByName(kSocialSecurityApplication) != kOk ||
        Ask(Packet().U8(0x00, 0xA4, 0x02, 0x00, 2).U16(0xEF05)).result() != kOk) {
      return std::nullopt;
    }
    uint8_t mark = 0;
    if (ReadRecord(3, 6).Into(&mark) != kOk) return std::nullopt;
    return mark == kMark;
  }

  // What follows the record's tag and length.
  Reply ReadRecord(uint8_t number, uint8_t size) {
    Reply record = Ask(Packet().U8(0x00, 0xB2, number, 0x04, size));
    record.Take(2);
    return record;
  }

 private:
  // Wraps at 64 bits. A nibble above 9 counts as its hex letter's distance from '0'.
  static Result DecimalToHex64(ByteView bcd, char* hex) {
    uint64_t value = 0;
    for (const uint8_t byte : bcd) {
      for (const int nibble : {byte >> 4, byte & 0x0F}) {
        value = value * 10 + (nibble <= 9 ? nibble : 'A' - '0' + nibble - 10);
      }
    }
    return hand_out(Packet().U64(value), Sink::Hex(hex));
  }

  Result SelectByName(Data name) {
    return Ask(Packet().U8(0x00, 0xA4, 0x04, 0x00).Counted8(name)).result();
  }

  Reply Exchange(Data apdu) {
    constexpr uint8_t kUnits = 7;
    if (via_ == kContact) {
      return ask_card(device_, &ReaderDevice::TransceiveApduAuto, apdu, kDefaultRoom);
    }
    return ask_card(device_, &ReaderDevice::ExchangeApduWithCid, apdu, kLongestApduAnswer, kUnits);
  }

  ReaderDevice& device_;
  Interface via_;
};

const char* type_of_area(uint32_t area, bool has_contactless_chip) {
  const bool of_city = std::ranges::find(kCityAreas, area) != kCityAreas.end();
  if (of_city && !has_contactless_chip) return kOfCityContactOnly;
  return area >> 16 == kProvince ? kOfProvince : kOfElsewhere;
}

}  // namespace

Result CommonDevice::ClassifyCitizenCard(Handle, char* card_number, char* type_code) {
  if (hand_out("", card_number) != kOk || hand_out(kUnknown, type_code) != kOk) return kFailed;

  Chip contactless(*this, Chip::kContactless);
  const bool has_contactless_chip = contactless.Activate() == kOk;
  if (has_contactless_chip && contactless.ReadPurseNumber(card_number) == kOk &&
      contactless.ReadMark().value_or(false)) {
    return hand_out(kMarked, type_code);
  }

  Chip contact(*this, Chip::kContact);
  if (contact.Activate() != kOk) {
    return has_contactless_chip ? hand_out(kContactlessOnly, type_code) : kFailed;
  }
  const std::optional<bool> marked = contact.ReadMark();
  if (!marked) return kOk;
  if (*marked) return hand_out(kMarked, type_code);

  Reply issuer = contact.ReadRecord(1, 18);
  const uint32_t province = issuer.U8();
  const uint32_t area = province << 16 | issuer.U16();
  if (issuer.result() != kOk) return issuer.result();
  return hand_out(type_of_area(area, has_contactless_chip), type_code);
}

Result CommonDevice::CitizenInternalAuth(Handle, const char* challenge_hex, char* response_hex) {
  const Packet authenticate =
      Packet().U8(0x00, 0x88, 0x00, 0x01, kChallengeSize).Hex(challenge_hex, kChallengeSize);
  if (hand_out("", response_hex) != kOk || !authenticate.ok()) return kFailed;

  Chip chip(*this, Chip::kContactless);
  std::array<char, 17> unused_number{};
  Result result = chip.Activate();
  if (result == kOk) result = chip.ReadPurseNumber(unused_number.data());
  if (result != kOk) return result;
  return chip.Ask(authenticate).Into(Fixed(kChallengeSize, Sink::Hex(response_hex)));
}

}  // namespace sdtapi
