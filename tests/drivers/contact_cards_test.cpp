#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

constexpr int kMinute = 60000;

// clang-format off

TEST(ContactCards, R70Commands) {
  check_sequence(kR70, {
      CALL(SelectIccSlot(0, 14)),
      CALL(ResetIccHex(0, out[0], out[1])).Sends("0301 03 00 00").Gets("77 3B6A").Gives(2, "3B6A"),
      CALL(ResetIcc(0, out[0], out[1])).Sends("0301 03 00 00").Returns(kFailed),
      CALL(ResetIcc(0, out[0], out[1])).Sends("0301 03 00 00").Gets("77 3B*256").Returns(kFailed),
      CALL(ResetIccDefaultHex(0, out[0], out[1])).Sends("0302 03").Gets("77 3B").Gives(1, "3B"),
      CALL(PowerOffIcc(0)).Sends("0303 03"),
      CALL(ExchangeIccApduHex(0, 4, "00840000", out[0], out[1]))
          .Sends("0304 03 00840000").Within(kMinute).Gets("9000").Gives(2, "9000"),
      CALL(ExchangeIccApduProtocolHex(0, 4, "00840000", out[0], out[1]))
          .Sends("0304 03 00840000").Within(kMinute).Gets("9000").Gives(2, "9000"),
      CALL(ExchangeIccApdu(0, 1, in("A1"), out[0], out[1]))
          .Sends("0304 03 A1").Within(kMinute).Gets("00*256").Returns(kFailed),
      CALL(ExchangeIccRawHex(0, 1, "A1", out[0], out[1]))
          .Sends("0304 03 A1").Within(kMinute).Gives(0, ""),
      CALL(ExchangeIccRawProtocol(0, 2044, in("A1*2044"), out[0], out[1]))
          .Sends("0304 03 A1*2044").Within(kMinute).Gets("B2*300").Gives(300, "B2*300"),
      CALL(ExchangeIccRaw(0, 2045, in("A1*2045"), out[0], out[1])).Returns(kFailed),
      CALL(ExchangeCmd0309Hex(0, 7, 2, "A1A2", out[0], out[1]))
          .Sends("0309 03 07 A1A2").Within(kMinute).Gets("B1").Gives(1, "B1"),
      CALL(GetIccState(0)).Sends("0300 03"),
      CALL(GetIccState(0)).Sends("0300 03").Status(9).Returns(1),
      CALL(GetIccByte0305(0, out[0])).Sends("0305").Gets("5A").Gives(0x5A),
      CALL(GetIccByte0305(0, out[0])).Sends("0305").Status(9).Returns(1),
      CALL(SetIccByte0306(0, 7)).Sends("0306 07").Status(9).Returns(1),
      CALL(GetIccSlotState(0)).Sends("0308 03").Status(0x0302).Returns(1),
      CALL(GetIccSlotState(0)).Sends("0308 03").Status(0x0301).Returns(2),
      CALL(GetIccSlotState(0)).Sends("0308 03").Status(0x1004).Returns(3),
      CALL(GetIccSlotState(0)).Sends("0308 03").Status(0x1003).Returns(4),
      CALL(GetIccSlotState(0)).Sends("0308 03").Status(9),
      CALL(GetIccSlotState(0)).Sends("0308 03").Silence().Returns(kFailed),
  });
}

TEST(ContactCards, K5Commands) {
  check_rows(kK5, {
      CALL(SetIccSlotParams(0, 13, 1, 2)).Sends("83 0D").Sends("E9 0D 01 02"),
      CALL(SetIccSlotParams(0, 13, 1, 2)).Sends("83 0D").Status(1).Returns(kRefused),
      CALL(GetIccSlotParams(0, 13, out[0], out[1])).Sends("F6 0D").Gets("0102").NoLess().Gives(1, 2),
      CALL(ResetIcc(0, out[0], out[1])).Sends("7E").Gets("02 3B6A").NoLess().Gives(2, "3B6A"),
      CALL(ResetIccDefault(0, out[0], out[1])).Sends("7E A5").Gets("01 3B EE").Gives(1, "3B"),
      CALL(PowerOffIcc(0)).Sends("7C"),
      CALL(ExchangeIccApdu(0, 4, in("00840000"), out[0], out[1]))
          .Sends("7D 04 00840000").Within(kMinute).Gets("02 9000").NoLess().Gives(2, "9000"),
      CALL(ExchangeIccRawProtocolHex(0, 4, "00840000", out[0], out[1]))
          .Sends("F8 04 00840000").Within(kMinute).Gets("02 9000").NoLess().Gives(2, "9000"),
      CALL(ExchangeIccRaw(0, 256, in("00*256"), out[0], out[1])).Returns(kFailed),
      CALL(GetIccState(0)).Sends("EF").Gets("C8").NoLess().Returns(200),
      CALL(GetIccSlotState(0)),
  });
}

