// The framings of the r70 series. Lengths are big-endian; a check byte is the XOR of all before it.
#pragma once

#include "transport/framing/port_frame.h"

namespace sdtapi {

// STX, length (4), payload, check, ETX.
class R70Frame : public PortFrame {
 public:
  explicit R70Frame(Port* port) : PortFrame(port) {}

 protected:
  R70Frame(Port* port, int attempts) : PortFrame(port, attempts) {}

 private:
  bool Send(const Line& line, ByteView payload) final;
  Answer Receive(const Line& line, ByteSpan out) final;
};

// The same frame on a line that loses answers: makes three attempts.
class R70rFrame final : public R70Frame {
 public:
  explicit R70rFrame(Port* port) : R70Frame(port, 3) {}
};

// The same frame inside the bulk messages of the USB CCID class.
class PcscR70Frame final : public PortFrame {
 public:
  explicit PcscR70Frame(Port* port) : PortFrame(port) {}

 private:
  bool Send(const Line& line, ByteView payload) override;
  Answer Receive(const Line& line, ByteSpan out) override;
};

inline constexpr uint8_t rs485_address = 0xFF;

// STX, FF, address, length (2), payload, check, ETX.
class Rs485Frame final : public PortFrame {
 public:
  explicit Rs485Frame(Port* port) : PortFrame(port) {}

 private:
  bool Send(const Line& line, ByteView payload) override;
  Answer Receive(const Line& line, ByteSpan out) override;
};

}  // namespace sdtapi
