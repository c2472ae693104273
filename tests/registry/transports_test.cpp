// From the device table to a card, over each built-in port with a simulated device beneath it.
#include <gtest/gtest.h>

#include <list>

#include "config/product.h"
#include "registry/device_registry.h"
#include "support/fake_devices.h"
#include "support/reader_on_link.h"

namespace sdtapi::test {
namespace {

using Framing = SimulatedReader::Framing;
using Opening = FakeSerialBus::Opening;

class SerialReader : public testing::Test {
 protected:
  void Plug(Framing framing) {
    bus.plug = [this, framing](std::unique_ptr<Link> end) {
      readers.emplace_back(std::move(end), SimulatedReader(framing));
    };
  }

  FakeSerialBus bus;
  std::list<ReaderOnLink> readers;
  DeviceRegistry registry;
};

TEST_F(SerialReader, OfR70AnswersAfterTheTrialForK5) {
  Plug(Framing::kR70);
  ASSERT_EQ(registry.OpenByPort(11, 9600), 11);
  EXPECT_EQ(read_card(registry.GetDevice(11)), invented_card());
  EXPECT_EQ(bus.openings, std::vector(2, Opening{R"(\\.\COM12)", 9600, LineFormat::kNoParity}));
}

TEST_F(SerialReader, OnRs485) {
  Plug(Framing::kRs485);
  ASSERT_EQ(registry.OpenRs485(0, 19200), 0);
  EXPECT_EQ(read_card(registry.GetDevice(0)), invented_card());
}

TEST_F(SerialReader, ByNameGetsTheLineFormatOfItsModel) {
  Plug(Framing::kR70);
  registry.SetPortName(0, "COM7:");
  EXPECT_EQ(registry.OpenByName(0, 4800, "r70-sankyo-s4800"), 0);
  EXPECT_EQ(registry.OpenByName(0, 2400, "r70-sankyo2-s2400"), 0);
  EXPECT_EQ(bus.openings,
            (std::vector<Opening>{{"COM7:", 4800, LineFormat::kEvenParityWithHandshake},
                                  {"COM7:", 2400, LineFormat::kEvenParity}}));
}

TEST(PcscReader, IsFoundBehindAnotherOfItsName) {
  FakePcscService service;
  SimulatedReader reader;
  const std::string name = product::kPcscReaderName;
  service.cards[name + " 0"] = [](ByteView) { return bytes("6D00"); };
  service.cards[name + " 31 31"] = [&](ByteView command) { return reader.Receive(command); };
  DeviceRegistry registry;
  ASSERT_EQ(registry.OpenByPort(200, 0), 200);
  EXPECT_EQ(service.connections, 1);
  EXPECT_EQ(read_card(registry.GetDevice(200)), invented_card());
}

TEST(BluetoothReader, IsFoundUnderTheNameSetForItsPortNumber) {
  Cable cable;
  FakeRadio radio;
  radio.Add("desk 2", cable.host_end);
  const ReaderOnLink reader(std::move(cable.reader_end));
  DeviceRegistry registry;
  registry.SetPortName(300, "desk 2");
  ASSERT_EQ(registry.OpenByName(300, 0, "r70-bt"), 300);
  EXPECT_EQ(read_card(registry.GetDevice(300)), invented_card());
}

TEST(TcpReader, IsFoundAtTheAddressSetForItsPortNumber) {
  const LoopbackNetwork loopback_only;
  TestListener listener;
  const ReaderOnLink reader([&](const Event& stop) { return listener.Accept(stop); });
  DeviceRegistry registry;
  registry.SetPortName(600, kLoopback);
  EXPECT_EQ(registry.OpenByPort(600, 0), -1) << "the address lacks its port";
  registry.SetPortName(600, (kLoopback + (":" + std::to_string(listener.port()))).c_str());
  ASSERT_EQ(registry.OpenByPort(600, 0), 600);
  EXPECT_EQ(read_card(registry.GetDevice(600)), invented_card());
}

}  // namespace
}  // namespace sdtapi::test
