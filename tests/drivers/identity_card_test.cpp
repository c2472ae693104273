#include <gtest/gtest.h>

#include "support/card_text.h"
#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

constexpr int kRoom = 10240;

std::string whole_card(const CardText& text, std::string_view photo) {
  const Bytes data = card_data(text_block(text), bytes(photo));
  return hex(length16(data) + data);
}

const std::string kFirstCard = whole_card(resident_text(), "F1*1024");
const std::string kSecondCard = whole_card({{15, u"Second"}, {113, u""}}, "E1E2");

// clang-format off

Row reads_first_card_with_fingerprint() {
  return CALL(ReadIdCardWithFingerprint(81)).Sends("0420").Room(kRoom).Gets(kFirstCard).Sends("0421")
      .Sends("0422 0B").Room(kRoom).Gets("0008 C1C2C3 0400 0400 C4 EE").Returns(81);
}

TEST(IdentityCard, R70Commands) {
  check_rows(kR70, {
      CALL(RunCmd0421(0)).Sends("0421").Status(5).Returns(kRefused),
      CALL(RunCmd0426(0)).Sends("0426"),
      CALL(ReadIdCardRaw(0, out[0])).Sends("0420").Room(kRoom).Gets("27FB 5A*10235").NoLess().Gives("5A*10235"),
      CALL(ReadIdCardRaw(0, out[0])).Sends("0420").Room(kRoom).Status(5).Returns(kRefused),
      CALL(ReadIdCardToRecord(80)).Sends("0420").Room(kRoom).Gets(kFirstCard).NoLess().Returns(80),
      CALL(ReadIdCardToRecord(80)).Sends("0420").Room(kRoom).Gets(kFirstCard).Status(5).Returns(kFailed),
      CALL(ReadIdCardWithFingerprint(80)).Sends("0420").Room(kRoom).Status(5).Returns(kFailed),
      reads_first_card_with_fingerprint(),
      CALL(ReadIdCardUid(0, out[0])).Sends("0425").Gets(ramp(8)).NoLess().Gives(ramp(8)),
      CALL(ReadIdCardUidAlt(0, out[0])).Sends("0425").Gets(ramp(9)).Gives(ramp(8)),
      CALL(ReadIdCardUidHex(0, out[0])).Sends("0425").Gets(ramp(8, 0xA8)).Gives("A8A9AAABACADAEAF"),
  });
}

Row up_to_attrib(Row call) {
  return call.Sends("4E 0A00").Within(5100).Sends("41 00").Gets("0400").Sends("87 42")
      .SendsOnly("86 03 03 050000").Receives().Within(5750).Gets("0C 50*12")
      .SendsOnly("86 05 09 1D 00000000 00 08 01 08").Receives().Within(6250).Gets("01 08");
}

Row up_to_uid(Row call) {
  return up_to_attrib(std::move(call)).SendsOnly("86 07 05 0036000008").Receives().Within(6750);
}

TEST(IdentityCard, K5AsksTheCardForItsUid) {
  check_rows(kK5, {
      up_to_uid(CALL(ReadIdCardUid(0, out[0]))).Gets("0A" + ramp(8) + "9000").NoLess().Gives(ramp(8)),
      up_to_uid(CALL(ReadIdCardUidAlt(0, out[0]))).Gets("09" + ramp(8) + "90").Gives(ramp(8)),
      up_to_uid(CALL(ReadIdCardUidHex(0, out[0]))).Gets("0A AB*8 0000").Gives("ABABABABABABABAB"),
      up_to_uid(CALL(ReadIdCardUid(0, out[0]))).Gets("09 AB*8 6A").Returns(kFailed),
      up_to_uid(CALL(ReadIdCardUid(0, out[0]))).Gets("08 AB*8 90").Returns(kFailed),
      up_to_attrib(CALL(ReadIdCardUid(0, out[0]))).Status(1).Returns(kRefused),
      CALL(ReadIdCardUid(0, out[0])).Sends("4E 0A00").Within(5100).Status(1).Returns(kRefused),
  });
}

