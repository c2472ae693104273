// What every port with a thread promises, shown on each of them.
#include <gtest/gtest.h>

#include "support/fake_devices.h"
#include "support/open_handles.h"
#include "transport/ports/bluetooth_port.h"
#include "transport/ports/serial_port.h"
#include "transport/ports/tcp_port.h"

namespace sdtapi::test {
namespace {

// Runs each test on four kinds of port. port_ is the port under test and reader_ the far end of
// its connection. owner_ keeps port_ alive: they are the same port except for TcpChild, where
// owner_ is the listening server and port_ points to a child it handed out. Resetting owner_
// therefore leaves port_ dangling until Open runs again.
class ThreadedPort : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // Each connection gets a new cable, and its far end is kept for LatestPeer to collect.
    radio_.Add("", [this](const Event&) {
      Cable cable;
      radio_end_ = std::move(cable.reader_end);
      return std::move(cable.host_end);
    });
    Open();
    ASSERT_TRUE(port_ && reader_);
  }

  void Open() {
    if (GetParam() == "Serial") {
      owner_ = open_port<ComPort>({});
    } else if (GetParam() == "Bluetooth") {
      owner_ = open_port<BluetoothPort>({});
    } else if (GetParam() == "TcpClient") {
      owner_ = open_port<TcpPort>(listener_.client_params());
    } else {
      owner_ = open_port<TcpPort>({{"mode", "server"}, {"local_ip", kLoopback}});
    }
    // The peer comes first, because for TcpChild LatestPeer is what dials the server; GetChild
    // would otherwise wait for a child that nobody has made.
    reader_ = owner_ ? LatestPeer() : nullptr;
    port_ = GetParam() == "TcpChild" ? owner_->GetChild(nullptr, kPatienceMs) : owner_.get();
  }

  // The reader's end of the connection that the port made last.
  std::unique_ptr<Link> LatestPeer() {
    if (GetParam() == "Serial") return std::move(bus_.reader_end);
    if (GetParam() == "Bluetooth") return std::move(radio_end_);
    if (GetParam() == "TcpClient") return listener_.Accept();
    return network_.Dial();
  }

  FakeSerialBus bus_;
  LoopbackNetwork network_;
  FakeRadio radio_;
  std::unique_ptr<Link> radio_end_;
  TestListener listener_;
  std::unique_ptr<Port> owner_;
  Port* port_ = nullptr;
  std::unique_ptr<Link> reader_;
};

TEST_P(ThreadedPort, CarriesBytesBothWaysAndKeepsWhatIsUnread) {
  EXPECT_TRUE(put(*port_, ramp(5000)));
  EXPECT_EQ(take(*reader_, 5000), ramp(5000));

  put(*reader_, "01 02030405 060708");
  EXPECT_EQ(take(*port_, 1), "01");
  EXPECT_EQ(take(*port_, 4), "02030405");
  // Of the eight bytes sent, 1 + 4 have been read and 060708 remain. Asking for four fails but
  // uses up none of them, as the next read of 0607 shows.
  ASSERT_TRUE(eventually([&] { return port_->Available() == 3; }));
  EXPECT_EQ(take(*port_, 4, kBrieflyMs), "failed");
  EXPECT_EQ(take(*port_, 2, 0), "0607");
  // Transfers of no bytes succeed even with no time to wait, while a negative count fails.
  EXPECT_EQ(take(*port_, 0, 0), "");
  EXPECT_TRUE(put(*port_, "", 0));
  EXPECT_FALSE(port_->Read(nullptr, -1, 0));
  EXPECT_FALSE(port_->Write(nullptr, -1, 0));
  EXPECT_EQ(port_->GetChild(nullptr, kPatienceMs), nullptr);
}

