#include <gtest/gtest.h>

#include <array>

#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

// clang-format off

TEST(ContactMemoryCards, R70Commands) {
  check_rows(kR70, {
      CALL(ReadCard256(0, 0, 256, out[0])).Sends("1002 00000000 000000C0").Gets("A1*192")
          .Sends("1002 000000C0 00000040").Gets("B2*64").Gives("A1*192 B2*64"),
      CALL(ReadCard256Hex(0, 5, 2, out[0])).Sends("1002 00000005 00000002").Gets("A1B2").NoLess().Gives("A1B2"),
      CALL(WriteCard256Hex(0, 5, 2, "A1B2")).Sends("1003 00000005 00000002 A1B2"),
      CALL(ReadCode256Hex(0, out[0])).Sends("1006").Gets("07 A1B2C3").NoLess().Gives("A1B2C3"),
      CALL(ReadErrorCount256(0)).Sends("1006").Gets("FB").NoLess().Returns(2),
      CALL(ChangeCode256Hex(0, "A1B2C3")).Sends("1007 A1B2C3"),
      CALL(ReadProtect256Alt(0, 30, 2, out[0])).Sends("1004 1E 02").Gets("A1B2").NoLess().Gives("A1B2"),
      CALL(ReadProtect256HexAlt(0, 3, 1, out[0])).Sends("1004 03 01").Gets("A1").Gives("A1"),
      CALL(WriteProtect256Hex(0, 3, 2, "A1B2")).Sends("1005 03 02 A1B2"),
      CALL(ReadCard1KHex(0, 1022, 2, out[0])).Sends("1102 000003FE 00000002 00").Gets("A1B2").NoLess().Gives("A1B2"),
      CALL(WriteCard1KHex(0, 5, 2, "A1B2")).Sends("1103 00000005 00000002 00 A1B2"),
      CALL(ReadCard1KWithProtectHex(0, 5, 2, out[0]))
          .Sends("1102 00000005 00000002 01").Gets("A1B2 0100").NoLess().Gives("0100"),
      CALL(WriteCard1KWithProtectHex(0, 5, 2, "A1B2")).Sends("1103 00000005 00000002 01 A1B2"),
      CALL(ReadCode1KHex(0, out[0])).Sends("1104").Gets("FF A1B2").NoLess().Gives("A1B2"),
      CALL(ReadErrorCount1K(0)).Sends("1104").Gets("FF").Returns(8),
      CALL(ReadErrorCount1K(0)).Sends("1104").Status(1).Gets("FF").Returns(kRefused),
      CALL(ChangeCode1KHex(0, "A1B2")).Sends("1105 A1B2"),
      CALL(ReadEeprom2KHex(0, 2047, 1, out[0])).Sends("1210 000007FF 00000001").Gets("A1").Gives("A1"),
      CALL(WriteEeprom2KHex(0, 7, 2, "A1B2")).Sends("1211 00000007 00000002 A1B2"),
      CALL(ReadEeprom8KHex(0, 8191, 1, out[0])).Sends("1212 00001FFF 00000001").Gets("A1").Gives("A1"),
      CALL(WriteEeprom8KHex(0, 7, 2, "A1B2")).Sends("1213 00000007 00000002 A1B2"),
  });
}

TEST(ContactMemoryCards, K5Commands) {
  check_rows(kK5, {
      CALL(ReadCard256(0, 5, 2, out[0])).Sends("B0 0500 02").Gets("A1B2").NoLess().Gives("A1B2"),
      CALL(WriteCard256(0, 7, 2, in("A1B2"))).Sends("B1 0700 02 A1B2"),
      CALL(ReadCode256(0, out[0])).Sends("B3").Gets("07 A1B2C3").NoLess().Gives("A1B2C3"),
      CALL(ReadErrorCount256(0)).Sends("B3").Gets("F8").NoLess().Returns(0),
      CALL(ChangeCode256(0, in("A1B2C3"))).Sends("B4 A1B2C3"),
      CALL(ReadCard1K(0, 1022, 2, out[0])).Sends("B9 FE03 02").Gets("A1B2").Gives("A1B2"),
      CALL(WriteCard1K(0, 1022, 2, in("A1B2"))).Sends("BA FE03 02 A1B2"),
      CALL(ReadCode1K(0, out[0])).Sends("BC").Gets("FF A1B2").NoLess().Gives("A1B2"),
      CALL(ReadErrorCount1K(0)).Sends("BC").Gets("F8").Returns(5),
      CALL(ChangeCode1K(0, in("A1B2"))).Sends("BD A1B2"),
  });
}

