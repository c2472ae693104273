#include <gtest/gtest.h>

#include <numeric>

#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

std::string byte(size_t value) { return hex(Bytes{static_cast<uint8_t>(value)}); }

// A frame of the unit behind the length byte of the reader's channel.
std::string framed(const std::string& start, const std::string& payload) {
  Bytes frame = bytes(start + "0000" + byte(bytes(payload).size()) + payload);
  frame.push_back(std::accumulate(frame.begin(), frame.end(), uint8_t{0}, std::bit_xor<>()));
  return byte(frame.size()) + hex(frame);
}

Row unit(Row call, int wait, const std::string& payload, const std::string& answer = "") {
  call.SendsOnly("FA" + byte(wait) + framed("AA", payload));
  return call.Receives().Within(1000).Gets(framed("55", answer));
}

// clang-format off

TEST(AuxUnit, ChannelAndFrame) {
  const Row ping = CALL(SendAuxCode(0, 0x0C)).SendsOnly("FA 01 07 AA 00 0002 0C00 A4").Receives().Within(1000);
  check_rows(kK5, {
      CALL(TransceiveAux(0, 9, 2, in("A1A2"), out[0], out[1])).SendsOnly("FA 09 02 A1A2")
          .Receives().Within(1000).Silence().Receives().Within(1000).Gets("03 B1B2B3").NoLess().Gives(3, "B1B2B3"),
      CALL(TransceiveAuxHex(0, 9, 1, "a1", out[0], out[1])).SendsOnly("FA 09 01 A1")
          .Receives().Within(1000).Gets("01 B1 FF").Gives(1, "B1"),
      CALL(TransceiveAuxHex(0, 9, 2, "12G4", out[0], out[1])).Returns(kFailed),
      CALL(TransceiveAux(0, 9, 0, nullptr, out[0], out[1])).SendsOnly("FA 09 00").Silence().Returns(kFailed),
      Row(ping).Gets("05 55 000000 55"),
      Row(ping).Gets("05 55 000000 54").Returns(kFailed),
      Row(ping).Gets("05 56 000000 56").Returns(kFailed),
      Row(ping).Gets("04 55 0000 55").Returns(kFailed),
      Row(ping).Status(3).Returns(kRefused),
  });
}

TEST(AuxUnit, Commands) {
  check_rows(kK5, {
      unit(CALL(SendAuxCommand(0, 0x21, 3, 4)), 1, "21 02 03 04"),
      unit(CALL(PingDevice(0)), 1, "0C 00"),
      unit(CALL(ShowWelcomeScreen(0)), 1, "0D 00"),
      unit(CALL(ClearScreen(0, 4)), 1, "14 04"),
      unit(CALL(SetBacklight(0, 2)), 1, "15 00"),
      unit(CALL(SetBacklight(0, 0)), 1, "16 00"),
      unit(CALL(SetLed(0, 3, 2)), 1, "17 03 02"),
      unit(CALL(BeepCoarse(0, 4)), 4, "10 01 04"),
      unit(CALL(SetClockFields(0, 24, 3, 9, 14, 5, 59)), 1, "0E 06 24 03 09 14 05 59"),
      unit(CALL(GetClockFields(0, out[0], out[1], out[2], out[3], out[4], out[5])), 1, "0F 00", "F0 06 24 03 09 14 05 59")
          .Gives(24, 3, 9, 14, 5, 59),
      unit(CALL(GetClockFields(0, out[0], out[1], out[2], out[3], out[4], out[5])), 1, "0F 00", "F1 06 24 03 09 14 05 59")
          .Returns(kFailed),
      unit(CALL(StartKeyInput(0, 7)), 7, "1A 01 07", "9000"),
      unit(CALL(StartKeyInputAlt(0, 7)), 7, "1A 01 07", "9001").Returns(kFailed),
      unit(CALL(ReadKeyInput(0, out[0], out[1])), 1, "A6 00", "A0 02 0409").Gives(2, raw("'49'")),
      unit(CALL(ReadKeyInputAlt(0, out[0], out[1])), 1, "A6 00", "A1 02 0409").Returns(kFailed),
      unit(CALL(EndKeyInput(0)), 1, "A5 01", "9000"),
      unit(CALL(EndKeyInputAlt(0)), 1, "A5 01", "90").Returns(kFailed),
      unit(CALL(GetKeyInput(0, 2, 3, 4, out[0], out[1])), 4, "A7 02 03 04", "A0 02 0409").Gives(2, "49"),
      unit(CALL(GetKeyInput(0, 2, 3, 4, out[0], out[1])), 4, "A7 02 03 04", "A0 03 0409").Returns(kFailed),
  });
}

TEST(AuxUnit, DecodesTracksSwipedEitherWay) {
  const auto swipe = [](const char* answer) {
    return unit(CALL(ReadMagTracks(0, 6, out[0], out[1], out[2], out[3])), 6, "0B 01 06", answer);
  };
  check_rows(kK5, {
      swipe("B0 03 1F1502 04 0B E1 10 1F").Gives("25?", 3, ";10?", 4),
      swipe("B0 00 00").Gives("", 0, "", 0),
      swipe("B0 01 03 01 01").Returns(kFailed),
      swipe("B0 01 01 01 03").Returns(kFailed).Gives("1", 1),
      swipe("B0 01 01 02 01").Returns(kFailed),
      swipe("B1 00 00").Returns(kFailed),
  });
}

TEST(AuxUnit, PollsForItsBudgetWithoutSpinning) {
  for (const bool fails_at_once : {false, true}) {
    int polls = 0;
    TestReader reader(kK5, [&](const Exchange& exchange) -> std::optional<Response> {
      if (!exchange.request.empty()) return Response{};
      EXPECT_FALSE(exchange.purged);
      ++polls;
      // The port turns down an answer that passes its room without any wait.
      return fails_at_once ? std::optional(Response{0, Bytes(4096)}) : std::nullopt;
    });
    uint8_t length = 0;
    EXPECT_EQ(reader->TransceiveAux(0, 10, 0, nullptr, &length, nullptr), kFailed);
    EXPECT_EQ(reader.clock.elapsed_ms(), fails_at_once ? 16800 : 17000);
    EXPECT_EQ(polls, fails_at_once ? 336 : 17);
  }
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
