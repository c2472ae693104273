#include <gtest/gtest.h>

#include "drivers/r70/r70_device.h"
#include "support/operation_table.h"
#include "support/released_memory.h"
#include "transport/ports/null_port.h"

namespace sdtapi::test {
namespace {

#ifdef __SANITIZE_ADDRESS__

TEST(PinEncryption, LeavesNoCopyOfThePinInReleasedMemory) {
  // Unlike TestReader, it keeps no copy of the request.
  struct DeadLine : FrameProtocol {
    int Transceive(uint8_t*, int length, int, int) override {
      sent = length;
      return -1;
    }
    int sent = 0;
  } line;
  bool opened = false;
  NullPort port({}, &opened);
  R70Device device({kR70, "com", "115200", ""}, &port, &line);

  // The PIN as text, as a PIN field and as a PIN block.
  const ReleasedCopies copies({"97531864", "\x08\x97\x53\x18\x64", "\x08\x97\x42\x09\x75"});
  ASSERT_TRUE(copies.ok());
  uint8_t length = 0;
  EXPECT_EQ(
      device.EncryptPinBlockFixedKey(0, 0, 12, "111111111111", 8, "97531864", &length, nullptr),
      kFailed);
  EXPECT_EQ(line.sent, 20);
  EXPECT_EQ(copies.count(), 0);
}

#endif

// clang-format off

TEST(PinEncryption, Commands) {
  check_rows(kR70, {
      CALL(GetKeyModuleText0A01(0, 7, out[0])).Sends("4000 0A01 07").Gets("0000 'V1'").Gives("V1"),
      CALL(GetKeyModuleText0A01(0, 7, out[0])).Sends("4000 0A01 07").Gets("0001 'V1'").Returns(kFailed),
      CALL(RunKeyModule0A02(0, 7)).Sends("4000 0A02 07").Gets("0000").NoLess(),
      CALL(RunKeyModule0A02(0, 7)).Sends("4000 0A02 07").Status(3).Returns(kRefused),
      CALL(ExchangeKeyModule0A03(0, 1, 2, 3, 4, 5, in("A1"), 1, 6, out[0].Holding("C1C2"), out[1].Holding(2)))
          .Sends("4000 0A03 0102030405 0001 A1 06 0002 C1C2").Gets("0000 0003 B1B2B3").NoLess().Gives("B1B2B3", 3),
      CALL(RunKeyModule0A04(0, 1, 2, 3)).Sends("4000 0A04 010203").Gets("0000").NoLess(),
      CALL(GetKeyModuleByte0A05(0, 1, 2, 3, out[0])).Sends("4000 0A05 010203").Gets("0000 FE").NoLess().Gives(254),
      CALL(CipherWithKeyModule(0, 1, 2, 3, 4, 5, in("A1"), 1, out[0], out[1]))
          .Sends("4000 0A06 0102030405 0001 A1").Gets("0000 0002 B1B2").NoLess().Gives("B1B2", 2),
      CALL(ExchangeKeyModule0A07(0, 1, 2, 3, 4, in("A1"), 1, 5, 6, 7, 8, 9, out[0], out[1]))
          .Sends("4000 0A07 01020304 0001 A1 0506070809").Gets("0000 0002 B1B2").Gives("B1B2", 2),
      CALL(GetKeyModuleByte0A08(0, 7, out[0])).Sends("4000 0A08 07").Gets("0000 09").NoLess().Gives(9),
      CALL(ReadKeyModule0A09(0, 1, 2, out[0], out[1])).Sends("4000 0A09 0102").Gets("0000 0002 B1B2").Gives("B1B2", 2),
      CALL(RunKeyModule0A0A(0, 1, 2)).Sends("4000 0A0A 0102").Gets("0000").NoLess(),
  });
}

TEST(PinEncryption, BuildsThePinBlock) {
  // 04 1234 FFFFFFFFFF XOR 0000 123456789012
  const std::string request = "4000 0A06 0000010000 0008 041226CBA9876FED";
  check_rows(kR70, {
      CALL(EncryptPinBlockFixedKey(0, 9, 12, "123456789012", 4, "1234", out[0], out[1]))
          .Sends(request).Gets("0000 0008 B1*8").NoLess().Gives(8, "B1*8"),
      CALL(EncryptPinBlockFixedKey(0, 9, 13, "1234567890128", 4, "12345", out[0], out[1]))
          .Sends(request).Status(3).Returns(kFailed),
      CALL(EncryptPinBlockFixedKey(0, 9, 16, "6**123456789012X", 4, "1234", out[0], out[1]))
          .Sends(request).Gets("0000 0100 B1*256").Returns(kFailed),
      // 0E 98765432109876 XOR 0000 111111111111
      CALL(EncryptPinBlock(0, 1, 2, 3, 4, "4111111111111117", 16, "98765432109876", 14, out[0], out[1]))
          .Sends("4000 0A06 0103040000 0008 0E98674523018967").Gets("0000 0008 B1*8").Gives("B1*8", 8),
  });
}

TEST(PinEncryption, ABadPinOrPanSendsNothing) {
  check_rows(kR70, {
      CALL(EncryptPinBlock(0, 1, 2, 3, 4, "123456789012", 12, "123456789012345", 15, out[0], out[1])).Returns(kFailed),
      CALL(EncryptPinBlock(0, 1, 2, 3, 4, "123456789012", 12, "123F", 4, out[0], out[1])).Returns(kFailed),
      CALL(EncryptPinBlock(0, 1, 2, 3, 4, "123456789012", 12, "123", 4, out[0], out[1])).Returns(kFailed),
      CALL(EncryptPinBlock(0, 1, 2, 3, 4, "123456789012", 11, "1234", 4, out[0], out[1])).Returns(kFailed),
      CALL(EncryptPinBlock(0, 1, 2, 3, 4, "123456789012", -1, "1234", 4, out[0], out[1])).Returns(kFailed),
      CALL(EncryptPinBlock(0, 1, 2, 3, 4, "123456789012", 19, "1234", 4, out[0], out[1])).Returns(kFailed),
      CALL(EncryptPinBlockFixedKey(0, 9, 12, "12345678901A", 4, "1234", out[0], out[1])).Returns(kFailed),
      CALL(EncryptPinBlockFixedKey(0, 9, 12, nullptr, 4, "1234", out[0], out[1])).Returns(kFailed),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
