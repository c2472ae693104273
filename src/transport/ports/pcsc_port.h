#pragma once

#include <memory>
#include <string>

#include "foundation/byte_queue.h"
#include "transport/ports/os/pcsc_service.h"
#include "transport/ports/traced_port.h"

namespace sdtapi {

// A reader behind the system's PC/SC service. Each Write is one transmit, whose answer is queued
// for the reads that follow; neither uses its time-out. Keys:
//   "scope"  "user" or "system"
//   "name"   the reader's name
class PcscPort final : public TracedPort {
 public:
  PcscPort(const PortParams& params, bool* opened);
  ~PcscPort() override { Close(); }

  void Purge() override { received_.Clear(); }
  int Available() override { return received_.Count(); }

 private:
  bool Connect() override;
  void Disconnect() override { connection_.reset(); }
  bool Receive(ByteSpan out, int) override { return connection_ && received_.Pop(out); }
  bool Send(ByteView command, int) override;

  std::string scope_;
  std::string name_;
  std::unique_ptr<PcscConnection> connection_;
  ByteQueue received_;
};

}  // namespace sdtapi
