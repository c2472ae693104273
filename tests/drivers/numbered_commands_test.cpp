#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

// clang-format off

TEST(NumberedCommands, Groups01To07) {
  check_rows(kR70, {
      CALL(RunCmd0102(0, 0x0102, 0x0304, 0x0506)).Sends("0102 0102 0304 0506"),
      CALL(RunCmd0202(0, 1, 2, 3)).Sends("0202 01 02 03"),
      CALL(RunCmd0203(0, 1)).Sends("0203 01"),
      CALL(RunCmd0507(0, 0x0102)).Sends("0507 0102").Within(60000),
      CALL(RunCmd050E(0)).Sends("050E"),
      CALL(ReadText051A(0, 1, out[0])).Sends("051A 01").Gets("'ab'").Gives("ab"),
      CALL(WriteText051B(0, 1, std::string(2044, 'A').c_str())).Sends("051B 01 41*2044"),
      CALL(WriteText051B(0, 1, std::string(2045, 'A').c_str())).Returns(kFailed),
      CALL(SetMagParams(0, 1, 2, 3, 4)).Sends("0710 01 02 03 04"),
      CALL(RunCmd0711(0, 1, 2, 3)).Sends("0711 01 02 03"),
      CALL(RunCmd0712(0, 1)).Sends("0712 01"),
      CALL(GetByte0713(0, out[0])).Sends("0713").Gets("FE").NoLess().Gives(254),
      CALL(GetFourBytes0714(0, out[0], out[1], out[2], out[3]))
          .Sends("0714").Gets("01 02 03 04").NoLess().Gives(1, 2, 3, 4),
      CALL(RunCmd0715(0, 1)).Sends("0715 01"),
      CALL(WaitDataCmd0716(0, 7, 2001, out[0], out[1]))
          .Sends("0716 07 03").Within(8000).Gets("A1A2").Gives(2, "A1A2"),
      CALL(WaitDataCmd0716(0, 7, 255000, out[0], out[1])).Sends("0716 07 FF").Within(260000).Gives(0),
      CALL(WaitDataCmd0716(0, 7, 255001, out[0], out[1])).Returns(kFailed),
      CALL(WaitDataCmd0716(0, 7, -1, out[0], out[1])).Returns(kFailed),
      CALL(RunCmd0720(0, 1, 2, 3, 4)).Sends("0720 01 02 03 04"),
  });
}

TEST(NumberedCommands, Group04) {
  check_rows(kR70, {
      CALL(GetByte0427(0, 1, 2, out[0])).Sends("0427 01 02").Gets("FE").NoLess().Gives(254),
      CALL(RunCmd0428(0, 1, 2, 3)).Sends("0428 01 02 03"),
      CALL(RunCmd042B(0, 5, out[0].Holding(0x01020304)))
          .Sends("042B 01020304 05").Gets("0A0B0C0D").NoLess().Gives(0x0A0B0C0D),
      CALL(RunCmd042B(0, 5, nullptr)).Returns(kFailed),
      CALL(ReadCmd042C(0, out[0], out[1])).Sends("042C").Gets("A1A2").Gives(2, "A1A2"),
      CALL(ReadFourFields042D(0, 1, 2, out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7]))
          .Sends("042D 01 02").Within(20000).Room(4096).Gets("0001 0002 0000 0003 A1 B1B2 D1D2D3")
          .NoLess().Gives(1, "A1", 2, "B1B2", 0, "", 3, "D1D2D3"),
      CALL(ReadFourFields042D(0, 1, 0, out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7]))
          .Sends("042D 01 00").Within(20000).Room(4096).Gets("00*8"),
      CALL(ExchangeCmd043A(0, 1, in("A1"), out[0], out[1]))
          .Sends("043A 0001 A1").Gets("0002 B1B2").NoLess().Gives(2, "B1B2"),
      CALL(GetByte0442(0)).Sends("0442").Gets("FF").NoLess().Returns(255),
      CALL(RunCmd0447(0, 1)).Sends("0447 01"),
      CALL(GetRecord0448(0, out[0])).Sends("0448").Gets(ramp(11, 1)).NoLess().Gives(ramp(11, 1)),
      CALL(RunCmd0449(0, 1, 2)).Sends("0449 01 02"),
      CALL(ReadWord044A(0, out[0])).Sends("044A").Gets("1234").NoLess().Gives(0x3412),
      CALL(ReadWord044A(0, out[0])).Sends("044A").Status(0x0307).Gets("1234").Returns(1),
      CALL(ReadCmd044C(0, out[0])).Sends("044C").Gets("A1A2").Gives("A1A2"),
      CALL(SendCmd044D(0, 2, in("A1A2"))).Sends("044D 02 A1A2"),
      CALL(RunCmd0450(0)).Sends("0450"),
      CALL(ReadCmd0451(0, out[0], out[1])).Sends("0451").Gets("A1A2").Gives("A1A2", 2),
      CALL(RunCmd0452(0)).Sends("0452"),
      CALL(SendCmd0453(0, in("A1A2"), 2)).Sends("0453 A1A2"),
      CALL(SendCmd0453(0, in("A1A2"), -1)).Returns(kFailed),
      CALL(RunCmd0454(0, 1)).Sends("0454 01"),
      CALL(RunCmd0455(0, 1, 2)).Sends("0455 01 02"),
      CALL(WaitDataCmd0456(0, 300, out[0], out[1], out[2]))
          .Sends("0456").Within(300).Gets("07 A1A2").Gives(7, "A1A2", 2),
      CALL(RunCmd0460(0, 1)).Sends("0460 01"),
      CALL(SetCmd0465(0, out[0].Holding(0x0A0B), 1, 2, 3, 4, 5, 6))
          .Sends("0465 0A0B 010203040506").Gets("0C0D").NoLess().Gives(0x0C0D),
      CALL(GetCmd0466(0, out[0].Holding(0x0A0B), out[1], out[2], out[3], out[4], out[5], out[6]))
          .Sends("0466 0A0B").Gets("0C0D 010203040506").NoLess().Gives(0x0C0D, 1, 2, 3, 4, 5, 6),
  });
}