TEST_P(ThreadedPort, OutlivesItsPeer) {
  put(*reader_, "0102");
  reader_.reset();
  // Bytes that arrived before the peer hung up can still be read; after them, reads time out.
  EXPECT_EQ(take(*port_, 2), "0102");
  EXPECT_EQ(take(*port_, 1, kBrieflyMs), "failed");

  // The thread takes bytes until a send fails.
  EXPECT_TRUE(put(*port_, "03"));
  // Writes may go on succeeding for a while after the loss, hence the repeated attempts. The
  // failure does not close the port.
  EXPECT_TRUE(eventually([&] { return !put(*port_, "04", kBrieflyMs); }));
  EXPECT_TRUE(port_->IsOpen());
}

TEST_P(ThreadedPort, SendsWhatWasWrittenJustBeforeClosing) {
  EXPECT_TRUE(put(*port_, "0102"));
  // A successful write may mean only that the thread has taken the bytes, so Close has to send
  // them before it hangs up.
  port_->Close();
  EXPECT_EQ(take(*reader_, 2), "0102");
  EXPECT_TRUE(is_hung_up(*reader_));
}

TEST_P(ThreadedPort, ClosesInMidTransferAndLeavesNothingBehind) {
  // Drops the connection that SetUp made, so that the first count is taken with no port open, like
  // the last one.
  owner_.reset();
  reader_.reset();
  const int handles = open_handles();
  for (int round = 0; round < 10; ++round) {
    Open();
    ASSERT_TRUE(port_ && reader_);
    Thread echo([this] {
      Bytes piece(512);
      // Echoes until the read reports that the connection is gone, which happens once the port is
      // closed.
      while (const std::optional<size_t> count = reader_->Read(piece, kPatienceMs)) {
        reader_->WriteAll(ByteView(piece).first(*count), Deadline(kPatienceMs));
      }
    });
    // Too much to send at once, and the result is ignored: the point is to have traffic in both
    // directions when the port closes.
    put(*port_, "55*60000", 0);
    // Reads 1 byte in round 0 and 9001 in round 9, so that closing meets the transfer at a
    // different stage each time.
    EXPECT_NE(take(*port_, 1 + 1000 * round), "failed");
    // Even rounds close the port explicitly first; odd rounds leave that to the destructor.
    if (round % 2 == 0) port_->Close();
    owner_.reset();
    // The thread uses reader_, so it has to end before reader_ is reset.
    echo.Wait();
    reader_.reset();
  }
  EXPECT_EQ(open_handles(), handles);
}

INSTANTIATE_TEST_SUITE_P(Each, ThreadedPort,
                         testing::Values("Serial", "Bluetooth", "TcpClient", "TcpChild"),
                         [](const auto& each) { return each.param; });

// The ports that connect anew when reopened.
using ReopenedPort = ThreadedPort;

// The reader at the other end may have restarted: it must not be sent what the caller was told
// had failed, nor the caller be given what the reader said before.
TEST_P(ReopenedPort, StartsWithNothingToSendOrRead) {
  put(*reader_, "0102");
  ASSERT_TRUE(eventually([&] { return port_->Available() == 2; }));
  reader_.reset();
  // Leaves a write that the caller was told had failed, next to two bytes that were received but
  // not read.
  ASSERT_TRUE(eventually([&] { return !put(*port_, "03", kBrieflyMs); }));

  ASSERT_TRUE(port_->Reopen());
  reader_ = LatestPeer();
  ASSERT_TRUE(reader_);
  EXPECT_EQ(port_->Available(), 0);
  EXPECT_TRUE(put(*port_, "04"));
  // 04 is the first byte to reach the new peer, so no 03 was carried over.
  EXPECT_EQ(take(*reader_, 1), "04");
}

// TcpChild is left out, because reopening a child keeps the connection it has.
INSTANTIATE_TEST_SUITE_P(Each, ReopenedPort, testing::Values("Serial", "Bluetooth", "TcpClient"),
                         [](const auto& each) { return each.param; });

}  // namespace
}  // namespace sdtapi::test
