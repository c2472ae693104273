#include <gtest/gtest.h>

#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

constexpr const char* kAtqb = "50 11223344 05060708 090A0B";

// clang-format off

// Opens a k5 reader that has this version and the usual serial number, or one that begins "SP0".
Row opened(const std::string& version, bool sp0 = false) {
  return CALL(InitAfterOpen(0, 0)).Sends("80").Within(200).Gets("'" + version + "'")
      .Sends("FC").Gets(sp0 ? "'SP0' 31*29" : "31*32").Returns(kFailed);
}

TEST(ContactlessCpuCards, R70Activation) {
  check_rows(kR70, {
      CALL(SetCardType(0, 'A')).Sends("042F 01").Status(0x10),
      CALL(SetCardType(0, '2')).Sends("042F 04").Status(0x11).Returns(kRefused),
      CALL(SetCardType(0, 'C')).Returns(kFailed),
      CALL(RequestAtsHexAlt(0, out[0], out[1]))
          .Sends("0443").Gets("0A 02 1122 03 037880").NoLess().Gives(3, "037880"),
      CALL(RequestAtsLargeFrameHex(0, out[0], out[1])).Sends("0443").Status(0x10)
          .Sends("0410").Gets("0A 02 1122 03 A1A2A3").NoLess().Gives(3, "03A1A2"),
      CALL(RequestAts(0, out[0], out[1])).Sends("0443").Gets("0B 00 01 01").Returns(kFailed),
      CALL(RequestAts(0, out[0], out[1])).Sends("0443").Status(0x11).Returns(kRefused),
      CALL(RequestTypeB(0, 1, 2, 3, out[0])).Sends("0443").Gets("0B 01 11 02 5051").Gives("5051"),
      CALL(RequestTypeB(0, 1, 2, 3, out[0]))
          .Sends("0443").Status(0x10).Sends("0410").Gets("0B 00 02 5051").Gives("02 50 00"),
      CALL(AttribTypeBLargeFrame(0, in("11223344"), 1)),
      CALL(FindTypeBCardHex(0, out[0]))
          .Sends("0443").Gets("0B 00 0D" + ramp(13)).Gives("000102030405060708090A0B"),
      CALL(FindTypeBCard(0, out[0])).Sends("0443").Gets("0B 00 0B 50*12").Returns(kFailed),
      CALL(GetCardAnswer(0, 9, out[0])).Sends("0443").Gets("0A 00 03 037880").Gives("7880"),
      CALL(GetCardAnswer(0, 9, out[0])).Sends("0443").Gets("0A 00 00").NoLess(),
      CALL(GetLastCardAnswerHex(0, out[0], out[1])).Sends("043B").Gets("0278").Gives(2, "0278"),
      CALL(ReadRecord0443Kind12(0, out[0], out[1], out[2], out[3]))
          .Sends("0443").Gets("0C 01 11 02 2233").NoLess().Gives(1, "11", 2, "2233"),
      CALL(DeselectCard(0)).Sends("040C 0064"),
  });
}

