/*
 * Drives the serial ports over a fake bus that records each opening and counts the purges that
 * reach it. The tests act as the reader by writing to and reading from the far end of the line.
 */
#include "transport/ports/serial_port.h"

#include <gtest/gtest.h>

#include "support/fake_devices.h"

namespace sdtapi::test {
namespace {

TEST(SerialPort, OpensOnlyProperlyNumberedLinesInTheDeviceNameSpace) {
  FakeSerialBus bus;
  // Every opening fails here, but the bus still records the path it was asked for, and that is
  // what path_of returns.
  bus.present = false;
  const auto path_of = [&](const char* name) {
    EXPECT_FALSE(open_port<ComPort>({{"name", name}}));
    return bus.openings.back().path;
  };
  EXPECT_EQ(path_of("COM1"), R"(\\.\COM1)");
  EXPECT_EQ(path_of("COM256"), R"(\\.\COM256)");
  // A name that is not exactly COM1 to COM256 reaches the bus as it stands, without the prefix.
  for (const char* name : {"COM0", "COM257", "com3", "COM03", "COM3:", "COM", ""}) {
    EXPECT_EQ(path_of(name), name);
  }
}

TEST(SerialPort, DirectModeLeavesUnreadBytesToTheDriver) {
  FakeSerialBus bus;
  const auto port = open_port<ComPort>({{"mode", "direct"}});
  EXPECT_TRUE(put(*port, "0A0B"));
  EXPECT_EQ(take(*bus.reader_end, 2), "0A0B");

  put(*bus.reader_end, "0102030405");
  EXPECT_EQ(take(*port, 2), "0102");
  // Three bytes are still unread, but direct mode reports none of them; the next read gets 0304.
  EXPECT_EQ(port->Available(), 0);
  EXPECT_EQ(take(*port, 2), "0304");
  // Just 05 is left, so a read of two times out, which does not close the port.
  EXPECT_EQ(take(*port, 2, kBrieflyMs), "failed");
  EXPECT_TRUE(port->IsOpen());

  port->Close();
  EXPECT_TRUE(is_hung_up(*bus.reader_end));
  // Once closed, even transfers of no bytes fail.
  EXPECT_EQ(take(*port, 0), "failed");
  EXPECT_FALSE(put(*port, ""));
}

TEST(SerialPort, PurgeReachesTheDriverOnlyWhileOpenAndReopenStartsClean) {
  FakeSerialBus bus;
  const auto port = open_port<ComPort3>({{"name", "X"}, {"baud", "9600"}});
  const auto receive_one = [&] {
    put(*bus.reader_end, "01");
    return eventually([&] { return port->Available() == 1; });
  };
  ASSERT_TRUE(receive_one());
  port->Purge();
  EXPECT_EQ(port->Available(), 0);
  EXPECT_EQ(bus.purges, 1);

  ASSERT_TRUE(receive_one());
  ASSERT_TRUE(port->Reopen());
  EXPECT_EQ(port->Available(), 0);
  EXPECT_EQ(bus.openings.at(1), (FakeSerialBus::Opening{"X", 9600, LineFormat::kEvenParity}));

  ASSERT_TRUE(receive_one());
  port->Close();
  port->Purge();
  EXPECT_EQ(port->Available(), 0);
  EXPECT_EQ(bus.purges, 1);
}

}  // namespace
}  // namespace sdtapi::test
