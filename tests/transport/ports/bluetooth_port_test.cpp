#include "transport/ports/bluetooth_port.h"

#include <gtest/gtest.h>

#include "support/fake_clock.h"
#include "support/fake_devices.h"

namespace sdtapi::test {
namespace {

std::unique_ptr<Port> open_reader() { return open_port<BluetoothPort>({{"name", "Reader"}}); }

// A device that connects at the very moment it is given up.
FakeRadio::Answer too_late(std::unique_ptr<Link>& link) {
  return [&link](const Event& give_up) {
    EXPECT_TRUE(give_up.Wait(kPatienceMs));
    return std::move(link);
  };
}

std::unique_ptr<Link> refuse(const Event&) { return nullptr; }

TEST(BluetoothPort, KeepsTheFirstDeviceOfTheNameToConnect) {
  Cable late;
  Cable other_name;
  Cable winner;
  FakeRadio radio;
  radio.Add("Reader", too_late(late.host_end));
  radio.Add("Reader", refuse);
  radio.Add("READER", other_name.host_end);
  radio.Add("Reader", winner.host_end);

  const auto port = open_reader();
  ASSERT_TRUE(port);
  EXPECT_TRUE(other_name.host_end);
  EXPECT_TRUE(is_hung_up(*late.reader_end));
  put(*winner.reader_end, "01");
  EXPECT_EQ(take(*port, 1), "01");
  put(*winner.reader_end, "02");
  ASSERT_TRUE(eventually([&] { return port->Available() == 1; }));
  port->Purge();
  EXPECT_EQ(port->Available(), 0);
}

TEST(BluetoothPort, KeepsExactlyOneInADeadHeat) {
  for (int round = 0; round < 10; ++round) {
    std::array<Cable, 3> cables;
    FakeRadio radio;
    for (Cable& cable : cables) radio.Add("Reader", cable.host_end);
    const auto port = open_reader();
    ASSERT_TRUE(port && put(*port, "01"));
    const auto hears = [](Cable& cable) { return take(*cable.reader_end, 1) == "01"; };
    EXPECT_EQ(std::ranges::count_if(cables, hears), 1);
  }
}

TEST(BluetoothPort, FailsAfterTenSecondsUnlessThereIsNoRadio) {
  FakeClock clock;
  FakeRadio radio;
  EXPECT_FALSE(open_reader());
  EXPECT_EQ(clock.elapsed_ms(), 10'000);

  radio.Add("Reader", refuse);
  EXPECT_FALSE(open_reader());
  EXPECT_EQ(clock.elapsed_ms(), 20'000);

  radio.present = false;
  EXPECT_FALSE(open_reader());
  EXPECT_EQ(clock.elapsed_ms(), 20'000);
}

TEST(BluetoothPort, GivesUpAConnectThatOutlastsTheLimit) {
  struct RacingClock final : Clock {
    uint32_t Ticks() override { return now += 10'000; }
    void Sleep(int) override {}
    std::atomic<uint32_t> now = 0;
  } clock;

  Cable late;
  FakeRadio radio;
  radio.Add("Reader", too_late(late.host_end));
  const ScopedValue<Clock*> installed(active_clock, &clock);
  EXPECT_FALSE(open_reader());
  EXPECT_TRUE(is_hung_up(*late.reader_end));
}

}  // namespace
}  // namespace sdtapi::test