TEST(ContactMemoryCards, RangesEndWithTheCard) {
  for (const char* model : {kR70, kK5}) {
    check_rows(model, {
        CALL(ReadCard256(0, 256, 0, out[0])),
        CALL(ReadCard256(0, 256, 1, out[0])).Returns(kFailed),
        CALL(WriteCard256(0, 255, 2, in("0000"))).Returns(kFailed),
        CALL(ReadProtect256(0, 31, 2, out[0])).Returns(kFailed),
        CALL(WriteProtect256(0, 31, 2, in("0000"))).Returns(kFailed),
        CALL(ReadCard1K(0, 1023, 2, out[0])).Returns(kFailed),
        CALL(WriteCard1K(0, 1023, 2, in("0000"))).Returns(kFailed),
        CALL(ReadEeprom2K(0, 0, 2049, out[0])).Returns(kFailed),
        CALL(ReadEeprom8K(0, 8191, 2, out[0])).Returns(kFailed),
        CALL(WriteEeprom8K(0, 8191, 2, in("0000"))).Returns(kFailed),
        CALL(WriteEeprom2K(0, -1, 2, in("0000"))).Returns(kFailed),
    });
  }
  check_rows(kR70, {CALL(WriteEeprom2K(0, 2048, 1, in("A1"))).Returns(kFailed)});
  check_rows(kK5, {CALL(WriteEeprom2K(0, 2048, 1, in("A1"))).Sends("B5 0008 01 A1")});
}

TEST(ContactMemoryCards, K5AlignsEepromWritesToPages) {
  check_rows(kK5, {
      CALL(WriteEeprom2K(0, 5, 2, in("A1B2"))).Sends("B5 0500 02 A1B2"),
      CALL(WriteEeprom2K(0, 5, 3, in("A1B2C3"))).Sends("B5 0500 03 A1B2C3"),
      CALL(WriteEeprom2K(0, 8, 10, in("A1*10"))).Sends("B5 0800 0A A1*10"),
      CALL(WriteEeprom8K(0, 5, 196, in("A1*3 B2*192 C3")))
          .Sends("B7 0500 03 A1*3").Sends("B7 0800 C0 B2*192").Sends("B7 C800 01 C3"),
      CALL(WriteEeprom8K(0, 7, 2, in("A1B2"))).Sends("B7 0700 01 A1").Status(1).Returns(kRefused),
      CALL(WriteEeprom8K(0, 5, 0, nullptr)),
  });
}

Row verify_256() {
  return CALL(VerifyCode256Hex(0, "A1B2C3")).Sends("B2 A1B2C3").Sends("B0 FF00 01");
}

TEST(ContactMemoryCards, ACodeIsProvedByATestByte) {
  check_rows(kK5, {
      verify_256().Gets("FF").Sends("B1 FF00 01 00").Sends("B0 FF00 01").Gets("00").Sends("B1 FF00 01 FF"),
      verify_256().Gets("41").Sends("B1 FF00 01 42").Sends("B0 FF00 01").Gets("41").Sends("B1 FF00 01 41")
          .Returns(kFailed),
      verify_256().Status(1).Returns(kRefused),
      CALL(VerifyCode1K(0, in("A1B2"))).Sends("BB A1B2").Sends("B9 FF00 01").Gets("41").Sends("BA FF00 01 42")
          .Sends("B9 FF00 01").Gets("41").Sends("BA FF00 01 41").Sends("BA FD03 01 FF").Returns(kFailed),
  });
  check_rows(kR70, {
      CALL(VerifyCode256(0, in("A1B2C3"))).Sends("1008 A1B2C3").Status(1).Returns(kRefused),
      CALL(VerifyCode1KHex(0, "A1B2")).Sends("1106 A1B2")
          .Sends("1102 000000FF 00000001 00").Gets("41").Sends("1103 000000FF 00000001 00 42")
          .Sends("1102 000000FF 00000001 00").Gets("42").Sends("1103 000000FF 00000001 00 41")
          .Sends("1103 000003FD 00000001 00 FF"),
  });
}

