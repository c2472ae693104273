#include <gtest/gtest.h>

#include "support/fake_devices.h"
#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

// clang-format off

TEST(AuxSerialPort, Commands) {
  check_rows(kR70, {
      CALL(SetAuxPortAF00(0, 7)).Sends("AF00 07"),
      CALL(ReadAuxPortAF01(0, out[0], out[1])).Sends("AF01").Gets("0A0B0C").Gives("0A0B0C", 3),
      CALL(WriteAuxPortAF02(0, in("0102"), 2)).Sends("AF02 0102"),
      CALL(WriteAuxPortAF03(0, in("03"), 1)).Sends("AF03 03").Within(20000),
      CALL(WriteAuxPortAF04(0, in("04"), 1)).Sends("AF04 04").Within(20000),
      CALL(WriteAuxPortAF06(0, in("06*2045"), 2045)).Sends("AF06 06*2045"),
      CALL(WriteAuxPortAF06(0, in("06*2046"), 2046)).Returns(kFailed),
  });
}

// Runs the row with a host line on which `arriving` comes in, and after that nothing. Gives the
// two bytes that went out on it.
std::string check_loopback(const char* arriving, const Row& row) {
  FakeSerialBus bus;
  bus.plug = [&](std::unique_ptr<Link> end) {
    put(*end, arriving);
    bus.reader_end = std::move(end);
  };
  row.Check(kR70);
  EXPECT_EQ(bus.openings, (std::vector<FakeSerialBus::Opening>{{R"(\\.\COM3)", 9600, LineFormat::kNoParity}}));
  EXPECT_EQ(bus.purges, 1);
  std::string sent = take(*bus.reader_end, 2);
  EXPECT_TRUE(is_hung_up(*bus.reader_end));
  return sent;
}

TEST(AuxSerialPort, LoopbackComparesTheHostLineWithTheReadersReport) {
  const auto test = [] {
    return CALL(SerialLoopbackTest(0, 9, "COM3:9600", out[0].Holding("0102"), out[1].Holding(2))).Sends("AF05 09 02 0102");
  };
  EXPECT_EQ(check_loopback("0A0B0C", test().Gets("03 0A0B0C FF").Gives("0A0B0C", 3)), "0102");
  check_loopback("0A0B0D", test().Gets("03 0A0B0C").Returns(kFailed).Gives("0A0B0D", 3));
  check_loopback("0A0B00", test().Gets("03 0A0B").Returns(kFailed));
  check_loopback("", test().Gets("00").Returns(kFailed));
  check_loopback("", test().Returns(kFailed));
  check_loopback("", test().Status(1).Returns(kRefused));
}

TEST(AuxSerialPort, LoopbackSendsNothingWithoutALineOrWithTooMuchData) {
  FakeSerialBus bus;
  check_rows(kR70, {
      CALL(SerialLoopbackTest(0, 9, "COM3", out[0].Holding("01"), out[1].Holding(1))).Returns(kFailed),
      CALL(SerialLoopbackTest(0, 9, nullptr, out[0].Holding("01"), out[1].Holding(1))).Returns(kFailed),
      CALL(SerialLoopbackTest(0, 9, "COM3:9600", out[0].Holding("01*256"), out[1].Holding(256))).Returns(kFailed),
  });
  EXPECT_TRUE(bus.openings.empty());

  bus.present = false;
  CALL(SerialLoopbackTest(0, 9, "COM250:115200", out[0].Holding("01"), out[1].Holding(1))).Returns(kFailed).Check(kR70);
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