TEST(NumberedCommands, StateByte) {
  for (const auto& [model, command] : {std::pair(kR70, "044B"), std::pair(kK5, "4F")}) {
    check_rows(model, {
        CALL(GetStateByte044B(0, out[0])).Sends(command).Gets("00 5A").NoLess().Returns(1),
        CALL(GetStateByte044B(0, out[0])).Sends(command).Gets("01 5A").NoLess().Gives(0x5A),
        CALL(GetStateByte044B(0, out[0])).Sends(command).Gets("02 5A").Returns(2),
        CALL(GetStateByte044B(0, out[0])).Sends(command).Gets("03 5A").Returns(kFailed),
        CALL(GetStateByte044B(0, out[0])).Sends(command).Status(1).Returns(kRefused),
    });
  }
}

TEST(NumberedCommands, Registers) {
  check_rows(kR70, {
      CALL(AccessRegisterHex(0, 0, 7, out[0])).Sends("0431 07").Gets("5A").NoLess().Gives("5A"),
      CALL(AccessRegisterHex(0, 1, 7, out[0].Holding("5a"))).Sends("0432 07 5A"),
      CALL(AccessRegisterHex(0, 1, 7, out[0].Holding("G1"))).Returns(kFailed),
  });
  check_rows(kK5, {
      CALL(AccessRegister(0, 0, 7, out[0])).Sends("F9 00 07 00").Gets("5A").NoLess().Gives(0x5A),
      CALL(AccessRegister(0, 2, 7, out[0].Holding(0x5A))).Sends("F9 02 07 5A"),
      CALL(AccessRegisterHex(0, 2, 7, out[0].Holding("5A"))).Sends("F9 02 07 5A"),
  });
}

TEST(NumberedCommands, UnsolicitedData) {
  check_rows(kR70, {
      CALL(WaitUnsolicitedData(0, out[0], out[1], 70)).Receives().Within(70).Gets("A1A2").Gives("A1A2", 2),
      CALL(WaitUnsolicitedData(0, out[0], out[1], 70)).Receives().Within(70).Status(1).Returns(2),
      CALL(WaitUnsolicitedData(0, out[0], out[1], 70)).Receives().Within(70).Status(2).Returns(1),
      CALL(WaitUnsolicitedData(0, out[0], out[1], 70)).Receives().Within(70).Silence().Returns(kFailed),
      CALL(WaitUnsolicitedData(0, out[0], out[1], -1)).Returns(kFailed),
  });

  TestReader reader(kR70, [](const Exchange& exchange) {
    EXPECT_TRUE(exchange.purged);
    return Response{};
  });
  int length = 0;
  EXPECT_EQ(reader->WaitUnsolicitedData(0, nullptr, &length, 70), kOk);
}

// `statuses` give the results 0, 1, 2 and so on; every other one is a refusal.
void check_states(const Row& row, const std::vector<int>& statuses) {
  for (const int group : {0x0000, 0x0300, 0x0420, 0x0900}) {
    for (int status = group; status < group + 16; ++status) {
      SCOPED_TRACE(status);
      const auto listed = std::ranges::find(statuses, status);
      const int result = listed == statuses.end() ? kRefused : static_cast<int>(listed - statuses.begin());
      Row(row).Status(static_cast<uint16_t>(status)).Returns(result).Check(kR70);
    }
  }
}

