#pragma once

#include <memory>
#include <string>

#include "transport/ports/port_adapter.h"
#include "transport/ports/traced_port.h"

namespace sdtapi {

using AdapterPtr = std::unique_ptr<PortAdapter, AdapterRelease>;

// Hands every operation to an adapter of the host program. Key: "name", for the adapter's Open.
class AdapterPort final : public TracedPort {
 public:
  AdapterPort(AdapterPtr adapter, int parameter, const PortParams& params, bool* opened);
  ~AdapterPort() override;

  void Purge() override;
  int Available() override;

 private:
  bool Connect() override;
  void Disconnect() override;
  bool Receive(ByteSpan out, int timeout_ms) override;
  bool Send(ByteView bytes, int timeout_ms) override;

  AdapterPtr adapter_;
  int parameter_;
  std::string name_;
};

}  // namespace sdtapi
