// What every command of a series has in common.
#include <gtest/gtest.h>

#include <algorithm>

#include "drivers/r70/r70_device.h"
#include "support/operation_table.h"
#include "transport/ports/null_port.h"

namespace sdtapi::test {
namespace {

// clang-format off

TEST(Exchange, KeepsTheStatusOfTheLastAnswer) {
  check_sequence(kR70, {
      CALL(GetByte200F(0, out[0])).Sends("200F").Status(0x6A82).Gets("01").Returns(kRefused),
      CALL(GetByte200F(0, out[0])).Sends("200F").Silence().Returns(kFailed),
      CALL(GetLastStatus(0, out[0])).Gives(27266),
      CALL(GetByte200F(0, out[0])).Sends("200F").Returns(kFailed),
      CALL(GetLastStatus(0, out[0])).Gives(0),
  });
  check_sequence(kK5, {
      CALL(RunCmd0F20(0)).Sends("FB 00 01").Status(5).Returns(kRefused),
      CALL(ResetReader(0)).SendsOnly("FE 00 00"),
      CALL(GetLastStatus(0, out[0])).Gives(5),
      CALL(GetDeviceName(0, out[0])).Gives("k5-s115200"),
  });
}

TEST(Exchange, RefusesNullPointers) {
  check_rows(kR70, {
      CALL(WriteUserMemory(0, 0, 1, nullptr)).Returns(kFailed),
      CALL(ReadClockHex(0, nullptr)).Returns(kFailed),
      CALL(FindAndWriteBlock(0, 0, 4, out[0], nullptr)).Returns(kFailed),
      CALL(FindIsoCard(0, nullptr, out[0], out[1])).Sends("040D").Sends("0400").Within(5100).Returns(kFailed),
      CALL(GetStorageInfo(0, 1, out[0], nullptr)).Sends("0519 01").Gets("00*8").Returns(kFailed),
  });
}

// clang-format on

TEST(Exchange, DiscardsStaleInputBeforeEachCommand) {
  for (const char* model : {kR70, kK5}) {
    TestReader reader(model, [](const Exchange& exchange) {
      return exchange.purged ? std::optional(Response{}) : std::nullopt;
    });
    EXPECT_EQ(reader->Beep(0, 1), kOk);
    EXPECT_EQ(reader->Beep(0, 1), kOk);
  }
}

// Answers each request with status 7 and its sequence byte, or a fault of that.
class EchoingFrame final : public FrameProtocol {
 public:
  int Transceive(uint8_t* buffer, int, int, int) override {
    sequences.push_back(buffer[2]);
    std::ranges::copy(Bytes{0, 7, static_cast<uint8_t>(buffer[2] + echo_error)}, buffer);
    return length;
  }

  Bytes sequences;
  int echo_error = 0;
  int length = 3;
};

TEST(Exchange, R70NumbersItsCommandsAndTakesOnlyTheirOwnAnswers) {
  bool opened = false;
  NullPort port({}, &opened);
  EchoingFrame frame;
  R70Device device({"r70-u", "", "", ""}, &port, &frame);

  frame.echo_error = -1;
  EXPECT_EQ(device.HandshakeOn(0), kFailed);
  EXPECT_EQ(frame.sequences.size(), 1U) << "only silence is asked again";
  frame.echo_error = 0;
  frame.length = 2;
  EXPECT_EQ(device.ResetReader(0), kFailed);
  int status = -1;
  device.GetLastStatus(0, &status);
  EXPECT_EQ(status, 0);

  frame.length = 3;
  for (int i = 0; i < 256; ++i) ASSERT_EQ(device.ResetReader(0), kRefused);
  EXPECT_EQ(hex(frame.sequences), ramp(258, frame.sequences[0]));
}

}  // namespace
}  // namespace sdtapi::test