TEST(NumberedCommands, StatusesThatAreStates) {
  check_states(CALL(GetCardState0446(0)).Sends("0446"), {0x0307, 1, 2, 3});
  check_states(CALL(GetStateCode044E(0)).Sends("044E"), {0, 0x0423, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D});
  check_states(CALL(WaitStateCode0901(0, 10, 7)).Sends("0901 0A 07").Within(15000),
               {0, 0x0901, 0x0902, 0x0903, 0x0904, 0x0905, 0x0906});
  check_states(CALL(WaitStateCode0902(0, 2, 7)).Sends("0902 02 07").Within(7000),
               {0, 0x0907, 0x0902, 0x0904, 0x0908, 0x0909});
  check_states(CALL(WaitStateCode0903(0, 3, 7)).Sends("0903 03 07").Within(8000),
               {0, 0x0907, 0x0902, 0x0904, 0x0909});
}

TEST(NumberedCommands, Group09) {
  check_rows(kR70, {
      CALL(GetByte0900(0, out[0])).Sends("0900").Gets("5A").NoLess().Gives(0x5A),
      CALL(GetByte0904(0, out[0])).Sends("0904").Gets("5A").NoLess().Gives(0x5A),
      CALL(GetByte0904(0, out[0])).Sends("0904").Status(0x0900).Returns(1),
      CALL(RunCmd0905(0, 1)).Sends("0905 01"),
      CALL(RunCmd0906(0, 1)).Sends("0906 01"),
      CALL(RunCmd0907(0, 1)).Sends("0907 01"),
      CALL(RunCmd0908(0, 1)).Sends("0908 01"),
      CALL(GetByte0909(0)).Sends("0909").Gets("FF").NoLess().Returns(255),
      CALL(RunCmd090A(0)).Sends("090A"),
      CALL(RunCmd090B(0, 1)).Sends("090B 01"),
      CALL(SetVerifyByte090C(0, 7)).Sends("090C 07").Sends("090D").Gets("07"),
      CALL(SetVerifyByte090C(0, 7)).Sends("090C 07").Sends("090D").Gets("08").Returns(kFailed),
      CALL(SetVerifyByte090C(0, 7)).Sends("090C 07").Status(1).Returns(kRefused),
      CALL(GetByte090D(0, out[0])).Sends("090D").Gets("5A").Gives(0x5A),
      CALL(RunCmd090E(0, 1)).Sends("090E 01").Within(10000),
      CALL(ReadCmd090F(0, out[0], out[1])).Sends("090F").Gets("A1A2").Gives(2, "A1A2"),
      CALL(ReadCmd090F(0, out[0], out[1])).Sends("090F").Status(0x0900).Returns(1),
      CALL(RunCmd0910(0, 1)).Sends("0910 01"),
      CALL(SendStrings0911(0, in("A1"), 1, nullptr, -7, in("C1*254"), 254))
          .Sends("0911 01 A1 FF FE C1*254").Within(20000),
      CALL(SendStrings0911(0, in("A1"), 1, in("B1*255"), 255, nullptr, 0)).Returns(kFailed),
      CALL(ReadCmd0912(0, 1, 2, 3, out[0], out[1])).Sends("0912 010203").Gets("A1A2").Gives("A1A2", 2),
      CALL(RunCmd0913(0, 1)).Sends("0913 01"),
  });
}

TEST(NumberedCommands, Groups0DAnd0E) {
  const Row terminated = CALL(ReadThreeFields0D06(0, 7, out[0], out[1], out[2], out[3], out[4], out[5])).Sends("0D06 07");
  check_rows(kR70, {
      CALL(ReadCmd0D00(0, 7, 2, out[0])).Sends("0D00 07 02").Gets("A1A2").NoLess().Gives("A1A2"),
      CALL(WriteCmd0D01(0, 7, 2, in("A1A2"))).Sends("0D01 07 A1A2"),
      CALL(WriteCmd0D02(0, 7, 2, in("A1A2"))).Sends("0D02 07 A1A2"),
      CALL(ReadThreeFields0D03(0, 7, out[0], out[1], out[2], out[3], out[4], out[5]))
          .Sends("0D03 07").Gets("02 4142 00 01 43").NoLess().Gives(2, "4142", 0, "", 1, "43"),
      CALL(WriteCmd0D04(0, 7, 2, in("A1A2"))).Sends("0D04 07 02 A1A2"),
      CALL(WriteCmd0D05(0, 7, 2, in("A1A2"))).Sends("0D05 07 A1A2"),
      Row(terminated).Gets("02 4142 00 01 43").NoLess().Gives(2, "4142 00", 0, "00", 1, "43 00"),
      Row(terminated).Status(0x0705).Returns(1),
      Row(terminated).Status(0x0703).Returns(2),
      Row(terminated).Status(0x6A82).Returns(kFailed),
      CALL(ExchangeCmd0D07(0, 7, 1, in("A1"), out[0], out[1]))
          .Sends("0D07 07 00 A1").Within(60000).Gets("B1B2").Gives(2, "B1B2"),
      CALL(ExchangeCmd0D08(0, 7, 1, in("A1"), out[0], out[1]))
          .Sends("0D08 07 0001 A1").Gets("0002 B1B2").NoLess().Gives(2, "B1B2"),
      CALL(ReadCmd0D09(0, 7, out[0], out[1])).Sends("0D09 07").Gets("0002 B1B2").NoLess().Gives(2, "B1B2"),
      CALL(SendCmd0E00(0, in("A1"), 1, in("B1*4089"), 4089))
          .Sends("0E00 01 A1 0FF9 B1*4089").Within(10000).Room(4096),
  });
}

