/*
 * Opens each kind of port once with the log level raised to 3, then compares the "port" daily log
 * with the lines expected. Each port is a temporary, destroyed at the end of its own statement, so
 * its closing line must come right after its opening one. The TCP port opens too, but has no line
 * in the expected list.
 */
#include <gtest/gtest.h>

#include "support/fake_devices.h"
#include "support/log_lines.h"
#include "support/temp_folder.h"
#include "transport/ports/bluetooth_port.h"
#include "transport/ports/pcsc_port.h"
#include "transport/ports/serial_port.h"
#include "transport/ports/tcp_port.h"

namespace sdtapi::test {
namespace {

TEST(PortTrace, NamesEachPortByItsClassAndIdentity) {
  const TempFolder folder;
  const ScopedValue level(log_level, 3);
  FakeSerialBus bus;
  FakePcscService service;
  service.cards["slot"] = {};
  Cable cable;
  FakeRadio radio;
  radio.Add("desk", cable.host_end);
  TestListener listener;

  const PortParams serial{{"mode", "direct"}, {"name", "COM3"}, {"baud", "9600"}};
  open_port<ComPort>(serial);
  open_port<ComPort2>(serial);
  open_port<ComPort3>(serial);
  open_port<PcscPort>({{"scope", "user"}, {"name", "slot"}});
  open_port<BluetoothPort>({{"name", "desk"}});
  EXPECT_TRUE(open_port<TcpPort>(listener.client_params())) << "and it keeps no trace";

  Lines expected;
  // The number in brackets is the length of the identity that follows: "COM3:9600" has 9
  // characters, "slot" 4.
  for (const std::string port :
       {"ComPort:[len:9]COM3:9600", "ComPort2:[len:9]COM3:9600", "ComPort3:[len:9]COM3:9600",
        "PcscPort:[len:4]slot", "BluetoothPort:[len:4]desk"}) {
    expected.insert(expected.end(), {port + " Is Opened!", port + " Is Closed!"});
  }
  EXPECT_EQ(daily_log("port"), expected);
}

}  // namespace
}  // namespace sdtapi::test
