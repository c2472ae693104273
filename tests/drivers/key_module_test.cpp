#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "foundation/aes.h"
#include "foundation/des.h"
#include "support/operation_table.h"
#include "support/stack_copies.h"

namespace sdtapi::test {
namespace {

constexpr uint8_t kKey = 7;
constexpr uint8_t kDecipher = 1;

// A module with DES for short blocks and AES for long ones. The bytes of a key rise from its number
// plus the high half of the mode; the low half gives the direction.
std::optional<Response> ciphering_module(const Exchange& exchange) {
  EXPECT_EQ(hex(std::span(exchange.request).first(2)), "C004");
  const uint8_t mode = exchange.request[3];
  const Bytes key = bytes(ramp(16, static_cast<uint8_t>(exchange.request[2] + (mode & 0xF0))));
  const bool deciphers = (mode & 0x0F) == kDecipher;
  Bytes block(exchange.request.begin() + 4, exchange.request.end());
  if (DesBlock input{}; block.size() == input.size()) {
    std::ranges::copy(block, input.begin());
    const auto des = deciphers ? des_decrypt_block : des_encrypt_block;
    std::ranges::copy(des(input, std::span(key).first<8>()), block.begin());
  } else {
    EXPECT_TRUE(aes_cbc(deciphers ? Cipher::kDecrypt : Cipher::kEncrypt, block, AesKey(key)));
  }
  return Response{0, block};
}

TEST(KeyModule, ComputesEveryMacType) {
  const Bytes message = bytes("'Pay 1250 to account 4711, today.'");
  // By type: over all 32 bytes, and over the first 17. Worked out with `openssl enc`.
  const std::array<std::pair<std::string, std::string>, 8> macs{{
      {"58326713", "164D5730"},
      {"58326713", "164D5730"},
      {"941114B4A883A3E6B8EA49CDC71ED259", "F991D469346C6D517DFAE59465EEFC32"},
      {"4D0C2BDDE0772592", "1D7EBE2FCCD239B2"},
      {"034A21E91BFB72EA", "3183740A66FA61D5"},
      {"418CF365", "18D3DB7E"},
      {"E04B975409B537A0", "59EAAB3B1FEB020B"},
      {"D474B7CC", "813DCE5B"},
  }};
  TestReader reader(kR70, ciphering_module);
  const auto mac = [&](uint8_t type, int length) {
    std::string text(33, '.');
    int count = 0;
    EXPECT_EQ(reader->ComputeMacByType(0, kKey, type, length, message.data(), &count, text.data()),
              kOk);
    EXPECT_EQ(text[count], '.');
    return text.substr(0, count);
  };
  for (uint8_t type = 0; type < 8; ++type) {
    EXPECT_EQ(std::pair(mac(type, 32), mac(type, 17)), macs[type]) << "type " << +type;
  }
}

#ifndef __SANITIZE_ADDRESS__

TEST(KeyModule, LeavesNoCopyOfTheDataOnTheStack) {
  TestReader reader(kR70, ciphering_module);
  // One block, so that the folded data is the data itself; it is hex text before it is chained.
  const Bytes data = bytes("'Pay 4711'");
  std::array<char, 8> mac{};
  int count = 0;
  const auto [result, copies] = copies_left_on_stack(
      [&] {
        return reader->ComputeMacByType(0, kKey, 0, static_cast<int>(data.size()), data.data(),
                                        &count, mac.data());
      },
      "5061792034373131");
  EXPECT_EQ(copies, 0);
  EXPECT_EQ(result, kOk);
}

#endif

TEST(KeyModule, DecipheringGivesBackWhatWasEnciphered) {
  TestReader reader(kR70, ciphering_module);
  for (const auto& [block, cipher] :
       {std::pair(8, &ReaderDevice::CipherData8), std::pair(16, &ReaderDevice::CipherData16)}) {
    for (int length = 1; length <= 33; ++length) {
      // Among the lengths are those at which the data itself ends in 0x80.
      const Bytes clear = bytes(ramp(length, 0x79));
      Bytes data((length / block + 1) * block);
      int count = 0;
      ASSERT_EQ((reader.device().*cipher)(0, kKey, 0, length, clear.data(), &count, data.data()),
                kOk);
      ASSERT_EQ(count, std::ssize(data));
      ASSERT_EQ(
          (reader.device().*cipher)(0, kKey, kDecipher, count, data.data(), &count, data.data()),
          kOk);
      data.resize(count);
      EXPECT_EQ(data, clear);
    }
  }
}

// clang-format off

TEST(KeyModule, PaddingAndFailures) {
  check_rows(kR70, {
      CALL(CipherData8(0, 7, 0, 5, in("A1*5"), out[0], out[1])).Sends("C004 07 00 A1*5 800000").Gets("B1*8").Gives(8, "B1*8"),
      CALL(CipherData8(0, 7, 0, 8, in("A1*8"), out[0], out[1]))
          .Sends("C004 07 00 A1*8").Gets("B1*8").Sends("C004 07 00 80 00*7").Status(3).Returns(kRefused).Gives(0),
      CALL(CipherData8(0, 7, 2, 8, in("A1*8"), out[0], out[1])).Sends("C004 07 02 A1*8").Gets("B1 80 B2 80 C1*4").Gives(3, "B1 80 B2"),
      CALL(CipherData16(0, 7, 1, 16, in("A1*16"), out[0], out[1])).Sends("C004 07 01 A1*16").Gets("B1*16").Returns(kFailed).Gives(0),
      CALL(CipherData16(0, 7, 1, 8, in("A1*8"), out[0], out[1])).Returns(kFailed).Gives(0),
      CALL(CipherData8(0, 7, 0, -1, in("A1"), out[0], out[1])).Returns(kFailed).Gives(0),
      CALL(CipherData8(0, 7, 0, 0, nullptr, out[0], out[1])).Gives(0),
      CALL(ComputeMacByType(0, 7, 8, 1, in("A1"), out[0], out[1])).Returns(kFailed).Gives(0),
      CALL(ComputeMacByType(0, 7, 3, -1, in("A1"), out[0], out[1])).Returns(kFailed).Gives(0),
      CALL(ComputeMacByType(0, 7, 9, 0, nullptr, out[0], out[1])).Gives(0),
      CALL(ComputeMacByType(0, 7, 4, 1, in("A1"), out[0], out[1]))
          .Sends("C004 07 10 A1 00*7").Gets("B1*8").Sends("C004 07 21 B1*8").Status(3).Returns(kRefused).Gives(0),
  });
}

TEST(KeyModule, Commands) {
  check_rows(kR70, {
      CALL(LoadKeyC002(0, 7, 2, in("A1A2"), 3)).Sends("C002 07 03 02 A1A2"),
      CALL(RunCmdC001(0, 7)).Sends("C001 07"),
      CALL(RunCmd0F25(0, 7)).Sends("0F25 07"),
      CALL(ExchangeCmdA201(0, 2, in("A1A2"), out[0], out[1], out[2])).Sends("A201 A1A2").Gets("07 B1B2").Gives(7, 2, "B1B2"),
      CALL(ExchangeCmdA201(0, 2046, in("A1*2046"), out[0], out[1], out[2])).Returns(kFailed),
      CALL(ExchangeCmdA202(0, 2, in("A1A2"), out[0], out[1])).Sends("A202 A1A2").Gets("07 08").NoLess().Gives(7, 8),
      CALL(SendCmdA009(0, 2, in("A1A2"))).Sends("A009 0002 A1A2"),
      CALL(ComputeMacA306(0, 7, 3, 2, in("A1A2"), out[0])).Sends("A306 07 03 00000002 A1A2").Gets("B1*8").NoLess().Gives("B1*8"),
      CALL(ComputeMacA307(0, 7, 3, 2, in("A1A2"), out[0])).Sends("A307 07 03 0002 A1A2").Gets("B1*16").Gives("B1*8"),
      CALL(ComputeMac16A307(0, 7, 3, 2, in("A1A2"), out[0])).Sends("A307 07 03 0002 A1A2").Gets("B1*16").NoLess().Gives("B1*16"),
      CALL(CipherBlock8(0, 7, 3, in("A1*8"), out[0])).Sends("C004 07 03 A1*8").Gets("B1*8").NoLess().Gives("B1*8"),
      CALL(CipherBlock16(0, 7, 3, in("A1*16"), out[0])).Sends("C004 07 03 A1*16").Gets("B1*16").NoLess().Gives("B1*16"),
      CALL(WriteBlock0511(0, 1000, 193, in("A1*192 A2"))).Sends("0511 000003E8 000000C0 A1*192").Sends("0511 000004A8 00000001 A2"),
      CALL(ReadBlock0510(0, 1000, 192, out[0])).Sends("0510 000003E8 000000C0").Gets("B1*192").NoLess().Gives("B1*192"),
      CALL(ReadBlock0510(0, -1, 1, out[0])).Returns(kFailed),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