TEST(NumberedCommands, Groups17And21And24) {
  check_rows(kR70, {
      CALL(RunCmd1700Alt(0, 1)).Sends("1700 01"),
      CALL(SendBlock1701(0, 0x0102, 1, in("A1"))).Sends("1701 0102 0001 A1").Gets("0102").NoLess(),
      CALL(SendBlock1701(0, 0x0102, 1, in("A1"))).Sends("1701 0102 0001 A1").Gets("0201").Returns(kFailed),
      CALL(RunCmd1702(0, 1, 2)).Sends("1702 01 02"),
      CALL(SendCmd1710(0, 7, in("A1A2"), 2)).Sends("1710 07 A1A2"),
      CALL(RunCmd1711(0, 1, 2)).Sends("1711 01 02"),
      CALL(Set2100(0, 7)).Sends("2100 01 07"),
      CALL(Get2100(0, out[0])).Sends("2100 00").Gets("5A").Gives(0x5A),
      CALL(Setup2400(0, 3, 3, 47, 48, 0x5A, 4)).Sends("2400 01 00 00 2F 1E 5A 03"),
      CALL(Setup2400(0, 1, 2, 32, 31, 0x5A, 0)).Sends("2400 01 01 02 14 1F 5A 00"),
      CALL(Setup2400(0, 2, 1, 23, 24, 0x5A, 2)).Sends("2400 01 02 01 17 0A 5A 02"),
      CALL(Set2400(0, out[0], out[1], out[2], out[3], out[4], out[5]))
          .Sends("2400 00").Gets("010203040506").NoLess().Gives(1, 2, 3, 4, 5, 6),
      CALL(Send2401(0, 2, in("A1A2"))).Sends("2401 A1A2"),
      CALL(Send2402(0, 1, 2, 3, 2, in("A1A2"))).Sends("2402 010203 A1A2"),
      CALL(Send2403(0, 1, 2, 3, 4, 5, 2, in("A1A2"))).Sends("2403 0102030405 A1A2"),
      CALL(Read2404(0, out[0], out[1], out[2])).Sends("2404").Gets("010203").NoLess().Gives(1, 2, 3),
      CALL(Set2405(0, 7)).Sends("2405 07"),
  });
}

TEST(NumberedCommands, Group20) {
  check_rows(kR70, {
      CALL(RunCmd2000(0, 1)).Sends("2000 01"),
      CALL(AccessByte2001(0, 7, out[0].Holding(0x5A))).Sends("2001 07 5A"),
      CALL(AccessText2002(0, 7, out[0].Holding("ab"))).Sends("2002 07 'ab'"),
      CALL(AccessData2003(0, 7, out[0].Holding(2), out[1].Holding("A1A2"))).Sends("2003 07 02 A1A2"),
      CALL(AccessData2003(0, 0, out[0], out[1])).Sends("2003 00").Gets("02 A1A2").NoLess().Gives(2, "A1A2"),
      CALL(AccessText2004(0, 0, out[0])).Sends("2004 00").Gets("'ab'").Gives("ab"),
      CALL(AccessData2005(0, 7, 9, 2, out[0].Holding("A1A2"))).Sends("2005 07 09 02 A1A2"),
      CALL(AccessData2005(0, 0, 9, 2, out[0])).Sends("2005 00 09 02").Gets("A1A2").Gives("A1A2"),
      CALL(AccessData2005(0, 0, 9, 256, out[0])).Returns(kFailed),
      CALL(RunCmd2006(0)).Sends("2006"),
      CALL(SendCmd2007(0, 2, in("A1A2"))).Sends("2007 02 A1A2"),
      CALL(AccessByte2008(0, 0, out[0])).Sends("2008 00").Gets("5A").NoLess().Gives(0x5A),
      CALL(ExchangeCmd2009(0, 1, in("A1"), out[0], out[1]))
          .Sends("2009 0001 A1").Gets("0002 B1B2").NoLess().Gives(2, "B1B2"),
      CALL(ReadText200A(0, 7, out[0])).Sends("200A 00 07").Gets("'ab'").Gives("ab"),
      CALL(WriteText200A(0, 7, "ab")).Sends("200A 01 07 02 'ab'"),
      CALL(WriteText200A(0, 7, std::string(256, 'A').c_str())).Returns(kFailed),
      CALL(GetCmd200B(0, out[0], out[1])).Sends("200B").Gets("01 0203").NoLess().Gives(1, 0x0203),
      CALL(ReadCmd200C(0, out[0], out[1])).Sends("200C").Gets("A1A2").Gives(2, "A1A2"),
      CALL(ExchangeCmd200D(0, 1, in("A1"), out[0], out[1])).Sends("200D A1").Gets("B1B2").Gives(2, "B1B2"),
  });
}

