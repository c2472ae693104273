#include <gtest/gtest.h>

#include "config/product.h"
#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

// clang-format off

TEST(ReaderControl, R70Commands) {
  check_rows(kR70, {
      CALL(ReadVersion(0, out[0])).Sends("0F10").Gets("'V1.2'").Gives("V1.2"),
      CALL(ReadVersionBlock(0, out[0])).Sends("0F10").Gets("41*255").Gives(std::string(255, 'A')),
      CALL(ReadVersion(0, out[0])).Sends("0F10").Gets("41*256").Returns(kFailed),
      CALL(ResetReader(0)).Sends("0F00"),
      CALL(ResetRfField(0, 0)).Sends("040D").Status(5).Returns(kRefused),
      CALL(ResetRfField(0, 10)).Sends("040D").Status(5).Sends("0400").Within(5100),
      CALL(Beep(0, 20)).Sends("0101 00C8").Within(5200),
      CALL(Beep(0, 6554)).Returns(kFailed),
      CALL(SetIndicator(0, 3)).Sends("0200 00 03"),
      CALL(SetBaud(0, 9600)).Sends("0F24 04"),
      CALL(SetBaud(0, 14400)).Returns(kFailed),
      CALL(SetSettingByte5CA(0, 7)).Sends("0501 000005CA 00000001 07"),
      CALL(RunCmd0F20(0)).Sends("0F20"),
      CALL(HandshakeOff(0)).Sends("200E 00"),
      CALL(GetByte200F(0, out[0])).Sends("200F").Gets("5A").NoLess().Gives(0x5A),
  });
  check_rows("r70-s115200", {
      CALL(ReadVersion(0, out[0])).Sends("0F10").Gets("'V'").Pauses(20).Gives("V"),
  });
}

TEST(ReaderControl, K5Commands) {
  check_rows(kK5, {
      CALL(ReadVersion(0, out[0])).Sends("80").Within(200).Gets("'Z1x'").Gives("Z1"),
      CALL(ReadVersion(0, out[0])).Sends("80").Within(200).Silence()
          .Sends("80").Within(200).Gets("'Z1'").NoLess().Gives("Z1"),
      CALL(ReadVersionBlock(0, out[0])).Sends("80").Gets("41*16").NoLess().Gives("AAAAAAAAAAAAAAAA"),
      CALL(ResetReader(0)).SendsOnly("FE 00 00"),
      CALL(ResetReader(0)).SendsOnly("FE 00 00").Silence().Returns(kFailed),
      CALL(ResetRfField(0, 258)).Sends("4E 0201").Within(7580),
      CALL(Beep(0, 20)).Sends("57 1400").Within(5200),
      CALL(SetSettingByte188(0, 1)).Sends("38 8801 01 01"),
      CALL(SetSettingByte189(0, 2)).Sends("38 8901 01 02"),
      CALL(SetSettingByte18A(0, 3)).Sends("38 8A01 01 03"),
      CALL(SetIndicator(0, 3)).Sends("58 00 03"),
      CALL(RunCmd0F20(0)).Sends("FB 00 01"),
      CALL(SendReaderCommandHex(0, 0x33, 2, "0a0B", out[0], out[1]))
          .Sends("33 0A0B").Status(5).Gets("C1").Gives(2, "05C1"),
      CALL(SendReaderCommandHex(0, 0x33, 2, "0A0", out[0], out[1])).Returns(kFailed),
      CALL(SendReaderCommand(0, 0x33, 0, nullptr, out[0], out[1]))
          .Sends("33").Gets("00*255").Returns(kFailed),
  });
}

TEST(ReaderControl, HandshakeRepeatsOnlySilence) {
  check_rows(kR70, {
      CALL(HandshakeOn(0)).Sends("200E 01").Within(200).Silence().Sends("200E 01").Within(500)
          .Silence().Sends("200E 01").Within(1000).Silence().Returns(kFailed),
      CALL(HandshakeOn(0)).Sends("200E 01").Within(200).Status(0x10).Returns(kRefused),
  });
}

