#pragma once

#include "foundation/os/event.h"
#include "transport/ports/os/byte_stream.h"

namespace sdtapi {

// A stream on which bytes may arrive at any time: a serial line or a socket. A peer that has
// closed counts as a failed device.
class Link : public ByteStream {
 public:
  // A Read that also ends, with whatever has come, as soon as `interrupt` is set.
  virtual std::optional<size_t> Receive(ByteSpan out, int timeout_ms, const Event* interrupt) = 0;

  std::optional<size_t> Read(ByteSpan out, int timeout_ms) final {
    return Receive(out, timeout_ms, nullptr);
  }
};

}  // namespace sdtapi