TEST(NumberedCommands, Groups26To28) {
  check_rows(kR70, {
      CALL(RunCmd2600(0, 1)).Sends("2600 01"),
      CALL(SendStrings2601(0, 7, "ab", "")).Sends("2601 07 02 'ab' 00").Within(180000),
      CALL(RunCmd2602(0)).Sends("2602"),
      CALL(GetCmd2603(0, out[0])).Sends("2603").Gets("5A").Gives(0x5A),
      CALL(SendCmd2604(0, 7, in("A1A2"), 2)).Sends("2604 07 A1A2"),
      CALL(ReadCmd2605(0, 1, 2, 3, out[0], out[1])).Sends("2605 010203").Gets("A1A2").Gives("A1A2", 2),
      CALL(SendStrings2610(0, 7, "ab", "c")).Sends("2610 07 02 'ab' 01 'c'"),
      CALL(ReadCmd261F(0, 7, out[0], out[1])).Sends("261F 07").Gets("A1A2").Gives("A1A2", 2),
      CALL(SendCmd2620(0, 1, 2, in("A1"), 1)).Sends("2620 01 02 00000001 A1"),
      CALL(SendStrings2621(0, 1, 2, 3, 4, 5, 0x06070809, "a", 0x0A0B, "b", "c", "d"))
          .Sends("2621 0102030405 06070809 0A0B 01 'a' 01 'b' 01 'c' 01 'd'"),
      CALL(RunCmd2622(0, 1, 2)).Sends("2622 01 02"),
      CALL(RunCmd2623(0, 1, 2)).Sends("2623 01 02"),
      CALL(SendCmd2625(0, 7, in("A1"), 1)).Sends("2625 07 00000001 A1"),
      CALL(ReadCmd2626(0, 7, out[0].Holding(9), out[1], out[2]))
          .Sends("2626 07 09").Gets("05 A1A2").Gives(5, "A1A2", 2),
      CALL(SendCmd2700(0, in("A1A2"), 2)).Sends("2700 A1A2"),
      CALL(WaitTextCmd2701(0, 1000, out[0])).Sends("2701 03E8").Within(6000).Gets("'ab'").Gives("ab"),
      CALL(RunCmd2702Op00(0, 7)).Sends("2702 00 07"),
      CALL(ReadCmd2702Op01(0, out[0], out[1])).Sends("2702 01").Gets("A1A2").Pauses(200).Gives(2, "A1A2"),
      CALL(RunCmd2702Op02(0)).Sends("2702 02"),
      CALL(SetCmd2703(0, 7)).Sends("2703 07"),
      CALL(WaitDataCmd2800(0, 258, out[0], out[1])).Sends("2800 0102").Within(5258).Gets("A1").Gives("A1", 1),
      CALL(WaitDataCmd2800(0, 65536, out[0], out[1])).Returns(kFailed),
  });
  check_rows(kK5, {
      CALL(RunCmd2702Op00(0, 7)).SendsLong("DA 00 07"),
      CALL(RunCmd2702Op02(0)).SendsLong("DA 02"),
      CALL(SetCmd2703(0, 0)).SendsLong("DA 03"),
      CALL(SetCmd2703(0, 7)).SendsLong("DA 04"),
  });
}

