#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "drivers/reader_device.h"
#include "support/fake_clock.h"
#include "support/test_bytes.h"
#include "transport/framing/frame_protocol.h"
#include "transport/ports/port.h"

namespace sdtapi::test {

// Table rows. A k5 row must be a serial one, whose long frames are not cut into reports.
inline constexpr const char* kR70 = "r70-u";
inline constexpr const char* kK5 = "k5-s115200";

// One exchange, as the reader sees it.
struct Exchange {
  Bytes request;  // command and parameters, without the r70 sequence byte; empty to only receive
  int timeout_ms = 5000;
  int answer_room = 2048;  // 0 to only send; not seen through the long framing
  bool long_frame = false;
  bool purged = true;
};

struct Response {
  uint16_t status = 0;
  Bytes data{};
};

// A real driver, with the test in the place of its port, its framing and the reader.
class TestReader final : private Port, private FrameProtocol {
 public:
  // Giving nothing is silence, which takes the whole time-out, or a failed write.
  using Firmware = std::function<std::optional<Response>(const Exchange&)>;

  explicit TestReader(const std::string& model, Firmware answers = {});

  ReaderDevice& device() { return *device_; }
  ReaderDevice* operator->() { return device_.get(); }

  // Leaves the device with a session, without which block access under a MAC does nothing. The
  // exchanges for it do not reach `firmware`.
  void BeginAesSession();

  Firmware firmware;
  FakeClock clock;

 private:
  int Transceive(uint8_t* buffer, int length, int max_answer, int timeout_ms) override;

  // The long framing of a k5 driver goes straight to the port.
  bool Write(const uint8_t* buffer, int length, int timeout_ms) override;
  bool Read(uint8_t* buffer, int length, int timeout_ms) override;
  void Purge() override;
  void Close() override {}
  int Available() override { return static_cast<int>(unread_.size()); }
  bool IsOpen() override { return true; }
  bool Reopen() override { return true; }

  std::optional<Bytes> Ask(Exchange exchange);

  bool r70_;
  bool purged_ = false;
  Bytes unread_;
  std::unique_ptr<ReaderDevice> device_;
};

}  // namespace sdtapi::test
