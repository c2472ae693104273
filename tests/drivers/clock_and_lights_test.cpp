#include <gtest/gtest.h>

#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

// clang-format off

TEST(ClockAndLights, R70Commands) {
  check_rows(kR70, {
      CALL(SetClockFields(0, 124, 3, 9, 14, 5, 59)).Sends("1600 07E8 03 09 0E 05 3B"),
      CALL(SetClockFields(0, 24, 3, 100, 14, 5, 59)).Returns(kFailed),
      CALL(GetClockFields(0, out[0], out[1], out[2], out[3], out[4], out[5]))
          .Sends("1601").Gets("07E8 03 09 0E 05 3B").NoLess().Gives(24, 3, 9, 14, 5, 59),
      CALL(BeepCoarse(0, 4)).Sends("0101 00C8").Within(5200),
      CALL(SetBacklight(0, 2)).Sends("0802 02"),
      CALL(SetLed(0, 3, 1)).Sends("0200 03 01"),
      CALL(SetLedAlt(0, 3, 2)).Sends("0201 03"),
      CALL(PingDevice(0)).Sends("0F10").Gets("'V1'"),
      CALL(PingDevice(0)).Sends("0F10").Silence().Returns(kFailed),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