TEST(ContactMemoryCards, AFailedVerificationTakesItsTestByteBack) {
  check_sequence(kK5, {
      verify_256().Gets("41").Sends("B1 FF00 01 42").Silence()
          .Sends("B1 FF00 01 41").Status(1).Returns(kFailed),
      verify_256().Gets("41").Sends("B1 FF00 01 42").Sends("B0 FF00 01").Gets("42")
          .Sends("B1 FF00 01 41").Status(1).Returns(kRefused),
      verify_256().Gets("41").Sends("B1 FF00 01 42").Sends("B0 FF00 01").Status(7)
          .Sends("B1 FF00 01 41").Returns(kRefused),
      CALL(GetLastStatus(0, out[0])).Gives(7),
  });
}

Row r70_without_code_card() {
  return CALL(DetectCardType(0)).Sends("1002 00000000 00000020").Status(1).Sends("1001").Silence()
      .Sends("1102 00000000 00000020 00").Gets("00*6 8115 00*24").Sends("1101").Sends("0301 00 00 00");
}

TEST(CardDetection, TriesTheKindsInOrder) {
  check_sequence(kR70, {
      CALL(SelectIccSlot(0, 13)),
      CALL(DetectCardType(0)).Sends("1002 00000000 00000020").Gets("00*6 8115 00*24").Returns(8),
      CALL(CheckCard256(0)).Sends("1002 00000000 00000020").Gets("00*6 8015 00*24").Returns(kFailed),
      CALL(CheckCard1K(0)).Sends("1102 00000000 00000020 00").Status(1).Returns(kRefused),
      r70_without_code_card().Gets("00 3B F0 11 22 33 81").Returns(31),
      r70_without_code_card().Gets("00 3B 70 11 22 33 81").Returns(30),
      r70_without_code_card().Gets("00 3B 90 11").Returns(30),
      CALL(PowerOffEeprom(0)).Sends("1201"),
  });

  Row empty_seat = CALL(DetectCardType(0)).Sends("B0 0000 20").Status(1).Sends("7C").Sends("B9 0000 20").Status(1)
      .Sends("7C").Sends("B6 0000 01").Status(1).Sends("7E").Status(1).Sends("7C").Sends("B8 0000 01").Silence();
  for (int size = 0; size < 5; ++size) empty_seat.Sends("B6 0000 01").Status(1);
  check_rows(kK5, {
      empty_seat.Sends("7C").Returns(kFailed),
      CALL(DetectCardType(0)).Sends("B0 0000 20").Gets("00*6 8113 00*24").Sends("7C")
          .Sends("B9 0000 20").Gets("00*6 8113 00*24").Returns(9),
      CALL(CheckIccProtocol(0)).Sends("B6 0000 01").Status(1).Sends("7E").Gets("03 3B8001").Returns(1),
      CALL(CheckIccProtocol(0)).Sends("B6 0000 01").Gets("00").Sends("7E").Gets("03 3B8000"),
  });
}

Row probe_with_test_byte() {
  return CALL(CheckEeprom2K(0)).Sends("B8 0000 01").Gets("00").Sends("B8 0008 01").Gets("01").Sends("B7 0008 01 02");
}

