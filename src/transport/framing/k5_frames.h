// The framings of the k5 series. A check byte is the XOR of all before it.
#pragma once

#include "transport/framing/port_frame.h"

namespace sdtapi {

// For serial lines. Host and reader take turns by STX and DLE. A block is: sequence, command or
// status, count, data, check; every DLE in it is doubled, and DLE ETX ends it.
class K5sFrame final : public PortFrame {
 public:
  explicit K5sFrame(Port* port) : PortFrame(port) {}

 private:
  bool Send(const Line& line, ByteView payload) override;
  Answer Receive(const Line& line, ByteSpan out) override;

  uint8_t sequence_ = 0;
};

// For USB: STX, command or status, count, data, check, cut into 32-byte reports.
class K5uFrame final : public PortFrame {
 public:
  explicit K5uFrame(Port* port) : PortFrame(port) {}

 private:
  bool Send(const Line& line, ByteView payload) override;
  Answer Receive(const Line& line, ByteSpan out) override;
};

// For long commands: AA, length (2, big-endian), payload, check, 55. When `chunked`, it is cut into
// the reports of K5uFrame.
class K5lFrame final : public PortFrame {
 public:
  K5lFrame(Port* port, bool chunked) : PortFrame(port), chunked_(chunked) {}

 private:
  bool Send(const Line& line, ByteView payload) override;
  Answer Receive(const Line& line, ByteSpan out) override;

  bool chunked_;
};

}  // namespace sdtapi
