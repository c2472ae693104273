#include "transport/ports/traced_port.h"

#include <utility>

#include "foundation/no_throw.h"

namespace sdtapi {
namespace {

// A line that cannot be written is lost; the port goes on.
template <typename Write>
void trace(Write write) {
  no_throw(-1, write);
}

}  // namespace

TracedPort::TracedPort(const char* label, std::string identity)
    : label_(label), identity_(std::move(identity)), log_(port_log_path()) {}

void TracedPort::Close() {
  if (!std::exchange(open_, false)) return;
  Disconnect();
  trace([&] { return log_.WriteText(identity_.c_str(), label_, " Is Closed!"); });
}

bool TracedPort::Reopen() {
  Close();
  open_ = no_throw(false, [&] { return Connect(); });
  if (open_) trace([&] { return log_.WriteText(identity_.c_str(), label_, " Is Opened!"); });
  return open_;
}

bool TracedPort::Read(uint8_t* buffer, int length, int timeout_ms) {
  if (length < 0) return false;
  const ByteSpan out(buffer, length);
  if (!no_throw(false, [&] { return Receive(out, timeout_ms); })) return false;
  trace([&] { return log_.WriteHex(out, "  Data[in]:", ""); });
  return true;
}

bool TracedPort::Write(const uint8_t* buffer, int length, int timeout_ms) {
  if (length < 0) return false;
  const ByteView bytes(buffer, length);
  if (!no_throw(false, [&] { return Send(bytes, timeout_ms); })) return false;
  trace([&] { return log_.WriteHex(bytes, "  Data[out]:", ""); });
  return true;
}

}  // namespace sdtapi