TEST(ContactCards, R70SeatCodes) {
  check_sequence(kR70, {
      CALL(SelectIccSlot(0, 9)), CALL(PowerOffIcc(0)).Sends("0303 09"),
      CALL(SelectIccSlot(0, 11)), CALL(PowerOffIcc(0)).Sends("0303 01"),
      CALL(SelectIccSlot(0, 12)), CALL(PowerOffIcc(0)).Sends("0303 00"),
      CALL(SelectIccSlot(0, 255)), CALL(PowerOffIcc(0)).Sends("0303 F3"),
      CALL(SetIccSlotParams(0, 16, 1, 2)).Returns(kFailed),
      CALL(SelectIccSlot(0, 17)),
      CALL(SelectIccSlot(0, 16)),
      CALL(SelectIccSlot(0, 10)).Returns(kFailed),
      CALL(SetIccSlotParams(0, 76, 1, 0x14)).Returns(kFailed),
      CALL(ResetIcc(0, out[0], out[1])).Sends("0301 05 00 00").Gets("00").Gives(0),
  });
}

TEST(ContactCards, R70KeepsSeatParametersAndResetMode) {
  check_sequence(kR70, {
      CALL(SetIccSlotParams(0, 13, 7, 0x14)),
      CALL(SetRequestOption0301(0, 9)),
      CALL(SetIccSlotParams(0, 75, 8, 0x10)),
      CALL(ResetIcc(0, out[0], out[1])).Sends("0301 3F 02 09").Gets("00").Gives(0),
      CALL(GetIccSlotParams(0, 2, out[0], out[1])).Gives(7, 0x14),
      CALL(GetIccSlotParams(0, 16, out[0], out[1])).Gives(0, 0x5C),
      CALL(GetIccSlotParams(0, 22, out[0], out[1])).Returns(kFailed),
      CALL(SetIccSlotParams(0, 12, 0, 0x0E)),
      CALL(ResetIcc(0, out[0], out[1])).Sends("0301 00 04 09").Gets("00").Gives(0),
      CALL(SetIccSlotParams(0, 12, 0, 0x5C)),
      CALL(ResetIcc(0, out[0], out[1])).Sends("0301 00 00 09").Gets("00").Gives(0),
  });
}

TEST(ContactCards, ApdusTakeTheFormOfT0) {
  check_rows(kR70, {
      CALL(ExchangeIccApduT0Hex(0, 4, "00840000", out[0], out[1]))
          .Sends("0304 00 0084000000").Within(kMinute).Gets("9000").Gives(2, "9000"),
      CALL(ExchangeIccApduT0(0, 4, in("FF840000"), out[0], out[1]))
          .Sends("0304 00 FF840000").Within(kMinute).Gives(0),
      CALL(ExchangeIccApduT0(0, 8, in("00A40400 02 3F00 10"), out[0], out[1]))
          .Sends("0304 00 00A40400 02 3F00").Within(kMinute).Gives(0),
      CALL(ExchangeIccApduT0(0, -1, in("00"), out[0], out[1])).Returns(kFailed),
  });
  check_rows(kK5, {
      CALL(ExchangeIccApduT0(0, 4, in("00840000"), out[0], out[1]))
          .SendsLong("7D 0084000000").Within(kMinute).Gets("9000").Gives(2, "9000"),
      CALL(ExchangeIccApduT0(0, 8, in("00A40400 02 3F00 10"), out[0], out[1]))
          .SendsLong("7D 00A40400 02 3F00 10").Within(kMinute).Gives(0),
      CALL(ExchangeIccApduProtocol(0, 4, in("00840000"), out[0], out[1]))
          .Sends("7D 05 0084000000").Within(kMinute).Gets("00").Gives(0),
  });
}

