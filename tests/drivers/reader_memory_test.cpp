#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "support/exchange_faults.h"
#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

// clang-format off

TEST(ReaderMemory, MovesInPiecesAndStopsAtTheFirstFailure) {
  check_rows(kR70, {
      CALL(ReadUserMemory(0, 256, 400, out[0])).Sends("0500 00000100 000000C0").Gets("A1*192")
          .Sends("0500 000001C0 000000C0").Gets("A2*193").Sends("0500 00000280 00000010").Gets("A3*16")
          .Gives("A1*192 A2*192 A3*16"),
      CALL(ReadUserMemory(0, 0, 400, out[0])).Sends("0500 00000000 000000C0").Gets("A1*192")
          .Sends("0500 000000C0 000000C0").Gets("A2*191").Returns(kFailed).Gives("A1*192"),
      CALL(WriteUserMemory(0, 1, 384, in("A1*192 A2*192"))).Sends("0501 00000001 000000C0 A1*192")
          .Sends("0501 000000C1 000000C0 A2*192").Status(1).Returns(kRefused),
      CALL(ReadUserMemory(0, 0, 0, nullptr)),
      CALL(ReadUserMemory(0, 0, -1, out[0])).Returns(kFailed),
      CALL(ReadUserMemory(0, -1, 0, out[0])).Returns(kFailed),
  });
  check_rows(kK5, {
      CALL(ReadUserMemory(0, 258, 41, out[0])).Sends("37 0201 28").Gets("A1*40")
          .Sends("37 2A01 01").Gets("A2").Gives("A1*40 A2"),
      CALL(WriteUserMemoryMark(0)).Sends("38 0000 03 AA0055"),
  });
}

TEST(ReaderMemory, TheApplicationAreaCannotBeLeft) {
  check_rows(kR70, {
      CALL(ReadAppAreaAlt(0, 1, 1, out[0])).Sends("0500 000005DD 00000001").Gets("A1").Gives("A1"),
      CALL(WriteAppAreaAlt(0, 31267, 1, in("A1"))).Sends("0501 00007FFF 00000001 A1"),
      CALL(WriteAppArea(0, 31268, 1, in("A1"))).Returns(kFailed),
      CALL(WriteAppArea(0, -50, 1, in("A1"))).Returns(kFailed),
      CALL(ReadAppArea(0, -1, 1, out[0])).Returns(kFailed),
      CALL(ReadAppAreaHex(0, 0, 16385, out[0])).Returns(kFailed),
  });
  check_rows(kK5, {
      CALL(ReadAppAreaHexAlt(0, 1, 2, out[0])).Sends("37 9101 02").Gets("A1B2").NoLess().Gives("A1B2"),
      CALL(WriteAppAreaHexAlt(0, 0, 2, "a1b2c3")).Sends("38 9001 02 A1B2"),
      CALL(WriteAppAreaHex(0, 0, -1, "")).Returns(kFailed),
      CALL(ReadAppAreaHex(0, 0, 8193, out[0])).Returns(kFailed),
  });
}

TEST(ReaderMemory, FurtherAreasOfR70) {
  check_rows(kR70, {
      CALL(ReadBlock0504(0, 0x10203, 1, out[0])).Sends("0504 00010203 00000001").Gets("A1").Gives("A1"),
      CALL(ReadBlock0508(0, 4, 1, out[0])).Sends("0508 00000004 00000001").Gets("A1").Gives("A1"),
      CALL(ReadBlock050A(0, 4, 1, out[0])).Sends("050A 00000004 00000001").Gets("A1").Gives("A1"),
      CALL(ReadBlock0F36(0, 4, 1, out[0])).Sends("0F36 00000004 00000001").Gets("A1").Gives("A1"),
      CALL(WriteBlock0505(0, 4, 1, in("A1"))).Sends("0505 00000004 00000001 A1"),
      CALL(WriteBlock0509(0, 4, 1, in("A1"))).Sends("0509 00000004 00000001 A1"),
      CALL(WriteBlock050B(0, 4, 1, in("A1"))).Sends("050B 00000004 00000001 A1"),
      CALL(WriteBlock0F35(0, 4, 1, in("A1"))).Sends("0F35 00000004 00000001 A1"),
      CALL(RunStorage0516(0, 9, 0x01020304)).Sends("0516 09 01020304").Within(60000),
      CALL(GetStorageInfo(0, 9, out[0], out[1])).Sends("0519 09").Gets("01020304 05060708").NoLess()
          .Gives(0x01020304, 0x05060708),
      CALL(ReadStorage(0, 9, 1, 0xFFFFFFFF, 0, 1921, out[0]))
          .Sends("0517 09 00000001FFFFFFFF 0000000000000780").Gets("A1*1920")
          .Sends("0517 09 000000020000077F 0000000000000001").Gets("A2").Gives("A1*1920 A2"),
      CALL(WriteStorage(0, 9, 1, 2, 0, 1, in("A1"))).Sends("0518 09 0000000100000002 0000000000000001 A1"),
      CALL(WriteStorage(0, 9, 0xFFFFFFFF, 0xFFFFFFFF, 0, 2, in("A1A2"))).Returns(kFailed),
  });
}

