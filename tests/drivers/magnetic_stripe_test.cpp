#include <gtest/gtest.h>

#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

// clang-format off

TEST(MagneticStripe, R70Commands) {
  check_rows(kR70, {
      CALL(ReadMagTracksAll(0, 2, out[0], out[1], out[2], out[3], out[4], out[5]))
          .Sends("0700 02").Within(7000).Gets("01 'A' 00 03 'CCC'").NoLess().Gives("A", 1, "", 0, "CCC", 3),
      CALL(ReadMagTracks(0, 0, out[0], out[1], out[2], out[3]))
          .Sends("0700 00").Gets("01 'A' 02 'BB' 03 'CCC'").Gives("BB", 2, "CCC", 3),
      CALL(ReadMagTracks(0, 0, out[0], out[1], out[2], out[3])).Sends("0700 00").Status(0x0701).Returns(-2),
      CALL(ReadMagTracks(0, 0, out[0], out[1], out[2], out[3])).Sends("0700 00").Status(0x0702).Returns(-3),
      CALL(ReadMagTracks(0, 0, out[0], out[1], out[2], out[3])).Sends("0700 00").Status(0x0011).Returns(-4),
      CALL(ReadMagTracks(0, 0, out[0], out[1], out[2], out[3])).Sends("0700 00").Status(0x0703).Returns(-1),
      CALL(WriteMagTracks(0, 4, in("A1"), 1, nullptr, 0, in("C1C2"), 2))
          .Sends("0701 04 01 A1 00 02 C1C2").Within(9000).Status(0x0701).Returns(-1793),
      CALL(StartMagReadWithFlag(0, 1)).Sends("0701 01"),
      CALL(StartMagReadWithFlag(0, 2)).Sends("0701"),
      CALL(ReadMagThreeFields(0, out[0], out[1], out[2], out[3], out[4], out[5]))
          .Pauses(200).Sends("0703").Status(0x0705).Returns(1),
      CALL(ReadMagThreeFields(0, out[0], out[1], out[2], out[3], out[4], out[5]))
          .Pauses(200).Sends("0703").Status(0x0701).Returns(kFailed),
      CALL(ReadMagTwelveFields(0, out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7], out[8],
                               out[9], out[10], out[11], out[12], out[13], out[14], out[15], out[16],
                               out[17], out[18], out[19], out[20], out[21], out[22], out[23]))
          .Pauses(200).Sends("0703")
          .Gets("01 'a' 01 'b' 02 'cc' 00 01 'e' 01 'f' 01 'g' 03 'hhh' 01 'i' 01 'j' 01 'k' 02 'll'").NoLess()
          .Gives("a", 1, "b", 1, "cc", 2, "", 0, "e", 1, "f", 1, "g", 1, "hhh", 3, "i", 1, "j", 1, "k", 1, "ll", 2),
  });
}

TEST(MagneticStripe, WaitingPollsUntilASwipeOrTheEndOfItsTime) {
  const Row wait = CALL(WaitMagRead(0, 1, out[0], out[1], out[2], out[3], out[4], out[5])).Sends("0701");
  Row no_swipe = wait;
  for (int poll = 0; poll < 5; ++poll) no_swipe.Sends("0703").Status(0x0705);
  check_rows(kR70, {
      Row(wait).Status(5).Returns(kRefused),
      Row(wait).Sends("0703").Status(0x0705).Sends("0703").Status(9).Sends("0703").Gets("01 'a' 02 'bb' 00")
          .Pauses(600).Gives("a", 1, "bb", 2, "", 0),
      Row(wait).Sends("0703").Status(0x0703).Pauses(200).Returns(2),
      no_swipe.Sends("0702").Pauses(1000).Returns(-2),
      CALL(WaitMagRead(0, 0, out[0], out[1], out[2], out[3], out[4], out[5]))
          .Sends("0701").Sends("0703").Status(0x0705).Sends("0702").Pauses(200).Returns(-2),
  });
}

TEST(MagneticStripe, K5SendsTheLengthsAheadOfTheTracks) {
  check_rows(kK5, {
      CALL(ReadMagTracksAll(0, 2, out[0], out[1], out[2], out[3], out[4], out[5]))
          .Sends("F3 02").Within(7000).Gets("01 02 03 'ABBCCC'").NoLess().Gives("A", 1, "BB", 2, "CCC", 3),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