TEST(ContactCards, LengthAnswersAreFollowedUpOnce) {
  check_rows(kR70, {
      CALL(ExchangeIccApduAutoHex(0, 5, "00B0000000", out[0], out[1]))
          .Sends("0304 00 00B0000000").Within(kMinute).Gets("6C10")
          .Sends("0304 00 00B0000010").Within(kMinute).Gets("6108").Gives(2, "6108"),
      CALL(TransceiveApduAutoHex(0, 7, "00A40000023F00", out[0], out[1]))
          .Sends("0304 00 00A40000023F00").Within(kMinute).Gets("6120")
          .Sends("0304 00 00C0000020").Within(kMinute).Gets("AB9000").Gives(3, "AB9000"),
      // In a command with data the fifth byte is Lc.
      CALL(ExchangeIccApduAuto(0, 8, in("00A40400 02 3F00 05"), out[0], out[1]))
          .Sends("0304 00 00A40400 02 3F00 05").Within(kMinute).Gets("6C03")
          .Sends("0304 00 00A40400 02 3F00 03").Within(kMinute).Gets("AB9000").Gives(3, "AB9000"),
      CALL(TransceiveApduAuto(0, 7, in("00A40400 02 3F00"), out[0], out[1]))
          .Sends("0304 00 00A40400 02 3F00").Within(kMinute).Gets("6C03").Gives(2, "6C03"),
      CALL(TransceiveApduAuto(0, 1, in("A1"), out[0], out[1]))
          .Sends("0304 00 A1").Within(kMinute).Gets("6C10")
          .Sends("0304 00 A1").Within(kMinute).Status(1).Returns(kRefused),
      CALL(ExchangeIccApduAuto(0, 1, in("A1"), out[0], out[1]))
          .Sends("0304 00 A1").Within(kMinute).Gets("6100").Gives(2, "6100"),
      CALL(ExchangeIccApduAuto(0, 1, in("A1"), out[0], out[1]))
          .Sends("0304 00 A1").Within(kMinute).Gets("6110 9000").Gives(4, "6110 9000"),
      CALL(ExchangeIccApduAuto(0, 1, in("A1"), out[0], out[1]))
          .Sends("0304 00 A1").Within(kMinute).Status(1).Gets("6110").Returns(kRefused),
      CALL(TransceiveApduAuto(0, 2049, in("00*2049"), out[0], out[1])).Returns(kFailed),
  });
}

Row reset_t1_card() {
  return CALL(ResetIcc(0, out[0], out[1])).Sends("7E").Gets("05 3B D0 12 34 81").Gives(5, "3BD0123481");
}

// Sends the byte A1 as the first I-block after a reset.
Row first_block() {
  return CALL(ExchangeIccApduProtocol(0, 1, in("A1"), out[0], out[1]))
      .Sends("7D 05 00 00 01 A1 A0").Within(kMinute);
}

TEST(HostT1, AnswerBlocks) {
  for (const Row& row : {
      first_block().Gets("05 00 C3 01 05 C7")
          .Sends("7D 05 00 E3 01 05 E7").Within(kMinute).Gets("05 00 20 01 B1 90")
          .Sends("7D 04 00 90 00 90").Within(kMinute).Gets("05 00 60 01 B2 D3")
          .Sends("7D 04 00 80 00 80").Within(kMinute).Gets("05 00 00 01 B3 B2").Gives(3, "B1B2B3"),
      first_block().Gets("05 00 C1 01 FE 3E").Gives(5, "00C101FE3E"),
      first_block().Gets("05 00 20 01 B1 90").Sends("7D 04 00 90 00 90").Within(kMinute)
          .Gets("05 00 40 01 B2 00").Returns(kFailed).Gives(1, "B1"),  // wrong LRC
      first_block().Gets("04 00 81 00 81").Returns(kFailed).Gives(0),  // R-block
      first_block().Gets("03 00 00 00").Returns(kFailed).Gives(0),
      first_block().Gets("00").Returns(kFailed).Gives(0),
      first_block().Gets("05 00 00 02 B1 B3").Returns(kFailed).Gives(0),  // shorter than its LEN
      first_block().Gets("04 00 C3 00 C3").Returns(kFailed).Gives(0),
      first_block().Status(1).Returns(kRefused),
  }) {
    check_sequence(kK5, {reset_t1_card(), row});
  }
}

TEST(HostT1, EachSeatKeepsItsProtocolAndSequence) {
  const Row plain = CALL(ExchangeIccRawProtocol(0, 1, in("A1"), out[0], out[1]))
      .Sends("F8 01 A1").Within(kMinute).Gets("00").Gives(0);
  check_sequence(kK5, {
      reset_t1_card(),
      CALL(ExchangeIccApduProtocol(0, 251, in("00*251"), out[0], out[1])).Returns(kFailed),
      first_block().Silence().Returns(kFailed),
      CALL(SelectIccSlot(0, 17)).Sends("83 11"),
      plain,
      CALL(SelectIccSlot(0, 12)).Sends("83 0C"),
      CALL(SelectIccSlot(0, 13)).Sends("83 0D").Status(1).Returns(kRefused),
      CALL(SelectIccSlot(0, 18)).Sends("83 12"),
      CALL(ExchangeIccRawProtocol(0, 1, in("A1"), out[0], out[1]))
          .Sends("F8 05 00 40 01 A1 E0").Within(kMinute).Gets("04 00 00 00 00").Gives(0),
      first_block().Silence().Returns(kFailed),
      reset_t1_card(),
      first_block().Silence().Returns(kFailed),
      CALL(ResetIcc(0, out[0], out[1])).Sends("7E").Status(1).Gets("03 3B8001").Returns(kRefused),
      plain,
  });
}