TEST(ReaderMemory, LargeMemoryOfK5) {
  check_rows(kK5, {
      CALL(WriteMemory128KHex(0, 0x1FFFE, 2, "A1B2")).Sends("BF FEFF0100 02 A1B2"),
      CALL(WriteMemory128K(0, 0x1FFFF, 2, in("A1B2"))).Returns(kFailed),
      CALL(ReadMemory128K(0, 1, 0xFFFFFFFF, out[0])).Returns(kFailed),
      CALL(ReadMemory128KHex(0, 0, 193, out[0])).Sends("BE 00000000 C0").Gets("11*192")
          .Sends("BE C0000000 01").Gets("11").NoLess().Gives(std::string(386, '1')),
  });
}

TEST(ReaderMemory, StoredFields) {
  check_rows(kR70, {
      CALL(WriteStoredText1(0, "abc")).Sends("0503 00000000 00000020 'abc' 20*29"),
      CALL(ReadStoredText2(0, out[0])).Sends("0502 00000020 00000020").Gets("' a b ' 00 FF*26").Gives("a b"),
      CALL(WriteStoredText3(0, "")).Sends("0503 00000040 00000020 20*32"),
      CALL(ReadStoredBytes(0, out[0])).Sends("0502 00000060 00000008").Gets(ramp(8)).NoLess().Gives(ramp(8)),
      CALL(WriteStoredTaggedText(0, "x")).Sends("0503 0000006A 00000020 'x' 20*31").Sends("0503 00000068 00000002 AA55"),
      CALL(WriteStoredTaggedText(0, std::string(33, 'x').c_str())).Returns(kFailed),
      CALL(ReadStoredTaggedText(0, out[0])).Sends("0502 00000068 00000002").Gets("AA56").Gives(""),
  });
  check_rows(kK5, {
      CALL(ReadStoredText1(0, out[0])).Sends("37 6400 20").Gets("78*32").NoLess().Gives(std::string(32, 'x')),
      CALL(WriteStoredText2(0, std::string(32, 'x').c_str())).Sends("38 8400 20 78*32"),
      CALL(WriteStoredText2(0, std::string(33, 'x').c_str())).Returns(kFailed),
      CALL(ReadStoredText3(0, out[0])).Sends("37 A400 20").Gets("20*32").Gives(""),
      CALL(WriteStoredBytes(0, in(ramp(8)))).Sends("38 C400 08" + ramp(8)),
      CALL(ReadStoredTaggedText(0, out[0])).Sends("37 CC00 02").Gets("AA55")
          .Sends("37 CE00 20").Gets("'x' 20*31").Gives("x"),
  });
}

// clang-format on

// The memory of a reader of either series, as far as the stored fields reach it. It begins with
// bytes that no one wrote as a field.
struct FieldMemory {
  std::optional<Response> operator()(const Exchange& exchange) {
    return faults.Carry([&] { return Serve(exchange.request); });
  }

  // r70: 0502 and 0503 with a 32-bit address and length. k5: 37 and 38 with a 16-bit
  // little-endian address and a count byte.
  Response Serve(const Bytes& request) {
    const bool r70 = request.at(0) == 0x05;
    const auto number = [&](size_t at) {
      return size_t{request.at(at)} << 24 | size_t{request.at(at + 1)} << 16 |
             size_t{request.at(at + 2)} << 8 | request.at(at + 3);
    };
    const bool write = r70 ? request.at(1) == 0x03 : request.at(0) == 0x38;
    const size_t address = r70 ? number(2) : request.at(1) | size_t{request.at(2)} << 8;
    const size_t count = r70 ? number(6) : request.at(3);
    const size_t data_at = r70 ? 10 : 4;
    Response response;
    for (size_t i = 0; i < count; ++i) {
      if (write) {
        cells.at(address + i) = request.at(data_at + i);
      } else {
        response.data.push_back(cells.at(address + i));
      }
    }
    return response;
  }

  Bytes cells = Bytes(256, 'o');
  ExchangeFaults faults;
};

TEST(ReaderMemory, TheTaggedTextIsNeverHalfWritten) {
  for (const char* model : {kR70, kK5}) {
    // Two writes of two exchanges each.
    search_faults(
        [&](const FaultSet& faults) {
          FieldMemory memory;
          memory.faults.at = faults;
          SCOPED_TRACE(testing::Message() << model << ", " << memory.faults.Describe());
          TestReader reader(model, std::ref(memory));
          const Result old_result = reader->WriteStoredTaggedText(0, "old");
          const Result new_result = reader->WriteStoredTaggedText(0, "new");
          const size_t exchanges = memory.faults.exchanges;
          memory.faults.at.clear();
          std::array<char, 33> text{};
          EXPECT_EQ(reader->ReadStoredTaggedText(0, text.data()), kOk);

          const std::string read = text.data();
          if (new_result == kOk) {
            EXPECT_EQ(read, "new");
          } else if (old_result == kOk) {
            EXPECT_TRUE(read == "old" || read == "new") << read;
          } else {
            EXPECT_TRUE(read.empty() || read == "old" || read == "new") << read;
          }
          return exchanges;
        },
        2);
  }
}

}  // namespace
}  // namespace sdtapi::test
