#pragma once

#include <string>

#include "foundation/bytes.h"
#include "foundation/log_writer.h"
#include "transport/ports/port.h"

namespace sdtapi {

// What the port classes share: the open flag, the length checks and the trace log. The class that
// implements Connect and Disconnect calls Reopen in its constructor and Close in its destructor.
class TracedPort : public Port {
 public:
  void Close() final;
  bool Read(uint8_t* buffer, int length, int timeout_ms) final;
  bool Write(const uint8_t* buffer, int length, int timeout_ms) final;
  bool IsOpen() final { return open_; }
  bool Reopen() final;

 protected:
  // The opened and closed lines of the trace carry the class's `label` and the port's `identity`.
  TracedPort(const char* label, std::string identity);

 private:
  virtual bool Connect() = 0;
  virtual void Disconnect() = 0;

  // Called also while the port is closed, and for no bytes.
  virtual bool Receive(ByteSpan out, int timeout_ms) = 0;
  virtual bool Send(ByteView bytes, int timeout_ms) = 0;

  const char* label_;
  std::string identity_;
  PortLog log_;
  bool open_ = false;
};

}  // namespace sdtapi
