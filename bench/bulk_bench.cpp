#include <vector>

#include "drivers/r70/r70_device.h"
#include "figures.h"
#include "foundation/byte_queue.h"
#include "support/scoped_value.h"
#include "support/test_links.h"
#include "transport/framing/r70_frames.h"
#include "transport/ports/usb_port.h"

namespace sdtapi::bench {
namespace {

// Returns every report as it came, with the command word 0F37 of a request turned into the status
// 0.
class MirrorBus final : public HidBus {
 public:
  std::unique_ptr<HidDevice> Open(bool, const Filter&) override {
    return std::make_unique<Device>();
  }

 private:
  class Device final : public HidDevice {
   public:
    std::optional<size_t> Write(ByteView report, int) override {
      std::vector<uint8_t> answer(report.begin(), report.end());
      if (reports_.IsEmpty()) {
        // The first value of the block makes up for the change, so the check byte stays right.
        answer[8] ^= 0x0F ^ 0x37;
        answer[5] = answer[6] = 0;
      }
      reports_.Push(answer);
      return report.size();
    }
    std::optional<size_t> Read(ByteSpan out, int) override {
      return reports_.Pop(out) ? std::optional(out.size()) : std::nullopt;
    }
    FeatureResult GetFeature(ByteSpan) override { return FeatureResult::kUnplugged; }
    FeatureResult SetFeature(ByteView) override { return FeatureResult::kUnplugged; }
    void FlushInput() override {}

   private:
    ByteQueue reports_;
  };
};

// The same number of bytes each way, through the driver, the framing and a USB port's queue.
void bulk_exchange(benchmark::State& state) {
  MirrorBus bus;
  const test::ScopedValue<HidBus*> installed(hid_bus, &bus);
  const auto port = test::open_port<UsbPort2>({{"read_endpoint_name", "interrupt"},
                                               {"write_endpoint_name", "interrupt"},
                                               {"read_block_len", "64"},
                                               {"write_block_len", "64"}});
  R70Frame frame(port.get());
  R70Device device({"r70-u", "", "", ""}, port.get(), &frame);

  const std::vector<uint8_t> block(100'000, 0x5A);
  std::vector<int32_t> values(25'600);
  const auto exchange = [&](int length) {
    int count = 0;
    return device.SendBlockGetValues0F37(0, length, block.data(), &count, values.data()) == kOk &&
           count == length / 4 + 1;
  };
  compare(
      state, "bulk_100k_vs_10k", [&] { return exchange(100'000); },
      [&] { return exchange(10'000); });
}
BENCHMARK(bulk_exchange)->Iterations(500)->UseRealTime();

}  // namespace
}  // namespace sdtapi::bench
