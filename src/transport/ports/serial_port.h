#pragma once

#include <memory>
#include <optional>
#include <string>

#include "transport/ports/link_pump.h"
#include "transport/ports/os/serial_line.h"
#include "transport/ports/traced_port.h"

namespace sdtapi {

// A serial line of the host. Keys:
//   "name"  such as "COM3"
//   "baud"  in decimal
//   "mode"  "direct" works on the caller's thread, without queues: a Read that fails has used up
//           the bytes that did come. Anything else works through a LinkPump.
class SerialPort : public TracedPort {
 public:
  ~SerialPort() override { Close(); }

  void Purge() override;
  int Available() override { return pump_ ? pump_->Available() : 0; }

 protected:
  SerialPort(const char* label, LineFormat format, const PortParams& params, bool* opened);

 private:
  bool Connect() final;
  void Disconnect() final;
  bool Receive(ByteSpan out, int timeout_ms) final;
  bool Send(ByteView bytes, int timeout_ms) final;

  std::string path_;
  int baud_;
  LineFormat format_;
  std::unique_ptr<SerialLine> line_;
  std::optional<LinkPump> pump_;  // none in direct mode
};

class ComPort final : public SerialPort {
 public:
  ComPort(const PortParams& params, bool* opened)
      : SerialPort("ComPort:", LineFormat::kNoParity, params, opened) {}
};

class ComPort2 final : public SerialPort {
 public:
  ComPort2(const PortParams& params, bool* opened)
      : SerialPort("ComPort2:", LineFormat::kEvenParityWithHandshake, params, opened) {}
};

class ComPort3 final : public SerialPort {
 public:
  ComPort3(const PortParams& params, bool* opened)
      : SerialPort("ComPort3:", LineFormat::kEvenParity, params, opened) {}
};

}  // namespace sdtapi