TEST(ReaderControl, Clock) {
  check_rows(kR70, {
      CALL(ReadClock(0, out[0])).Sends("1601").Gets("07E8 03 0F 0A 14 1E").NoLess()
          .Gives("24 05 03 15 10 20 30"),
      CALL(ReadClockHexAlt(0, out[0])).Sends("1601").Gets("07E8 02 19 173B3B").Gives("24070225235959"),
      CALL(ReadClock(0, out[0])).Sends("1601").Gets("07E9 01 01 000000").Gives("25 03 01 01 000000"),
      CALL(ReadClock(0, out[0])).Sends("1601").Gets("07E8 0D 01 000000").Gives("24 00 13 01 000000"),
      CALL(ReadClock(0, out[0])).Sends("1601").Gets("07E8 03 0F 64 0000").Returns(kFailed),
      CALL(SetClockHexAlt(0, "24050315102030")).Sends("1600 07E8 03 0F 0A 14 1E"),
      CALL(SetClockHex(0, "2405031510203G")).Returns(kFailed),
  });
  check_rows(kK5, {
      CALL(ReadClock(0, out[0])).Sends("3A").Gets(ramp(7, 1)).NoLess().Gives(ramp(7, 1)),
      CALL(SetClock(0, in(ramp(7, 1)))).Sends("39" + ramp(7, 1)),
  });
}

TEST(ReaderControl, NumericDisplay) {
  check_rows(kK5, {
      CALL(ShowDigits(0, "1.2.3")).Sends("7F 06 03 81 82 03"),
      CALL(ShowDigits2(0, "0123456789abcdeF")).Sends("8F F9 10" + ramp(16)),
      CALL(ShowDigits(0, "0123456789abcdeF0")).Returns(kFailed),
      CALL(ShowDigits(0, "12G")).Returns(kFailed),
      CALL(ShowDigits(0, ".5")).Returns(kFailed),
      CALL(ShowSegments(0, 4, 2, in("A1A2"))).Sends("7F 04 02 A1A2"),
  });
}

TEST(ReaderControl, SerialNumber) {
  const std::string read = "0500 000005AA 00000020";
  check_rows(kR70, {
      CALL(readdevsnr(0, out[0])).Sends(read).Gets(ramp(32, 'A')).NoLess().Gives(raw(ramp(32, 'A') + "00")),
      CALL(readdevsnr(0, out[0])).Sends(read).Gets("'AB' 00 FF*29").Gives(raw("'AB' 00 FF*29 00")),
      CALL(readdevsnr(0, out[0])).Sends(read).Gets("'AB' 0D 00*29").Gives(""),
      CALL(ReadDevSnr16(0, out[0])).Sends(read).Gets(ramp(32, '1')).Gives("ABCDEFGHIJKLMNOP"),
      CALL(ReadDevSnr16(0, out[0])).Sends(read).Status(1).Returns(kRefused),
      CALL(WriteDevSnr(0, in(ramp(32)))).Sends("0501 000005AA 00000020" + ramp(32)),
  });

  Bytes masked(product::kK5SerialNumberMask.begin(), product::kK5SerialNumberMask.end());
  masked.front() ^= 0xFF;
  check_rows(kK5, {
      CALL(ReadDevSnr16(0, out[0])).Sends("FC").Gets(ramp(32, '1')).NoLess().Gives("ABCDEFGHIJKLMNOP"),
      CALL(ReadDevSnr16(0, out[0])).Sends("FC").Status(1).Returns(kFailed),
      CALL(WriteDevSnr(0, in("FF 00*31"))).Sends("EE 00 00" + hex(masked)),
  });
}

TEST(ReaderControl, TransceiveModeChoosesTheFraming) {
  check_rows(kK5, {
      CALL(TransceiveMode(0, "", out[0].Holding("3344"), 2, 9, 70))
          .Sends("3344").Within(70).Room(9).Status(5).Gets("0102").Gives("050102").Returns(3),
      CALL(TransceiveMode(0, "k5l", out[0].Holding("33"), 1, 9, 70))
          .SendsLong("33").Within(70).Gets("01").Gives("0001").Returns(2),
      CALL(TransceiveMode(0, "raw", out[0].Holding("AA 0001 33 98 55"), 6, 9, 70))
          .SendsLong("33").Within(70).Gives("AA 0001 00 AB 55").Returns(6),
      CALL(TransceiveMode(0, "xyz", out[0], 1, 9, 70)).Returns(kFailed),
  });
  check_rows(kR70, {CALL(TransceiveMode(0, "k5l", out[0], 1, 9, 70)).Returns(kFailed)});
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
