#pragma once

#include <memory>
#include <string>

#include "foundation/byte_queue.h"
#include "foundation/os/clock.h"
#include "transport/ports/os/hid_device.h"
#include "transport/ports/traced_port.h"

namespace sdtapi {

// A USB HID reader, found by its ids. Bytes travel in blocks of one report each; the padding of a
// short answer stays queued until the next Purge. Reports that no Read has fetched yet outlast a
// Purge, and are dropped by the next Write. Keys:
//   "vid", "pid"                                 four upper-case hex digits
//   "read_endpoint_name", "write_endpoint_name"  "control" (feature reports) or "interrupt"
//   "read_block_len", "write_block_len"          the payload of one report
//   "share_mode"                                 "1" lets other programs open the device too
class HidPort : public TracedPort {
 public:
  ~HidPort() override { Close(); }

  void Purge() override { received_.Clear(); }
  int Available() override { return received_.Count(); }

 protected:
  // Feature reports always begin with the report id 0; interrupt reports only if `numbered`.
  HidPort(const char* label, bool numbered, const PortParams& params, bool* opened);

 private:
  enum class Kind { kControl, kInterrupt, kUnusable };

  struct Endpoint {
    Endpoint(const std::string& name, const std::string& block_length, bool numbered);

    Kind kind;
    int block_size;
    size_t id_size;
  };

  bool Connect() final;
  void Disconnect() final { device_.reset(); }
  bool Receive(ByteSpan out, int timeout_ms) final;
  bool Send(ByteView bytes, int timeout_ms) final;

  bool FetchBlock(const Deadline& deadline);
  bool SendBlock(ByteView block, const Deadline& deadline);

  std::string vid_;
  std::string pid_;
  Endpoint in_;
  Endpoint out_;
  bool shared_;
  std::unique_ptr<HidDevice> device_;
  ByteQueue received_;
};

class UsbPort final : public HidPort {
 public:
  UsbPort(const PortParams& params, bool* opened) : HidPort("UsbPort:", true, params, opened) {}
};

class UsbPort2 final : public HidPort {
 public:
  UsbPort2(const PortParams& params, bool* opened) : HidPort("UsbPort2:", false, params, opened) {}
};

}  // namespace sdtapi
