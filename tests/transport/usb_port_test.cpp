/*
 * Tests the USB ports against a fixture that is itself the HID bus and hands out a scripted
 * device. Tests put what the device will say in `input`, and find its reports, feature settings
 * and flushes in order in `output`. The device also moves the fake clock forward, so time-outs are
 * reached without real waiting. Most tests compare an interrupt endpoint with a control one, which
 * works by feature requests.
 */
#include "transport/ports/usb_port.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/fake_clock.h"
#include "support/log_lines.h"
#include "support/temp_folder.h"
#include "support/test_bytes.h"

namespace sdtapi::test {
namespace {

// A bus with the one device ABCD:0001, whose blocks are 4 bytes long.
class Usb : public testing::Test, private HidBus {
 protected:
  template <typename P = UsbPort>
  P& Open(const char* endpoint, PortParams changes = {}) {
    // insert keeps the keys that are already there, so `changes` takes precedence over these
    // defaults.
    changes.insert({{"vid", "ABCD"},
                    {"pid", "0001"},
                    {"read_endpoint_name", endpoint},
                    {"write_endpoint_name", endpoint},
                    {"read_block_len", "4"},
                    {"write_block_len", "4"}});
    // The new port opens before the one it replaces is destroyed.
    port_ = std::make_unique<P>(changes, &opened);
    return static_cast<P&>(*port_);
  }

  bool Write(const char* data) {
    const Bytes block = bytes(data);
    return port_->Write(block.data(), static_cast<int>(block.size()), 50);
  }

  std::string Read(int count) {
    Bytes block(count);
    return port_->Read(block.data(), count, 50) ? hex(block) : "fails";
  }

  bool opened = false;
  bool shared = false;
  Bytes input;
  Lines output;
  std::vector<FeatureResult> feature_results;  // of the next requests; kDone after them
  FakeClock clock;

 private:
  class Device final : public HidDevice {
   public:
    explicit Device(Usb& usb) : usb_(usb) {}

    // In two bytes at a time, so that a report takes several transfers.
    std::optional<size_t> Read(ByteSpan out, int timeout_ms) override {
      const size_t count = Take(out.first(std::min<size_t>(out.size(), 2)));
      // An empty read uses up its whole time-out on the fake clock, as a silent device would.
      if (count == 0) usb_.clock.Advance(timeout_ms);
      return count;
    }
    std::optional<size_t> Write(ByteView report, int) override {
      usb_.output.push_back(hex(report));
      return report.size();
    }
    FeatureResult GetFeature(ByteSpan report) override {
      const FeatureResult result = Next();
      // A request that is refused takes nothing from `input`, so a repeated one still finds the
      // whole report.
      if (result == FeatureResult::kDone) Take(report);
      return result;
    }
    FeatureResult SetFeature(ByteView report) override {
      usb_.output.push_back("set " + hex(report));
      return Next();
    }
    void FlushInput() override {
      usb_.output.emplace_back("flush");
      usb_.input.clear();
    }

   private:
    size_t Take(ByteSpan out) {
      const auto count = std::min(std::ssize(out), std::ssize(usb_.input));
      std::copy_n(usb_.input.begin(), count, out.begin());
      usb_.input.erase(usb_.input.begin(), usb_.input.begin() + count);
      return count;
    }
    FeatureResult Next() {
      if (usb_.feature_results.empty()) return FeatureResult::kDone;
      // Each scripted result costs 10 ms, so a transfer with a time-out of 50 ms has room for five
      // of them.
      usb_.clock.Advance(10);
      const FeatureResult result = usb_.feature_results.front();
      usb_.feature_results.erase(usb_.feature_results.begin());
      return result;
    }

    Usb& usb_;
  };

  std::unique_ptr<HidDevice> Open(bool share, const Filter& wanted) override {
    shared = share;
    return wanted(0xABCD, 1) ? std::make_unique<Device>(*this) : nullptr;
  }