TEST(NumberedCommands, K5CollectsPiecesUpToABound) {
  const Row read = CALL(ReadCmd2702Op01(0, out[0], out[1]));
  Row endless = read;
  for (int piece = 0; piece < 328; ++piece) endless.SendsLong("DA 01").Gets("A1*200");
  check_rows(kK5, {
      Row(read).SendsLong("DA 01").Gets("A1*200").SendsLong("DA 01").Gets("B1*201")
          .Pauses(220).Gives(401, "A1*200 B1*201"),
      Row(read).SendsLong("DA 01").Gets("A1*200").SendsLong("DA 01").Status(1).Gets("B1")
          .Pauses(220).Gives(200, "A1*200"),
      Row(read).SendsLong("DA 01").Gets("A1*200").SendsLong("DA 01").Silence()
          .Pauses(220).Returns(kFailed),
      Row(read).SendsLong("DA 01").Status(1).Pauses(210).Returns(kFailed),
      Row(read).SendsLong("DA 01").Pauses(210).Returns(kFailed),
      endless.Pauses(3480).Returns(kFailed),
  });
}

TEST(NumberedCommands, Groups29To30) {
  check_rows(kR70, {
      CALL(ReadText2900(0, 0x0102, out[0])).Sends("2900 0102").Gets("'ab'").Gives("ab"),
      CALL(SetCmd2901(0, 0x0102, 3)).Sends("2901 0102 03"),
      CALL(SetCmd2902(0, 0x0102, 3)).Sends("2902 0102 03"),
      CALL(RunCmd2903(0, 1)).Sends("2903 01"),
      CALL(RunCmd2904(0, 1, 2)).Sends("2904 01 02"),
      CALL(GetFourWords2A00(0, out[0], out[1], out[2], out[3]))
          .Sends("2A00").Gets(ramp(8, 1)).NoLess().Gives(0x0102, 0x0304, 0x0506, 0x0708),
      CALL(ExchangeCmd2B00(0, 30, out[0].Holding(3), out[1].Holding(4), 1, in("A1"), out[2], out[3]))
          .Sends("2B00 001E 03 04 0001 A1").Within(8000).Room(8192).Gets("05 06 0002 B1B2").NoLess()
          .Gives(5, 6, 2, "B1B2"),
      CALL(SetCmd3002(0, 1, 2, 0x03040506, 0x0708090A)).Sends("3002 01 02 03040506 0708090A"),
      CALL(GetByte3010(0, out[0])).Sends("3010").Gets("5A").Gives(0x5A),
      CALL(SetByte3011(0, 7)).Sends("3011 07").Pauses(500),
      CALL(SetByte3011(0, 7)).Sends("3011 07").Status(1).Returns(kRefused),
  });
}

TEST(NumberedCommands, GroupB0) {
  check_rows(kR70, {
      CALL(ReadStatusB000(0)).Sends("B000"),
      CALL(ReadStatusB000(0)).Sends("B000").Status(0x0307).Returns(775),
      CALL(ReadStatusB000(0)).Sends("B000").Silence().Returns(kFailed),
      CALL(WritePairB004(0, in("A1*8"), in("B1*8"))).Sends("B004 A1*8 B1*8"),
      CALL(WriteDataB005(0, 2, in("A1A2"))).Sends("B005 01 02 A1A2"),
      CALL(ReadDataB005(0, 2, out[0])).Sends("B005 00 02").Gets("'ab'").NoLess().Gives("ab"),
      CALL(ReadDataB005(0, 2, out[0])).Sends("B005 00 02").Status(0xFF01).Gets("'ab'").Returns(-255),
      CALL(WriteDataB006(0, 2, in("A1A2"))).Sends("B006 01 02 A1A2"),
      CALL(ReadDataB006(0, 2, out[0])).Sends("B006 00 02").Gets("'ab'").NoLess().Gives("ab"),
      CALL(SetValueB007(0, 7)).Sends("B007 01 07"),
      CALL(GetValueB007(0, out[0])).Sends("B007 00").Gets("5A").NoLess().Gives(0x5A),
      CALL(WriteDataB008(0, in(ramp(8)))).Sends("B008 01" + ramp(8)),
      CALL(ReadDataB008(0, out[0])).Sends("B008 00").Gets("A1*8").NoLess().Gives("A1*8 00"),
      CALL(WriteDataB009(0, 2, in("A1A2"))).Sends("B009 01 02 A1A2"),
      CALL(ReadDataB009(0, 2, out[0])).Sends("B009 00 02").Gets("'ab'").NoLess().Gives("ab"),
      CALL(RunCmdB010(0)).Sends("B010").Status(0x0307).Returns(1),
      CALL(ReadTextB011(0, 2, out[0])).Sends("B011 02").Gets("'ab'").NoLess().Gives("ab"),
      CALL(ReadRecordB012(0, 0, 7, out[0], out[1])).Sends("B012 00 07").Gets("09 A1*64").NoLess().Gives(9, "A1*64 00"),
      CALL(ReadRecordB012(0, 1, 7, out[0], out[1])).Sends("B012 01 07").Gets("09 A1*4").NoLess().Gives(9, "A1*4 00"),
      CALL(ReadRecordB012(0, 2, 7, out[0], out[1])).Sends("B012 02 07").Gets("09 A1*64").Gives(9),
  });
}

