#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

// clang-format off

TEST(ReaderSettings, Commands) {
  check_rows(kR70, {
      CALL(RunCmd0F01(0)).Sends("0F01"),
      CALL(ReadText0F13(0, out[0])).Sends("0F13").Gets("'ab '").Gives("ab "),
      CALL(RunCmd0F18(0)).Sends("0F18 FF*68").Within(60000),
      CALL(SetByte0F26(0, 7)).Sends("0F26 07"),
      CALL(GetByte0F27(0, out[0])).Sends("0F27").Gets("5A").NoLess().Gives(0x5A),
      CALL(GetByte0F28(0, out[0])).Sends("0F28").Gets("5A").Gives(0x5A),
      CALL(GetByte0F29(0, out[0])).Sends("0F29").Gets("5A").Gives(0x5A),
      CALL(SetVerifyByte0F31(0, 7)).Sends("0F31 07").Sends("0F32").Gets("07"),
      CALL(SetVerifyByte0F31(0, 7)).Sends("0F31 07").Sends("0F32").Gets("08").Returns(kFailed),
      CALL(SetVerifyByte0F31(0, 7)).Sends("0F31 07").Sends("0F32").Status(1).Returns(kRefused),
      CALL(GetByte0F32(0, out[0])).Sends("0F32").Gets("5A").Gives(0x5A),
      CALL(SetByte0F33(0, 7)).Sends("0F33 07"),
      CALL(GetByte0F34(0, out[0])).Sends("0F34").Gets("5A").Gives(0x5A),
      CALL(ReadHex0F40(0, out[0])).Sends("0F40").Gets("0A1B").Gives("0A1B"),
      CALL(ExchangeCmd0F41(0, 7, in("A1"), 1, out[0], out[1])).Sends("0F41 07 A1").Gets("B1B2").Gives("B1B2", 2),
      CALL(ExchangeCmd0F42(0, 7, 8, in("A1"), 1, out[0], out[1])).Sends("0F42 0708 A1").Gets("B1B2").Gives("B1B2", 2),
  });
}

TEST(ReaderSettings, TextField) {
  check_rows(kR70, {
      CALL(WriteText0F11(0, "ab")).Sends("0F11 'ab' 20*30"),
      CALL(WriteText0F11(0, std::string(40, 'A').c_str())).Sends("0F11 41*32").Status(5).Returns(1),
      CALL(WriteText0F11(0, nullptr)).Returns(kFailed),
      CALL(ReadText0F12(0, out[0])).Sends("0F12").Gets("' a b' 20*28").Gives(" a b"),
      CALL(ReadText0F12(0, out[0])).Sends("0F12").Gets("20*32").Gives(""),
      CALL(ReadText0F12(0, out[0])).Sends("0F12").Status(5).Returns(1),
  });
}

constexpr std::array<int32_t, 2> kValues{0x01020304, -2};

TEST(BulkTransfers, R70) {
  const auto bulk = [](Row row) { return row.Within(60000).Room(102400); };
  check_rows(kR70, {
      bulk(CALL(SendBlockGetValues0F37(0, 1, in("A1"), out[0], out[1])).Sends("0F37 00000001 A1"))
          .Gets("01020304 FFFFFFFE 7777").Gives(2, "04030201 FEFFFFFF"),
      bulk(CALL(SendBlockGetValues0F43(0, 102393, in("A1*102393"), out[0], nullptr))
          .Sends("0F43 00018FF9 A1*102393")).Gets("01020304").NoLess().Gives(1),
      CALL(SendBlockGetValues0F43(0, 102394, in("A1*102394"), out[0], nullptr)).Returns(kFailed),
      bulk(CALL(SendValuesGetBlock0F38(0, 2, kValues.data(), out[0], out[1])).Sends("0F38 01020304 FFFFFFFE"))
          .Gets("00000002 B1B2").NoLess().Gives(2, "B1B2"),
      bulk(CALL(SendValuesGetBlock0F44(0, -1, nullptr, out[0], out[1])).Sends("0F44"))
          .Gets("00018FF9 B1*102393").Gives(102393, "B1*102393"),
      CALL(SendValuesGetBlock0F44(0, 1, nullptr, out[0], out[1])).Returns(kFailed),
      CALL(SendValuesGetBlock0F44(0, INT_MAX, kValues.data(), out[0], out[1])).Returns(kFailed),
  });
}

TEST(BulkTransfers, K5IsBigEndianAndBoundByItsLongFrame) {
  check_rows(kK5, {
      CALL(SendBlockGetValues0F37(0, 65530, in("A1*65530"), out[0], out[1]))
          .SendsLong("DC 0000FFFA A1*65530").Within(60000).Gets("01020304").NoLess().Gives(1, 0x01020304),
      CALL(SendBlockGetValues0F37(0, 65531, in("A1*65531"), out[0], out[1])).Returns(kFailed),
      CALL(SendValuesGetBlock0F38(0, 2, kValues.data(), out[0], out[1])).SendsLong("DD 01020304 FFFFFFFE")
          .Within(60000).Gets("00001000 B1*4096").NoLess().Gives(4096, "B1*4096"),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