  // Declared before port_, so that the port is destroyed while this bus is still installed.
  ScopedValue<HidBus*> bus_{hid_bus, this};
  std::unique_ptr<Port> port_;
};

// A block of 4 turns five bytes into two reports, the second padded with zeros, and each report is
// preceded by a flush. UsbPort puts a 00 in front of each block. UsbPort2 leaves it out on the
// interrupt endpoint but sends it in a feature report.
TEST_F(Usb, PadsWritesToWholeReports) {
  Open("interrupt");
  EXPECT_TRUE(Write("0102030405"));
  Open<UsbPort2>("interrupt");
  EXPECT_TRUE(Write("0607"));
  Open<UsbPort2>("control");
  EXPECT_TRUE(Write("0809"));
  EXPECT_EQ(output, (Lines{"flush", "0001020304", "flush", "0005000000", "flush", "06070000",
                           "flush", "set 0008090000"}));
}

TEST_F(Usb, KeepsTheRestOfAReportUntilPurged) {
  Port& port = Open("interrupt");
  // The EE before each block is dropped. Reading one byte leaves 020304 in the port.
  input = bytes("EE 01020304 EE 05060708");
  EXPECT_EQ(Read(1), "01");
  EXPECT_EQ(port.Available(), 3);
  // Only seven bytes can be had, so this fails after 50 ms. They all stay in the port: the next
  // read gets five of them and Purge drops the last two.
  EXPECT_EQ(Read(8), "fails");
  EXPECT_EQ(clock.elapsed_ms(), 50);
  EXPECT_EQ(Read(5), "0203040506");
  port.Purge();
  EXPECT_EQ(port.Available(), 0);

  Open<UsbPort2>("interrupt");
  // UsbPort2 expects no extra byte in front of an interrupt report, so all four bytes are data.
  input = bytes("01020304");
  EXPECT_EQ(Read(4), "01020304");
}

TEST_F(Usb, ReportsThatTheSystemHoldsOutlastAPurgeButNotAWrite) {
  for (const char* endpoint : {"interrupt", "control"}) {
    SCOPED_TRACE(endpoint);
    Port& port = Open("interrupt", {{"write_endpoint_name", endpoint}});
    input = bytes("00 01020304 00 05060708");
    // Purge empties the port's own remainder, not the device's queue, so the first report can
    // still be read. The write then flushes the second one, whichever endpoint it goes to.
    port.Purge();
    EXPECT_EQ(Read(4), "01020304");
    EXPECT_TRUE(Write("00"));
    EXPECT_EQ(Read(1), "fails");
  }
}

TEST_F(Usb, RepeatsFeatureRequestsUntilTheTimeOutUnlessUnplugged) {
  Open("control");
  input = bytes("00 01020304");
  // Two busy answers take 20 of the 50 ms, and the third request succeeds.
  feature_results.assign(2, FeatureResult::kBusy);
  EXPECT_EQ(Read(4), "01020304");

  // Five requests at 10 ms each use up the 50 ms, which leaves 4 of the 9 results.
  feature_results.assign(9, FeatureResult::kBusy);
  EXPECT_FALSE(Write("01"));
  EXPECT_EQ(feature_results.size(), 4U);

  // An unplugged device ends the transfer at the first request, so one of the two results remains.
  feature_results.assign(2, FeatureResult::kUnplugged);
  EXPECT_EQ(Read(1), "fails");
  EXPECT_EQ(feature_results.size(), 1U);
}

TEST_F(Usb, OpensOnlyWithMatchingIdsAndUsableBlocks) {
  // The ids are matched as text: "abcd" and "1" are refused although they have the same values as
  // ABCD and 0001. Block lengths must be positive.
  for (const auto& change : PortParams{
           {"vid", "abcd"}, {"pid", "1"}, {"read_block_len", "0"}, {"write_block_len", "-4"}}) {
    Open("control", {change});
    EXPECT_FALSE(opened) << change.first;
    EXPECT_FALSE(Write(""));
  }
  // An endpoint name of neither known kind does not stop the port from opening, but every transfer
  // fails.
  Open("bulk", {{"share_mode", "1"}});
  EXPECT_TRUE(opened && shared);
  EXPECT_FALSE(Write("01"));
  EXPECT_EQ(Read(1), "fails");
}

TEST_F(Usb, TracesOpensClosesAndSuccessfulTransfers) {
  const TempFolder folder;
  const ScopedValue level(log_level, 3);
  Port& port = Open("interrupt");
  Write("0102");
  input = bytes("00 0A0B0C0D");
  Read(3);
  // Only 0D is left, so this read fails and adds no line to the trace.
  Read(3);
  // Reopening traces a close and an open, and drops the unread 0D. Of the two calls of Close after
  // it, only the first is traced.
  EXPECT_TRUE(port.Reopen());
  EXPECT_EQ(port.Available(), 0);
  port.Close();
  port.Close();
  const std::string opened_line = "UsbPort:[len:9]ABCD:0001 Is Opened!";
  const std::string closed_line = "UsbPort:[len:9]ABCD:0001 Is Closed!";
  EXPECT_EQ(daily_log("port"),
            (Lines{opened_line, "  Data[out]:[len:2]0102", "  Data[in]:[len:3]0A0B0C", closed_line,
                   opened_line, closed_line}));
}

}  // namespace
}  // namespace sdtapi::test