// clang-format on

// A T=1 card in a k5 reader. It checks every block, asks for time before each of its own, and
// chains its answer.
class T1Card {
 public:
  std::optional<Response> operator()(const Exchange& exchange) {
    if (exchange.request == bytes("7E")) return Response{.data = bytes("03 3B 80 01")};
    const Bytes block(exchange.request.begin() + 2, exchange.request.end());
    ++blocks;
    if (block == Block(0xE3, {7})) return Send(endless ? Block(0xC3, {7}) : NextPiece());

    if (unsent_.empty()) {
      EXPECT_EQ(block, Block(expected_pcb_, bytes("00B00000")));
      expected_pcb_ ^= 0x40;
      unsent_ = answer;
    } else {
      EXPECT_EQ(block, Block(own_pcb_ ? 0x90 : 0x80, {}));
    }
    return Send(Block(0xC3, {7}));
  }

  Bytes answer;
  bool endless = false;
  int blocks = 0;

 private:
  static Bytes Block(uint8_t pcb, const Bytes& inf) {
    const Bytes body = Bytes{0, pcb, static_cast<uint8_t>(inf.size())} + inf;
    const int lrc = std::accumulate(body.begin(), body.end(), 0, std::bit_xor<>());
    return body + Bytes{static_cast<uint8_t>(lrc)};
  }

  static Response Send(const Bytes& block) {
    return {.data = Bytes{static_cast<uint8_t>(block.size())} + block};
  }

  Bytes NextPiece() {
    const auto end = unsent_.begin() + std::min<ptrdiff_t>(32, std::ssize(unsent_));
    const Bytes piece(unsent_.begin(), end);
    unsent_.erase(unsent_.begin(), end);
    const uint8_t pcb = own_pcb_ | (unsent_.empty() ? 0 : 0x20);
    own_pcb_ ^= 0x40;
    return Block(pcb, piece);
  }

  Bytes unsent_;
  uint8_t expected_pcb_ = 0;
  uint8_t own_pcb_ = 0;
};

class T1Session : public testing::Test {
 protected:
  T1Session() {
    uint8_t length = 0;
    EXPECT_EQ(reader_->ResetIcc(0, &length, Bytes(255).data()), kOk);
  }

  // The answer, handed out into exactly `room` bytes.
  template <typename Length>
  std::optional<Bytes> Ask(Result (ReaderDevice::*exchange)(Handle, Length, const uint8_t*, Length*,
                                                            uint8_t*),
                           size_t room) {
    Bytes out(room);
    Length length = 0;
    const Result result =
        (reader_.device().*exchange)(0, 4, bytes("00B00000").data(), &length, out.data());
    out.resize(length);
    return result == kOk ? std::optional(out) : std::nullopt;
  }

  T1Card card_;
  TestReader reader_{kK5, std::ref(card_)};
};

TEST_F(T1Session, ApduAnswersArriveWholeUpToTheirOneByteLength) {
  for (const size_t size : {2, 33, 96, 255}) {
    card_.answer = bytes(ramp(size));
    EXPECT_EQ(Ask(&ReaderDevice::ExchangeIccApduProtocol, 255), card_.answer);
  }
  card_.answer = bytes(ramp(256));
  EXPECT_EQ(Ask(&ReaderDevice::ExchangeIccApduProtocol, 255), std::nullopt);
}

TEST_F(T1Session, RawAnswersArriveWholeUpToTheirRoom) {
  card_.answer = bytes(ramp(2048));
  EXPECT_EQ(Ask(&ReaderDevice::ExchangeIccRawProtocol, 2048), card_.answer);
  card_.answer = bytes(ramp(2049));
  EXPECT_EQ(Ask(&ReaderDevice::ExchangeIccRawProtocol, 2048), std::nullopt);
}

TEST_F(T1Session, ACardCannotAskForTimeForever) {
  card_.endless = true;
  EXPECT_EQ(Ask(&ReaderDevice::ExchangeIccApduProtocol, 255), std::nullopt);
  EXPECT_EQ(card_.blocks, kMostT1Blocks);
}

}  // namespace
}  // namespace sdtapi::test