TEST(NumberedCommands, DecimalNumbers) {
  check_rows(kR70, {
      CALL(ReadNumberB001(0, out[0])).Sends("B001").Gets("00003039").NoLess().Gives(raw("'12345' 00*4")),
      CALL(ReadNumberB001(0, out[0])).Sends("B001").Gets("FFFFFFFF").Gives("42949672"),
      CALL(WriteNumberB002(0, " +12345x", "a1B2c3D4")).Sends("B002 00003039 A1B2C3"),
      CALL(WriteNumberB002(0, "1", "A1B2C")).Returns(kFailed),
      CALL(WriteNumberB003(0, "4294967295")).Sends("B003 FFFFFFFF"),
      CALL(WriteNumberB003(0, "4294967296")).Returns(kFailed),
      CALL(WriteNumberB003(0, "-1")).Returns(kFailed),
      CALL(WriteNumberB003(0, "x1")).Returns(kFailed),
      CALL(WriteNumberB003(0, nullptr)).Returns(kFailed),
  });
}

TEST(NumberedCommands, ModuleChannelD001) {
  check_rows(kR70, {
      CALL(TransceiveD001(0, 3, in("A1"), 1, out[0], out[1]))
          .Sends("D001 A1").Within(8000).Room(8192).Gets("B1*8189").Gives("B1*8189", 8189),
      CALL(RunD001Op01(0, out[0], 5, 6, 7, 8, in("A1"), 1))
          .Sends("D001 01 05060708 A1").Room(8192).Gets(ramp(8)).NoLess().Gives(ramp(8)),
      CALL(RunD001Op02(0, 5)).Sends("D001 02 05").Room(8192),
      CALL(RunD001Op02(0, -1)).Sends("D001 03 F0").Room(8192),
      CALL(RunD001Op04(0)).Sends("D001 04").Room(8192).Gets("B1*8189"),
      CALL(RunD001Op05(0, 0, 1, 2, 3)).Sends("D001 05 010203").Room(8192),
      CALL(RunD001Op05(0, 9, 1, 2, 3)).Sends("D001 06 010203").Room(8192),
      CALL(RunD001Op07(0, 0x1234, 5)).Sends("D001 07 1234 05").Room(8192),
      CALL(RunD001Op07(0, -1, 5)).Sends("D001 08 FFFF 05").Room(8192),
      CALL(ReadD001Op0B(0, 2, out[0])).Sends("D001 0B 02").Room(8192).Gets("B1*8189").Gives("B1B1"),
      CALL(ExchangeD001Op0A(0, 1, 2, in("A1"), 1, out[0], out[1]))
          .Sends("D001 0A 0102 A1").Room(8192).Gets("B1*2048").Gives("B1*2048", 2048),
      CALL(ExchangeD001Op0C(0, 1, 2, in("A1"), 1, out[0], out[1]))
          .Sends("D001 0C 0102 A1").Room(8192).Gets("B1*2049").Returns(kFailed),
      CALL(ExchangeD001Op0D(0, 1, 2, in("A1"), 1, out[0], out[1])).Sends("D001 0D 0102 A1").Room(8192).Gives("", 0),
      CALL(ExchangeD001Op0E(0, 1, 2, in("A1"), 1, out[0], out[1])).Sends("D001 0E 0102 A1").Room(8192).Gives("", 0),
      CALL(ExchangeD001Op0F(0, 1, 2, in("A1"), 1, out[0], out[1])).Sends("D001 0F 0102 A1").Room(8192).Gives("", 0),
      CALL(ExchangeD001Op11(0, 1, 2, in("A1"), 1, out[0], out[1])).Sends("D001 11 0102 A1").Room(8192).Gives("", 0),
  });

  const Row wait = CALL(WaitD001Op09(0, 258, out[0])).Sends("D001 09 0102").Within(5258).Room(8192);
  check_rows(kR70, {
      Row(wait).Gets("5A").NoLess().Gives(0x5A),
      Row(wait).Status(0xD009).Gets("5A").Returns(1),
      Row(wait).Status(0xFF00).Gets("5A").NoLess().Gives(0x5A).Returns(2),
      Row(wait).Status(0xFF01).Returns(3),
      Row(wait).Status(1).Returns(kRefused),
  });
}

