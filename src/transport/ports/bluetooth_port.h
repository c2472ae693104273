#pragma once

#include <memory>
#include <string>

#include "transport/ports/link_pump.h"
#include "transport/ports/traced_port.h"

namespace sdtapi {

// A reader on a Bluetooth serial link. Opening calls every known device of the name at once and
// keeps the first to connect; when none does, it fails after 10 seconds. Key: "name".
class BluetoothPort final : public TracedPort {
 public:
  BluetoothPort(const PortParams& params, bool* opened);
  ~BluetoothPort() override { Close(); }

  void Purge() override { pump_.Purge(); }
  int Available() override { return pump_.Available(); }

 private:
  bool Connect() override;
  void Disconnect() override;
  bool Receive(ByteSpan out, int timeout_ms) override { return pump_.Read(out, timeout_ms); }
  bool Send(ByteView bytes, int timeout_ms) override { return pump_.Write(bytes, timeout_ms); }

  std::string name_;
  std::unique_ptr<Link> link_;
  LinkPump pump_;
};

}  // namespace sdtapi
