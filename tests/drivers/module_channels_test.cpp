#include <gtest/gtest.h>

#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

// clang-format off

TEST(ModuleChannels, R70FramesTheRequestAndChecksTheAnswer) {
  const Row exchange = CALL(ExchangeModule(0, 3, in("102031"), out[0], out[1], 2))
      .Sends("2101 02 0008 02 0003 102031 01 03").Within(7000);
  check_rows(kR70, {
      Row(exchange).Gets("0007 02 0002 B1B2 03 03").NoLess().Gives(2, "B1B2"),
      Row(exchange).Gets("0005 FF 0001 B1 B1").Gives(1, "B1"),
      Row(exchange).Gets("0007 02 0002 B1B2 04 03").Returns(kFailed),
      Row(exchange).Gets("0005 02 0002 B1B2 03 03").Returns(kFailed),
      Row(exchange).Gets("0004 02 0000 00").Returns(kFailed),
      CALL(ExchangeModule(0, 2038, in("00*2038"), out[0], out[1], 0)).Returns(kFailed),
      CALL(ExchangeModuleHex(0, 0, "", out[0], out[1], 0)).Sends("2101 00 0005 02 0000 00 03").Gets("0005 02 0000 00 03").Gives(0, ""),
      CALL(QueryModuleA231Hex(0, out[0], out[1]))
          .Sends("2101 05 0009 02 0004 A2310000 93 03").Within(10000).Gets("0006 02 0001 B1 B1 03").Gives(1, "B1"),
      CALL(SendModuleA233Hex(0, 2, "0102", out[0], out[1]))
          .Sends("2101 05 0009 02 0004 A2330102 92 03").Within(10000).Gets("0006 02 0001 B1 B1 03").Gives(1, "B1"),
  });
}

TEST(ModuleChannels, K5UsesTheLongFraming) {
  check_rows(kK5, {
      CALL(ExchangeModule(0, 300, in("AB*300"), out[0], out[1], 2)).SendsLong("DB 02 AB*300").Within(7000).Gets("CC*400").Gives(400, "CC*400"),
      CALL(ExchangeModuleHex(0, 1, "a1", out[0], out[1], 0)).SendsLong("DB 00 A1").Status(4).Returns(kRefused),
      CALL(ExchangeModuleHex(0, 2, "A1", out[0], out[1], 0)).Returns(kFailed),
      CALL(QueryModuleA231Hex(0, out[0], out[1])).SendsLong("DB 05 A2310000").Within(10000).Gets("B1").Gives(1, "B1"),
      CALL(QueryModuleA231(0, out[0], out[1])).SendsLong("DB 05 A2310000").Within(10000).Gets("B1*256").Returns(kFailed),
      CALL(SendModuleA233Hex(0, 2, "0102", out[0], out[1])).SendsLong("DB 05 A233 0102").Within(10000).Gets("B1").Gives(1, "B1"),
  });
}

TEST(ModuleChannels, R70PassThroughCommands) {
  check_rows(kR70, {
      CALL(ExchangeCmd2202(0, 50, 5000, in("AB*5000"), out[0], out[1]))
          .Sends("2202 0032 1388 AB*5000").Within(10000).Room(102400).Gets("CC*70000").Gives(70000, "CC*70000"),
      CALL(ExchangeCmd2203(0, 7, 2, 1, in("A1"), out[0], out[1]))
          .Sends("2203 07 0002 0001 A1").Within(5200).Room(102400).Gets("07 B1").Gives(1, "B1"),
      CALL(SetCmd2200(0, 7)).Sends("2200 01 07"),
      CALL(GetCmd2200(0, out[0])).Sends("2200 00").Gets("07").NoLess().Gives(7),
      CALL(SendStrings190A(0, "AB", "XYZ")).Sends("190A 0015 00000001 00000002 'AB' 00000002 00000003 'XYZ'").Room(8192),
      CALL(ExchangeCmd2501(0, 2, in("A1"), 1, out[0], out[1]))
          .Sends("2501 02 0001 A1").Within(7000).Room(8192).Gets("0002 B1B2").NoLess().Gives("B1B2", 2),
      CALL(ExchangeCmd1A00(0, 1, 2, 3, in("A1A2"), out[0].Holding(2))).Sends("1A00 00000001 00000002 00000003 A1A2").Room(8192),
      CALL(ExchangeCmd1A00(0, 1, 2, 0, nullptr, out[0].Holding(2)))
          .Sends("1A00 00000001 00000002 00000000").Room(8192).Gets("01020304").NoLess().Gives(0x01020304),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