TEST(ContactlessCpuCards, R70Exchanges) {
  check_rows(kR70, {
      CALL(ExchangeCardFrameHexAlt(0, 2, "0a0B", out[0], out[1], 2))
          .Sends("0436 0A01 0002 0A0B").Within(5500).Gets("0001 C1").NoLess().Gives(1, "C1"),
      CALL(ExchangeCardFrameLong(0, 1, in("0A"), out[0], out[1], 0))
          .Sends("0436 0A01 0001 0A").Gets("0100 C1*256").Gives(256, "C1*256"),
      CALL(ExchangeApduDirectHex(0, 1, "0A", out[0], out[1], 1, 9))
          .Sends("0436 0A01 0001 0A 09").Within(5250).Gets("0001 C1").NoLess().Gives(1, "C1"),
      CALL(ExchangeApduHexAlt(0, 2, "0084", out[0], out[1], 3))
          .Sends("0411 0002 0084").Within(5750).Gets("0002 9000").NoLess().Gives(2, "9000"),
      CALL(ExchangeApduSizedHex(0, 1, "84", out[0], out[1], 0, 6))
          .Sends("0411 0001 84").Gets("0001 90").Gives(1, "90"),
      CALL(ExchangeApduFrameSizeHex(0, 1, "84", out[0], out[1], 1, 6))
          .Sends("0411 0001 84").Within(5250).Gets("0001 90").Gives(1, "90"),
      CALL(ExchangeApduWithCidHexAlt(0, 1, "84", out[0], out[1], 1))
          .Sends("0411 0001 84").Within(5250).Gets("0001 90").Gives(1, "90"),
      CALL(ExchangeCardApduHex(0, 1, "84", out[0], out[1], 1))
          .Sends("0411 0001 84").Within(5250).Gets("0001 90").Gives(1, "90"),
      CALL(ExchangeApduWithCidAlt(0, 2044, in("00*2044"), out[0], out[1], 0)).Returns(kFailed),
      CALL(ExchangeCardApdu(0, -1, in("84"), out[0], out[1], 0)).Returns(kFailed),
      CALL(ExchangeApduHex(0, 2, "008", out[0], out[1], 0)).Returns(kFailed),
  });
}

TEST(ContactlessCpuCards, OneByteLengthsDoNotWrap) {
  check_rows(kR70, {
      CALL(ExchangeApdu(0, 1, in("84"), out[0], out[1], 0))
          .Sends("0411 0001 84").Gets("0102 C1*258").Returns(kFailed),
      CALL(ExchangeCardFrame(0, 1, in("84"), out[0], out[1], 0))
          .Sends("0436 0A01 0001 84").Gets("0102 C1*258").Returns(kFailed),
      CALL(ExchangeApduDirect(0, 1, in("84"), out[0], out[1], 0, 9))
          .Sends("0436 0A01 0001 84 09").Gets("0102 C1*258").Returns(kFailed),
  });
  check_rows(kK5, {
      CALL(RequestAts(0, out[0], out[1])).Sends("85 50").Gets("C1*258").Returns(kFailed),
  });
}

TEST(ContactlessCpuCards, K5Activation) {
  check_rows(kK5, {
      CALL(SetCardType(0, 'A')).Sends("87 41").Silence(),
      CALL(SetCardType(0, 'B')).Sends("41 00").Gets("0400").Sends("87 42").Status(1),
      CALL(RequestTypeB(0, 3, 4, 5, out[0])).Sends("88 08 04 05").Gets("50*11")
          .Sends("88 08 04 05").Gets("50*12").NoLess().Gives("50*12 00"),
      CALL(FindTypeBCard(0, out[0])).Sends("88 000000").Gets(kAtqb)
          .SendsOnly("86 05 09 1D 11223344 00 05 01 00").Receives().Within(6250).Gets("01 00")
          .Gives(kAtqb),
      CALL(GetCardAnswer(0, 9, out[0])).Sends("89 09").Status(1).Sends("89 09").Gets("C1C2")
          .Gives("C1C2"),
      CALL(GetCardAnswer(0, 9, out[0])).Sends("89 09").Silence().Returns(kFailed),
      CALL(DeselectCard(0)).SendsOnly("86 04 02 CA00").Receives().Within(6000).Gets("00"),
      CALL(SetBitRate(0, 1, 3)).SendsOnly("86 07 03 D01105").Receives().Within(6750).Gets("01 00")
          .Sends("FC 01"),
      CALL(SetBitRate(0, 2, 1)).SendsOnly("86 07 03 D0110A").Receives().Within(6750).Gets("02 D000"),
      CALL(SetBitRate(0, 0, 3)).SendsOnly("86 07 03 D01100").Receives().Within(6750).Gets("02 D100")
          .Returns(kFailed),
      CALL(SetBitRate(0, 3, 2)).Sends("FC 03"),
      CALL(SetBitRate(0, 3, 3)).Returns(kFailed),
      CALL(SetBitRate(0, 1, 4)).Returns(kFailed),
  });
}