TEST(IdentityCard, AutoFallsBackOnlyWhenTheFirmwareLacksItsCommand) {
  check_sequence(kR70, {
      CALL(ReadIdCardAuto(80)).Sends("0426"),
      CALL(ReadIdCardAuto(80)).Sends("0426").Status(5).Returns(kRefused),
      CALL(ReadIdCardAuto(80)).Sends("0426").Status(0x10).Sends("0420").Room(kRoom).Status(0x10).Returns(kFailed),
      CALL(ReadIdCardAuto(80)).Sends("0426").Silence().Returns(kFailed),
      CALL(ReadIdCardAuto(80)).Sends("0426").Status(0x10).Sends("0420").Room(kRoom).Gets(kFirstCard),
      CALL(GetIdCardPhotoLength(0)).Returns(1024),
  });
}

TEST(IdentityCard, AFailedReadLeavesOnePersonInTheRecord) {
  check_sequence(kR70, {
      reads_first_card_with_fingerprint(),
      CALL(ReadIdCardToRecord(80)).Sends("0420").Room(kRoom).Gets("0108" + kSecondCard.substr(4)).Returns(kFailed),
      CALL(CopyIdCardName(0, out[0])).Gives("\xBA\xBA\xC3\xFB"),
      CALL(CopyIdCardPhoto(0, out[0])).Gives("F1*1024"),
      CALL(CopyIdCardFingerprint(0, out[0])).Gives("C1C2C3 0400 0400 C4"),

      CALL(ReadIdCardWithFingerprint(80)).Sends("0420").Room(kRoom).Gets(kSecondCard)
          .Sends("0421").Status(5).Returns(kFailed),
      CALL(CopyIdCardName(0, out[0])).Gives("Second"),
      CALL(CopyIdCardPhoto(0, out[0])).Gives("E1E2"),
      CALL(GetIdCardFingerprintLength(0)).Returns(0),

      CALL(ReadIdCardWithFingerprint(80)).Sends("0420").Room(kRoom).Gets(kSecondCard).Sends("0421")
          .Sends("0422 0B").Room(kRoom).Gets("1001 C1*4097").Returns(kFailed),
      CALL(GetIdCardFingerprintLength(0)).Returns(0),
  });
}

// clang-format on

TEST(IdentityCard, GettersHandOutTheRecord) {
  struct Getter {
    const char* (ReaderDevice::*get)(Handle);
    Result (ReaderDevice::*copy)(Handle, char*);
    const char* text;
  };
  using Device = ReaderDevice;
  const std::vector<Getter> getters{
      {&Device::GetIdCardName, &Device::CopyIdCardName, "BABA C3FB"},
      {&Device::GetIdCardGender, &Device::CopyIdCardGender, "C4D0"},
      {&Device::GetIdCardNation, &Device::CopyIdCardNation, "C3C9 B9C5"},
      {&Device::GetIdCardBirthDate, &Device::CopyIdCardBirthDate, "'19900102'"},
      {&Device::GetIdCardAddress, &Device::CopyIdCardAddress, "D6D0 B9FA ' 1'"},
      {&Device::GetIdCardNumber, &Device::CopyIdCardNumber, "'00000019900102003X'"},
      {&Device::GetIdCardAuthority, &Device::CopyIdCardAuthority, "C6E4 CBFB"},
      {&Device::GetIdCardValidity, &Device::CopyIdCardValidity, "'20200304' B3A4 C6DA"},
  };
  TestReader reader(kR70);
  Device& device = reader.device();
  for (const Getter& getter : getters) EXPECT_STREQ((device.*getter.get)(0), "");

  reads_first_card_with_fingerprint().CheckOn(reader);
  for (const Getter& getter : getters) {
    const Bytes text = bytes(getter.text);
    const std::string expected(text.begin(), text.end());
    std::string copy(text.size() + 1, '#');
    EXPECT_EQ((device.*getter.get)(0), expected);
    EXPECT_EQ((device.*getter.copy)(0, copy.data()), kOk);
    EXPECT_EQ(copy, expected + '\0');
  }
  EXPECT_EQ(hex({device.GetIdCardPhoto(0), 2}), "F1F1");
  EXPECT_EQ(hex({device.GetIdCardFingerprint(0), 2}), "C1C2");
  EXPECT_EQ(device.GetIdCardFingerprintLength(0), 8);
}

}  // namespace
}  // namespace sdtapi::test