TEST(NumberedCommands, R70ModuleCommands) {
  check_rows(kR70, {
      CALL(ReadBlockD010(0, out[0], out[1])).Sends("D010 00").Gets("A1A2").Gives("A1A2", 2),
      CALL(WriteBlockD010(0, in("A1*5"), 5)).Sends("D010 10 A1*5 00*11"),
      CALL(WriteBlockD010(0, in(ramp(20)), 20)).Sends("D010 10" + ramp(16)),
      CALL(WriteBlockD010(0, in("A1"), -1)).Returns(kFailed),
      CALL(ExchangeShortD011Hex(0, 1, "a1", out[0], out[1]))
          .Sends("D011 00 A1").Within(60000).Gets("B1B2").Gives(2, "B1B2"),
      CALL(ExchangeShortD011Hex(0, 3, "A1A2", out[0], out[1])).Returns(kFailed),
      CALL(ExchangeShortD011(0, 1, in("A1"), out[0], out[1]))
          .Sends("D011 00 A1").Within(60000).Gets("B1*256").Returns(kFailed),
      CALL(ExchangeD011Hex(0, 1, "A1", out[0], out[1]))
          .Sends("D011 00 A1").Within(60000).Gets("BB*2045").Gives(2045, std::string(4090, 'B')),
      CALL(ExchangeShortD012Hex(0, 1, "A1", out[0], out[1], 4))
          .Sends("D012 0001 A1").Within(6000).Gets("0002 B1B2").Gives(2, "B1B2"),
      CALL(ExchangeShortD012(0, 1, in("A1"), out[0], out[1], 4))
          .Sends("D012 0001 A1").Within(6000).Gets("0100 B1*256").Returns(kFailed),
      CALL(ExchangeD012Hex(0, 1, "A1", out[0], out[1], 4))
          .Sends("D012 0001 A1").Within(6000).Gets("0002 B1B2").NoLess().Gives(2, "B1B2"),
  });
}

TEST(NumberedCommands, ExchangesGoToTheSelectedSeat) {
  check_sequence(kR70, {
      CALL(SelectIccSlot(0, 9)),
      CALL(ExchangeD011(0, 1, in("A1"), out[0], out[1])).Sends("D011 09 A1").Within(60000).Gives(0),
      CALL(ExchangeCmd0D07(0, 7, 1, in("A1"), out[0], out[1])).Sends("0D07 07 09 A1").Within(60000).Gives(0),
  });
}

TEST(NumberedCommands, K5Commands) {
  check_rows(kK5, {
      CALL(ReadBlockD010(0, out[0], out[1])).Sends("ED 00").Gets("02 A1A2").NoLess().Gives("A1A2", 2),
      CALL(WriteBlockD010(0, in(ramp(20)), 20)).Sends("ED 14" + ramp(20)),
      CALL(ExchangeShortD011(0, 1, in("A1"), out[0], out[1]))
          .Sends("EC 01 A1").Gets("02 B1B2").NoLess().Gives(2, "B1B2"),
      CALL(ExchangeD011(0, 1, in("A1"), out[0], out[1]))
          .SendsLong("EC A1").Within(60000).Gets("B1*300").Gives(300, "B1*300"),
      CALL(GetByteEC(0, 7)).Sends("EC 07").Gets("FF").NoLess().Returns(255),
      CALL(ExchangeCmdF5Hex(0, 1, "A1", out[0], out[1], 10))
          .Sends("F5 0A 01 A1").Within(15000).Gets("02 B1B2").NoLess().Gives(2, "B1B2"),
      CALL(ReadDataFDHex(0, out[0])).Sends("FD 00 00 12").Gets("1122334455 667788 99AABBCC").NoLess()
          .Gives("112233445599AABBCC"),
  });
}

TEST(NumberedCommands, K5KeepsTheBlockByteOfWholeAnswersOnly) {
  check_sequence(kK5, {
      CALL(ExchangeShortD012(0, 1, in("A1"), out[0], out[1], 4))
          .Sends("EB 04 01 00 A1").Within(6000).Gets("02 0A B1B2").Gives(2, "B1B2"),
      CALL(ExchangeShortD012(0, 1, in("A1"), out[0], out[1], 0))
          .Sends("EB 00 01 0A A1").Gets("02 77 B1").Returns(kFailed),
      CALL(ExchangeD012(0, 1, in("A1"), out[0], out[1], 4))
          .SendsLong("EB 04 0A A1").Within(6000).Gets("0B B1B2").Gives(2, "B1B2"),
      CALL(ExchangeD012(0, 1, in("A1"), out[0], out[1], 0))
          .SendsLong("EB 00 0B A1").Status(1).Gets("77").Returns(kRefused),
      CALL(ExchangeD012(0, 1, in("A1"), out[0], out[1], 0)).SendsLong("EB 00 0B A1").Returns(kFailed),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