TEST(CardDetection, AFailedProbeTakesItsTestByteBack) {
  check_rows(kK5, {
      probe_with_test_byte().Silence().Sends("B7 0008 01 01").Returns(kFailed),
      probe_with_test_byte().Silence().Sends("B7 0008 01 01").Status(1).Returns(kFailed),
      probe_with_test_byte().Sends("B8 0008 01").Silence().Sends("B7 0008 01 01").Returns(kFailed),
      probe_with_test_byte().Sends("B8 0008 01").Gets("02").Sends("B8 0000 01").Status(1)
          .Sends("B7 0008 01 01").Returns(kFailed),
      probe_with_test_byte().Sends("B8 0008 01").Gets("02").Sends("B8 0000 01").Gets("00")
          .Sends("B7 0008 01 01").Silence().Returns(kFailed),
      // A small card may refuse the commands of the large one.
      probe_with_test_byte().Status(1).Sends("B7 0008 01 01").Status(1)
          .Sends("B6 0000 01").Gets("00").Sends("B6 0004 01").Gets("00").Sends("B5 0004 01 01")
          .Sends("B6 0004 01").Gets("01").Sends("B6 0000 01").Gets("00").Sends("B5 0004 01 00"),
  });
}

// clang-format on

// A serial EEPROM whose addresses wrap, in a reader of either series that refuses all else.
struct Eeprom {
  explicit Eeprom(size_t size) : cells(bytes(ramp(size))) {}

  std::optional<Response> operator()(const Exchange& exchange) {
    const Bytes& request = exchange.request;
    const bool r70 = request[0] == 0x12 && request[1] >= 0x10;
    const bool k5 = request[0] >= 0xB5 && request[0] <= 0xB8;
    if (!r70 && !k5) return Response{.status = 1};

    const bool write = (r70 ? request[1] : request[0]) % 2 == 1;
    const size_t address = r70 ? request[4] << 8 | request[5] : request[2] << 8 | request[1];
    const size_t count_at = r70 ? 9 : 3;
    Response response;
    for (size_t i = 0; i < request[count_at]; ++i) {
      uint8_t& cell = cells[(address + i) % cells.size()];
      if (write) {
        cell = request.at(count_at + 1 + i);
      } else {
        response.data.push_back(cell);
      }
    }
    return response;
  }

  Bytes cells;
};

TEST(CardDetection, FindsTheSizeOfAnEepromAndLeavesItAsItWas) {
  struct Kind {
    size_t size;
    Result type;
    Result (ReaderDevice::*check)(Handle);
  };
  const std::array<Kind, 6> kinds{{
      {128, 21, &ReaderDevice::CheckEeprom128},
      {256, 22, &ReaderDevice::CheckEeprom256},
      {512, 23, &ReaderDevice::CheckEeprom512},
      {1024, 24, &ReaderDevice::CheckEeprom1K},
      {2048, 25, &ReaderDevice::CheckEeprom2K},
      {8192, 26, &ReaderDevice::CheckEeprom8K},
  }};
  for (const char* model : {kR70, kK5}) {
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(testing::Message() << model << ", " << kind.size << " bytes");
      Eeprom card(kind.size);
      TestReader reader(model, std::ref(card));
      EXPECT_EQ(reader->DetectCardType(0), kind.type);
      for (const Kind& other : kinds) {
        EXPECT_EQ((reader.device().*other.check)(0), other.size == kind.size ? kOk : kFailed);
      }
      EXPECT_EQ(card.cells, Eeprom(kind.size).cells);
    }
  }
}

TEST(ContactMemoryCards, TheHexFormsMoveAWhole8KCard) {
  for (const char* model : {kR70, kK5}) {
    Eeprom card(8192);
    TestReader reader(model, std::ref(card));
    const std::string written = hex(bytes(ramp(8189, 0x80)));
    ASSERT_EQ(reader->WriteEeprom8KHex(0, 3, 8189, written.c_str()), kOk);
    std::string read(2 * 8192, '?');
    ASSERT_EQ(reader->ReadEeprom8KHex(0, 0, 8192, read.data()), kOk);
    EXPECT_EQ(read, "000102" + written);
  }
}

}  // namespace
}  // namespace sdtapi::test
