/*
 * Checks which rows of the device table the registry tries for a port number or model name, in
 * what order, and what stays open afterwards. AdapterHost stands in for the connections and the
 * clock: tests plug simulated readers into it under a name, and it records the opens, the adapters
 * still alive and the time spent. An open returns the port number it was given, or -1 on failure.
 */
#include "registry/device_registry.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "config/product.h"
#include "support/adapter_host.h"

namespace sdtapi::test {
namespace {

using Framing = SimulatedReader::Framing;
using Names = std::vector<std::string>;

class Registry : public testing::Test {
 protected:
  std::string ModelOn(int port_number) {
    std::array<char, 64> name{};
    // With no device open the name stays empty, so a comparison fails instead of following a null
    // pointer.
    if (ReaderDevice* device = registry.GetDevice(port_number))
      device->GetDeviceName(0, name.data());
    return name.data();
  }

  AdapterHost host;
  DeviceRegistry registry;
};

TEST(DeviceTable, HoldsEachModelOnce) {
  std::set<std::string> names;
  for (const DeviceRow& row : builtin_device_table()) names.insert(row.name);
  EXPECT_EQ(builtin_device_table().size(), 88U);
  EXPECT_EQ(names.size(), 88U);
  EXPECT_EQ(rs485_device_table().size(), 13U);
}

TEST_F(Registry, UsbSearchGoesInTableOrderAndLeavesNothingBehind) {
  Names expected;
  for (const char* model :
       {"k5-u", "k5-u2", "k5-um", "r70-u", "r70-u2", "r70-u3", "r70-u4", "r70-u5", "r70-u6",
        "r70-x", "r70-x2", "r70-sankyo-u", "r70-android-u"}) {
    expected.push_back("usb " + parameter_of(model));
  }
  for (int i = 2; i <= 10; ++i)
    expected.push_back("usb " + parameter_of("r70-android-u" + std::to_string(i)));
  // This reader connects but never answers. The search must go on to the last row after it, and
  // the whole of it takes 5000 ms.
  host.Plug(parameter_of("r70-u2")).silent = true;

  EXPECT_EQ(registry.OpenByPort(100, 0), -1);
  EXPECT_EQ(host.opens, expected);
  EXPECT_EQ(host.adapters_alive, 0);
  EXPECT_EQ(host.clock.elapsed_ms(), 5000);
}

TEST_F(Registry, OpensAReaderOfEveryFraming) {
  struct Case {
    int port_number;
    std::string name;
    Framing framing;
    const char* model;
    int pauses_ms;
  };
  // The cases spread over the ranges of port numbers up to the last valid one, 699. Serial numbers
  // start at zero, so 2 opens COM3.
  for (const Case& c : std::initializer_list<Case>{
           {2, "COM3:9600", Framing::kK5Serial, "k5-s9600", 200},
           {3, "COM4:9600", Framing::kR70, "r70-s9600", 420},
           {100, parameter_of("k5-um"), Framing::kK5Usb, "k5-um", 0},
           {199, parameter_of("r70-x2"), Framing::kPcscR70, "r70-x2", 0},
           {400, "127.0.0.1:7001", Framing::kR70, "r70-vnet", 0},
           {500, "", Framing::kR70, "r70-j36q", 200},
           {699, parameter_of("r70-net"), Framing::kR70, "r70-net", 200},
       }) {
    // Without this, a reader from an earlier case could answer in place of the one under test.
    host.readers.clear();
    host.Plug(c.name, c.framing);
    // The clock runs on through all cases, so only the difference belongs to this one.
    const int64_t paused = host.clock.paused_ms();
    EXPECT_EQ(registry.OpenByPort(c.port_number, 9600), c.port_number);
    EXPECT_EQ(ModelOn(c.port_number), c.model);
    EXPECT_EQ(host.clock.paused_ms() - paused, c.pauses_ms) << c.model;
    registry.Close(c.port_number);
    EXPECT_EQ(host.adapters_alive, 0);
  }
}

TEST_F(Registry, OpensByNameWhatTheSearchPassesOver) {
  host.Plug(parameter_of("r70-au2"));
  // An empty name means a search, and that leaves r70-au2 out although its reader is plugged in;
  // only its own name opens it.
  EXPECT_EQ(registry.OpenByName(101, 0, ""), -1);
  EXPECT_EQ(registry.OpenByName(101, 0, "r70-au2"), 101);
  uint16_t vendor = 0;
  uint16_t product = 0;
  EXPECT_EQ(registry.GetDevice(101)->GetUsbIds(0, &vendor, &product), kOk);
  EXPECT_EQ(vendor, product::kR70Au2.vendor);
  EXPECT_EQ(product, product::kR70Au2.product);

  host.Plug("ttyX:4800");
  registry.SetPortName(0, "ttyX");
  // The model fixes the speed: s4800 refuses 9600 even when it is named. The name set above
  // replaces the COM name, so the adapter is asked for "ttyX:4800".
  EXPECT_EQ(registry.OpenByName(0, 9600, "r70-sankyo-s4800"), -1);
  EXPECT_EQ(registry.OpenByName(0, 4800, "r70-sankyo-s4800"), 0);
  EXPECT_EQ(registry.GetDevice(0)->GetUsbIds(0, &vendor, &product), kFailed);
}

TEST_F(Registry, AFailedOpenClosesTheReaderUnlessThePortNumberIsOutOfRange) {
  host.Plug("COM1:9600", Framing::kRs485);
  EXPECT_EQ(registry.OpenRs485(0, 9600), 0);
  // Numbers outside the range are refused before the open reader is touched. For RS-485 the range
  // is narrower, so 100 is outside it too.
  for (const int number : {-1, 700}) EXPECT_EQ(registry.OpenByPort(number, 9600), -1);
  for (const int number : {-1, 100}) EXPECT_EQ(registry.OpenRs485(number, 9600), -1);
  EXPECT_EQ(ModelOn(0), "r70-s9600");
  // Port 0 is valid, so here the old reader is closed first, and the unknown speed then leaves
  // nothing open.
  EXPECT_EQ(registry.OpenByPort(0, 1234), -1);
  EXPECT_EQ(registry.GetDevice(0), nullptr);
  EXPECT_EQ(host.connected(), 0U);
}

TEST_F(Registry, K5LearnsItsVersionAndSerialNumberAfterTheOpen) {
  const SimulatedReader& reader = host.Plug(parameter_of("k5-u"), Framing::kK5Usb);
  EXPECT_EQ(registry.OpenByPort(100, 0), 100);
  EXPECT_EQ(reader.commands_received, 3);
}

TEST_F(Registry, PcscKeepsWrongReadersConnectedWhileItSearches) {
  const std::string stem = "user:USB Smart Card Reader ";
  host.Plug(stem + "0").silent = true;
  host.Plug(stem + "01 01");
  EXPECT_EQ(registry.OpenByPort(200, 0), 200);
  const std::string asked = "pcsc " + stem;
  // Names 1 and 01 have no reader. The silent one at 0 is still connected when 01 01 opens, which
  // makes two at once; in the end only the right one is left.
  EXPECT_EQ(host.opens, (Names{asked + "0", asked + "1", asked + "01", asked + "01 01"}));
  EXPECT_EQ(host.most_connected, 2);
  EXPECT_EQ(host.adapters_alive, 1);
}

TEST_F(Registry, BluetoothMovesOnToNamesakesButNotForEver) {
  for (int i = 0; i < 15; ++i) host.Plug(product::kBluetoothNamePn).silent = true;
  SimulatedReader& sixteenth = host.Plug(product::kBluetoothNamePn);
  EXPECT_EQ(registry.OpenByName(300, 0, "r70-pn"), 300);
  EXPECT_EQ(sixteenth.commands_received, 2)
      << "the handshake that it does not know, then the version";
  EXPECT_EQ(host.adapters_alive, 1);

  sixteenth.silent = true;
  // All sixteen before it are silent now. This seventeenth would answer, but the search gives up
  // before it gets there.
  host.Plug(product::kBluetoothNamePn);
  EXPECT_EQ(registry.OpenByName(300, 0, "r70-pn"), -1);
  EXPECT_EQ(host.adapters_alive, 0);
}

TEST_F(Registry, PassesOverRowsThatDoNotFit) {
  host.Plug("here");
  // Each row opens the adapter, hence four opens, but three are dropped: the first for its
  // protocol "unknown", the second for a model name that starts with neither series, the third
  // because the reader does not match "OTHER". "SIM-" in the last row does match.
  DeviceRegistry custom({{"r70-a", "tcp", "here", "unknown"},
                         {"x-b", "tcp", "here", "r70"},
                         {"r70-c", "tcp", "here", "r70", "OTHER"},
                         {"r70-d", "tcp", "here", "r70", "SIM-"}});
  ASSERT_EQ(custom.OpenByPort(600, 0), 600);
  EXPECT_EQ(host.opens.size(), 4U);
}

TEST(RegistryWithoutAdapter, OpensNothingOnVnetOrSpiOrFromAShortParameter) {
  // No AdapterHost is set up here. The usb parameter stops after two parts and must be refused,
  // not read past its end.
  DeviceRegistry registry({{"r70-a", "usb", "F0F0:0001", "r70"},
                           {"r70-b", "vnet", "127.0.0.1:7001", "r70"},
                           {"r70-c", "spi", "", "r70r"}});
  for (const int port_number : {100, 400, 500}) EXPECT_EQ(registry.OpenByPort(port_number, 0), -1);
}

}  // namespace
}  // namespace sdtapi::test
