#include <gtest/gtest.h>

#include "config/product.h"
#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

std::string masked(product::Mask mask) {
  for (uint8_t& byte : mask) byte ^= 'x';
  return hex(mask);
}

// The pad behind a reader of either series.
class PinPad : public testing::TestWithParam<const char*> {
 protected:
  static bool OnK5() { return GetParam() == std::string_view(kK5); }
  static void Check(std::initializer_list<Row> rows) { check_rows(GetParam(), rows); }

  // The call sends `request` to the pad, after the usual pause.
  static Row Ask(Row call, const std::string& request, uint8_t wait = 5) {
    const std::string counted =
        hex(Bytes{static_cast<uint8_t>(bytes(request).size())}) + " " + request;
    if (OnK5()) {
      call.Sends("FB" + counted).Sends("FA" + hex(Bytes{static_cast<uint8_t>(4 * wait)}));
    } else {
      call.Sends("2201" + hex(Bytes{wait}) + counted);
    }
    return call.Within(5000 + 1000 * wait).Pauses(50);
  }

  // The same, and the pad carries it out.
  static Row Tell(const Row& call, const std::string& request, uint8_t wait = 5) {
    return Ask(call, request, wait).Gets(Done());
  }

  // The pad answers what it was asked with a code other than its acknowledgement.
  static Row Declined(Row asked, const std::string& data = "") {
    return OnK5() ? asked.Status(0x55).Gets(data).Returns(kRefused)
                  : asked.Gets("55 " + data).Returns(kFailed);
  }

  static std::string Done(const std::string& data = "") { return (OnK5() ? "" : "AA ") + data; }
};

INSTANTIATE_TEST_SUITE_P(Series, PinPad, testing::Values(kR70, kK5));

// clang-format off

TEST_P(PinPad, Commands) {
  const Row send = Ask(CALL(PinPadSend0B02(0, 2, in("A1A2"))), "2B03 0B02 00000002 A1A2", 20);
  Check({
      Ask(CALL(PinPadTransceive(0, 3, 2, in("A1A2"), out[0], out[1])), "A1A2", 3).Pauses(0).Gets("B1").Gives(1, "B1"),
      Ask(CALL(PinPadReadTextF8(0, out[0])), "1B F8 0D0A").Gets("'V1' 00 'x'").Gives("V1"),
      Ask(CALL(PinPadReadText60(0, out[0])), "1B 60 0D0A").Gets("41*255").Gives(std::string(255, 'A')),
      Ask(CALL(PinPadReadText60(0, out[0])), "1B 60 0D0A").Gets("41*256").Returns(kFailed),
      Tell(CALL(PinPadWriteMasked61(0, std::string(32, 'x').c_str())),
           "1B 61" + masked(OnK5() ? product::kK5PinPadMask : product::kR70PinPadMask) + "0D0A"),
      Tell(CALL(PinPadRunFD(0, 7)), "1B FD 07 0D0A", 20),
      Tell(CALL(PinPadRunR(0)), "1B 52 0D0A", 20),
      Ask(CALL(PinPadRunR(0)), "1B 52 0D0A", 20).Gets("55").Returns(OnK5() ? kOk : kFailed),
      Ask(CALL(PinPadRunR(0)), "1B 52 0D0A", 20).Status(3).Returns(kRefused),
      Tell(CALL(PinPadRunA(0, 0x1A, 0xF2)), "1B 41 313A 3F32 0D0A"),
      Tell(CALL(PinPadRunN(0, 0x1A)), "1B 4E 313A 0D0A"),
      Tell(CALL(PinPadSendTextD(0, 2, 5, "ABCDEFGHIJ", 7)), "1B 44 32 'ABCDEFGHIJ' 0D0A", 7),
      Ask(CALL(PinPadExchangeH(0, 2, "0123456789abcdef", out[0])), "1B 48 32 0123456789ABCDEF 0D0A")
          .Pauses(0).Gets("B1B2B3B4B5B6B7B8").NoLess().Gives("B1B2B3B4B5B6B7B8"),
      Ask(CALL(PinPadExchangeHE(0, 1, in("A1"), out[0], 0)), "1B 48 A1 0D0A").Pauses(0).Gets("B1B2").Gives("B1B2"),
      Ask(CALL(PinPadExchangeHE(0, 250, in("A1*250"), out[0], 1)), "1B 45 A1*250 0D0A").Pauses(0).Gives(""),
      Ask(CALL(PinPadExchangeG(0, 1, in("A1"), out[0])), "1B 47 A1 0D0A").Pauses(0).Gets("B1B2B3B4").NoLess().Gives("B1B2B3B4"),
      Tell(CALL(PinPadRunDA00(0)), "1B DA 00 0D0A"),
      Ask(CALL(PinPadExchange0B01(0, 2, out[0], out[1])), "2B03 0B01 02").Gets(Done("0000 B1B2B3B4")).NoLess().Gives(4, "B1B2B3B4"),
      Ask(CALL(PinPadExchange0B01(0, 3, out[0], out[1])), "2B03 0B01 03").Gets(Done("0000 07")).Gives(1, "07"),
      Ask(CALL(PinPadExchange0B01(0, 3, out[0], out[1])), "2B03 0B01 03").Gets(Done("0001 07")).Returns(kFailed),
      Ask(CALL(PinPadExchange0B01(0, 4, out[0], out[1])), "2B03 0B01 04").Gets(Done("0000 B1B2B3B4")).Returns(kFailed),
      Row(send).Gets(Done("0000")).NoLess(),
      Row(send).Gets(Done("0001")).Returns(kFailed),
      Declined(send, "0000"),
  });
}