TEST(ContactlessCpuCards, K5OffersTheFramesThatItsFirmwareTakes) {
  struct Reader { const char* version; bool sp0; std::string usual, large; };
  const std::vector<Reader> readers{
      {"A1", false, "5", "8"}, {"A1", true, "7", "8"}, {"Z1", false, "5", "5"}, {"Z1", true, "7", "7"}};
  for (const auto& reader : readers) {
    check_sequence(kK5, {
        opened(reader.version, reader.sp0),
        CALL(RequestAts(0, out[0], out[1])).Sends("85" + reader.usual + "0").Gets("01").Gives(1, "01"),
        CALL(RequestAtsLargeFrame(0, out[0], out[1]))
            .Sends("85" + reader.large + "0").Gets("01").Gives(1, "01"),
        CALL(AttribTypeB(0, in("11223344"), 0x15))
            .SendsOnly("86 05 09 1D 11223344 00 0" + reader.usual + "01 05")
            .Receives().Within(6250).Gets("00"),
        CALL(AttribTypeBLargeFrame(0, in("11223344"), 2))
            .SendsOnly("86 05 09 1D 11223344 00 0" + reader.large + "01 02")
            .Receives().Within(6250).Gets("00"),
    });
  }
  check_sequence(kK5, {
      opened("Z1"),
      CALL(ExchangeApduWithCid(0, 61, in("11*61"), out[0], out[1], 0))
          .SendsOnly("86 00 3E 1A00 11*60").Receives().Gets("02 AA00")
          .SendsOnly("86 00 03 0B00 11").Receives().Gets("03 0B00 90").Gives(1, "90"),
  });
}

TEST(ContactlessCpuCards, K5WaitsAsLongAsTheAtsAsks) {
  struct Case { const char* ats; uint8_t wait_class; };
  const std::vector<Case> cases{
      {"05 72 80 80 02", 6}, {"03 20 10", 0}, {"03 20 20", 2}, {"03 20 B0", 8}, {"03 20 F0", 10},
      {"03 10 80", 7}, {"02 00", 7},
      // Malformed: the class of the ATS before stays.
      {"06 72 80 80 02", 3}, {"01", 3}, {"02 10", 3}, {"03 30 80", 3}, {"15 20 80*19", 3}, {"", 3}};
  for (const auto& c : cases) {
    check_sequence(kK5, {
        CALL(RequestAts(0, out[0], out[1])).Sends("85 50").Gets("03 20 40").Gives(3, "03 20 40"),
        CALL(RequestAts(0, out[0], out[1])).Sends("85 50").Gets(c.ats).Gives(bytes(c.ats).size(), c.ats),
        CALL(ExchangeCardApduHex(0, 1, "84", out[0], out[1], 99))
            .SendsLong("86" + hex(Bytes{c.wait_class}) + "0B 84").Within(5000 + 250 * c.wait_class)
            .Gets("0A 9000").Gives(2, "9000"),
    });
  }
}

TEST(ContactlessCpuCards, K5KeepsTheCardsAnswerAndItsNumbering) {
  check_sequence(kK5, {
      CALL(GetLastCardAnswer(0, out[0], out[1])).Gives(0, ""),
      CALL(ExchangeCardApdu(0, 1, in("84"), out[0], out[1], 0))
          .SendsLong("86 07 00 84").Within(6750).Gets("0A").Gives(0, ""),
      CALL(ExchangeApduHex(0, 1, "84", out[0], out[1], 0))
          .SendsOnly("86 00 03 0B00 84").Receives().Gets("03 0B00 90").Gives(1, "90"),
      CALL(ExchangeApduWithCidHex(0, 1, "84", out[0], out[1], 0))
          .SendsLong("D0 00 0A00 84").Gets("0A00 90").Gives(1, "90"),
      CALL(RequestTypeB(0, 0, 0, 0, out[0])).Sends("88 000000").Gets("50*13").Gives("50*12 00"),
      CALL(GetLastCardAnswer(0, out[0], out[1])).Gives(13, "50*12 00"),
      CALL(ExchangeCardApdu(0, 1, in("84"), out[0], out[1], 0))
          .SendsLong("86 07 0B 84").Within(6750).Returns(kFailed),
      CALL(RequestAtsHex(0, out[0], out[1])).Sends("85 50").Gets("0200").Gives(2, "0200"),
      CALL(GetLastCardAnswerHex(0, out[0], out[1])).Gives(2, "0200"),
  });
}

