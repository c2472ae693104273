#include <gtest/gtest.h>

#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

// clang-format off

TEST(Keypad, R70EntriesMapTheReadersStatuses) {
  check_rows(kR70, {
      CALL(ReadKeypad(0, 3, out[0], out[1])).Sends("0602 03").Within(8000).Gets("'123'").Gives(3, "123"),
      CALL(ReadKeypadAlt(0, 0, out[0], out[1])).Sends("0602 00").Status(0x0601).Returns(162).Gives(0, ""),
      CALL(ReadKeypad(0, 0, out[0], out[1])).Sends("0602 00").Status(0x0602).Gets("'1'").Returns(161).Gives(0, ""),
      CALL(ReadKeypad(0, 0, out[0], out[1])).Sends("0602 00").Status(5).Returns(kFailed),
      CALL(ReadKeypad(0, 0, out[0], out[1])).Sends("0602 00").Gets("31*256").Returns(kFailed),
      CALL(ReadKeypad2(0, 2, out[0])).Sends("0600 02").Within(7000).Gets("'45'").Gives("45"),
      CALL(ReadKeypad2(0, 0, out[0])).Sends("0600 00").Status(0x0601).Gets("'1'").Gives(""),
      CALL(ReadKeypad2(0, 0, out[0])).Sends("0600 00").Status(0x0602).Returns(kFailed),
      CALL(ReadKeypad0601(0, 1, out[0], out[1])).Sends("0601 01").Within(6000).Gets("'6'").Gives(1, "6"),
      CALL(ReadKeypad0601(0, 0, out[0], out[1])).Sends("0601 00").Status(0x0601).Returns(162),
      CALL(ReadKeypad0601(0, 0, out[0], out[1])).Sends("0601 00").Status(0x0602).Returns(161).Gives(0, ""),
      CALL(ReadKeypad0601(0, 0, out[0], out[1])).Sends("0601 00").Status(5).Returns(kRefused),
      CALL(ReadKeypadC003(0, 4, 2, in("A1A2"), out[0], out[1]))
          .Sends("C003 04 02 A1A2").Within(9000).Gets("B1B2B3").Gives(3, "B1B2B3"),
      CALL(ReadKeypadC003(0, 0, 0, nullptr, out[0], out[1])).Sends("C003 00 00").Status(0x0602).Returns(161).Gives(0),
  });
}

TEST(Keypad, R70KeyInputGivesTheNegatedStatus) {
  check_rows(kR70, {
      CALL(StartKeyInput(0, 7)).Sends("C010 07 01"),
      CALL(StartKeyInputAlt(0, 7)).Sends("C010 07 01").Status(0x0102).Returns(-258),
      CALL(StartKeyInputWithTextAlt(0, 7, 0, "PIN")).Sends("C010 07 00 03 'PIN'"),
      CALL(StartKeyInputWithText(0, 7, 2, "PIN")).Returns(kFailed),
      CALL(StartKeyInputWithText(0, 7, 0, std::string(256, 'x').c_str())).Returns(kFailed),
      CALL(ReadKeyInputAlt(0, out[0], out[1])).Sends("C011").Gets("'89'").Gives(2, "89"),
      CALL(ReadKeyInput(0, out[0], out[1])).Sends("C011").Status(7).Returns(-7),
      CALL(EndKeyInputAlt(0)).Sends("C012").Status(9).Returns(-9),
      CALL(EndKeyInput(0)).Sends("C012").Silence().Returns(kFailed),
  });
}

TEST(Keypad, K5TurnsDigitValuesIntoCharacters) {
  check_rows(kK5, {
      CALL(ReadKeypad(0, 3, out[0], out[1])).Sends("EA 03").Within(8000).Gets("A0 03 010009").NoLess().Gives(3, "109"),
      CALL(ReadKeypad(0, 0, out[0], out[1])).Sends("EA 00").Gets("00").NoLess().Gives(0, ""),
      CALL(ReadKeypadAlt(0, 0, out[0], out[1])).Sends("EA 00").Gets("A1").Returns(161).Gives(0, ""),
      CALL(ReadKeypad(0, 0, out[0], out[1])).Sends("EA 00").Status(1).Gets("A1").Returns(kRefused),
      CALL(ReadKeypad2(0, 2, out[0])).Sends("01 02 01 82").Within(7000).Gets("02 '45'").NoLess().Gives("45"),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
