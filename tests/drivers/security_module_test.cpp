#include <gtest/gtest.h>

#include <numeric>

#include "support/operation_table.h"

namespace sdtapi::test {
namespace {

constexpr const char* kFind = "0424 AAAAAA9669 0003 2001 22";
constexpr const char* kSelect = "0424 AAAAAA9669 0003 2002 21";
constexpr const char* kReadAll = "0424 AAAAAA9669 0003 3010 23";
constexpr const char* kReadBase = "0424 AAAAAA9669 0003 3001 32";
constexpr const char* kReadAddress = "0424 AAAAAA9669 0003 3003 30";

// The reader's data for a module answer of this status and data.
std::string module_answer(const std::string& answer) {
  const size_t length = bytes(answer).size() + 1;
  Bytes frame =
      Bytes{static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)} + bytes(answer);
  frame.push_back(std::accumulate(frame.begin(), frame.end(), uint8_t{0}, std::bit_xor<>()));
  return "0000 AAAAAA9669" + hex(frame);
}

// A row that goes on with module commands and their answers.
Row asking(Row row, std::initializer_list<std::pair<const char*, const char*>> steps) {
  for (const auto& [request, answer] : steps)
    row.Sends(request).Room(8192).Gets(module_answer(answer));
  return row;
}

Row after_select(const Row& row, std::initializer_list<std::pair<const char*, const char*>> steps) {
  return asking(asking(row, {{kFind, "00009F 00*4"}, {kSelect, "000090 00*8"}}), steps);
}

// clang-format off

TEST(SecurityModule, ChecksTheWholeFrameOfAnAnswer) {
  const auto gets = [](const char* data) -> Row {
    return CALL(SendSamCommand(0, 0x1234, 1, in("56"), out[0], out[1]))
        .Sends("0424 AAAAAA9669 0004 1234 56 74").Room(8192).Gets(data);
  };
  check_rows(kR70, {
      gets("FFFF AAAAAA9669 0005 000090 A1 34").NoLess().Gives(1, "A1"),
      gets("FFFF AAAAAA9669 0004 000090 94 EE").Gives(0),
      gets("FFFF AAAAAA9668 0005 000090 A1 34").Returns(kFailed),
      gets("FFFF AAAAAA9669 0005 000090 A1 35").Returns(kFailed),
      gets("FFFF AAAAAA9669 0005 00009F A1 3B").Returns(kFailed),
      gets("FFFF AAAAAA9669 0003 000003").Returns(kFailed),
      gets("").Status(1).Returns(kRefused),
      CALL(SendSamCommand(0, 0x1234, -1, in("56"), out[0], out[1])).Returns(kFailed),
      CALL(SendSamCommand(0, 0x1234, 8184, in("56*8184"), out[0], out[1])).Returns(kFailed),
  });
}

TEST(SecurityModule, ReadsACard) {
  const Row read = CALL(SamAReadCardInfo(0, 3, out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7]));
  const std::pair address{kReadAddress, "000090 A4*71"};
  const std::pair no_address{kReadAddress, "000091"};
  check_rows(kR70, {
      after_select(read, {{kReadAll, "000090 0104 0404 0404 A1*260 A2*1028 A3*1028"}, address})
          .Gives(260, "A1*260", 1028, "A2*1028", 1028, "A3*1028", 70, "A4*70"),
      after_select(read, {{kReadAll, "000021"}, {kReadBase, "000090 0001 0002 A1 A2A2"}, no_address})
          .Gives(1, "A1", 2, "A2A2", 0, "", 0),
      after_select(read, {{kReadAll, "000090 0001 0002 0000 A1 A2"}, address})
          .Gives(0, "", 0, "", 0, "", 70, "A4*70"),
      after_select(read, {{kReadAll, "000041"}, {kReadBase, "000041"}, {kReadAddress, "000090 A4*69"}})
          .Returns(kFailed).Gives(0, "", 0, "", 0, "", 0),
      after_select(CALL(SamAReadCardInfo(0, 2, out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7])), {address})
          .Gives(0, "", 0, "", 0, "", 70, "A4*70"),
      asking(read, {{kFind, "00009F 00000001"}}).Returns(kFailed),
      asking(read, {{kFind, "00009F 00*4"}, {kSelect, "000090 00*7"}}).Returns(kFailed),
      Row(read).Sends(kFind).Room(8192).Status(1).Returns(kFailed),
  });
  for (const char* overlong : {"000090 0105 0000 0000 A1*261", "000090 0000 0405 0000 A2*1029",
                               "000090 0000 0000 1400 A3*5120"}) {
    after_select(read, {{kReadAll, overlong}}).Returns(kFailed).Gives(0, "", 0, "", 0, "", 0).Check(kR70);
  }
}

TEST(SecurityModule, NumberAndFingerprintAsText) {
  const char* ask = "0424 AAAAAA9669 0003 12FF EE";
  const Row number = CALL(SamAReadSerialNumber(0, out[0]));
  const Row fingerprint = CALL(ReadIdCardFingerprintHex(0, out[0], out[1]));
  check_rows(kR70, {
      asking(number, {{ask, "000090 0500 0100 FDB73201 87D61200 4E61BC00"}})
          .Gives("05.01-20101117-0001234567-0012345678"),
      asking(number, {{ask, "000090 FF*16"}}).Gives("65535.65535-4294967295-4294967295-4294967295"),
      asking(number, {{ask, "000090 FF*15"}}).Returns(kFailed),
      after_select(fingerprint, {{kReadAll, "000090 0001 0001 0002 A1 A2 B1B2"}}).Gives(4, "B1B2"),
      after_select(fingerprint, {{kReadAll, "000041"}}).Returns(kFailed),
      after_select(fingerprint, {{kReadAll, "000090 0000 0000 0405 B1*1029"}}).Returns(kFailed),
  });
}

// clang-format on

}  // namespace
}  // namespace sdtapi::test