TEST(ContactlessCpuCards, K5Frames) {
  check_rows(kK5, {
      CALL(ExchangeCardFrameHex(0, 2, "0A0B", out[0], out[1], 2)).SendsOnly("86 02 02 0A0B")
          .Receives().Within(5500).Silence().Receives().Within(5500).Gets("01 C1").NoLess()
          .Gives(1, "C1"),
      CALL(ExchangeCardFrame(0, 1, in("0A"), out[0], out[1], 0))
          .SendsOnly("86 00 01 0A").Receives().Status(1).Returns(kRefused),
      CALL(ExchangeCardFrame(0, 1, in("0A"), out[0], out[1], 0))
          .SendsOnly("86 00 01 0A").Silence().Returns(kFailed),
      CALL(ExchangeCardFrameLong(0, 300, in("0A*300"), out[0], out[1], 1))
          .SendsLong("D0 01 0A*300").Within(5250).Gets("C1*400").Gives(400, "C1*400"),
      CALL(SendCardFrame(0, 1, in("0A"), 2)).SendsOnly("86 02 01 0A").Within(5500),
      CALL(ReceiveCardFrame(0, out[0], out[1])).Receives().Gets("02 C1C2").NoLess().Gives(2, "C1C2"),
      CALL(ExchangeApduDirect(0, 1, in("0A"), out[0], out[1], 2, 9))
          .Sends("84 02 09 01 0A").Within(5500).Gets("01 C1").NoLess().Gives(1, "C1"),
  });
}

TEST(ContactlessCpuCards, K5WordCommands) {
  static constexpr uint32_t kWord = 0x44332211;
  check_rows(kK5, {
      CALL(RequestCardC0(0, 0xFF, out[0])).Sends("C0 81").Gets("4400").NoLess().Gives(0x44),
      CALL(RequestCardC0(0, 1, out[0])).Sends("C0 01").Status(1).Sends("41 01").Status(1).Returns(1),
      CALL(SendWordC1(0, &kWord)).Sends("C1 08 11223344"),
      CALL(ReadWordC2(0, 5, out[0])).Sends("C2 05").Gets("11223344").NoLess().Gives(kWord),
      CALL(WriteWordC3(0, 5, &kWord)).Sends("C3 05 11223344"),
      CALL(WriteWordC3(0, 5, &kWord)).Sends("C3 05 11223344").Status(2).Returns(kFailed),
      CALL(WriteWordC3(0, 5, &kWord)).Sends("C3 05 11223344").Status(1).Sends("C2 05").Gets("11223344"),
      CALL(WriteWordC3(0, 5, &kWord)).Sends("C3 05 11223344").Status(1).Sends("C2 05").Gets("11223345")
          .Returns(kFailed),
      CALL(RunCmdC4(0)).Sends("C4"),
  });
}

TEST(ContactlessCpuCards, FindsACardOfEitherType) {
  check_rows(kR70, {
      CALL(FindIsoCard(0, out[0], out[1], out[2]))
          .Sends("040D").Sends("0400").Within(5100).Status(1).Sends("042F 01").Status(1)
          .Sends("0433 26").Status(1).Sends("042F 02")
          .Sends("0443").Gets(std::string("0B 00 0C") + kAtqb).NoLess().Gives(12, kAtqb, raw("'B'")),
  });
  check_rows(kK5, {
      CALL(FindIsoCard(0, out[0], out[1], out[2])).Sends("4E 0A00").Within(5100).Sends("87 41")
          .Sends("41 00").Gets("0400").Sends("42 00 00000000").Gets("11223344").Sends("43 11223344").Gets("20")
          .Sends("85 50").Gets("0200").Gives(2, "0200", raw("'A'")),
      CALL(FindIsoCard(0, out[0], out[1], out[2]))
          .Sends("4E 0A00").Within(5100).Status(1).Returns(kRefused),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