TEST_P(PinPad, BadArgumentsSendNothing) {
  Check({
      CALL(PinPadWriteMasked61(0, std::string(31, 'x').c_str())).Returns(kFailed),
      CALL(PinPadWriteMasked61(0, std::string(33, 'x').c_str())).Returns(kFailed),
      CALL(PinPadLoadKeyS(0, 1, 2, nullptr)).Returns(kFailed),
      CALL(PinPadReadPinI(0, out[0], '0', '0', "12345678901", 5)).Returns(kFailed),
      CALL(PinPadSendTextD(0, 2, 5, "ABCDEFGHIJK", 7)).Returns(kFailed),
      CALL(PinPadExchangeH(0, 2, "0123456789abcd", out[0])).Returns(kFailed),
      CALL(PinPadExchangeH(0, 2, "0123456789abcdeG", out[0])).Returns(kFailed),
      CALL(PinPadExchangeH(0, 2, std::string(512, '0').c_str(), out[0])).Returns(kFailed),
      CALL(PinPadExchangeHE(0, 1, in("A1"), out[0], 2)).Returns(kFailed),
      CALL(PinPadExchangeHE(0, 252, in("A1*252"), out[0], 0)).Returns(kFailed),
      CALL(PinPadExchangeG(0, 252, in("A1*252"), out[0])).Returns(kFailed),
      CALL(PinPadSend0B02(0, 248, in("A1*248"))).Returns(kFailed),
  });
}

TEST_P(PinPad, KeysHaveTheLengthThatThePadLastAccepted) {
  const Row short_s = Tell(CALL(PinPadLoadKeyS(0, 0x1A, 2, in("33*8"))), "1B 53 313A 3032 33*16 0D0A");
  const Row long_s = Tell(CALL(PinPadLoadKeyS(0, 0x1A, 2, in("33*16"))), "1B 53 313A 3032 33*32 0D0A");
  const Row short_m = Tell(CALL(PinPadLoadKeyM(0, 0x1A, in("33*8"), in("CC*8"))), "1B 4D 313A 33*16 3C*16 0D0A");
  const Row long_m = Tell(CALL(PinPadLoadKeyM(0, 0x1A, in("33*16"), in("CC*16"))), "1B 4D 313A 33*32 3C*32 0D0A");
  const Row set_long = Ask(CALL(PinPadSetKeyLength(0, 2)), "1B 50 3031 0D0A");
  check_sequence(GetParam(), {
      short_s, short_m,
      Row(set_long).Status(1).Returns(kRefused), short_s,
      Declined(set_long), short_s,
      Row(set_long).Gets(Done()), long_s, long_m,
      Tell(CALL(PinPadSetKeyLength(0, 3)), "1B 50 3030 0D0A"), long_m,
      Tell(CALL(PinPadSetKeyLength(0, 1)), "1B 50 3030 0D0A"), short_s,
  });
}

