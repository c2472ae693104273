// COM33 and COM34 are the two ends of a cable; see with-null-modem.
#include <gtest/gtest.h>

#include <array>

#include "registry/device_registry.h"
#include "support/open_handles.h"
#include "support/reader_on_link.h"
#include "transport/ports/serial_port.h"
#include "windows_ports/replaced_import.h"

namespace sdtapi::test {
namespace {

using Framing = SimulatedReader::Framing;

constexpr int kCom33 = 32;

DCB last_state;

// A pseudo-terminal refuses parity and handshakes, so they are only recorded.
BOOL WINAPI record_state(HANDLE line, DCB* state) {
  last_state = *state;
  DCB plain{};
  GetCommState(line, &plain);
  return SYSTEM_FUNCTION("kernel32", SetCommState)(line, &plain);
}

std::unique_ptr<Link> far_end() {
  std::unique_ptr<SerialLine> line =
      serial_bus->Open(R"(\\.\COM34)", 115200, LineFormat::kNoParity);
  if (line) line->Purge();
  return line;
}

TEST(WindowsSerial, CarriesBytesInBothModesAndLosesNoneToATimeOut) {
  const std::unique_ptr<Link> peer = far_end();
  ASSERT_TRUE(peer);
  int handles = 0;
  for (const char* mode : {"threaded", "direct", "threaded"}) {
    SCOPED_TRACE(mode);
    // Counted from the second round on, for Wine keeps a handle from the first wait on a line.
    handles = open_handles();
    const auto port = open_port<ComPort>({{"mode", mode}, {"name", "COM33"}, {"baud", "115200"}});
    ASSERT_TRUE(port);
    EXPECT_TRUE(put(*port, ramp(3000)));
    EXPECT_EQ(take(*peer, 3000), ramp(3000));
    EXPECT_EQ(take(*port, 1, kBrieflyMs), "failed");
    EXPECT_TRUE(put(*peer, ramp(3000)));
    EXPECT_EQ(take(*port, 3000), ramp(3000));
  }
  EXPECT_EQ(open_handles(), handles);
}

TEST(WindowsSerial, HandsTheSystemTheSettingsOfEachClass) {
  const auto settings = [](const std::unique_ptr<Port>& port) {
    return port ? hex({reinterpret_cast<const uint8_t*>(&last_state), sizeof last_state})
                : "closed";
  };
  const PortParams params{{"mode", "direct"}, {"name", "COM33"}, {"baud", "9600"}};
  // Size, baud, flags, reserved, the two limits, bits, parity, stop bits, five characters,
  // reserved.
  EXPECT_EQ(settings(open_port<ComPort>(params)),
            hex(bytes("1C000000 80250000 01000000 0000 0008 0002 08 00 00 1719000000 0000")));
  EXPECT_EQ(settings(open_port<ComPort2>(params)),
            hex(bytes("1C000000 80250000 17200000 0000 0008 0002 08 02 00 1113004C00 0000")));
  EXPECT_EQ(settings(open_port<ComPort3>(params)),
            hex(bytes("1C000000 80250000 01000000 0000 0008 0002 08 02 00 1719000000 0000")));
}

TEST(WindowsSerial, ReadsACardFromAnR70Reader) {
  const ReaderOnLink reader(far_end());
  DeviceRegistry registry;
  ASSERT_EQ(registry.OpenByPort(kCom33, 115200), kCom33);
  EXPECT_EQ(read_card(registry.GetDevice(kCom33)), invented_card());
}

TEST(WindowsSerial, ReadsACardOverRs485) {
  const ReaderOnLink reader(far_end(), SimulatedReader(Framing::kRs485));
  DeviceRegistry registry;
  ASSERT_EQ(registry.OpenRs485(kCom33, 115200), kCom33);
  EXPECT_EQ(read_card(registry.GetDevice(kCom33)), invented_card());
}

TEST(WindowsSerial, TakesTurnsWithAK5Reader) {
  const ReaderOnLink reader(far_end(), SimulatedReader(Framing::kK5Serial));
  DeviceRegistry registry;
  // The reader gets 200 ms for its version, which a busy machine may not always grant it.
  ASSERT_TRUE(
      eventually([&] { return registry.OpenByName(kCom33, 115200, "k5-s115200") == kCom33; }));
  std::array<char, 33> number{};
  EXPECT_EQ(registry.GetDevice(kCom33)->readdevsnr(0, number.data()), kOk);
  EXPECT_STREQ(number.data(), kReaderSerialNumber);
}

}  // namespace

REPLACE_IMPORT(SetCommState, 8, record_state);

}  // namespace sdtapi::test