TEST_P(PinPad, Entries) {
  const int refused = OnK5() ? 0x31 : 162;
  const std::string prefix = OnK5() ? "" : "A1";
  const Row text = Ask(CALL(PinPadReadTextA182(0, out[0])), prefix + "82", 20);
  const Row fixed_pin = Ask(CALL(PinPadReadPinF01(0, out[0])), "1B 46 3031 0D0A", 20);
  const Row pin = Ask(CALL(PinPadReadPinF(0, out[0], 0x41, 0x3F, 9)), "1B 46 303F 0D0A", 9);
  const Row field_pin = Ask(CALL(PinPadReadPinI(0, out[0], 0x31, 0x2F, "123456789012", 9)), "1B 49 3130 '123456789012' 0D0A", 9);
  Check({
      Row(text).Gets("'1234'").Gives("1234"),
      Row(text).Status(0x31).Returns(refused),
      OnK5() ? Row(text).Gets("08").Gives("\b") : Row(text).Gets("08").Returns(161),
      Ask(CALL(PinPadReadTextA1(0, out[0], 0x8F, 9)), prefix + "8F", 9).Gets("08 '1'").Gives("\b1"),
      Ask(CALL(PinPadReadTextA1(0, out[0], 0x90, 9)), prefix + "82", 9).Silence().Returns(kFailed),
      Row(fixed_pin).Gets("'U' B2B3B4B5B6B7B8").NoLess().Gives("55B2B3B4B5B6B7B8"),
      Row(fixed_pin).Gets("'U'").Returns(OnK5() ? kFailed : 161),
      Row(fixed_pin).Gets("'w'").Returns(kFailed),
      Row(fixed_pin).Status(0x31).Returns(refused),
      Row(pin).Gets("B1B2B3B4B5B6B7B8").NoLess().Gives("B1B2B3B4B5B6B7B8"),
      Row(pin).Gets("'U'").Returns(161),
      Row(pin).Gets("'f'").Returns(163),
      Row(pin).Gets("'w'").Gives("0000000000000000"),
      Row(pin).Status(0x31).Gets("'w'").Returns(refused),
      Row(field_pin).Gets("B1B2B3B4B5B6B7B8B9").Gives("B1B2B3B4B5B6B7B8"),
      Row(field_pin).Gets("'U'").Returns(161),
      Row(field_pin).Status(0x31).Returns(refused),
  });
}

TEST_P(PinPad, CollectsPiecesUntilAShortOne) {
  const std::string request = "1B DA 01 0D0A";
  const Row first = Ask(CALL(PinPadReadDA01(0, out[0], out[1])), request).Pauses(OnK5() ? 210 : 200);
  const Row second = Ask(Row(first).Gets("A1*127"), request).Pauses(OnK5() ? 220 : 200);
  Check({
      Row(first).Returns(kFailed),
      Row(first).Status(1).Returns(OnK5() ? kFailed : kRefused),
      Ask(Row(second).Gets("A2*127"), request).Gets("A3*5").Pauses(OnK5() ? 230 : 200).Gives(259, "A1*127 A2*127 A3*5"),
      OnK5() ? Row(second).Status(1).Gives(127, "A1*127") : Row(second).Status(1).Returns(kRefused).Gives(raw(""), "A1*127"),
      Row(second).Silence().Returns(kFailed).Gives(raw(""), "A1*127"),
  });
}

TEST_P(PinPad, CollectingStopsAtTheRoomOfTheOutput) {
  TestReader reader(GetParam(), [](const Exchange&) { return Response{0, Bytes(127, 0xA1)}; });
  Bytes out(kPinPadDataRoom + 1);
  int total = -7;
  EXPECT_EQ(reader->PinPadReadDA01(0, &total, out.data()), kFailed);
  EXPECT_EQ(total, -7);
  EXPECT_EQ(out[kPinPadDataRoom - 127], 0xA1);
  EXPECT_EQ(out.back(), 0);
}

TEST_P(PinPad, AsksABusyPadAgainButNotForever) {
  const std::string request = "1B DA 02 0D0A";
  const Response busy = OnK5() ? Response{0xBB} : Response{0, {0xBB}};
  const Row first = Ask(CALL(PinPadRunDA02(0)), request).Status(busy.status).Gets(hex(busy.data));
  Check({
      Tell(first, request).Pauses(100),
      Ask(first, request).Status(1).Pauses(100).Returns(kRefused),
      Declined(Ask(first, request)).Pauses(100),
      Ask(first, request).Silence().Pauses(100).Returns(kFailed),
  });

  TestReader reader(GetParam(), [&](const Exchange& exchange) { return exchange.request[0] == 0xFB ? Response{} : busy; });
  EXPECT_EQ(reader->PinPadRunDA02(0), kFailed);
  EXPECT_EQ(reader.clock.paused_ms(), 50 * kPinPadBusyTries);
}

TEST(PinPadChannel, K5SendsAndThenFetches) {
  check_rows(kK5, {
      CALL(PinPadTransceive(0, 5, 1, in("A1"), out[0], out[1])).Sends("FB 01 A1").Status(3).Returns(kRefused),
      CALL(PinPadTransceive(0, 64, 1, in("A1"), out[0], out[1])).Sends("FB 01 A1").Sends("FA FF").Within(69000).Gives(0),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
